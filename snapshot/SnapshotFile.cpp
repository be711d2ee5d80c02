/*
 * Writes and reads the snapshot file: one JSON object per line, a header first, then one record
 * per variable or page closing, then a closing line counting variables, pages and failed pages.
 * Writing builds the text by hand through ObjectWriter, so members keep a fixed order and bytes
 * that are not UTF-8 survive as hex, under a key ending in "Hex" or with a "hex:" prefix inside
 * arrays. Reading parses each line with Qt's JSON parser, LineReader checks types and ranges and
 * undoes both hex forms, and Parse enforces the header, unique records and matching counts.
 */
#include "SnapshotFile.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

namespace snapshot {

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        uint32_t cp = 0;
        // Lead bytes C0 and C1 could only start overlong two-byte forms and F5 to FF would exceed
        // U+10FFFF, so they fall to the false branch along with stray continuation bytes.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The extra continuation bytes sit at i + 1 to i + extra; if i + extra reaches the size,
        // the last of them would lie past the end.
        if (i + static_cast<size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong three- and four-byte forms are caught by value here; e.g. E0 80 80 decodes to 0
        // and fails, and ED A0 80 decodes to U+D800, a surrogate, and fails.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// Two uppercase digits per byte, high nibble first; e.g. the bytes FF 0A give "FF0A".
std::string Hex(std::string_view bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

// Accepts either case. An odd length fails before out is touched; a bad digit fails with out
// partly filled.
bool FromHex(std::string_view hex, std::string& out)
{
    if (hex.size() % 2 != 0) return false;
    out.clear();
    out.reserve(hex.size() / 2);
    const auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = nibble(hex[i]);
        const int lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>((hi << 4) | lo);
    }
    return true;
}

// A JSON string literal of valid UTF-8 text.
void Quote(std::string& out, std::string_view text)
{
    out += '"';
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04X", c);
                out += esc;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

// Writes the members of one object in the order they are added.
class ObjectWriter {
public:
    // Opens the object at once; Close must follow the last member, and Key puts a comma before
    // every member but the first.
    explicit ObjectWriter(std::string& out) : m_out(out) { m_out += '{'; }
    void Text(const char* key, std::string_view value)
    {
        // Octets that are not UTF-8 cannot stand in a JSON string unchanged:
        // they go as hex under a key of their own.
        if (IsValidUtf8(value)) {
            Key(key);
            Quote(m_out, value);
        } else {
            // E.g. a value of bytes that are not UTF-8 goes out as "valueHex", which
            // LineReader::Text looks for when "value" is absent.
            Key((std::string(key) + "Hex").c_str());
            Quote(m_out, Hex(value));
        }
    }
    void Int(const char* key, long long value)
    {
        Key(key);
        m_out += std::to_string(value);
    }
    void Bool(const char* key, bool value)
    {
        Key(key);
        m_out += value ? "true" : "false";
    }
    void Seconds(const char* key, double value)
    {
        Key(key);
        char text[32];
        // Three decimals; NaN or infinity is written as 0.000 since JSON has no form for them.
        std::snprintf(text, sizeof text, "%.3f", std::isfinite(value) ? value : 0.0);
        m_out += text;
    }
    void TextArray(const char* key, const std::vector<std::string>& values)
    {
        Key(key);
        m_out += '[';
        bool first = true;
        for (const std::string& v : values) {
            if (!first) m_out += ',';
            first = false;
            // Menu captions and key texts: hex them whole when not UTF-8 (or
            // when they begin like a hexed text), so that the array keeps one
            // element per text.
            if (IsValidUtf8(v) && v.rfind("hex:", 0) != 0) {
                Quote(m_out, v);
            } else {
                Quote(m_out, "hex:" + Hex(v));
            }
        }
        m_out += ']';
    }
    void Close() { m_out += '}'; }

private:
    void Key(const char* key)
    {
        if (!m_first) m_out += ',';
        m_first = false;
        Quote(m_out, key);
        m_out += ':';
    }
    std::string& m_out;
    bool m_first = true;
};

// identityError is written only when set, which the reader allows by reading it as optional.
void FormatHeader(std::string& out, const Header& h)
{
    ObjectWriter w(out);
    w.Text("format", kFormatName);
    w.Int("version", h.version);
    w.Text("address", h.address);
    w.Int("port", h.port);
    w.Text("sysDescr", h.sysDescr);
    w.Text("sysObjectID", h.sysObjectID);
    w.Text("sysUpTime", h.sysUpTime);
    if (!h.identityError.empty()) w.Text("identityError", h.identityError);
    w.Text("taken", h.taken);
    w.Seconds("seconds", h.seconds);
    w.Close();
}

// A page closing carries rows and, when it failed, error and code; a variable carries keys,
// instance, label, OID, type, access and value. The reader tells the two apart by the presence of
// "rows".
void FormatRecordInto(std::string& out, const Record& r)
{
    ObjectWriter w(out);
    w.TextArray("menu", r.menu);
    w.Text("window", r.window);
    w.Int("page", r.page);
    w.Text("tab", r.tab);
    if (r.isPage) {
        w.Int("rows", r.rows);
        if (!r.error.empty()) {
            w.Text("error", r.error);
            w.Int("code", r.code);
        }
    } else {
        w.TextArray("keys", r.keys);
        w.Text("instance", r.instance);
        w.Text("label", r.label);
        w.Text("oid", r.oid);
        w.Text("type", r.type);
        w.Text("access", r.access);
        w.Text("value", r.value);
        // Only when set, so that files without secrets keep their bytes.
        if (r.redacted) w.Bool("redacted", true);
    }
    w.Close();
}

// ---- reading ----

class LineReader {
public:
    // Holds a reference to the object, so it must not outlive it; the line number is used only in
    // error messages.
    LineReader(const QJsonObject& object, int line) : m_object(object), m_line(line) {}

    // A text under `key`, or its hex form under key + "Hex".
    bool Text(const char* key, std::string& out, std::string& error, bool required = true) const
    {
        const QJsonValue plain = m_object.value(QLatin1String(key));
        if (plain.isString()) {
            out = plain.toString().toStdString();
            return true;
        }
        const QJsonValue hex = m_object.value(QLatin1String((std::string(key) + "Hex").c_str()));
        if (hex.isString()) {
            if (FromHex(hex.toString().toStdString(), out)) return true;
            error = Where() + "\"" + key + "Hex\" is not a hex text";
            return false;
        }
        // Only an absent key counts as optional; a key present with a value that is not a text
        // still fails.
        if (!required && plain.isUndefined()) {
            out.clear();
            return true;
        }
        error = Where() + (plain.isUndefined() ? "\"" + std::string(key) + "\" is missing"
                                               : "\"" + std::string(key) + "\" is not a text");
        return false;
    }
    bool Int(const char* key, long long low, long long high, long long& out, std::string& error) const
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        const double d = v.toDouble(std::nan(""));
        // Rejects non-numbers, fractions and values outside the inclusive range; e.g. 2.5 fails
        // the floor test while 3 and 3.0 both pass.
        if (!v.isDouble() || d != std::floor(d) || d < static_cast<double>(low) || d > static_cast<double>(high)) {
            error = Where() + "\"" + key + "\" is " + (v.isUndefined() ? "missing" : "not a whole number in range");
            return false;
        }
        out = static_cast<long long>(d);
        return true;
    }
    bool Number(const char* key, double& out, std::string& error) const
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (!v.isDouble()) {
            error = Where() + "\"" + key + "\" is " + (v.isUndefined() ? "missing" : "not a number");
            return false;
        }
        out = v.toDouble();
        return true;
    }
    bool TextArray(const char* key, std::vector<std::string>& out, std::string& error) const
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (!v.isArray()) {
            error = Where() + "\"" + key + "\" is " + (v.isUndefined() ? "missing" : "not a list of texts");
            return false;
        }
        out.clear();
        for (const QJsonValue& item : v.toArray()) {
            if (!item.isString()) {
                error = Where() + "\"" + key + "\" holds something other than a text";
                return false;
            }
            std::string text = item.toString().toStdString();
            // Array elements with the "hex:" prefix are decoded back to their bytes, matching
            // ObjectWriter::TextArray.
            if (text.rfind("hex:", 0) == 0) {
                std::string bytes;
                if (!FromHex(std::string_view(text).substr(4), bytes)) {
                    error = Where() + "\"" + key + "\" holds a bad hex text";
                    return false;
                }
                text = std::move(bytes);
            }
            out.push_back(std::move(text));
        }
        return true;
    }
    bool Has(const char* key) const { return m_object.contains(QLatin1String(key)); }
    std::string Where() const { return "line " + std::to_string(m_line) + ": "; }

private:
    const QJsonObject& m_object;
    int m_line;
};

bool ParseObject(std::string_view line, int number, QJsonObject& out, std::string& error)
{
    QJsonParseError parseError{};
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromRawData(line.data(), static_cast<qsizetype>(line.size())), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        error = "line " + std::to_string(number) + ": not a JSON object" +
                (parseError.error != QJsonParseError::NoError
                     ? " (" + parseError.errorString().toStdString() + " at column " +
                           std::to_string(parseError.offset + 1) + ")"
                     : std::string());
        return false;
    }
    out = doc.object();
    return true;
}

bool ParseHeader(const QJsonObject& object, Header& h, std::string& error)
{
    const LineReader r(object, 1);
    std::string format;
    // The format name is checked first, so any other JSON file is refused with a plain message
    // before its members are examined.
    if (!object.value(QLatin1String("format")).isString() ||
        object.value(QLatin1String("format")).toString() != QLatin1String(kFormatName)) {
        error = "not a configuration snapshot of this module: its first line does not name the format \"" +
                std::string(kFormatName) + "\"";
        return false;
    }
    long long version = 0;
    if (!r.Int("version", 1, 1000000, version, error)) return false;
    // Versions from 1 up to kFormatVersion are read; a newer file is refused rather than half
    // understood.
    if (version > kFormatVersion) {
        error = "the snapshot has format version " + std::to_string(version) + "; this program reads version " +
                std::to_string(kFormatVersion) + " and older";
        return false;
    }
    h.version = static_cast<int>(version);
    long long port = 0;
    // The chain stops at the first failing member, leaving its message in error; the comma
    // expression stores the port only after its range check passed.
    return r.Text("address", h.address, error) && r.Int("port", 0, 65535, port, error) &&
           (h.port = static_cast<uint16_t>(port), true) && r.Text("sysDescr", h.sysDescr, error) &&
           r.Text("sysObjectID", h.sysObjectID, error) && r.Text("sysUpTime", h.sysUpTime, error) &&
           r.Text("identityError", h.identityError, error, false) && r.Text("taken", h.taken, error) &&
           r.Number("seconds", h.seconds, error);
}

bool ParseRecord(const QJsonObject& object, int line, Record& rec, std::string& error)
{
    const LineReader r(object, line);
    long long page = 0;
    // A page number must lie from 1 to 1000 and the menu must hold at least one caption.
    if (!r.TextArray("menu", rec.menu, error) || !r.Text("window", rec.window, error) ||
        !r.Int("page", 1, 1000, page, error) || !r.Text("tab", rec.tab, error))
        return false;
    if (rec.menu.empty()) {
        error = r.Where() + "\"menu\" is empty";
        return false;
    }
    rec.page = static_cast<int>(page);
    // "rows" marks a page closing; error and code are read only when "error" is present, and an
    // empty error is refused, since empty means the page was read.
    if (r.Has("rows")) {
        rec.isPage = true;
        long long rows = 0, code = 0;
        if (!r.Int("rows", 0, INT32_MAX, rows, error)) return false;
        rec.rows = static_cast<int>(rows);
        if (!r.Has("error")) return true;
        if (!r.Text("error", rec.error, error) || !r.Int("code", INT32_MIN, INT32_MAX, code, error)) return false;
        rec.code = static_cast<int>(code);
        if (rec.error.empty()) {
            error = r.Where() + "\"error\" is empty";
            return false;
        }
        return true;
    }
    if (!r.TextArray("keys", rec.keys, error) || !r.Text("instance", rec.instance, error) ||
        !r.Text("label", rec.label, error) || !r.Text("oid", rec.oid, error) || !r.Text("type", rec.type, error) ||
        !r.Text("access", rec.access, error) || !r.Text("value", rec.value, error))
        return false;
    // Absent in files written before secrets could be redacted.
    const QJsonValue redacted = object.value(QLatin1String("redacted"));
    if (!redacted.isUndefined() && !redacted.isBool()) {
        error = r.Where() + "\"redacted\" is not true or false";
        return false;
    }
    // An absent member gives false, so older files read as not redacted.
    rec.redacted = redacted.toBool(false);
    // The OID ends with its instance part: the column OID is what precedes it.
    const std::string tail = "." + rec.instance;
    if (rec.instance.empty() || rec.oid.size() <= tail.size() ||
        rec.oid.compare(rec.oid.size() - tail.size(), tail.size(), tail) != 0) {
        error = r.Where() + "\"oid\" does not end with the instance \"" + rec.instance + "\"";
        return false;
    }
    return true;
}

// What makes a record unique within a file: its page, and the variable
// instance or the page's closing record. Two windows may show the same
// variable, so the page is part of it.
std::string RecordIdentity(const Record& r)
{
    std::string id = MenuText(r.menu);
    id += '\x1f';
    id += std::to_string(r.page);
    id += '\x1f';
    // A variable is identified by its OID with instance, a page closing by the word "page", so one
    // page holds at most one closing record.
    id += r.isPage ? std::string("page") : "var\x1f" + r.oid;
    return id;
}

}  // namespace

std::string Record::ColumnOid() const
{
    if (instance.empty() || oid.size() <= instance.size() + 1) return oid;
    return oid.substr(0, oid.size() - instance.size() - 1);
}

int Snapshot::VariableCount() const
{
    int n = 0;
    for (const Record& r : records) n += r.isPage ? 0 : 1;
    return n;
}

int Snapshot::PageCount() const
{
    // Every record is either a variable or a page closing, so pages are what remains after the
    // variables.
    return static_cast<int>(records.size()) - VariableCount();
}

int Snapshot::ErrorCount() const
{
    int n = 0;
    // Counts records whose Failed reports true, which ParseRecord fills from the error member of
    // page closings.
    for (const Record& r : records) n += r.Failed() ? 1 : 0;
    return n;
}

std::string FormatRecord(const Record& record)
{
    std::string out;
    FormatRecordInto(out, record);
    return out;
}

std::string Format(const Snapshot& snapshot)
{
    std::string out;
    // The reserve is only a size guess to avoid repeated growth.
    out.reserve(snapshot.records.size() * 256 + 512);
    FormatHeader(out, snapshot.header);
    out += '\n';
    for (const Record& r : snapshot.records) {
        FormatRecordInto(out, r);
        out += '\n';
    }
    // The closing line repeats the three counts so Parse can tell a file that was cut or altered
    // between the header and the end.
    ObjectWriter w(out);
    w.Text("end", kFormatName);
    w.Int("variables", snapshot.VariableCount());
    w.Int("pages", snapshot.PageCount());
    w.Int("errors", snapshot.ErrorCount());
    w.Close();
    out += '\n';
    return out;
}

bool Parse(std::string_view bytes, Snapshot& out, std::string& error)
{
    // out is reset first, so on failure it holds only what was read before the failing line.
    out = Snapshot{};
    if (bytes.empty()) {
        error = "the file is empty: not a configuration snapshot";
        return false;
    }
    size_t pos = 0;
    int number = 0;
    bool haveHeader = false;
    bool closed = false;
    std::set<std::string> seen;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        // The last line may lack its newline; terminated records that, so an unparsable final line
        // can be reported as cut short.
        const bool terminated = end != std::string_view::npos;
        if (!terminated) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        pos = terminated ? end + 1 : end;
        ++number;
        // The length limit is checked on the raw line, before its carriage return is dropped.
        if (line.size() > kMaxLineBytes) {
            error = "line " + std::to_string(number) + ": longer than " + std::to_string(kMaxLineBytes) +
                    " bytes: not a line of a snapshot";
            return false;
        }
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Blank and whitespace-only lines are skipped anywhere, even after the closing line.
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;

        if (closed) {
            error = "line " + std::to_string(number) + ": text after the closing line";
            return false;
        }
        QJsonObject object;
        std::string lineError;
        if (!ParseObject(line, number, object, lineError)) {
            // Before the header any unparsable line means the file is not a snapshot; after it, an
            // unterminated last line means the file was cut short.
            if (!haveHeader)
                error = "not a configuration snapshot of this module: its first line is not a snapshot header";
            else if (!terminated)
                error = "the snapshot is cut short: its last line (" + std::to_string(number) + ") is incomplete";
            else
                error = lineError;
            return false;
        }
        if (!haveHeader) {
            if (!ParseHeader(object, out.header, error)) return false;
            haveHeader = true;
            continue;
        }
        // Any object with an "end" member is taken as the closing line, and its counts must match
        // the records read so far.
        if (object.contains(QLatin1String("end"))) {
            const LineReader r(object, number);
            long long variables = 0, pages = 0, errors = 0;
            if (object.value(QLatin1String("end")).toString() != QLatin1String(kFormatName) ||
                !r.Int("variables", 0, INT32_MAX, variables, error) || !r.Int("pages", 0, INT32_MAX, pages, error) ||
                !r.Int("errors", 0, INT32_MAX, errors, error)) {
                if (error.empty()) error = r.Where() + "not the closing line of a snapshot";
                return false;
            }
            if (variables != out.VariableCount() || pages != out.PageCount() || errors != out.ErrorCount()) {
                error = "the snapshot is damaged: its closing line counts " + std::to_string(variables) +
                        " variables, " + std::to_string(pages) + " pages and " + std::to_string(errors) +
                        " failed pages; the file holds " + std::to_string(out.VariableCount()) + ", " +
                        std::to_string(out.PageCount()) + " and " + std::to_string(out.ErrorCount());
                return false;
            }
            closed = true;
            continue;
        }
        Record rec;
        if (!ParseRecord(object, number, rec, error)) return false;
        // Duplicates are refused by RecordIdentity, which keeps the same variable on two windows
        // or two pages apart.
        if (!seen.insert(RecordIdentity(rec)).second) {
            error = "line " + std::to_string(number) + ": repeats an earlier " +
                    (rec.isPage ? "closing record of page " + std::to_string(rec.page) + " of " + MenuText(rec.menu)
                                : "record of " + rec.oid + " on page " + std::to_string(rec.page) + " of " +
                                      MenuText(rec.menu));
            return false;
        }
        out.records.push_back(std::move(rec));
    }
    if (!haveHeader) {
        error = "the file holds no text: not a configuration snapshot";
        return false;
    }
    // A file without its closing line is refused, even when every line it holds parses.
    if (!closed) {
        error = "the snapshot is cut short: it ends at line " + std::to_string(number) + " without its closing line";
        return false;
    }
    return true;
}

bool ReadFile(const std::string& path, Snapshot& out, std::string& error)
{
    std::string bytes;
    // Binary mode keeps the bytes as they are, including carriage returns, which Parse strips
    // itself.
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        error = path + ": cannot be read";
        return false;
    }
    if (!Parse(bytes, out, error)) {
        // Parse messages name a line but not the file, so the path is put in front.
        error = path + ": " + error;
        return false;
    }
    return true;
}

// Gives equal text for two snapshots that differ only in when they were taken: taken, seconds and
// sysUpTime are cleared and clock variables are left out. E.g. two runs a minute apart on an
// unchanged switch give the same identity.
std::string ContentIdentity(const Snapshot& snapshot)
{
    Snapshot copy;
    copy.header = snapshot.header;
    copy.header.taken.clear();
    copy.header.seconds = 0;
    copy.header.sysUpTime.clear();
    // Formatting the empty copy gives the header line and a closing line; only the header line, up
    // to and including its newline, is kept.
    std::string out = Format(copy);  // header and an empty closing line
    const size_t headerEnd = out.find('\n');
    std::string identity = out.substr(0, headerEnd + 1);
    for (const Record& r : snapshot.records) {
        if (IsClockVariable(r)) continue;
        FormatRecordInto(identity, r);
        identity += '\n';
    }
    return identity;
}

bool IsClockVariable(const Record& record)
{
    static const char* const kClockColumns[] = {
        "1.3.6.1.4.1.32473.11.64.1.2.1.1.1",  // Device Information: System Up Time (timeticks)
        "1.3.6.1.4.1.32473.12.10.10.2",       // System Time: System Up Time (text)
    };
    // Page closings carry no value and are never clock variables.
    if (record.isPage) return false;
    // Matched by column, so every instance of a listed column counts.
    const std::string column = record.ColumnOid();
    for (const char* c : kClockColumns)
        if (column == c) return true;
    return false;
}

std::string MenuText(const std::vector<std::string>& menu)
{
    // Joins the captions with " > "; e.g. ["Ports", "VLAN"] gives "Ports > VLAN", and an empty
    // menu gives an empty text.
    std::string out;
    for (const std::string& caption : menu) {
        if (!out.empty()) out += " > ";
        out += caption;
    }
    return out;
}

}  // namespace snapshot
