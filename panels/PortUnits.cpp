/*
 * Pure arithmetic for the port views: it turns a stack port number, or its text, into unit and
 * port combo indexes, finds where one unit's boxes sit in the selector's box list, and gives the
 * selector's column count and box geometry.
 */
#include "PortUnits.h"

#include <algorithm>

namespace VnPorts {

std::optional<ComboItems> PortToComboItems(int port)
{
    if (port < 1 || port > kMaxPort) return std::nullopt;
    // Port 27 gives (26 / 26, 26 % 26), that is unit index 1 and port index 0.
    return ComboItems{(port - 1) / kPortsPerUnit, (port - 1) % kPortsPerUnit};
}

std::optional<ComboItems> PortTextToComboItems(const QString& text)
{
    bool ok = false;
    const int port = text.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return PortToComboItems(port);
}

std::optional<BoxRange> UnitBoxRange(const std::vector<int>& unitPortCounts, const QString& unitText, int visiblePorts)
{
    bool ok = false;
    const int unit = unitText.trimmed().toInt(&ok, 10);
    if (!ok || unit < 1 || unit > static_cast<int>(unitPortCounts.size())) return std::nullopt;
    int first = 0;
    // Counts {26, 24, 26} with unit "3" and 30 visible give first 50 and count 26.
    for (int u = 0; u < unit - 1; ++u) first += std::max(0, unitPortCounts[static_cast<size_t>(u)]);
    const int own = std::max(0, unitPortCounts[static_cast<size_t>(unit - 1)]);
    return BoxRange{first, std::clamp(visiblePorts, 0, own)};
}

int SelectorColumns(int requested, bool deviceInfoPresent)
{
    if (deviceInfoPresent) return 10;
    return std::max(1, requested);
}

BoxPlace SelectorBoxPlace(int index, int columns, int fontSize, int captionLength, int boxHeight)
{
    columns = std::max(1, columns);
    const int column = index % columns;
    const int row = index / columns;
    return BoxPlace{20 + 5 * fontSize * column, 4 + row * boxHeight, (captionLength + 3) * fontSize};
}

}  // namespace VnPorts
