#pragma once
// Enumerations that several standard MIB modules share (textual conventions
// of SNMPv2-TC, RMON and the interfaces group). Each is a process-wide list,
// built before main like every option list of the descriptor tables.

#include "VnOptionList.h"

namespace VnView {

extern const VnOptionList TruthValueOptions;     // TruthValue: 1 true, 2 false
extern const VnOptionList RowStatusOptions;      // RowStatus: 1 active .. 6 destroy
extern const VnOptionList EnabledStatusOptions;  // EnabledStatus: 1 enabled, 2 disabled
extern const VnOptionList EntryStatusOptions;    // RMON EntryStatus: 1 valid .. 4 invalid
extern const VnOptionList StorageStatusOptions;  // static entries: 1 other .. 5 deleteOnTimeout
extern const VnOptionList IfTypeOptions;         // IANAifType, the types a switch reports
extern const VnOptionList IfStatusOptions;       // ifAdminStatus / ifOperStatus

}  // namespace VnView
