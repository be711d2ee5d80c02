#include "VnIni.h"

#include "VnNumbers.h"

#include <fstream>
#include <iterator>
#include <string_view>

namespace {

// Files bigger than this are not configuration files; reading stops there so
// that a wrong path never makes the module swallow a huge file.
constexpr std::streamsize kMaxFileSize = 16 * 1024 * 1024;

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool ReadWholeFile(const std::string& fileName, std::string& content)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return false;
    content.clear();
    char buffer[8192];
    while (in && static_cast<std::streamsize>(content.size()) < kMaxFileSize) {
        in.read(buffer, sizeof buffer);
        content.append(buffer, static_cast<size_t>(in.gcount()));
    }
    if (static_cast<std::streamsize>(content.size()) > kMaxFileSize) content.resize(static_cast<size_t>(kMaxFileSize));
    return true;
}

}  // namespace

VnIni::VnIni(std::string fileName) : m_fileName(std::move(fileName)) {}

std::string VnIni::ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const
{
    std::string content;
    if (!ReadWholeFile(m_fileName, content)) return defaultValue;

    std::string_view text(content);
    // A UTF-8 byte order mark written by some editors is not part of the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    const std::string wantedSection = TrimBlanksAndControls(section);
    const std::string wantedKey = TrimBlanksAndControls(key);
    bool inSection = false;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string line = TrimBlanksAndControls(text.substr(pos, end - pos));
        pos = end + 1;

        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            // A header without its closing bracket still starts a section:
            // the name is the rest of the line.
            const size_t close = line.find(']');
            const std::string_view name =
                std::string_view(line).substr(1, close == std::string::npos ? std::string::npos : close - 1);
            inSection = EqualNoCase(TrimBlanksAndControls(name), wantedSection);
            continue;
        }
        if (!inSection) continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        if (!EqualNoCase(TrimBlanksAndControls(std::string_view(line).substr(0, equals)), wantedKey)) continue;

        std::string value = TrimBlanksAndControls(std::string_view(line).substr(equals + 1));
        if (value.size() > kMaxValueLength)
            value = TrimBlanksAndControls(std::string_view(value).substr(0, kMaxValueLength));
        return value.empty() ? defaultValue : value;
    }
    return defaultValue;
}
