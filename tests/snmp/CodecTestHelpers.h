#pragma once
// Small helpers shared by the codec tests.

#include "VnException.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

// An octet string from a list of octet values.
inline std::string Bytes(std::initializer_list<int> octets)
{
    std::string s;
    for (int o : octets) s += static_cast<char>(o);
    return s;
}

// The octets of a value in host order.
template <typename T>
std::string Host(T v)
{
    std::string s(sizeof v, '\0');
    std::memcpy(s.data(), &v, sizeof v);
    return s;
}

// The code of the VnException the call raises, or 0 when it raises none.
inline int32_t CodeOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const VnException& e) {
        return e.Code();
    }
    return 0;
}
