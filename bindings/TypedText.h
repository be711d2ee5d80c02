#pragma once
// Text a person typed, checked before it becomes the value of a SET.
//
// The codec reads value texts leniently: the leading number of a text, a
// character that is no hex digit as 0, an address it cannot read as 0.0.0.0.
// That is right for what the device and files give, and wrong for what a
// person types: "7x" would go out as 7, "10.1.2" as 0.0.0.0 and
// "02:64:02:0F:5D:09" as the octets 00 20 64 00 20 0F, and the device would
// take them. Here the WHOLE text must be a value of its type:
// - integers: decimal digits, a sign only where the type is signed, within
//   the type's range (INTEGER 32-bit signed; Counter, Gauge, Unsigned32
//   32-bit unsigned; Counter64 64-bit unsigned; the 8- and 16-bit slices
//   theirs) and within a range the field's label states ("Aging
//   Time[10-1000000]", "Hello Time (1-10)");
// - TimeTicks: hundredths of a second, or the shown form "2 days, 3:04:05.06";
// - IpAddress: four dotted decimal numbers 0-255;
// - hex octet strings: pairs separated by ":", "-" or blanks, groups of four
//   separated by dots (0264.020F.5D09), or plain pairs (0264020F5D09); a MAC
//   address takes exactly 6 octets, type 77 exactly 16, and an octet string
//   whose label names an offset window ("Rule Offset 0 to 15") exactly as
//   many as the window holds;
// - object identifiers: decimal sub-identifiers separated by dots;
// - booleans: "true" or "false"; dates and times: the forms the fields show.
// "(NULL)" (send no value), DisplayStrings and labels of the field's option
// list pass as they are. Blanks around a text that is not a string are
// ignored.
//
// The answer is the value text to send, written the way the codec reads it
// exactly (hex without separators, numbers without sign or leading zeros), or
// the message to show: the field's label and what it expects.

#include "VnException.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class VnOptionList;

// The code of a refused typed text: the first after the common catalogue's
// input messages (-1 to -18).
inline constexpr int32_t kInputRejectedCode = -19;

// The field a text was typed into.
struct TypedField {
    uint32_t type = 0;                      // type code of what the text stands for (a part type for slices)
    std::string label;                      // the variable's label, named in the message
    const VnOptionList* options = nullptr;  // one of its labels passes as it is
    bool wholeValue = true;                 // a label's range or octet count applies to the whole value only
};

// What becomes of a typed text: the value text to send, or a message to show
// (and nothing sent).
struct TypedTextDecision {
    std::string value;    // accepted: the value text to send
    std::string expects;  // refused: what the field takes ("Please enter ...!")
    std::string message;  // refused: the label and what it takes

    bool Sends() const { return message.empty(); }
    static TypedTextDecision Send(std::string value);
    static TypedTextDecision Refuse(const std::string& label, std::string expects);
};

// Checks a typed text for its field.
TypedTextDecision CheckTypedText(const TypedField& field, std::string_view text);

// The message of a refusal: "<label>: <what it expects>".
std::string RefusalText(const std::string& label, const std::string& expects);

// The octets of a hex text in one of the notations above, or none when the
// text is in none of them. The empty text gives no octets.
std::optional<std::string> TypedHexOctets(std::string_view text);

// The number of octets an octet string's label fixes ("Mask Offset 16 to 31"
// holds 16), or none.
std::optional<size_t> OctetCountInLabel(std::string_view label);

// Raised by the editor binding when a typed text is refused: nothing has been
// sent. Callers that send show Message() in a box with an OK button.
class VnInputRejected : public VnException {
public:
    VnInputRejected(std::string label, std::string expects);

    const std::string& Label() const noexcept { return m_label; }
    const std::string& Expects() const noexcept { return m_expects; }

private:
    std::string m_label;
    std::string m_expects;
};
