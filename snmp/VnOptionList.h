#pragma once
// Value/label tables of enumerated MIB objects. A variable with an option list
// carries the label as its value text; the label goes back to the raw value
// before a SET. The list only offers pure lookups: filling and selecting in
// drop-down lists and radio groups is done where the widgets are, on top of
// Labels() and SelectionIndex().

#include <cstdint>
#include <string>
#include <vector>

// Source pair of an integer-valued list; an array ends at the first null label.
struct VnIntOption {
    int32_t value;
    const char* label;
};

// Source pair of a text-valued or prefix list; an array ends at the first null label.
struct VnTextOption {
    const char* value;
    const char* label;
};

class VnOptionList {
public:
    enum Kind : uint32_t {
        IntegerValues = 1,
        TextValues = 2,
        TextPrefixes = 3,
    };

    struct Entry {
        int32_t intValue = 0;   // kind 1
        std::string textValue;  // kinds 2 and 3
        std::string label;
    };

    VnOptionList(const VnIntOption* source, bool caseSensitive = false);
    VnOptionList(const VnTextOption* source, Kind kind, bool caseSensitive = false);

    void Append(const VnIntOption* source);
    void Append(const VnTextOption* source);

    Kind GetKind() const { return m_kind; }
    bool CaseSensitive() const { return m_caseSensitive; }
    int Count() const { return static_cast<int>(m_entries.size()); }
    const Entry& GetEntry(int index) const { return m_entries.at(static_cast<size_t>(index)); }

    int IndexOfLabel(const std::string& text) const;
    int IndexOfValue(const std::string& text) const;
    std::string ValueToLabel(const std::string& text) const;
    std::string LabelToValue(const std::string& text) const;

    // Raw value text of an entry (decimal for kind 1).
    std::string ValueText(int index) const;

    // Every label in entry order: the items of a filled drop-down list or radio group.
    std::vector<std::string> Labels() const;

    // The item a drop-down list or radio group selects for a text: the entry
    // whose label matches, else the entry whose value matches, else -1.
    int SelectionIndex(const std::string& text) const;

private:
    bool Equal(const std::string& a, const std::string& b) const;
    bool BeginsWith(const std::string& text, const std::string& prefix) const;

    Kind m_kind;
    bool m_caseSensitive;
    std::vector<Entry> m_entries;
};
