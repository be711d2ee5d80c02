/*
 * Enforces the Q-BRIDGE VLAN rules on a SET before anything is applied. CheckVlanRules replays the
 * SET's varbinds over the static VLAN rows they touch, starting each row from what the model
 * stores. It then checks the port lists of each touched row. Last, it checks that each written
 * PVID names a VLAN that exists afterwards and that no destroyed VLAN is still a port's PVID. Each
 * refusal carries the index of the varbind held to blame. DescribeVlanPorts describes the PVID
 * column that this check reads.
 */
#include "SimVlans.h"

#include "SimStandard.h"

#include <map>
#include <optional>
#include <set>

namespace vrqsim {

namespace VlanOid {
const Oid PortVlanEntry = {1, 3, 6, 1, 2, 1, 17, 7, 1, 4, 5, 1};
}  // namespace VlanOid

namespace {

// Column numbers of the static VLAN entry: egress, forbidden and untagged port lists, then
// RowStatus.
constexpr uint32_t kEgress = 2, kForbidden = 3, kUntagged = 4, kRowStatus = 5;
constexpr uint32_t kPvid = 1;

// The ports of a port list, as octets ANDed bit by bit.
bool Overlap(const std::string& a, const std::string& b)
{
    // Only the common prefix is compared, since octets past the shorter list cannot share a port;
    // "\x80" against "\x80\x01" is true.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (static_cast<unsigned char>(a[i]) & static_cast<unsigned char>(b[i])) return true;
    return false;
}

bool SubsetOf(const std::string& part, const std::string& whole)
{
    // Octets of `whole` past its end count as zero, so a longer `part` with a bit set there fails:
    // part 01 80 against whole 01 gives false.
    for (size_t i = 0; i < part.size(); ++i) {
        const unsigned char p = static_cast<unsigned char>(part[i]);
        const unsigned char w = i < whole.size() ? static_cast<unsigned char>(whole[i]) : 0;
        if (p & ~w) return false;
    }
    return true;
}

// One static VLAN row as a SET leaves it.
struct Row {
    // Starts as whether the row's RowStatus instance is stored, then follows the SET's createAndGo
    // and destroy writes.
    bool exists = false;
    std::map<uint32_t, std::string> lists;  // egress, forbidden, untagged
    // A later write to the same column replaces the index, so the last writer is kept.
    std::map<uint32_t, size_t> writtenAt;   // column -> varbind that wrote it
    std::optional<size_t> destroyedAt;      // the varbind that destroys it
};

}  // namespace

void DescribeVlanPorts(Model& model)
{
    ColumnSpec pvid;
    pvid.oid = Concat(VlanOid::PortVlanEntry, {kPvid});
    pvid.syntax = VnValue::Syntax::Gauge32;
    pvid.writable = true;
    pvid.minValue = 1;
    pvid.maxValue = 4094;
    model.DescribeTable({VlanOid::PortVlanEntry, 1, {pvid}, {}});
}

Model::SetError CheckVlanRules(const Model& model, const std::vector<Model::VarBind>& vbs)
{
    const Oid& entry = StdOid::Dot1qVlanStaticEntry;
    const size_t depth = entry.size();
    auto stored = [&](uint32_t column, uint32_t vid) -> std::optional<std::string> {
        const VnValue* v = model.Find(Concat(Concat(entry, {column}), {vid}));
        if (!v || !v->IsOctets()) return std::nullopt;
        return v->Bytes();
    };

    // The rows the SET touches, as it leaves them.
    std::map<uint32_t, Row> rows;
    // The first touch seeds the row from the model; a list that is missing or not octets counts as
    // empty.
    auto rowOf = [&](uint32_t vid) -> Row& {
        auto [it, fresh] = rows.try_emplace(vid);
        if (fresh) {
            Row& r = it->second;
            r.exists = model.Find(Concat(Concat(entry, {kRowStatus}), {vid})) != nullptr;
            for (uint32_t c : {kEgress, kForbidden, kUntagged}) r.lists[c] = stored(c, vid).value_or(std::string());
        }
        return it->second;
    };
    for (size_t i = 0; i < vbs.size(); ++i) {
        const Oid& oid = vbs[i].oid;
        // Only column.vid instances count; any other shape is skipped here.
        if (oid.size() != depth + 2 || !StartsWith(oid, entry)) continue;
        const uint32_t column = oid[depth], vid = oid[depth + 1];
        Row& r = rowOf(vid);
        if (column == kRowStatus && vbs[i].value.GetSyntax() == VnValue::Syntax::Integer) {
            const int32_t v = vbs[i].value.AsInt32();
            // createAndGo on a row that does not exist yet empties the lists not written so far in
            // this SET, so it starts empty; lists written by later varbinds still replace them.
            // createAndGo on an existing row changes nothing.
            if (v == RowStatus::CreateAndGo && !r.exists) {
                r.exists = true;
                for (uint32_t c : {kEgress, kForbidden, kUntagged})
                    if (!r.writtenAt.count(c)) r.lists[c].clear();
            } else if (v == RowStatus::Destroy) {
                r.exists = false;
                r.destroyedAt = i;
            }
        } else if ((column == kEgress || column == kForbidden || column == kUntagged) && vbs[i].value.IsOctets()) {
            r.lists[column] = vbs[i].value.Bytes();
            r.writtenAt[column] = i;
        }
    }
    for (const auto& [vid, r] : rows) {
        // Rows absent after the SET, and rows whose lists the SET never wrote, are not checked.
        if (!r.exists || r.writtenAt.empty()) continue;
        // Refused at the first varbind of the row that took part.
        auto at = [&](std::initializer_list<uint32_t> columns) {
            size_t index = vbs.size();
            for (uint32_t c : columns)
                if (auto it = r.writtenAt.find(c); it != r.writtenAt.end() && it->second < index) index = it->second;
            return Model::SetError{SetStatus::InconsistentValue, index};
        };
        if (!SubsetOf(r.lists.at(kUntagged), r.lists.at(kEgress))) return at({kEgress, kUntagged});
        if (Overlap(r.lists.at(kForbidden), r.lists.at(kEgress))) return at({kEgress, kForbidden});
    }

    // PVIDs name VLANs that exist once the SET is done: a PVID the SET
    // writes names an existing or created VLAN, and a VLAN the SET destroys
    // is no port's PVID afterwards.
    const Oid pvidColumn = Concat(VlanOid::PortVlanEntry, {kPvid});
    // Begins with the stored Gauge32 PVIDs; the SET's writes then overlay them by port instance.
    std::map<Oid, uint32_t> pvids;  // port instance -> VLAN, as the SET leaves them
    for (const Model::Entry* e = model.Next(pvidColumn); e && StartsWith(e->first, pvidColumn);
         e = model.Next(e->first))
        if (e->second.GetSyntax() == VnValue::Syntax::Gauge32)
            pvids[Oid(e->first.begin() + static_cast<std::ptrdiff_t>(pvidColumn.size()), e->first.end())] =
                e->second.AsUInt32();
    for (const Model::VarBind& vb : vbs)
        if (vb.oid.size() > pvidColumn.size() && StartsWith(vb.oid, pvidColumn) &&
            vb.value.GetSyntax() == VnValue::Syntax::Gauge32)
            pvids[Oid(vb.oid.begin() + static_cast<std::ptrdiff_t>(pvidColumn.size()), vb.oid.end())] =
                vb.value.AsUInt32();
    // A touched row answers with its replayed state; an untouched VID must have a stored
    // RowStatus.
    for (size_t i = 0; i < vbs.size(); ++i) {
        const Oid& oid = vbs[i].oid;
        if (oid.size() != pvidColumn.size() + 1 || !StartsWith(oid, pvidColumn)) continue;
        if (vbs[i].value.GetSyntax() != VnValue::Syntax::Gauge32) continue;
        const uint32_t vid = vbs[i].value.AsUInt32();
        auto it = rows.find(vid);
        const bool exists =
            it != rows.end() ? it->second.exists : model.Find(Concat(Concat(entry, {kRowStatus}), {vid})) != nullptr;
        if (!exists) return {SetStatus::InconsistentValue, i};
    }
    // destroyedAt keeps the last destroy; a row recreated later in the same SET exists again and
    // is skipped.
    for (const auto& [vid, r] : rows) {
        if (r.exists || !r.destroyedAt) continue;
        for (const auto& [port, pvid] : pvids)
            if (pvid == vid) return {SetStatus::InconsistentValue, *r.destroyedAt};
    }
    return {};
}

}  // namespace vrqsim
