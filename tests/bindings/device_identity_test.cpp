// The decision whether the agent that answers is the switch, from its
// sysObjectID and sysDescr texts: only the switch's own sysObjectID passes;
// anything else warns, naming the device by both texts as received.

#include "DeviceIdentity.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using deviceidentity::Judge;

// One row of the table: the two texts as the agent gave them, whether Judge must warn, and the two
// texts the warning should show once they are cleaned up.
struct IdentityCase {
    const char* name;
    std::string objectId;
    std::string descr;
    bool warn;
    std::string shownObjectId;  // what the warning names (when it warns)
    std::string shownDescr;
};

// 250 characters is 50 more than the warning keeps, so the expected sysDescr is the first 200
// followed by "...".
const std::string kLong(250, 'x');

// Passing rows leave the shown texts empty because the test never reads them. A leading dot and
// surrounding blanks still pass, but a sibling, a child or a parent of the switch's OID warns, and
// so does a matching sysDescr under another OID. Both "(NULL)" and "" show as "(none)". In
// sysDescr, \r, \n and \t each become a space and the trailing newline is dropped, which gives
// "line one  line two end".
const IdentityCase kCases[] = {
    {"the switch", "1.3.6.1.4.1.32473.10.64.2", "VRQ-6402 Fast Ethernet Switch", false, "", ""},
    {"the switch, leading dot", ".1.3.6.1.4.1.32473.10.64.2", "anything", false, "", ""},
    {"the switch, blanks around", " 1.3.6.1.4.1.32473.10.64.2 ", "", false, "", ""},
    {"the switch without sysDescr", "1.3.6.1.4.1.32473.10.64.2", "(NULL)", false, "", ""},
    {"a net-snmp agent", "1.3.6.1.4.1.8072.3.2.10", "Linux host 6.1.0 x86_64", true, "1.3.6.1.4.1.8072.3.2.10",
     "Linux host 6.1.0 x86_64"},
    {"a sibling model of the maker", "1.3.6.1.4.1.32473.10.64.3", "VRQ-6403", true, "1.3.6.1.4.1.32473.10.64.3",
     "VRQ-6403"},
    {"below the switch's OID", "1.3.6.1.4.1.32473.10.64.2.1", "VRQ-6402", true, "1.3.6.1.4.1.32473.10.64.2.1",
     "VRQ-6402"},
    {"a prefix of the switch's OID", "1.3.6.1.4.1.32473.10.64", "VRQ-6402", true, "1.3.6.1.4.1.32473.10.64",
     "VRQ-6402"},
    {"sysDescr of the switch, another OID", "1.3.6.1.4.1.9.1.1", "VRQ-6402 Fast Ethernet Switch", true,
     "1.3.6.1.4.1.9.1.1", "VRQ-6402 Fast Ethernet Switch"},
    {"no sysObjectID", "(NULL)", "Some agent", true, "(none)", "Some agent"},
    {"an empty sysObjectID", "", "Some agent", true, "(none)", "Some agent"},
    {"neither text", "(NULL)", "", true, "(none)", "(none)"},
    {"sysDescr over lines", "1.3.6.1.4.1.8072.3.2.10", "line one\r\nline two\tend\n", true, "1.3.6.1.4.1.8072.3.2.10",
     "line one  line two end"},
    {"a long sysDescr", "1.3.6.1.4.1.8072.3.2.10", kLong, true, "1.3.6.1.4.1.8072.3.2.10",
     std::string(200, 'x') + "..."},
};

TEST(DeviceIdentity, OnlyTheSwitchsObjectIdPassesAndTheWarningNamesTheDevice)
{
    for (const IdentityCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Judge gets the raw texts, so the trimming, the "(none)" substitution and the truncation
        // are all its own work.
        const deviceidentity::Verdict v = Judge(c.objectId, c.descr);
        EXPECT_EQ(v.warn, c.warn);
        // A pass must also carry an empty text, not only a cleared warn flag.
        if (!c.warn) {
            EXPECT_EQ(v.text, "");
            continue;
        }
        // The expected warning puts sysDescr before sysObjectID between fixed sentences, so
        // changing the wording or order of Judge's message means changing this line too.
        EXPECT_EQ(v.text, "The device that answers is not a VRQ-6402 switch.\n\nsysDescr: " + c.shownDescr +
                              "\nsysObjectID: " + c.shownObjectId +
                              "\n\nIts windows may show no values or wrong ones.");
    }
}

}  // namespace
