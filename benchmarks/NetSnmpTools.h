#pragma once
// The environment Debian's net-snmp tools run in beside a benchmark: their
// configuration and persistent files in a directory of the benchmark's own,
// and only the MIB files named (none by default: numeric OIDs need none).

#include <QProcessEnvironment>
#include <QString>

namespace bench {

inline QProcessEnvironment NetSnmpToolEnvironment(const QString& dir, const QString& mibDirs = QString(),
                                                  const QString& mibs = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MIBS", mibs);
    env.insert("MIBDIRS", mibDirs);
    env.insert("SNMP_PERSISTENT_DIR", dir);
    env.insert("SNMPCONFPATH", dir);
    return env;
}

}  // namespace bench
