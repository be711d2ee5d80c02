/*
 * Validates the authentication-server dialogs' fields and turns them into AclDecision values.
 * IsIpv4Text checks dotted-quad addresses for both the server table and the group control.
 * ServerAdd, ServerEdit and ServerDelete check the ServerInput texts in a fixed order and return
 * the first refusal with its focus field. When nothing is refused, they leave out the fields
 * ServerFieldMarks finds empty or unused by the protocol.
 */
#include "AuthServerCheck.h"

#include <cctype>

bool IsIpv4Text(std::string_view text)
{
    if (text.empty() || text.size() > 15) return false;
    // One octet's digits: at most three, 0 to 255, a zero not written "00".
    auto octetFits = [](std::string_view digits) {
        if (digits.empty() || digits.size() > 3) return false;
        int value = 0;
        for (char c : digits) value = value * 10 + (c - '0');
        if (value > 255) return false;
        return value != 0 || digits.find("00") == std::string_view::npos;
    };
    int dots = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            // Rejects a leading dot, a trailing dot and two dots in a row, so no octet's digit
            // string is ever empty when it reaches octetFits.
            if (i == 0 || i + 1 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i + 1]))) return false;
            if (!octetFits(text.substr(start, i - start))) return false;
            ++dots;
            start = i + 1;
        } else if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return dots == 3 && octetFits(text.substr(start));
}

using namespace AuthServer;

bool ServerKeyUsed(std::string_view protocol)
{
    return protocol != "tacacs" && protocol != "xtacacs";
}

bool ServerRetryUsed(std::string_view protocol)
{
    return protocol != "tacacs-plus";
}

std::set<int> ServerFieldMarks(const ServerInput& in)
{
    std::set<int> out;
    for (int index : {kPort, kKey, kTimeout, kRetry}) {
        // Port, key, time-out and retry count that are blank are never sent, so the device keeps
        // its values for them.
        if (in.Text(index).empty()) out.insert(index);
    }
    if (!ServerKeyUsed(in.Text(kProtocol))) out.insert(kKey);
    // For example, protocol "tacacs-plus" with retry "3" still leaves retry out; "tacacs" leaves
    // the key out even when one is typed.
    if (!ServerRetryUsed(in.Text(kProtocol))) out.insert(kRetry);
    return out;
}

AclDecision ServerAdd(const ServerInput& in)
{
    if (!IsIpv4Text(in.Text(kAddress))) return AclDecision::Refuse(kServerInvalidIp, FieldId(kAddress));
    if (in.Text(kProtocol).empty()) return AclDecision::Refuse(kServerProtocolNotSet, FieldId(kProtocol));
    // Refuses a second row with the same address and protocol before the Row Status is checked.
    if (HasRowWithKeys(in.rowKeys, in.Text(kAddress), in.Text(kProtocol)))
        return AclDecision::Refuse(kServerDuplicate, FieldId(kAddress));
    if (in.Text(kRowStatus) != "createAndGo") return AclDecision::Refuse(kServerRowStateForAdd, FieldId(kRowStatus));
    AclDecision d;
    d.leaveOut = ServerFieldMarks(in);
    return d;
}

AclDecision ServerEdit(const ServerInput& in)
{
    if (in.Text(kAddress).empty()) return AclDecision::Refuse(kServerIpNotSet, FieldId(kAddress));
    if (in.Text(kProtocol).empty()) return AclDecision::Refuse(kServerProtocolNotSet, FieldId(kProtocol));
    // Choosing "destroy" in Edit behaves exactly like Delete and ignores the other fields.
    if (in.Text(kRowStatus) == "destroy") return ServerDelete();
    AclDecision d;
    d.leaveOut = ServerFieldMarks(in);
    // Row Status is left out so an edit never changes the row's state.
    d.leaveOut.insert(kRowStatus);
    return d;
}

AclDecision ServerDelete()
{
    AclDecision d;
    d.leaveOut = {kPort, kKey, kTimeout, kRetry};
    d.rowStatus = "destroy";
    return d;
}

std::optional<std::string> CheckServerGroupMember(std::string_view group, std::string_view address,
                                                  std::string_view protocol, std::string_view rowState)
{
    // Emptiness is checked before the address format, so a blank address gets the empty-field
    // message, not the invalid-IP one.
    if (group.empty() || address.empty() || protocol.empty() || rowState.empty())
        return std::string(kServerGroupEmptyField);
    if (!IsIpv4Text(address)) return std::string(kServerInvalidIp);
    return std::nullopt;
}

std::string ServerGroupSetOkText(std::string_view time)
{
    return "Set: Ok!. Receive at " + std::string(time) + ".";
}
