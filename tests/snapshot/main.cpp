// Test entry point: a Qt application object for the event pump and the one
// SNMP session, with its boot counter in a private directory.
#include "SnmpSession.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir dir;
    InitSnmpSession(dir.path().toStdString());
    const int rc = RUN_ALL_TESTS();
    ShutdownSnmpSession();
    return rc;
}
