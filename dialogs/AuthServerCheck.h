#pragma once
// The authentication-server dialogs' checks and send composition, as plain
// functions over their field texts: the server table (one row per server,
// keyed by IP address and protocol) and the server-group control (one Row
// State written at a group name, IP address and protocol). The IPv4 text
// check is shared with the IP ACL dialogs.

#include "AclRuleSupport.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An IPv4 address typed as four decimal octets: digits and exactly three
// dots, no dot first, none without a digit after it; each octet has at most
// three digits and a value of 0 to 255, a zero octet is not written "00"
// (leading zeros of a non-zero octet pass: 010 is 10). A text longer than
// 15 characters is no address.
bool IsIpv4Text(std::string_view text);

// ---- server table 1.3.6.1.4.1.32473.12.5.10.1 --------------------------------
namespace AuthServer {
constexpr int kAddress = 0;
constexpr int kProtocol = 1;
constexpr int kPort = 2;
constexpr int kKey = 3;
constexpr int kTimeout = 4;
constexpr int kRetry = 5;
constexpr int kRowStatus = 6;
constexpr int kCount = 7;
}  // namespace AuthServer

inline constexpr const char* kServerInvalidIp = "Please input a valid ip";
inline constexpr const char* kServerProtocolNotSet = "Protocol must be set.";
inline constexpr const char* kServerDuplicate =
    "Has already a record with the same Server IP and Protocol. Please change Server IP or Protocol.";
inline constexpr const char* kServerRowStateForAdd = "Row State must be createAndGo.";
inline constexpr const char* kServerIpNotSet = "Server IP must be set.";

// The key applies to TACACS+ and RADIUS, the retry count to every protocol
// but TACACS+; with no protocol chosen both are open.
bool ServerKeyUsed(std::string_view protocol);
bool ServerRetryUsed(std::string_view protocol);

// The server dialog's fields by var index (combo boxes: the label shown,
// "" without a selection) and the keys of the listed rows.
struct ServerInput {
    std::vector<std::string> text = std::vector<std::string>(AuthServer::kCount);
    std::vector<std::pair<std::string, std::string>> rowKeys;  // IP address, protocol

    const std::string& Text(int index) const { return text.at(static_cast<size_t>(index)); }
    ServerInput& Field(int index, std::string value)
    {
        text.at(static_cast<size_t>(index)) = std::move(value);
        return *this;
    }
};

// Port, key, time-out and retry count left out of a SET: empty ones, and
// those the protocol does not use.
std::set<int> ServerFieldMarks(const ServerInput& in);
// Add: a valid address, a protocol, no listed row with both keys, Row Status
// "createAndGo"; the row is created with the fields given.
AclDecision ServerAdd(const ServerInput& in);
// Edit: address and protocol; "destroy" sends Row Status alone; otherwise
// the fields given, Row Status unchanged.
AclDecision ServerEdit(const ServerInput& in);
// Delete: Row Status "destroy" alone.
AclDecision ServerDelete();

// ---- server-group control 1.3.6.1.4.1.32473.12.5.12.1 ------------------------
inline constexpr const char* kServerGroupEmptyField = "Don't Leave Empty Fileds !";
inline constexpr const char* kServerGroupSetFailed = "Set entry failed!";

// The group control's Set: every field filled, the address an IPv4 address
// (it is part of the row's instance); the message for the status panel, or
// nothing when the SET may go.
std::optional<std::string> CheckServerGroupMember(std::string_view group, std::string_view address,
                                                  std::string_view protocol, std::string_view rowState);
// The status line of a SET the device took: "Set: Ok!. Receive at <time>.".
std::string ServerGroupSetOkText(std::string_view time);
