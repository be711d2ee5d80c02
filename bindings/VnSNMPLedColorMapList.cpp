/*
 * Builds the front panel's two LED colour maps from tables that end at colour -1, and turns a
 * stored colour into a QColor. The constructor copies pairs in order up to that end and keeps only
 * each key's low byte. ColourOf masks the status byte and returns the first matching entry's
 * colour, leaving the blink bit to Blinks.
 */
#include "VnSNMPLedColorMapList.h"

#include <QColor>

namespace {

// Status (low three bits of an LED's byte) to colour.
constexpr VnLedColourOption kLedColoursA[] = {
    {0, VnMib::kWhite},
    {1, VnMib::kWhite},
    {2, VnMib::kGreen},
    {3, VnMib::kGreen},
    {4, VnMib::kBlue},
    {5, VnMib::kRed},
    {0, -1},
};
constexpr VnLedColourOption kLedColoursB[] = {
    {0, VnMib::kWhite},
    {1, VnMib::kWhite},
    {2, VnMib::kWhite},
    {3, VnMib::kGreen},
    {4, VnMib::kBlue},
    {5, VnMib::kRed},
    {0, -1},
};
// The key is the low three bits of the status byte; the blink flag is its top bit.
constexpr uint8_t kLedKeyMask = 0x07;
constexpr uint8_t kLedBlinkMask = 0x80;

}  // namespace

namespace VnMib {

const VnSNMPLedColorMapList LedColourMapA(kLedColoursA, kLedKeyMask, kLedBlinkMask, kBlack, kWhite);
const VnSNMPLedColorMapList LedColourMapB(kLedColoursB, kLedKeyMask, kLedBlinkMask, kBlack, kWhite);

}  // namespace VnMib

QColor LedQColor(int32_t colour)
{
    const auto c = static_cast<uint32_t>(colour);
    // For example, kBlue (0xFF0000) becomes red 0, green 0, blue 255.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

VnSNMPLedColorMapList::VnSNMPLedColorMapList(const VnLedColourOption* source, uint8_t keyMask, uint8_t blinkMask,
                                             int32_t offColour, int32_t missingColour)
    : m_keyMask(keyMask), m_blinkMask(blinkMask), m_offColour(offColour), m_missingColour(missingColour)
{
    // A null source leaves the map empty.
    for (const VnLedColourOption* p = source; p && p->colour != -1; ++p)
        m_entries.push_back(Entry{static_cast<uint8_t>(p->key & 0xFF), p->colour});
}

int32_t VnSNMPLedColorMapList::ColourOf(uint8_t statusByte) const
{
    // Status 0x85 gives key 5, red in both maps; its 0x80 bit counts only for Blinks.
    const uint8_t key = statusByte & m_keyMask;
    for (const Entry& entry : m_entries) {
        if (entry.key == key) return entry.colour;
    }
    // Keys 6 and 7 have no entry in either map, so 0x06 gives black.
    return 0;
}
