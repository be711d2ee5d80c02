#include "DeviceIdentity.h"

#include "VnConstants.h"

#include <string_view>

namespace deviceidentity {

namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// An OID text without blanks and without a leading dot; "(NULL)" is none.
std::string_view OidOf(std::string_view text)
{
    text = Trimmed(text);
    if (text == kNullText) return {};
    if (!text.empty() && text.front() == '.') text.remove_prefix(1);
    return text;
}

// A sysDescr for one line of a message box: line breaks and tabs become
// blanks, and a very long text is cut.
std::string Shown(std::string_view text)
{
    text = Trimmed(text);
    if (text == kNullText) text = {};
    if (text.empty()) text = kNoValueText;
    const bool cut = text.size() > kDescriptionLimit;
    std::string shown(cut ? text.substr(0, kDescriptionLimit) : text);
    for (char& c : shown)
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    if (cut) shown.append("...");
    return shown;
}

}  // namespace

Verdict Judge(const std::string& sysObjectId, const std::string& sysDescr)
{
    const std::string_view oid = OidOf(sysObjectId);
    if (oid == kSwitchObjectId) return {};
    Verdict verdict;
    verdict.warn = true;
    verdict.text =
        "The device that answers is not a VRQ-6402 switch.\n\n"
        "sysDescr: " +
        Shown(sysDescr) +
        "\n"
        "sysObjectID: " +
        (oid.empty() ? std::string(kNoValueText) : std::string(oid)) +
        "\n\n"
        "Its windows may show no values or wrong ones.";
    return verdict;
}

}  // namespace deviceidentity
