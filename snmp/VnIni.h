#pragma once
// A small reader for one INI-format file, as the per-device configuration
// file uses it: "[Section]" headers and "key=value" lines.

#include <string>

class VnIni {
public:
    // Longest value returned; longer values are cut to this many characters.
    static constexpr size_t kMaxValueLength = 4095;

    explicit VnIni(std::string fileName);

    const std::string& FileName() const noexcept { return m_fileName; }

    // The value of `key` in `section`, without leading and trailing blanks and
    // control characters and cut to kMaxValueLength characters; `defaultValue`
    // when the file, the section or the key is missing or the value is empty.
    // Section and key names match without regard to letter case; when a key
    // occurs more than once in a section, the first one counts. The file is
    // read on every call, so a change on disk is seen at once.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const;

private:
    std::string m_fileName;
};
