#pragma once
// The suites reach into a binding's request to set up a case (a short
// time-out, a value the controls do not show) and to look at what was
// sent; the program goes through Configure, VarList and Send.

#include "VnSNMPRequest2Controls.h"

struct VnBindingTestAccess {
    static VnSNMPRequest& Request(VnSNMPRequest2Controls& binding) { return binding.request; }
    static const VnSNMPRequest& Request(const VnSNMPRequest2Controls& binding) { return binding.request; }
};

namespace vrqtest {

inline VnSNMPRequest& RequestOf(VnSNMPRequest2Controls& binding)
{
    return VnBindingTestAccess::Request(binding);
}

inline const VnSNMPRequest& RequestOf(const VnSNMPRequest2Controls& binding)
{
    return VnBindingTestAccess::Request(binding);
}

}  // namespace vrqtest
