// Matching and ranking of the menu search.

#include "MenuSearch.h"

#include "ViewerGroups.h"

#include <algorithm>
#include <cctype>

namespace {

// Casts each char to unsigned char because std::tolower is undefined for negative char values.
std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Splits only at whitespace, so punctuation stays inside a word: "port, speed" gives "port," and
// "speed". The words are lowered, and their first-seen order is kept.
std::vector<std::string> Words(std::string_view query)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : query) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty()) words.push_back(Lower(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(Lower(word));
    // A word given twice counts once.
    std::vector<std::string> unique;
    for (const std::string& w : words)
        if (std::find(unique.begin(), unique.end(), w) == unique.end()) unique.push_back(w);
    return unique;
}

// The caption's own words, lower case, split at blanks and punctuation.
std::vector<std::string> CaptionWords(std::string_view caption)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : caption) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// Only the text is lowered here, so lowerWord must already be lower case, as Words and
// CaptionWords produce it.
bool Contains(std::string_view text, const std::string& lowerWord)
{
    return Lower(text).find(lowerWord) != std::string::npos;
}

// A word of digits and dots with at least one dot: an object identifier.
bool LooksLikeOid(std::string_view word)
{
    // "1.3.6" passes and "136" fails. "." and ".." also pass; OidMatches then strips them to
    // nothing and rejects them.
    if (word.empty() || word.find('.') == std::string_view::npos) return false;
    return std::all_of(word.begin(), word.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

// `a` is `b` or begins it up to a dot.
bool OidPrefix(std::string_view a, std::string_view b)
{
    // With a "1.3" and b "1.3.6" this is true. With b "1.36" it is false, because the character
    // after the prefix is '6', not '.'.
    return b.substr(0, a.size()) == a && (b.size() == a.size() || b[a.size()] == '.');
}

bool OidMatches(std::string_view word, std::string_view oid)
{
    while (!word.empty() && word.front() == '.') word.remove_prefix(1);
    while (!word.empty() && word.back() == '.') word.remove_suffix(1);
    if (word.empty()) return false;
    return OidPrefix(word, oid) || OidPrefix(oid, word);
}

// What each word of the caption that no query word names costs.
constexpr int kUnnamedCaptionWord = 50;

// The score of each field; a word counts its best field once.
int FieldScore(VnMenuMatchField field)
{
    // The scores fall in enum order, so a higher score always means a lower VnMenuMatchField
    // value.
    switch (field) {
    case VnMenuMatchField::Caption: return 100;
    case VnMenuMatchField::Path: return 60;
    case VnMenuMatchField::Window: return 50;
    case VnMenuMatchField::VariableLabel: return 30;
    case VnMenuMatchField::VariableOid: return 20;
    }
    return 0;
}

// The caption is the last path element, so Depth must be at least 1.
const char* Caption(const VnMenuEntry& entry)
{
    return entry.path[static_cast<size_t>(VnMenu::Depth(entry.path) - 1)];
}

}  // namespace

bool IsSearchable(const VnMenuEntry& entry, bool emsMode)
{
    if (VnMenu::IsMenu(entry) || entry.action == VnMenuAction::NoHandler) return false;
    if (entry.emsModeOnly && !emsMode) return false;
    return VnMenu::IsShown(entry);
}

std::vector<const VnSNMPVarDef*> VariablesOf(const VnMenuEntry& entry)
{
    std::vector<const VnSNMPVarDef*> variables;
    // A table ends at the first definition with a null oid; a null table adds nothing.
    const auto add = [&variables](const VnSNMPVarDef* table) {
        for (const VnSNMPVarDef* def = table; def && def->oid; ++def)
            if (!(def->flags & VnFlag::Excluded)) variables.push_back(def);
    };
    // Bounded by both listCount and lists.size(), so a listCount larger than the array does not
    // overrun.
    for (size_t i = 0; i < entry.listCount && i < entry.lists.size(); ++i) add(entry.lists[i].table);
    if (entry.action == VnMenuAction::Viewer && entry.viewerSwitch)
        if (const VnView::ViewerGroup* group = VnView::FindViewerGroup(entry.viewerSwitch))
            for (const VnView::ViewerPage* page = group->pages; page->caption; ++page) add(page->table);
    return variables;
}

std::vector<VnMenuMatch> SearchMenu(std::string_view query, std::span<const VnMenuEntry> entries, bool emsMode)
{
    const std::vector<std::string> words = Words(query);
    std::vector<VnMenuMatch> matches;
    // A query of only blanks gives no words and so no matches.
    if (words.empty()) return matches;
    // The query's words joined by single blanks.
    std::string whole;
    // "  ZQV   info info " becomes "zqv info", because Words lowers the words and drops the
    // repeat.
    for (const std::string& word : words) whole += (whole.empty() ? "" : " ") + word;
    for (const VnMenuEntry& entry : entries) {
        if (!IsSearchable(entry, emsMode)) continue;
        const int depth = VnMenu::Depth(entry.path);
        const std::vector<const VnSNMPVarDef*> variables = VariablesOf(entry);
        VnMenuMatch match{&entry, VnMenuMatchField::Caption, 0, nullptr};
        bool all = true;
        for (const std::string& word : words) {
            int best = 0;
            VnMenuMatchField bestField = VnMenuMatchField::Caption;
            const VnSNMPVarDef* bestVariable = nullptr;
            // The comparison is strict, so a field that only ties the current best does not
            // replace it or its variable.
            const auto consider = [&](VnMenuMatchField field, const VnSNMPVarDef* variable = nullptr) {
                if (FieldScore(field) > best) {
                    best = FieldScore(field);
                    bestField = field;
                    bestVariable = variable;
                }
            };
            if (Contains(Caption(entry), word)) consider(VnMenuMatchField::Caption);
            // Stops before the last element, which is the caption and is checked above.
            for (int i = 0; i + 1 < depth; ++i)
                if (Contains(entry.path[static_cast<size_t>(i)], word)) consider(VnMenuMatchField::Path);
            if (entry.caption && Contains(entry.caption, word)) consider(VnMenuMatchField::Window);
            for (size_t i = 0; i < entry.listCount && i < entry.lists.size(); ++i)
                if (entry.lists[i].pageCaption && Contains(entry.lists[i].pageCaption, word))
                    consider(VnMenuMatchField::Window);
            // Variables are searched only when no caption, path or window match already scores at
            // least a label match (30).
            if (best < FieldScore(VnMenuMatchField::VariableLabel)) {
                const bool oidWord = LooksLikeOid(word);
                for (const VnSNMPVarDef* def : variables) {
                    if (def->label && Contains(def->label, word))
                        consider(VnMenuMatchField::VariableLabel, def);
                    else if (oidWord && OidMatches(word, def->oid))
                        consider(VnMenuMatchField::VariableOid, def);
                    // Stops at the first variable that matched, by label or OID; a later variable
                    // is not looked at for this word.
                    if (bestVariable) break;
                }
            }
            // One word that matches nowhere drops the whole entry.
            if (best == 0) {
                all = false;
                break;
            }
            match.score += best;
            // max takes the weakest field, because the enum runs best first.
            match.field = std::max(match.field, bestField);
            // The first word that matched a variable decides which variable is reported.
            if (bestVariable && !match.variable) match.variable = bestVariable;
        }
        if (!all) continue;
        // Words of the caption that the query does not name make the item a
        // less likely choice ("ZQV Info" before "ZQV Server Information" for
        // "zqv info").
        for (const std::string& captionWord : CaptionWords(Caption(entry))) {
            // A caption word counts as named when it contains any query word, so "information" is
            // named by "info".
            const bool named = std::any_of(words.begin(), words.end(), [&captionWord](const std::string& w) {
                return captionWord.find(w) != std::string::npos;
            });
            if (!named) match.score -= kUnnamedCaptionWord;
        }
        // A caption that begins with the query comes first among equals.
        if (Lower(Caption(entry)).rfind(whole, 0) == 0) match.score += 10;
        matches.push_back(match);
    }
    // Sorts by field ascending (best field first), then by score descending; stable_sort keeps
    // menu order among equals.
    std::stable_sort(matches.begin(), matches.end(), [](const VnMenuMatch& a, const VnMenuMatch& b) {
        if (a.field != b.field) return a.field < b.field;
        return a.score > b.score;
    });
    return matches;
}

std::vector<VnMenuMatch> SearchMenu(std::string_view query, bool emsMode)
{
    return SearchMenu(query, VnMenu::Entries(), emsMode);
}
