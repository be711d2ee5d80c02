#pragma once
// A configuration snapshot as data, and its file: JSON Lines, one object per
// line. The first line is the header (device and times), then, page by page
// in the order they were read, one line per variable instance and one that
// closes the page (its row count, or why it could not be read), and last a
// line that counts them all, so that a file cut short is told from a
// complete one. The format is described in the README.
//
// Plain data and text conversions; no SNMP, no widgets.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace snapshot {

// The "format" of the header and the "end" of the closing line.
inline constexpr char kFormatName[] = "vrq6402-config-snapshot";
// The format version this program writes; it reads this one and older.
inline constexpr int kFormatVersion = 1;

struct Header {
    int version = kFormatVersion;
    std::string address;  // the agent address, as given
    uint16_t port = 161;
    std::string sysDescr;  // MIB-II system group, as value texts
    std::string sysObjectID;
    std::string sysUpTime;
    // Why the system group could not be read; empty when it was.
    std::string identityError;
    std::string taken;   // UTC start of the reading, "2024-05-01T12:00:00Z"
    double seconds = 0;  // time the reading took
};

// One line between header and closing line: a variable instance, or the
// closing record of one page of a window, written after the page's
// variables: how many rows it had and, when its reading failed, why.
struct Record {
    std::vector<std::string> menu;  // menu captions from the top down to the item
    std::string window;             // the window's caption
    int page = 1;                   // page of the window, from 1 (1 for one-page windows)
    std::string tab;                // the page's tab caption; empty for one-page windows

    bool isPage = false;

    // A variable instance.
    std::vector<std::string> keys;  // value texts of the row's key columns
    std::string instance;           // instance part of the OID ("0" for a scalar)
    std::string label;
    std::string oid;     // with the instance part
    std::string type;    // type name ("integer", "displaystr", ...)
    std::string access;  // access name ("readonly", "readwrite", ...)
    std::string value;   // the value text as the window shows it
    // The value was a secret and was written as kRedactedValue, not as read
    // (SnapshotSecrets.h).
    bool redacted = false;

    // A page.
    int rows = 0;       // table rows read (1 for a group of scalars)
    std::string error;  // why the reading failed; empty when it did not
    int code = 0;       // the error's code in the module's code space

    bool Failed() const { return isPage && !error.empty(); }
    // The column OID: oid without "." + instance.
    std::string ColumnOid() const;
};

struct Snapshot {
    Header header;
    std::vector<Record> records;

    int VariableCount() const;
    int PageCount() const;
    // Pages whose reading failed.
    int ErrorCount() const;
};

// The file's bytes: header, records, closing line, each ending with "\n".
// The same snapshot always gives the same bytes; texts that are not valid
// UTF-8 are written as hex under the key name + "Hex".
std::string Format(const Snapshot& snapshot);

// One record's line, without its "\n".
std::string FormatRecord(const Record& record);

// The longest line a snapshot file may hold, in bytes. The longest value an
// agent can send is far shorter; a longer line is damage, not data.
inline constexpr size_t kMaxLineBytes = 1024 * 1024;

// Reads a file's bytes. On failure returns false with a message that says
// what is wrong and where (line number); `out` is then unspecified. A line
// longer than kMaxLineBytes, and a record that repeats an earlier one (the
// same variable instance, or the closing record of the same page, twice on
// one page), are refused.
bool Parse(std::string_view bytes, Snapshot& out, std::string& error);

// Reads a file; false with a message when it cannot be read or parsed.
bool ReadFile(const std::string& path, Snapshot& out, std::string& error);

// A variable whose value the device's clock moves on its own: its up-time,
// which two windows show ("Device Information" and the "System Time" page).
// It is recorded like any other but, like the header's times, left out of
// ContentIdentity and of comparisons.
bool IsClockVariable(const Record& record);

// The identity of a snapshot's content: the file's bytes with the times left
// out (the header's taken, seconds and sysUpTime, and the clock variables).
// Two snapshots of an unchanged device give the same identity.
std::string ContentIdentity(const Snapshot& snapshot);

// Menu captions joined by " > ".
std::string MenuText(const std::vector<std::string>& menu);

}  // namespace snapshot
