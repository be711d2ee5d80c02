#pragma once
// The one error type of the SNMP layer: a message text and a signed code from
// the module's code space (0 success; -1..-18 input; -101..-118 agent error
// status; -201..-217 SNMPv3 message processing; -301..-314 USM; -401..-423
// session library; -500..-528 the engine's own errors).

#include <cstdint>
#include <stdexcept>
#include <string>

class VnException : public std::runtime_error {
public:
    VnException(std::string message, int32_t code)
        : std::runtime_error(message), m_message(std::move(message)), m_code(code)
    {
    }

    const std::string& Message() const noexcept { return m_message; }
    int32_t Code() const noexcept { return m_code; }

private:
    std::string m_message;
    int32_t m_code;
};
