#pragma once
// The rule of the "Limited Multicast" window's rows, attached to its menu
// entry: From IP, To IP and Access are set together, always with State, both
// addresses must be multicast addresses and Access may not be "none". A click
// that ticks any row but State ticks every row.

#include "PanelRules.h"

#include <QString>

// Rows of the limited multicast table.
namespace TMulticastRow {
constexpr int FromIp = 1;
constexpr int ToIp = 2;
constexpr int Access = 3;
constexpr int State = 4;
}  // namespace TMulticastRow

namespace TMulticastText {
inline const QString BadFromIp = QStringLiteral("Bad value of FromIP field!");
inline const QString BadToIp = QStringLiteral("Bad value of ToIP field!");
inline const QString BadAccess = QStringLiteral("Bad value of Access field!");
}  // namespace TMulticastText

// A multicast address as the rule accepts it: at most 24 characters, four
// dot-separated parts of one to three decimal digits each, every part below
// 256 and the first from 224 to 239.
bool IsMulticastAddress(const QString& text);

// State ticked; From IP, To IP and Access ticked all together or not at all;
// both addresses multicast; Access not "none". A stop has the caption "Error".
TSetCheckedPlan CheckLimitedMulticast(const std::vector<TSetCheckedRow>& rows);

extern const TRowRule kLimitedMulticastRule;
