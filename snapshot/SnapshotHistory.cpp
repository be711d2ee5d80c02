#include "SnapshotHistory.h"

#include "VnAtomicFile.h"

#include <git2.h>

#include <ctime>
#include <cstdio>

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

std::string Message(const Snapshot& s)
{
    const Header& h = s.header;
    std::string text = "Configuration of " + h.address + " at " + h.taken + "\n\n";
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

    // The repository at exactly that directory (never one found above it),
    // made when there is none.
    Repository repo;
    int rc = git_repository_open_ext(&repo, directory.c_str(), GIT_REPOSITORY_OPEN_NO_SEARCH, nullptr);
    if (rc == GIT_ENOTFOUND) {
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

    // The last committed content of this switch's file, if any.
    Commit head;
    git_oid headId{};
    const bool hasHead = git_reference_name_to_id(&headId, repo, "HEAD") == 0;
    if (hasHead) {
        if (git_commit_lookup(&head, repo, &headId) != 0) {
            result.error = LastError("cannot read the last commit of " + directory);
            return result;
        }
        Tree tree;
        TreeEntry entry;
        Blob blob;
        if (git_commit_tree(&tree, head) == 0 && git_tree_entry_bypath(&entry, tree, result.file.c_str()) == 0 &&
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

    const std::string path = std::string(git_repository_workdir(repo)) + result.file;
    std::string error;
    if (!WriteFileAtomically(path, Format(snapshot), DefaultFileMode(), &error)) {
        result.error = error;
        return result;
    }
    Index index;
    git_oid treeId{};
    if (git_repository_index(&index, repo) != 0 || git_index_add_bypath(index, result.file.c_str()) != 0 ||
        git_index_write(index) != 0 || git_index_write_tree(&treeId, index) != 0) {
        result.error = LastError("cannot add " + result.file + " to the index of " + directory);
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
    result.ok = true;
    result.committed = true;
    result.commit = hex;
    return result;
}

}  // namespace snapshot
