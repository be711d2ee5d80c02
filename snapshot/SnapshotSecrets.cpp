/*
 * Finds a snapshot's secret records by exact column OID match and overwrites their values in
 * place, marking and counting each one.
 */
#include "SnapshotSecrets.h"

namespace snapshot {

bool IsSecretColumn(std::string_view columnOid)
{
    for (std::string_view column : kSecretColumns)
        if (column == columnOid) return true;
    return false;
}

bool IsSecret(const Record& record)
{
    // Page records hold no variable value, so only variable records are tested.
    return !record.isPage && IsSecretColumn(record.ColumnOid());
}

int Redact(Snapshot& snapshot)
{
    int count = 0;
    for (Record& r : snapshot.records) {
        if (!IsSecret(r)) continue;
        r.value = kRedactedValue;
        r.redacted = true;
        ++count;
    }
    return count;
}

}  // namespace snapshot
