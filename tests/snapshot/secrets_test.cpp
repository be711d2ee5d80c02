// Which variables are secrets: decided by the list in SnapshotSecrets.h. A
// column of the catalogue whose label speaks of a key, a password or a
// community must be on that list or be named here as no secret, so that a
// new secret column cannot slip into shared files unnoticed.

#include "SnapshotSecrets.h"
#include "SnapshotTake.h"
#include "VnSNMPVarList.h"

#include "MenuCatalogue.h"
#include "MibCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

using namespace snapshot;

namespace {

// Labels that look like a secret's but hold none, and why.
const std::map<std::string, std::string> kNoSecret = {
    {"Agg Actor Admin Key", "a LACP aggregation key: a number"},
    {"Agg Actor Oper Key", "a LACP aggregation key: a number"},
    {"Agg Partner Oper Key", "a LACP aggregation key: a number"},
    {"Agg Port Actor Admin Key", "a LACP aggregation key: a number"},
    {"Agg Port Actor Oper Key", "a LACP aggregation key: a number"},
    {"Agg Port Partner Admin Key", "a LACP aggregation key: a number"},
    {"Agg Port Partner Oper Key", "a LACP aggregation key: a number"},
    {"Key Tx Enabled", "802.1X: whether keys are sent, true or false"},
    {"SSH Session Key Rekeying", "an interval"},
    {"Password Admin", "SSH: whether password log-in is enabled"},
    {"Public Key Admin", "SSH: whether public-key log-in is enabled"},
    {"Host Key Admin", "SSH: whether host-key log-in is enabled"},
    {"Certificate Key File Path", "the path of the key file, not the key"},
};

bool LooksSecret(std::string label)
{
    std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"key", "passw", "community", "secret", "phrase"})
        if (label.find(word) != std::string::npos) return true;
    return false;
}

TEST(SnapshotSecrets, EveryColumnThatLooksSecretIsDecided)
{
    // Every descriptor of every table, whether a window reads it today or not.
    std::set<std::string> listedSeen;
    std::set<std::string> undecided;
    std::set<std::string> noSecretSeen;
    for (const VnMibTable& table : VnMib::Tables()) {
        for (const VnSNMPVarDef* d = table.records; d->oid; ++d) {
            const std::string label = d->label ? d->label : "";
            if (IsSecretColumn(d->oid)) {
                listedSeen.insert(d->oid);
                continue;
            }
            if (!LooksSecret(label)) continue;
            if (kNoSecret.count(label)) {
                noSecretSeen.insert(label);
                continue;
            }
            undecided.insert(label + " (" + d->oid + " in " + table.name + ")");
        }
    }
    for (const std::string& u : undecided)
        ADD_FAILURE() << u << ": a secret? Add it to kSecretColumns, or to kNoSecret with the reason";
    // The list names columns of the catalogue, and the exceptions are labels
    // it has: neither goes stale.
    for (std::string_view column : kSecretColumns)
        EXPECT_TRUE(listedSeen.count(std::string(column))) << column << " is in no table";
    for (const auto& [label, why] : kNoSecret) EXPECT_TRUE(noSecretSeen.count(label)) << label << " is in no table";
}

// What the snapshot reads of the secret columns is redacted: every page
// that holds one reads it as a plain column, never as a key in the instance,
// where a redacted value would still show.
TEST(SnapshotSecrets, NoWindowReadsASecretAsAKey)
{
    for (const Target& target : Targets()) {
        const VnSNMPVarList list = VarListOf(target);
        for (int i = 0; i < list.Count() && i < list.keyCount; ++i) {
            const VnSNMPVar& var = list.Entry(i);
            EXPECT_FALSE(IsSecretColumn(var.oid))
                << var.label << " is a key of " << VnMenu::PathText(target.entry->path);
        }
    }
}

TEST(SnapshotSecrets, RedactReplacesSecretValuesOnly)
{
    Snapshot s;
    Record secret;
    secret.menu = {"VRRP", "VRRP Oper Table"};
    secret.instance = "5.1";
    secret.oid = std::string(kSecretColumns[0]) + ".5.1";
    secret.value = "k3y";
    Record other = secret;
    other.oid = "1.3.6.1.2.1.68.1.3.1.9.5.1";  // Auth Type
    other.value = "2";
    Record page = secret;
    page.isPage = true;
    page.oid.clear();
    page.value.clear();
    s.records = {secret, other, page};
    EXPECT_EQ(Redact(s), 1);
    EXPECT_EQ(s.records[0].value, kRedactedValue);
    EXPECT_TRUE(s.records[0].redacted);
    EXPECT_EQ(s.records[1].value, "2");
    EXPECT_FALSE(s.records[1].redacted);
    EXPECT_FALSE(s.records[2].redacted);
    EXPECT_EQ(std::string(kRedactedValue), "(REDACTED)");
}

}  // namespace
