#pragma once
// One value spread over several edit boxes, and read back from them, by the
// type of the part the boxes stand for:
//
// | part type            | boxes | shown                                   | read back                          |
// |----------------------|-------|-----------------------------------------|------------------------------------|
// | octet strings 3 4 68 | one per octet | octet i as two hex digits       | the pairs in order; an empty box is 00, one digit gets a 0 in front |
// | object identifier 6  | one per sub-identifier | sub-identifier i       | the numbers joined by dots; empty boxes may only trail |
// | IP address 64 69     | 4     | octet i in decimal                      | four numbers 0-255 joined by dots  |
// | TimeTicks 67         | 5     | days, hours, minutes, seconds, hundredths | their sum in hundredths          |
// | MAC address 73       | 6     | as octet strings                        | as octet strings, 6 octets         |
// | DateAndTime 74       | 10    | year, month, day, hours, minutes, seconds, deciseconds, direction, offset hours and minutes | the DateAndTime text |
// | date as day number 75| 7     | year, month, day, hour, minute, second, millisecond | "yyyy/mm/dd hh:nn:ss am/pm" |
// | 16 octets 77         | 16    | as octet strings                        | as octet strings, 16 octets        |
// | any other            | 1     | box 0 gets the text                     | box 0's text                       |
//
// "(NULL)" leaves the boxes of the fixed layouts (IP address to 77) as they
// are. Reading back checks what each box holds, as typed text is checked
// (TypedText.h): a box that holds no part of its kind refuses the whole
// value, with a message naming the field's label. Too few boxes for a layout
// raise the error exception -522.

#include "TypedText.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Edit boxes a part type's fixed layout needs; 1 for the types that take one
// box per octet or sub-identifier and for every other type.
size_t BoxesFor(uint32_t partType);

// The texts of the first boxes for a value text (boxes after them keep what
// they show); none when the value leaves every box as it is.
std::optional<std::vector<std::string>> SplitIntoBoxes(uint32_t partType, const std::string& text, size_t boxCount);

// The value text the boxes' texts make, checked for the field (its type is
// the part type), or the message to show.
TypedTextDecision JoinBoxes(const TypedField& field, const std::vector<std::string>& boxes);
