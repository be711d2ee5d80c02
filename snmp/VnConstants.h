#pragma once
// Texts and codes that several layers test for, named once.
//
// Value texts: every value travels as text, and two texts stand for no value
// at all. The engine writes "(NULL)" for a variable without a value and
// "(NOTDONE)" for a table column that ended before the others; controls and
// constraints leave both alone, and they are never sent as values.

#include "VnCatalogue.h"

#include <cstdint>
#include <string_view>

inline constexpr char kNullText[] = "(NULL)";
inline constexpr char kNotDoneText[] = "(NOTDONE)";

// True for "(NULL)" and "(NOTDONE)".
constexpr bool IsNoValueText(std::string_view text)
{
    return text == kNullText || text == kNotDoneText;
}

// Codes of the module's code space that callers check for by number.
namespace VnCode {
constexpr int32_t Ok = 0;
constexpr int32_t BadConstraintSpec = -2;                                       // common catalogue entry 2
constexpr int32_t NoSuchName = -102;                                            // PDU error status 2
constexpr int32_t Timeout = -405;                                               // the session library's time-out
constexpr int32_t BadPartialSyntax = EngineErrorCode(VnErrBadPartialSyntax);    // -517
constexpr int32_t PartialOutOfRange = EngineErrorCode(VnErrPartialOutOfRange);  // -519
constexpr int32_t NoOptionList = EngineErrorCode(VnErrNoOptionList);            // -520
constexpr int32_t BadControlType = EngineErrorCode(VnErrBadControlType);        // -521
constexpr int32_t TooFewControls = EngineErrorCode(VnErrTooFewControls);        // -522
}  // namespace VnCode
