#pragma once
// The checks the spanning-tree dialog makes before it sends anything. The
// timers (hundredths of a second) must agree with each other as the
// protocol requires: 2 x (Forward Delay - 100) >= Max Age, and, unless the
// version is MSTP (which has no Hello Time), Max Age >= 2 x (Hello Time + 100).

#include <optional>
#include <string>

struct StpFields {
    std::string version;  // "stp", "rstp" or "mstp"
    std::string maxAge;
    std::string helloTime;
    std::string forwardDelay;
    std::string maxHops;
    std::string txHoldCount;
    std::string forwardBpdu;
    std::string lbd;
    std::string lbdRecoverTime;
};

inline constexpr char kStpEmptyField[] = "Don't Leave Empty Fileds !";
inline constexpr char kStpDataError[] = "Data Error !";
inline constexpr char kStpPriorityWrong[] = "Priority value is wrong!";
inline constexpr char kStpLbdRecover[] = "LBD recover time should be equal to 0 or between 60-1000000!";

// The message that stops the SET, or none. A field that is not a decimal
// integer gives the conversion's own message.
std::optional<std::string> CheckStpFields(const StpFields& fields);

// The decimal 32-bit integer of a field; raises VnException with
// "'<text>' is not a valid integer value" otherwise.
long long StpFieldValue(const std::string& text);
