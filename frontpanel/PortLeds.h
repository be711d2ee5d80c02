#pragma once
// What the front panel says about one port: where the port is on the picture
// (its jack, its SFP cage, its LEDs), which octets of the LED status string
// are its LEDs, and its state as those LEDs show it, in words for the port's
// tooltip. Plain functions; no widgets.

#include <QRect>

#include <string>
#include <vector>

namespace VnFrontPanel {

constexpr int kPortCount = 26;

// The octets of the LED status string that belong to a port: its link LED
// (colour map A) and its speed LED (map A for the copper ports, whose speed
// LED the picture does not show; map B for the combo ports). -1 for a port
// that does not exist.
struct PortLedOctets {
    int link = -1;
    int speed = -1;
    bool combo = false;
};
PortLedOctets PortLedOctetsOf(int port);

// Where a port is on the panel (panel coordinates): its jack first, then
// the SFP cage of a combo port and the port's LEDs on the picture.
struct PortPlace {
    int port;
    QRect rect;
};
// Every port's places; each port has at least its jack.
std::vector<PortPlace> PortPlaces();
// The jack of a port, where its number is written; empty for no port.
QRect PortJack(int port);
// The port at a point of the panel, 0 when none.
int PortAt(const QPoint& point);

// The port's state as its LEDs show it, from the LED status string's octets
// (the last value read): "Port 5: link up, 100M, traffic",
// "Port 7: no link", "Port 25: link up, 1000M". `answered` false: the
// switch did not answer the last read, and the LEDs say nothing.
std::string PortStateText(int port, const std::string& octets, bool answered);

}  // namespace VnFrontPanel
