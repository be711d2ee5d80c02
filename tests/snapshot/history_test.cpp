// The history repository: one commit per changed snapshot, none for an
// unchanged one, author and message naming the switch and the time.

#include "SnapshotHistory.h"
#include "SnapshotTestUtil.h"
#include "TestProcess.h"

#include <git2.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

using namespace snapshot;
using snaptest::Make;
using snaptest::PageEnd;
using snaptest::Var;

namespace {

const std::vector<std::string> kMenu{"Basic Configuration", "Time Management", "SNTP"};

// Builds a snapshot that holds one SNTP variable and its page end. Two samples with the same poll
// value but different taken times are what the first test expects the history to treat as
// unchanged.
Snapshot Sample(const std::string& poll, const std::string& taken)
{
    // PageEnd closes page 1 of kMenu. The second test swaps it for a failed page end, which puts a
    // pages-not-read line into the commit message.
    Snapshot s =
        Make({Var(kMenu, 1, "0", "SNTP Poll Interval", "1.3.6.1.4.1.32473.12.10.11.5", poll), PageEnd(kMenu, 1, 1)});
    // The taken time becomes the commit's author time and the "at" text of the message, as the
    // first test checks on log[0].
    s.header.taken = taken;
    // The duration is fixed so that only the poll value and the taken time differ between samples.
    s.header.seconds = 0.125;
    return s;
}

// Holds the parts of a commit that the tests check: author name and email, the author time as
// libgit2's seconds since the epoch, and the full message.
struct CommitInfo {
    std::string author;
    std::string email;
    int64_t time = 0;
    std::string message;
};

// The commits reachable from HEAD, newest first.
std::vector<CommitInfo> Log(const std::string& dir)
{
    // Each init is paired with the shutdown below, so Log can be called between CommitToHistory
    // calls.
    git_libgit2_init();
    std::vector<CommitInfo> out;
    git_repository* repo = nullptr;
    // If no repository can be opened at dir, the result is empty, so the size checks fail instead
    // of the test crashing.
    if (git_repository_open(&repo, dir.c_str()) == 0) {
        git_revwalk* walk = nullptr;
        git_revwalk_new(&walk, repo);
        // When HEAD cannot be pushed, for example in a repository without commits, nothing is
        // walked and the result stays empty.
        if (git_revwalk_push_head(walk) == 0) {
            git_oid id;
            while (git_revwalk_next(&id, walk) == 0) {
                git_commit* c = nullptr;
                git_commit_lookup(&c, repo, &id);
                const git_signature* a = git_commit_author(c);
                // The strings are copied into the struct before git_commit_free releases the
                // commit that the signature and message belong to.
                out.push_back({a->name, a->email, a->when.time, git_commit_message(c)});
                git_commit_free(c);
            }
        }
        // The walk is freed whether or not pushing HEAD succeeded.
        git_revwalk_free(walk);
        git_repository_free(repo);
    }
    git_libgit2_shutdown();
    return out;
}

// Reads the whole file in binary mode, so the comparison with Format is byte for byte, with no
// line-ending translation.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs three commits in turn: the first creates the repository and commits, the second has
// identical content and commits nothing, the third has a changed poll value and commits again.
TEST(SnapshotHistory, OneCommitPerChangedSnapshotNoneForAnUnchangedOne)
{
    vrqtest::TempDir tmp;
    const std::string dir = tmp.Path() + "/new/history";  // made, parents too

    const HistoryResult first = CommitToHistory(dir, Sample("30", "2024-05-01T12:00:00Z"));
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_TRUE(first.committed);
    // With the default port 161, the file name is the address plus ".jsonl", with no port suffix.
    EXPECT_EQ(first.file, "192.0.2.1.jsonl");
    // 40 is the length of a SHA-1 commit id written in hex.
    EXPECT_EQ(first.commit.size(), 40u);

    // Same content, other times: nothing to commit.
    const HistoryResult same = CommitToHistory(dir, Sample("30", "2024-05-02T08:30:00Z"));
    ASSERT_TRUE(same.ok) << same.error;
    EXPECT_FALSE(same.committed);
    // The unchanged snapshot must leave exactly the first commit in the log.
    EXPECT_EQ(Log(dir).size(), 1u);

    const Snapshot changed = Sample("45", "2024-05-03T09:15:00Z");
    const HistoryResult next = CommitToHistory(dir, changed);
    ASSERT_TRUE(next.ok) << next.error;
    EXPECT_TRUE(next.committed);
    EXPECT_NE(next.commit, first.commit);

    const std::vector<CommitInfo> log = Log(dir);
    ASSERT_EQ(log.size(), 2u);
    // Newest first, so log[0] is the commit of the changed snapshot. Its author name and email are
    // both built from the address.
    EXPECT_EQ(log[0].author, "VRQ-6402 192.0.2.1");
    EXPECT_EQ(log[0].email, "vrq6402@192.0.2.1");
    // The time comes from the snapshot's taken value, not from the clock at commit time.
    EXPECT_EQ(log[0].time, 1714727700);  // 2024-05-03T09:15:00Z
    // rfind with position 0 returns 0 only when the message starts with the given subject line.
    EXPECT_EQ(log[0].message.rfind("Configuration of 192.0.2.1 at 2024-05-03T09:15:00Z\n", 0), 0u) << log[0].message;
    // The sample's page end records a page read without error, so the message reports every page
    // as read.
    EXPECT_NE(log[0].message.find("1 variables, every page read"), std::string::npos) << log[0].message;
    // The working tree holds the last snapshot committed.
    EXPECT_EQ(Slurp(dir + "/192.0.2.1.jsonl"), Format(changed));
}

// Commits two switches into one repository and checks that each switch keeps its own file, with
// its own commit message.
TEST(SnapshotHistory, OneFilePerSwitchAndFailedPagesInTheMessage)
{
    vrqtest::TempDir tmp;
    Snapshot a = Sample("30", "2024-05-01T12:00:00Z");
    Snapshot b = Sample("30", "2024-05-01T12:00:00Z");
    // A port other than 161 must show up in both the file name and the subject line.
    b.header.address = "198.51.100.7";
    b.header.port = 1161;
    // The page end becomes a failed one carrying an error text and code. The line after it then
    // removes the variable, so b holds only the failed page end.
    b.records.back() = PageEnd(kMenu, 1, 0, "Request time out!", -405);
    b.records.erase(b.records.begin());
    // a is committed first, so b's commit must keep a's file beside its own.
    ASSERT_TRUE(CommitToHistory(tmp.Path(), a).committed);
    const HistoryResult rb = CommitToHistory(tmp.Path(), b);
    ASSERT_TRUE(rb.committed) << rb.error;
    EXPECT_EQ(rb.file, "198.51.100.7_1161.jsonl");
    EXPECT_TRUE(std::filesystem::exists(tmp.Path() + "/192.0.2.1.jsonl"));
    EXPECT_TRUE(std::filesystem::exists(tmp.Path() + "/198.51.100.7_1161.jsonl"));
    const std::vector<CommitInfo> log = Log(tmp.Path());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(
        log[0].message.find("1 pages not read:\n  Basic Configuration > Time Management > SNTP: Request time out!"),
        std::string::npos)
        << log[0].message;
    // The port is named when it is not 161.
    EXPECT_EQ(log[0].message.rfind("Configuration of 198.51.100.7:1161 at 2024-05-01T12:00:00Z\n", 0), 0u)
        << log[0].message;
    // log[1] is the older commit, the one for switch a.
    EXPECT_EQ(log[1].message.rfind("Configuration of 192.0.2.1 at ", 0), 0u) << log[1].message;
}

// The names of the files in the tip's tree.
std::vector<std::string> TipFiles(const std::string& dir)
{
    git_libgit2_init();
    std::vector<std::string> names;
    git_repository* repo = nullptr;
    git_object* tree = nullptr;
    // "HEAD^{tree}" resolves to the tree of the tip commit. Only its top-level entries are listed,
    // in the name order git keeps in trees, which the expected vector in the next test relies on.
    if (git_repository_open(&repo, dir.c_str()) == 0 && git_revparse_single(&tree, repo, "HEAD^{tree}") == 0) {
        auto* t = reinterpret_cast<git_tree*>(tree);
        for (size_t i = 0; i < git_tree_entrycount(t); ++i)
            names.push_back(git_tree_entry_name(git_tree_entry_byindex(t, i)));
    }
    git_object_free(tree);
    git_repository_free(repo);
    git_libgit2_shutdown();
    return names;
}

int ModeOf(const std::string& path)
{
    // Masking with perms::all keeps only the nine permission bits, so the result can be compared
    // with octal values such as 0700.
    return static_cast<int>(std::filesystem::status(path).permissions() & std::filesystem::perms::all);
}

TEST(SnapshotHistory, ACommitKeepsTheOtherSwitchesFilesWhateverTheIndexHolds)
{
    vrqtest::TempDir tmp;
    // The history directory does not exist yet, so the first commit creates it along with the
    // repository.
    const std::string dir = tmp.Path() + "/h";
    Snapshot a = Sample("30", "2024-05-01T12:00:00Z");
    Snapshot b = Sample("30", "2024-05-01T12:05:00Z");
    b.header.address = "192.0.2.2";
    ASSERT_TRUE(CommitToHistory(dir, a).committed);
    // An index that no longer matches the tip (a run that ended half-way,
    // or a user's git rm --cached).
    std::filesystem::remove(dir + "/.git/index");
    const HistoryResult rb = CommitToHistory(dir, b);
    ASSERT_TRUE(rb.committed) << rb.error;
    EXPECT_EQ(TipFiles(dir), (std::vector<std::string>{"192.0.2.1.jsonl", "192.0.2.2.jsonl"}));
    // And the index follows the tip again.
    const vrqtest::RunResult status = vrqtest::RunProgram({"git", "-C", dir, "status", "--porcelain"});
    // Empty porcelain output means the rebuilt index and the working tree both match HEAD.
    EXPECT_EQ(status.exitCode, 0) << status.err;
    EXPECT_EQ(status.out, "");
}

TEST(SnapshotHistory, DirectoriesItMayUseAndTheirModes)
{
    vrqtest::TempDir tmp;
    // Under umask 022 a plain create gives 0755 for directories and 0644 for files. Getting 0700
    // and 0600 therefore shows the history sets these modes itself.
    const mode_t old = ::umask(022);
    // Made by the history: owner-only, as the files in it.
    const std::string made = tmp.Path() + "/made";
    const HistoryResult r = CommitToHistory(made, Sample("30", "2024-05-01T12:00:00Z"));
    ASSERT_TRUE(r.committed) << r.error;
    EXPECT_EQ(ModeOf(made), 0700);
    EXPECT_EQ(ModeOf(made + "/" + r.file), 0600);

    // An empty directory becomes a history; its mode is the user's.
    const std::string empty = tmp.Path() + "/empty";
    // The test creates this directory itself under umask 022. Only the commit is checked, not the
    // mode.
    std::filesystem::create_directory(empty);
    EXPECT_TRUE(CommitToHistory(empty, Sample("30", "2024-05-01T12:00:00Z")).committed);
    ::umask(old);

    // A directory holding anything else is refused and left alone.
    const std::string busy = tmp.Path() + "/busy";
    std::filesystem::create_directory(busy);
    // A single file other than .git is enough to make the directory count as busy.
    std::ofstream(busy + "/notes.txt") << "mine";
    const HistoryResult refused = CommitToHistory(busy, Sample("30", "2024-05-01T12:00:00Z"));
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find(busy + " is not empty and not a git repository"), std::string::npos) << refused.error;
    // Neither .git nor the snapshot file may appear, so the refusal must come before anything is
    // written.
    EXPECT_FALSE(std::filesystem::exists(busy + "/.git"));
    EXPECT_FALSE(std::filesystem::exists(busy + "/192.0.2.1.jsonl"));
}

TEST(SnapshotHistory, FileNamesAndUnusableRepositories)
{
    // Port 161 is left out of the name. The next lines expect each colon and slash to become an
    // underscore, while dots are kept.
    EXPECT_EQ(HistoryFileName("192.0.2.1", 161), "192.0.2.1.jsonl");
    EXPECT_EQ(HistoryFileName("fe80::1", 161), "fe80__1.jsonl");
    EXPECT_EQ(HistoryFileName("../../etc/x", 161), ".._.._etc_x.jsonl");
    // ".." is expected to gain a leading underscore, "_..", before ".jsonl" is appended, which
    // gives "_...jsonl".
    EXPECT_EQ(HistoryFileName("..", 161), "_...jsonl");
    // Any other port is appended after an underscore.
    EXPECT_EQ(HistoryFileName("sw", 1161), "sw_1161.jsonl");

    vrqtest::TempDir tmp;
    git_libgit2_init();
    git_repository* bare = nullptr;
    // The final argument 1 asks libgit2 for a bare repository, one without a working tree.
    ASSERT_EQ(git_repository_init(&bare, (tmp.Path() + "/bare").c_str(), 1), 0);
    git_repository_free(bare);
    git_libgit2_shutdown();
    const HistoryResult r = CommitToHistory(tmp.Path() + "/bare", Sample("30", "2024-05-01T12:00:00Z"));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("bare repository"), std::string::npos) << r.error;

    // A plain file where the repository should be.
    const std::string file = tmp.Path() + "/file";
    std::ofstream(file) << "x";
    // A regular file at the repository path must fail with some error text. The wording is not
    // fixed here.
    const HistoryResult f = CommitToHistory(file, Sample("30", "2024-05-01T12:00:00Z"));
    EXPECT_FALSE(f.ok);
    EXPECT_FALSE(f.error.empty());
}

}  // namespace
