/*
 * Compares two parsed snapshots by first indexing each into pages keyed by menu path and page
 * number, each page holding its rows by instance and each row its variables by OID. It then walks
 * pages, rows and variables in one merged order and emits a Difference for each page error,
 * one-sided row, one-sided variable or changed value. The indexes hold pointers into the
 * snapshots' record vectors, so both snapshots must stay alive and unchanged while Compare runs.
 * KindText, DetailText and RowText turn each Difference into short texts for display.
 */
#include "SnapshotCompare.h"

#include <map>
#include <set>

namespace snapshot {

namespace {

// The items of two sequences in one order: the first's, with each item only
// the second has placed after the item that precedes it there.
std::vector<std::string> MergeOrder(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::vector<std::string> merged = a;
    std::set<std::string> present(a.begin(), a.end());
    // Example: a = [x, y, z], b = [y, n, z]: y sets insertAt to 2, n is inserted there giving [x,
    // y, n, z] and insertAt becomes 3, then z sets insertAt to 4.
    size_t insertAt = 0;  // after the last item of b already placed
    for (const std::string& item : b) {
        if (present.count(item)) {
            // A shared item moves insertAt to just after the last position holding it in merged,
            // so the next new item of b lands after its predecessor in b.
            for (size_t i = 0; i < merged.size(); ++i)
                if (merged[i] == item) insertAt = i + 1;
            continue;
        }
        merged.insert(merged.begin() + static_cast<std::ptrdiff_t>(insertAt), item);
        present.insert(item);
        ++insertAt;
    }
    return merged;
}

// One table row of a page: its variables keyed by OID with instance, plus the order they were
// first met, which MergeOrder needs since the map is sorted.
struct Row {
    std::vector<std::string> oids;  // in record order
    std::map<std::string, const Record*> byOid;
};

// Everything one snapshot holds for one page of one window; a pointer stays null when the page has
// no record of that kind.
struct Page {
    const Record* any = nullptr;      // for the window's captions
    const Record* closing = nullptr;  // the page record: the page was visited
    const Record* error = nullptr;    // the page record when it failed
    std::vector<std::string> rowOrder;
    std::map<std::string, Row> rows;
};

// One snapshot indexed; order keeps the page keys as first met, since the map alone would sort
// them.
struct Side {
    std::vector<std::string> order;
    std::map<std::string, Page> pages;
};

// Only page closings and configuration variables are indexed. A repeated OID within one row keeps
// its first record, since emplace leaves an existing entry in place.
Side Index(const Snapshot& s)
{
    Side side;
    for (const Record& r : s.records) {
        // State (counters, read-only status) moves on its own: not a difference.
        if (!r.isPage && !IsConfiguration(r)) continue;
        // The unit-separator byte keeps the menu text and the page number apart; e.g. menu
        // ["Ports", "VLAN"] on page 2 gives "Ports > VLAN", the separator, then "2".
        const std::string key = MenuText(r.menu) + '\x1f' + std::to_string(r.page);
        auto [it, added] = side.pages.try_emplace(key);
        if (added) side.order.push_back(key);
        Page& page = it->second;
        if (!page.any) page.any = &r;
        if (r.isPage) {
            // closing is set for every page record and error only for a failed one, so a failed
            // page has both.
            page.closing = &r;
            if (r.Failed()) page.error = &r;
            continue;
        }
        // A row is created only together with its first variable, so every indexed row holds at
        // least one OID.
        auto [rowIt, newRow] = page.rows.try_emplace(r.instance);
        if (newRow) page.rowOrder.push_back(r.instance);
        if (rowIt->second.byOid.emplace(r.oid, &r).second) rowIt->second.oids.push_back(r.oid);
    }
    return side;
}

// The window caption comes from captionFrom when given, so all differences of one page share one
// caption.
Difference Base(const Record& r, const Record* captionFrom)
{
    Difference d;
    d.menu = r.menu;
    d.window = captionFrom ? captionFrom->window : r.window;
    d.page = r.page;
    d.tab = r.tab;
    return d;
}

Difference OfVariable(DiffKind kind, const Record& r, const Record* captionFrom)
{
    Difference d = Base(r, captionFrom);
    d.kind = kind;
    d.keys = r.keys;
    d.instance = r.instance;
    d.label = r.label;
    d.oid = r.oid;
    d.type = r.type;
    d.access = r.access;
    return d;
}

// Text for a one-sided row's value; e.g. a row of 4 variables gives "4 variables".
std::string Count(const Row& row)
{
    return std::to_string(row.oids.size()) + " variables";
}

}  // namespace

std::vector<Difference> Compare(const Snapshot& first, const Snapshot& second)
{
    const Side a = Index(first);
    const Side b = Index(second);
    std::vector<Difference> out;
    // An all-null Page for a side without the page: its empty maps make every lookup below miss.
    static const Page kNone;
    for (const std::string& key : MergeOrder(a.order, b.order)) {
        const auto ai = a.pages.find(key);
        const auto bi = b.pages.find(key);
        const Page& pa = ai == a.pages.end() ? kNone : ai->second;
        const Page& pb = bi == b.pages.end() ? kNone : bi->second;
        // The key comes from one side's order, so at least one of the pages exists and caption is
        // never null.
        const Record* caption = pb.any ? pb.any : pa.any;

        const std::string errorA = pa.error ? pa.error->error : std::string();
        const std::string errorB = pb.error ? pb.error->error : std::string();
        // Reported when either side failed, unless both failed with the same message; e.g. "no
        // response" on the first side and a read page on the second gives a PageError shown as "no
        // response -> read".
        if ((pa.error || pb.error) && (!pa.error || !pb.error || errorA != errorB)) {
            Difference d = Base(*caption, caption);
            d.kind = DiffKind::PageError;
            d.first = errorA;
            d.second = errorB;
            out.push_back(std::move(d));
        }
        // A side that could not read the whole page (or never visited it: a
        // snapshot of another program version) says nothing about the rows
        // it lacks.
        const bool partial = pa.error || pb.error || !pa.closing || !pb.closing;

        for (const std::string& instance : MergeOrder(pa.rowOrder, pb.rowOrder)) {
            const auto ra = pa.rows.find(instance);
            const auto rb = pb.rows.find(instance);
            if (ra == pa.rows.end() || rb == pb.rows.end()) {
                // With partial set only one-sided rows are skipped; rows both sides hold are still
                // compared variable by variable below.
                if (partial) continue;
                const bool inFirst = ra != pa.rows.end();
                const Row& row = inFirst ? ra->second : rb->second;
                // The row's first variable supplies its keys and page fields.
                const Record& sample = *row.byOid.at(row.oids.front());
                Difference d = Base(sample, caption);
                d.kind = inFirst ? DiffKind::RowOnlyInFirst : DiffKind::RowOnlyInSecond;
                d.keys = sample.keys;
                d.instance = instance;
                (inFirst ? d.first : d.second) = Count(row);
                out.push_back(std::move(d));
                continue;
            }
            for (const std::string& oid : MergeOrder(ra->second.oids, rb->second.oids)) {
                const auto va = ra->second.byOid.find(oid);
                const auto vb = rb->second.byOid.find(oid);
                // The OID came from one of the two rows, so at least one lookup found it.
                const Record& any = va != ra->second.byOid.end() ? *va->second : *vb->second;
                if (IsClockVariable(any)) continue;
                if (va != ra->second.byOid.end() && vb != rb->second.byOid.end()) {
                    if (va->second->value == vb->second->value) continue;
                    // A changed variable takes its label, type and access from the second side's
                    // record.
                    Difference d = OfVariable(DiffKind::Changed, *vb->second, caption);
                    d.first = va->second->value;
                    d.second = vb->second->value;
                    out.push_back(std::move(d));
                } else if (va != ra->second.byOid.end()) {
                    Difference d = OfVariable(DiffKind::VariableOnlyInFirst, *va->second, caption);
                    d.first = va->second->value;
                    out.push_back(std::move(d));
                } else {
                    Difference d = OfVariable(DiffKind::VariableOnlyInSecond, *vb->second, caption);
                    d.second = vb->second->value;
                    out.push_back(std::move(d));
                }
            }
        }
    }
    return out;
}

const char* KindText(DiffKind kind)
{
    switch (kind) {
    case DiffKind::Changed: return "changed";
    case DiffKind::RowOnlyInFirst: return "row only in first";
    case DiffKind::RowOnlyInSecond: return "row only in second";
    case DiffKind::VariableOnlyInFirst: return "only in first";
    case DiffKind::VariableOnlyInSecond: return "only in second";
    case DiffKind::PageError: return "page not read";
    }
    return "";
}

std::string DetailText(const Difference& d)
{
    switch (d.kind) {
    case DiffKind::Changed: return d.first + " -> " + d.second;
    case DiffKind::RowOnlyInFirst: return "row with " + d.first + " only in the first";
    case DiffKind::RowOnlyInSecond: return "row with " + d.second + " only in the second";
    case DiffKind::VariableOnlyInFirst: return d.first + " -> (absent)";
    case DiffKind::VariableOnlyInSecond: return "(absent) -> " + d.second;
    case DiffKind::PageError:
        // An empty message means that side read the page; e.g. first "no response", second empty
        // gives "no response -> read".
        return (d.first.empty() ? std::string("read") : d.first) + " -> " +
               (d.second.empty() ? std::string("read") : d.second);
    }
    return {};
}

std::string RowText(const Difference& d)
{
    std::string text;
    for (const std::string& key : d.keys) {
        if (!text.empty()) text += ", ";
        text += key;
    }
    // Without keys the instance stands for the row, except "0", the instance of a scalar, which
    // gives an empty text.
    if (text.empty() && !d.instance.empty() && d.instance != "0") text = d.instance;
    return text;
}

}  // namespace snapshot
