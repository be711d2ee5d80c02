#pragma once
// Helpers for writing descriptor tables; used only by the table sources.

#include "VnSNMPVarDef.h"

namespace VnMib {

// One descriptor of a static table: expressions, spare text, value and
// instance OID are null in every static record.
constexpr VnSNMPVarDef Var(const char* oid, const char* label, uint32_t type, int32_t flags,
                           const VnOptionList* options = nullptr)
{
    return VnSNMPVarDef{oid, label, type, flags, options, nullptr, nullptr, nullptr, nullptr, nullptr};
}

// The record that ends every table.
constexpr VnSNMPVarDef kEndOfTable{};

// Flags of an object that is only carried in notifications: neither fetched
// nor sent.
constexpr int32_t kNotificationOnly = 0;

}  // namespace VnMib
