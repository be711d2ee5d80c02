/*
 * Carries out planned SETs one at a time through VnSNMPRequest and renders the confirmation and
 * report texts from the plan and its outcomes. SendSets fills one outcome per SET and stops at the
 * first engine error, so later SETs stay NotSent. DetectAccessPort walks the switch's IP address
 * table and, only when the session addresses one of those addresses, its forwarding table. It
 * passes the rows and this machine's MACs, read from /sys/class/net, to FindAccessPort in
 * VlanPlan.cpp.
 */
#include "VlanSend.h"

#include "SessionSettings.h"
#include "VnConstants.h"
#include "VnException.h"
#include "VnSNMPRequest.h"
#include "VnSNMPRequest2Controls.h"

#include <filesystem>
#include <fstream>

namespace vlanplan {

namespace {

constexpr VnSNMPVarDef Var(const char* oid, const char* label, uint32_t type, int32_t flags)
{
    return VnSNMPVarDef{oid, label, type, flags, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
}

constinit const VnSNMPVarDef kIpAddresses[] = {
    Var("1.3.6.1.2.1.4.20.1.1", "ipAdEntAddr", VnType::IpAddress, VnFlag::Read),
    VnSNMPVarDef{},
};

// DetectAccessPort reads column 0 as the MAC and column 1 as the port, by position.
constinit const VnSNMPVarDef kForwarding[] = {
    Var("1.3.6.1.2.1.17.4.3.1.1", "dot1dTpFdbAddress", VnType::MacAddress, VnFlag::Read),
    Var("1.3.6.1.2.1.17.4.3.1.2", "dot1dTpFdbPort", VnType::Integer, VnFlag::Read),
    VnSNMPVarDef{},
};

std::vector<std::string> OwnMacs()
{
    std::vector<std::string> macs;
    std::error_code ec;
    // The error_code overload makes a missing or unreadable directory end the loop instead of
    // throwing; an empty MAC list then makes FindAccessPort answer 0. Only the first line of each
    // interface's address file is taken.
    for (const auto& dir : std::filesystem::directory_iterator("/sys/class/net", ec)) {
        std::ifstream in(dir.path() / "address");
        std::string mac;
        if (std::getline(in, mac) && !mac.empty()) macs.push_back(mac);
    }
    return macs;
}

}  // namespace

std::vector<SetOutcome> SendSets(const std::vector<PlannedSet>& sets)
{
    // Every outcome starts as NotSent, so after the break the SETs not tried still read NotSent.
    std::vector<SetOutcome> outcomes(sets.size());
    for (size_t i = 0; i < sets.size(); ++i) {
        const PlannedSet& set = sets[i];
        std::string indexList;
        std::vector<std::string> values;
        for (const SetVar& v : set.vars) {
            // Entries and values stay in the same order: vars with entries 2 and 5 give the index
            // list "2,5" and the two values in that order.
            indexList += (indexList.empty() ? "" : ",") + std::to_string(v.entry);
            values.push_back(v.value);
        }
        try {
            VnSNMPRequest request;
            // The descriptor table follows SetTable, and the instance suffix is the port for a
            // PVID and the VID otherwise, both taken from PlannedSet.
            const VnSNMPVarDef* table = set.table == SetTable::PortVlan ? vlan::kPortVlanTable : vlan::kStaticTable;
            request.varList = VnSNMPVarList(table, VnKind::MVT_SV, 0);
            request.varList.instanceSuffix = set.Instance();
            request.SetValues(false, indexList, &values);
            outcomes[i].answer = SetAnswer::Taken;
        } catch (const VnException& error) {
            // A timeout is NoAnswer, since the switch may have applied the SET; any other engine
            // error is Refused. Both stop the run, and only VnException is caught here.
            outcomes[i].answer = error.Code() == VnCode::Timeout ? SetAnswer::NoAnswer : SetAnswer::Refused;
            outcomes[i].code = error.Code();
            outcomes[i].message = error.Message();
            break;  // what follows depends on it
        }
    }
    return outcomes;
}

std::string ConfirmText(const std::vector<PlannedSet>& sets)
{
    std::string text;
    // Numbering starts at 1 and every line, the last included, ends with a newline.
    for (size_t i = 0; i < sets.size(); ++i) text += std::to_string(i + 1) + ". " + DescribeSet(sets[i]) + "\n";
    return text;
}

std::string ReportText(const std::vector<PlannedSet>& sets, const std::vector<SetOutcome>& outcomes,
                       const std::vector<PlannedSet>& left, const std::string& readBackError)
{
    std::string text;
    for (size_t i = 0; i < sets.size(); ++i) {
        text += std::to_string(i + 1) + ". " + DescribeSet(sets[i]) + ": ";
        // An outcomes list shorter than sets leaves the remaining SETs reported as not sent.
        const SetOutcome o = i < outcomes.size() ? outcomes[i] : SetOutcome{};
        switch (o.answer) {
        case SetAnswer::Taken: text += "Ok"; break;
        case SetAnswer::Refused: text += "refused: " + o.message; break;
        case SetAnswer::NoAnswer: text += "no answer in time (" + o.message + "); the switch may have taken it"; break;
        case SetAnswer::NotSent: text += "not sent"; break;
        }
        text += "\n";
    }
    text += "\n";
    // A read-back error is reported instead of the left count, since left cannot be trusted
    // without the read-back.
    if (!readBackError.empty())
        text += "The VLANs could not be read back: " + readBackError;
    else if (left.empty())
        text += "Read back: the switch holds every change.";
    else
        text += "Read back: " + std::to_string(left.size()) + (left.size() == 1 ? " SET is" : " SETs are") +
                " still to be sent; the changes are kept in the grid.";
    return text;
}

int DetectAccessPort()
{
    try {
        const std::string session = GlobalSessionSettings().device.address;
        std::vector<std::string> addresses;
        {
            VnSNMPRequest request;
            request.varList = VnSNMPVarList(kIpAddresses, VnKind::MVT_UMV, 0);
            request.bulkRows = VnSNMPRequest2Controls::kWalkBulkRows;
            for (bool row = request.Fetch(true); row; row = request.Fetch(false))
                addresses.push_back(request.varList.Entry(0).value);
        }
        // Stops before the forwarding-table walk when the session does not address the switch by
        // one of its own addresses; FindAccessPort repeats the same test on the same data.
        if (std::find(addresses.begin(), addresses.end(), session) == addresses.end()) return 0;
        std::vector<std::pair<std::string, int>> learnt;
        VnSNMPRequest request;
        request.varList = VnSNMPVarList(kForwarding, VnKind::MVT_UMV, 0);
        request.bulkRows = VnSNMPRequest2Controls::kWalkBulkRows;
        for (bool row = request.Fetch(true); row; row = request.Fetch(false))
            learnt.emplace_back(request.varList.Entry(0).value, std::atoi(request.varList.Entry(1).value.c_str()));
        return FindAccessPort(session, addresses, OwnMacs(), learnt);
    } catch (const VnException&) {
        return 0;
    }
}

}  // namespace vlanplan
