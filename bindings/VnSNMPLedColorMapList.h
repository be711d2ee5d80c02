#pragma once
// Colour map of front-panel LEDs: which colour a status byte stands for and
// which of its bits make the LED blink. Pure data; the LED binding reads it.
// Colours are stored as the device's tables give them, red in the lowest byte;
// LedQColor converts one for painting.

#include <cstddef>
#include <cstdint>
#include <vector>

class QColor;

// Source pair of a colour map; an array ends at the first pair whose colour is -1.
struct VnLedColourOption {
    int32_t key;     // compared on its low byte
    int32_t colour;  // RGB with red in the lowest byte (0x0000FF red, 0xFF0000 blue)
};

class VnSNMPLedColorMapList {
public:
    struct Entry {
        uint8_t key = 0;
        int32_t colour = 0;
    };

    VnSNMPLedColorMapList(const VnLedColourOption* source, uint8_t keyMask, uint8_t blinkMask, int32_t offColour,
                          int32_t missingColour);

    uint8_t KeyMask() const { return m_keyMask; }
    uint8_t BlinkMask() const { return m_blinkMask; }
    // Colour of a reset LED and of the dark phase of a blink.
    int32_t OffColour() const { return m_offColour; }
    // Colour of an LED whose byte lies beyond the value's end; -1 makes that an error.
    int32_t MissingColour() const { return m_missingColour; }

    int Count() const { return static_cast<int>(m_entries.size()); }
    const Entry& GetEntry(int index) const { return m_entries.at(static_cast<size_t>(index)); }

    // Colour of the first entry whose key equals the status byte masked with
    // KeyMask(); 0 (black) when no entry does.
    int32_t ColourOf(uint8_t statusByte) const;
    // Whether the status byte has any blink bit set.
    bool Blinks(uint8_t statusByte) const { return (statusByte & m_blinkMask) != 0; }

private:
    uint8_t m_keyMask;
    uint8_t m_blinkMask;
    int32_t m_offColour;
    int32_t m_missingColour;
    std::vector<Entry> m_entries;
};

// The colour as Qt paints it (the stored value has red in the lowest byte).
QColor LedQColor(int32_t colour);

namespace VnMib {

// Colours as 32-bit RGB values with red in the lowest byte.
constexpr int32_t kBlack = 0x000000;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kBlue = 0xFF0000;

// The front panel's two maps (key mask 7, blink mask 0x80, off black, missing
// white). Map B differs from map A only in status 2, which it shows white.
extern const VnSNMPLedColorMapList LedColourMapA;
extern const VnSNMPLedColorMapList LedColourMapB;

}  // namespace VnMib
