#include "StpSettingsCheck.h"

#include "StartupConfig.h"
#include "VnException.h"

long long StpFieldValue(const std::string& text)
{
    // The whole text must be one decimal integer (a sign allowed) of 32
    // bits, as the constrained fields give it; anything else is the
    // conversion error. The bound also keeps the timer arithmetic below far
    // from overflowing whatever is typed or pasted.
    return StrToIntOrRaise(text);
}

std::optional<std::string> CheckStpFields(const StpFields& f)
{
    if (f.maxHops.empty() || f.maxAge.empty() || f.forwardDelay.empty() || f.lbdRecoverTime.empty())
        return kStpEmptyField;
    try {
        const long long maxHops = StpFieldValue(f.maxHops);
        const long long maxAge = StpFieldValue(f.maxAge);
        const long long forwardDelay = StpFieldValue(f.forwardDelay);
        if (2 * (forwardDelay - 100) < maxAge) return kStpDataError;
        if (maxHops > 65535) return kStpPriorityWrong;
        const long long recover = StpFieldValue(f.lbdRecoverTime);
        if (recover != 0 && (recover < 60 || recover > 1000000)) return kStpLbdRecover;
        if (f.version != "mstp") {
            if (f.helloTime.empty()) return kStpEmptyField;
            if (2 * (StpFieldValue(f.helloTime) + 100) > maxAge) return kStpDataError;
        }
    } catch (const VnException& e) {
        return e.Message();
    }
    return std::nullopt;
}
