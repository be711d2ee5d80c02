#include "SnapshotHistory.h"

#include "VnAtomicFile.h"

#include <git2.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace snapshot {

namespace {

// libgit2's global state, held for the duration of one operation.
struct Library {
    Library() { git_libgit2_init(); }
    ~Library() { git_libgit2_shutdown(); }
};

template <typename T, void (*Free)(T*)>
struct Owned {
    T* p = nullptr;
    ~Owned()
    {
        if (p) Free(p);
    }
    T** operator&() { return &p; }
    operator T*() const { return p; }
};

using Repository = Owned<git_repository, git_repository_free>;
using Index = Owned<git_index, git_index_free>;
using Commit = Owned<git_commit, git_commit_free>;
using Tree = Owned<git_tree, git_tree_free>;
using TreeEntry = Owned<git_tree_entry, git_tree_entry_free>;
using Blob = Owned<git_blob, git_blob_free>;
using Signature = Owned<git_signature, git_signature_free>;
using TreeBuilder = Owned<git_treebuilder, git_treebuilder_free>;

// An exclusive lock on the history directory (flock on the directory
// itself, so that nothing is added to the working tree), held until the
// object goes.
class DirectoryLock {
public:
    DirectoryLock() = default;
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock()
    {
        if (m_fd >= 0) ::close(m_fd);  // releases the lock
    }
    bool Acquire(const std::string& directory, std::string& error)
    {
        m_fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0) {
            error = "cannot open " + directory + ": " + std::strerror(errno);
            return false;
        }
        while (::flock(m_fd, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            error = "cannot lock " + directory + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }

private:
    int m_fd = -1;
};

// Makes `directory` (and its parents) when absent; the directory itself
// owner-only. `created` tells whether it was made here.
bool PrepareDirectory(const std::string& directory, bool& created, std::string& error)
{
    created = false;
    struct stat info {};
    if (::stat(directory.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return true;
        error = directory + " is not a directory";
        return false;
    }
    const std::filesystem::path path(directory);
    std::error_code ec;
    if (path.has_parent_path() && !path.parent_path().empty())
        std::filesystem::create_directories(path.parent_path(), ec);
    if (::mkdir(directory.c_str(), 0700) == 0) {
        created = true;
        ::chmod(directory.c_str(), 0700);  // whatever the umask
        return true;
    }
    if (errno == EEXIST && ::stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
    error = "cannot create " + directory + ": " + std::strerror(errno);
    return false;
}

// True when the directory holds nothing (or only what another run of this
// program is making right now: nothing, as they take turns under the lock).
bool IsEmptyDirectory(const std::string& directory)
{
    std::error_code ec;
    return std::filesystem::is_empty(directory, ec) && !ec;
}

std::string LastError(const std::string& what)
{
    const git_error* e = git_error_last();
    return what + ": " + (e && e->message ? e->message : "unknown libgit2 error");
}

// "2024-05-01T12:00:00Z" as seconds since the epoch; now when it is not that.
git_time_t TimeOf(const std::string& taken)
{
    std::tm t{};
    if (std::sscanf(taken.c_str(), "%d-%d-%dT%d:%d:%dZ", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                    &t.tm_sec) != 6)
        return static_cast<git_time_t>(std::time(nullptr));
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    return static_cast<git_time_t>(timegm(&t));
}

// The switch as the message names it: with its port when it is not 161.
std::string AddressText(const Header& h)
{
    if (h.port == 161) return h.address;
    const bool ipv6 = h.address.find(':') != std::string::npos;
    return (ipv6 ? "[" + h.address + "]" : h.address) + ":" + std::to_string(h.port);
}

std::string Message(const Snapshot& s)
{
    const Header& h = s.header;
    std::string text = "Configuration of " + AddressText(h) + " at " + h.taken + "\n\n";
    if (!h.sysDescr.empty()) text += "sysDescr: " + h.sysDescr + "\n";
    if (!h.sysObjectID.empty()) text += "sysObjectID: " + h.sysObjectID + "\n";
    text += std::to_string(s.VariableCount()) + " variables";
    const int errors = s.ErrorCount();
    text += errors == 0 ? ", every page read\n" : ", " + std::to_string(errors) + " pages not read:\n";
    for (const Record& r : s.records) {
        if (!r.Failed()) continue;
        text += "  " + MenuText(r.menu) + (r.tab.empty() ? "" : " [" + r.tab + "]") + ": " + r.error + "\n";
    }
    return text;
}

}  // namespace

std::string HistoryFileName(const std::string& address, uint16_t port)
{
    std::string name = port == 161 ? address : address + "_" + std::to_string(port);
    for (char& c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '-' || c == '_';
        if (!plain) c = '_';
    }
    // A name of dots alone would name a directory.
    if (name.find_first_not_of('.') == std::string::npos) name = "_" + name;
    return name + ".jsonl";
}

HistoryResult CommitToHistory(const std::string& directory, const Snapshot& snapshot)
{
    Library library;
    HistoryResult result;
    result.file = HistoryFileName(snapshot.header.address, snapshot.header.port);

    // The directory, owner-only when this makes it: the files hold secrets.
    bool created = false;
    if (!PrepareDirectory(directory, created, result.error)) return result;
    // Runs that share the history take turns: everything from reading the
    // tip to moving HEAD happens under the lock.
    DirectoryLock lock;
    if (!lock.Acquire(directory, result.error)) return result;

    // The repository at exactly that directory (never one found above it),
    // made when there is none and the directory is empty.
    Repository repo;
    int rc = git_repository_open_ext(&repo, directory.c_str(), GIT_REPOSITORY_OPEN_NO_SEARCH, nullptr);
    if (rc == GIT_ENOTFOUND) {
        if (!created && !IsEmptyDirectory(directory)) {
            result.error = directory +
                           " is not empty and not a git repository; the history needs an empty "
                           "directory or a repository it made before";
            return result;
        }
        git_repository_init_options options = GIT_REPOSITORY_INIT_OPTIONS_INIT;
        options.flags = GIT_REPOSITORY_INIT_MKPATH | GIT_REPOSITORY_INIT_NO_REINIT;
        options.initial_head = "main";
        rc = git_repository_init_ext(&repo, directory.c_str(), &options);
        if (rc != 0) {
            result.error = LastError("cannot create a repository in " + directory);
            return result;
        }
    } else if (rc != 0) {
        result.error = LastError("cannot open the repository " + directory);
        return result;
    }
    if (git_repository_is_bare(repo)) {
        result.error = directory + " is a bare repository; the history needs one with a working tree";
        return result;
    }

    // The tip and its tree; none in a repository without commits.
    Commit head;
    Tree tipTree;
    git_oid headId{};
    const bool hasHead = git_reference_name_to_id(&headId, repo, "HEAD") == 0;
    if (hasHead) {
        if (git_commit_lookup(&head, repo, &headId) != 0 || git_commit_tree(&tipTree, head) != 0) {
            result.error = LastError("cannot read the last commit of " + directory);
            return result;
        }
        // The last committed content of this switch's file, if any.
        TreeEntry entry;
        Blob blob;
        if (git_tree_entry_bypath(&entry, tipTree, result.file.c_str()) == 0 &&
            git_blob_lookup(&blob, repo, git_tree_entry_id(entry)) == 0) {
            const std::string_view bytes(static_cast<const char*>(git_blob_rawcontent(blob)),
                                         static_cast<size_t>(git_blob_rawsize(blob)));
            Snapshot last;
            std::string ignored;
            if (Parse(bytes, last, ignored) && ContentIdentity(last) == ContentIdentity(snapshot)) {
                result.ok = true;
                return result;
            }
        }
    }

    // The commit's tree is the tip's with this switch's file put in: the
    // other switches' files stay as committed, whatever the index holds.
    const std::string bytes = Format(snapshot);
    git_oid blobId{};
    git_oid treeId{};
    TreeBuilder builder;
    if (git_blob_create_from_buffer(&blobId, repo, bytes.data(), bytes.size()) != 0 ||
        git_treebuilder_new(&builder, repo, hasHead ? static_cast<git_tree*>(tipTree) : nullptr) != 0 ||
        git_treebuilder_insert(nullptr, builder, result.file.c_str(), &blobId, GIT_FILEMODE_BLOB) != 0 ||
        git_treebuilder_write(&treeId, builder) != 0) {
        result.error = LastError("cannot store " + result.file + " in " + directory);
        return result;
    }
    Tree tree;
    if (git_tree_lookup(&tree, repo, &treeId) != 0) {
        result.error = LastError("cannot read the tree just written");
        return result;
    }
    const std::string name = "VRQ-6402 " + snapshot.header.address;
    const std::string email = "vrq6402@" + snapshot.header.address;
    Signature author;
    if (git_signature_new(&author, name.c_str(), email.c_str(), TimeOf(snapshot.header.taken), 0) != 0) {
        result.error = LastError("cannot make the commit's signature");
        return result;
    }
    // HEAD moves only if it still names the tip this commit builds on.
    git_oid commitId{};
    const std::string message = Message(snapshot);
    const git_commit* parents[] = {head};
    if (git_commit_create(&commitId, repo, "HEAD", author, author, nullptr, message.c_str(), tree, hasHead ? 1 : 0,
                          parents) != 0) {
        result.error = LastError("cannot commit " + result.file);
        return result;
    }
    char hex[GIT_OID_HEXSZ + 1] = {};
    git_oid_tostr(hex, sizeof hex, &commitId);
    result.commit = hex;

    // The working tree and the index follow the new tip, so that git status
    // in the directory shows no change.
    const std::string path = std::string(git_repository_workdir(repo)) + result.file;
    std::string error;
    Index index;
    if (!WriteFileAtomically(path, bytes, kOwnerOnlyFileMode, &error)) {
        result.error = "committed as " + result.commit + ", but " + error;
        return result;
    }
    if (git_repository_index(&index, repo) != 0 || git_index_read_tree(index, tree) != 0 ||
        git_index_write(index) != 0) {
        result.error =
            LastError("committed as " + result.commit + ", but the index of " + directory + " could not be updated");
        return result;
    }
    result.ok = true;
    result.committed = true;
    return result;
}

}  // namespace snapshot
