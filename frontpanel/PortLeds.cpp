// Ports on the picture and their LED states.

#include "PortLeds.h"

#include "PanelGeometry.h"
#include "VnSNMPLedColorMapList.h"

namespace VnFrontPanel {

namespace {

// The jacks as the picture draws them: three blocks of four columns, odd
// ports on the upper row; the combo ports' RJ-45 jacks and SFP cages.
constexpr int kBlockLeft[] = {150, 258, 368};
constexpr int kJackWidth = 20, kJackHeight = 18;
constexpr int kUpperJackTop = 38, kLowerJackTop = 59;
constexpr int kColumnPitch = 23;
constexpr int kComboJackLeft[] = {516, 638};  // ports 25 and 26
constexpr int kComboJackTop = 49;
constexpr int kSfpOffset = 31, kSfpTop = 48, kSfpWidth = 28, kSfpHeight = 20;

using VnMib::kBlack;
using VnMib::kBlue;
using VnMib::kGreen;
using VnMib::kRed;
using VnMib::kWhite;

}  // namespace

PortLedOctets PortLedOctetsOf(int port)
{
    // Port n uses octets 3 + 2(n - 1) for link and the next one for speed: port 1 gives 3 and 4,
    // port 24 gives 49 and 50, matching the odd positions of LedPanel1 to LedPanel3. Ports 25 and
    // 26 use 51/52 and 53/54 and are marked combo.
    if (port >= 1 && port <= 24) return {3 + 2 * (port - 1), 4 + 2 * (port - 1), false};
    if (port == 25) return {51, 52, true};
    if (port == 26) return {53, 54, true};
    return {};
}

QRect PortJack(int port)
{
    if (port >= 1 && port <= 24) {
        // Eight ports per block, two per column, with odd ports above. For example, port 11 is in
        // block 1, column 1, so left is 258 + 2 + 23 = 283 and top is 38, giving the rect (282,
        // 37, 22, 20).
        const int block = (port - 1) / 8;
        const int column = ((port - 1) % 8) / 2;
        const int left = kBlockLeft[block] + 2 + column * kColumnPitch;
        const int top = port % 2 == 1 ? kUpperJackTop : kLowerJackTop;
        // The metal shield around the opening is part of the jack.
        return QRect(left - 1, top - 1, kJackWidth + 2, kJackHeight + 2);
    }
    if (port == 25 || port == 26)
        return QRect(kComboJackLeft[port - 25] - 1, kComboJackTop - 1, kJackWidth + 2, kJackHeight + 2);
    return {};
}

std::vector<PortPlace> PortPlaces()
{
    std::vector<PortPlace> places;
    // Order matters to PortAt, which takes the first rect that contains the point: jacks first,
    // then SFP cages, then LEDs.
    for (int port = 1; port <= kPortCount; ++port) places.push_back({port, PortJack(port)});
    for (int port = 25; port <= 26; ++port)
        places.push_back({port, QRect(kComboJackLeft[port - 25] + kSfpOffset, kSfpTop, kSfpWidth, kSfpHeight)});
    // The LEDs: a port's link LED, and the combo ports' speed LEDs.
    for (const LedPlace& led : LedPlaces()) {
        for (int port = 1; port <= kPortCount; ++port) {
            const PortLedOctets octets = PortLedOctetsOf(port);
            // Every port's link LED is added, and for combo ports the speed LED as well, so ports
            // 25 and 26 each get two LED rects.
            if (led.position == octets.link || (octets.combo && led.position == octets.speed))
                places.push_back({port, QRect(led.left, led.top, led.width, led.height)});
        }
    }
    return places;
}

int PortAt(const QPoint& point)
{
    // The list is rebuilt on each call; a point outside every rect gives 0.
    for (const PortPlace& place : PortPlaces())
        if (place.rect.contains(point)) return place.port;
    return 0;
}

std::string PortStateText(int port, const std::string& octets, bool answered)
{
    const std::string name = "Port " + std::to_string(port) + ": ";
    if (!answered) return name + "no answer from the switch";
    const PortLedOctets at = PortLedOctetsOf(port);
    if (at.link < 0) return name + "no such port";
    // A status string too short to hold the link octet is reported as not reported rather than
    // read out of range.
    if (static_cast<size_t>(at.link) >= octets.size()) return name + "not reported";
    const auto link = static_cast<uint8_t>(octets[static_cast<size_t>(at.link)]);
    const VnSNMPLedColorMapList& linkMap = VnMib::LedColourMapA;
    const int32_t colour = linkMap.ColourOf(link);
    std::string text;
    if (colour == kGreen || colour == kBlue) {
        text = "link up";
        if (colour == kBlue) text += " (blue LED)";
        if (static_cast<size_t>(at.speed) < octets.size()) {
            const auto speed = static_cast<uint8_t>(octets[static_cast<size_t>(at.speed)]);
            const int32_t speedColour = (at.combo ? VnMib::LedColourMapB : VnMib::LedColourMapA).ColourOf(speed);
            // Combo ports read the speed LED with map B and the others with map A. Green means
            // 1000M on a combo port and 100M elsewhere; white means 10/100M on a combo port and
            // black means 10M elsewhere; any other colour adds nothing.
            if (at.combo)
                text += speedColour == kGreen ? ", 1000M" : speedColour == kWhite ? ", 10/100M" : "";
            else
                text += speedColour == kGreen ? ", 100M" : speedColour == kBlack ? ", 10M" : "";
        }
        // A blinking link LED in map A is taken as traffic.
        if (linkMap.Blinks(link)) text += ", traffic";
    } else if (colour == kRed) {
        text = "fault (red LED)";
    } else if (colour == kBlack) {
        text = "no link";
    } else {
        text = "state not reported (white LED)";
    }
    return name + text;
}

}  // namespace VnFrontPanel
