/*
 * Maps a status byte to a colour. The constructor copies key/colour pairs from an option array.
 * ColourOf masks the byte with m_keyMask and returns the colour of the first pair whose key
 * matches.
 */
#include "VnSNMPLedColorMapList.h"

VnSNMPLedColorMapList::VnSNMPLedColorMapList(const VnLedColourOption* source, uint8_t keyMask,
                                             uint8_t blinkMask, int32_t offColour,
                                             int32_t missingColour)
    : m_keyMask(keyMask), m_blinkMask(blinkMask), m_offColour(offColour), m_missingColour(missingColour)
{
    // Copying stops at the first colour of -1, or at once on a null source, which leaves the list
    // empty; each key keeps only its low byte.
    for (const VnLedColourOption* p = source; p && p->colour != -1; ++p)
        m_entries.push_back(Entry{static_cast<uint8_t>(p->key & 0xFF), p->colour});
}

int32_t VnSNMPLedColorMapList::ColourOf(uint8_t statusByte) const
{
    // For example, mask 0x0F and byte 0x3A give key 0x0A, so every byte with the same low nibble
    // gets the same colour.
    const uint8_t key = statusByte & m_keyMask;
    for (const Entry& entry : m_entries) {
        // The first match wins, so a duplicate key keeps the colour listed earlier.
        if (entry.key == key)
            return entry.colour;
    }
    // An unmatched key, or an empty list, gives 0.
    return 0;
}
