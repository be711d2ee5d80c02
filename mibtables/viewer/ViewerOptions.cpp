// Enumerations shared by the viewer's descriptor tables.

#include "ViewerOptions.h"

namespace {

// TruthValue uses 1 and 2, so 0 marks only the closing {0, nullptr} record.
constexpr VnIntOption kTruthValue[] = {{1, "true"}, {2, "false"}, {0, nullptr}};
// RowStatus values. A page's rowStatus column creates rows with 4 ("createAndGo") and removes them
// with 6 ("destroy").
constexpr VnIntOption kRowStatus[] = {
    {1, "active"},        {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"},
    {5, "createAndWait"}, {6, "destroy"},      {0, nullptr},
};
constexpr VnIntOption kEnabledStatus[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
// RMON EntryStatus. The status columns of the RMON descriptor tables point to the list built from
// this array, not to RowStatus.
constexpr VnIntOption kEntryStatus[] = {
    {1, "valid"}, {2, "createRequest"}, {3, "underCreation"}, {4, "invalid"}, {0, nullptr},
};
constexpr VnIntOption kStorageStatus[] = {
    {1, "other"}, {2, "invalid"}, {3, "permanent"}, {4, "deleteOnReset"}, {5, "deleteOnTimeout"}, {0, nullptr},
};
// The interface types a switch and its host side report; any other type is
// shown as its number.
constexpr VnIntOption kIfType[] = {
    {1, "other"},           {6, "ethernetCsmacd"}, {23, "ppp"},         {24, "softwareLoopback"},
    {53, "propVirtual"},    {62, "fastEther"},     {69, "fastEtherFX"}, {117, "gigabitEthernet"},
    {131, "tunnel"},        {135, "l2vlan"},       {136, "l3ipvlan"},   {142, "ipForward"},
    {161, "ieee8023adLag"}, {0, nullptr},
};
// Shared by ifAdminStatus and ifOperStatus. Values 3 to 7 come only from the operational status
// under IF-MIB.
constexpr VnIntOption kIfStatus[] = {
    {1, "up"},      {2, "down"},       {3, "testing"},        {4, "unknown"},
    {5, "dormant"}, {6, "notPresent"}, {7, "lowerLayerDown"}, {0, nullptr},
};

}  // namespace

namespace VnView {

// Each list is built from one array ending in {0, nullptr}. The descriptor tables store only these
// lists' addresses.
const VnOptionList TruthValueOptions(kTruthValue);
const VnOptionList RowStatusOptions(kRowStatus);
const VnOptionList EnabledStatusOptions(kEnabledStatus);
const VnOptionList EntryStatusOptions(kEntryStatus);
const VnOptionList StorageStatusOptions(kStorageStatus);
const VnOptionList IfTypeOptions(kIfType);
const VnOptionList IfStatusOptions(kIfStatus);

}  // namespace VnView
