/*
 * Turns a variable's type, label and editor into one of three cell forms, then renders hex value
 * text in that form. FormOf picks the form once per variable, and ReadableText sends each cell's
 * text to PortListText or MacText. Both renderers return an empty text for input that is not hex
 * of a usable length, so a caller can treat empty as having no readable form.
 */
#include "CellForms.h"

#include "VnSNMPVarDef.h"

#include <QStringList>

namespace cellforms {

namespace {

// Accepts digits and A-F in either case. An empty text passes, so callers check emptiness or
// length themselves.
bool IsHex(const QString& text)
{
    for (QChar c : text)
        if (!c.isDigit() && !(c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'))) return false;
    return true;
}

QString Range(int first, int last)
{
    if (first == last) return QString::number(first);
    return QString::number(first) + QLatin1Char('-') + QString::number(last);
}

}  // namespace

Form FormOf(uint32_t type, const char* label, bool portPicker)
{
    // A null label counts as empty. Lowercasing lets "MAC" and "Ports" match the lowercase tests
    // below.
    const QString name = QString::fromLatin1(label ? label : "").toLower();
    if (type == VnType::MacAddress) return Form::Mac;
    // The MAC type wins whatever the label or picker says. Any other type that is not an octet
    // string is Plain before its label is looked at.
    if (type != VnType::OctetStr) return Form::Plain;
    if (portPicker) return Form::PortList;
    if (name.contains(QLatin1String("mac"))) return Form::Mac;
    // "member" matches only as the whole trimmed label, so "Members" stays Plain.
    if (name.contains(QLatin1String("port")) || name.trimmed() == QLatin1String("member")) return Form::PortList;
    return Form::Plain;
}

QString PortListText(const QString& hex)
{
    if (hex.isEmpty() || hex.size() % 2 != 0 || !IsHex(hex)) return {};
    QStringList ranges;
    int first = 0, last = 0;
    // Bits are read most significant first: "C080" gives ports 1 and 2 from octet 0 and port 9
    // from octet 1, so the result is "1-2, 9".
    for (int octet = 0; octet < hex.size() / 2; ++octet) {
        const int value = hex.mid(octet * 2, 2).toInt(nullptr, 16);
        for (int bit = 0; bit < 8; ++bit) {
            if (!(value & (0x80 >> bit))) continue;
            const int port = octet * 8 + bit + 1;
            // Ports start at 1, so a zero first means no range is open yet.
            if (first && port == last + 1) {
                last = port;
                continue;
            }
            if (first) ranges << Range(first, last);
            first = last = port;
        }
    }
    if (first) ranges << Range(first, last);
    // A well-formed map with no bit set reads "none", not empty.
    return ranges.isEmpty() ? QStringLiteral("none") : ranges.join(QStringLiteral(", "));
}

QString MacText(const QString& hex)
{
    if (hex.size() != 12 || !IsHex(hex)) return {};
    QStringList pairs;
    // Pairs are uppercased, so "001a2b3c4d5e" reads "00:1A:2B:3C:4D:5E".
    for (int i = 0; i < 12; i += 2) pairs << hex.mid(i, 2).toUpper();
    return pairs.join(QLatin1Char(':'));
}

QString ReadableText(Form form, const QString& text)
{
    switch (form) {
    case Form::PortList: return PortListText(text);
    case Form::Mac: return MacText(text);
    case Form::Plain: break;
    }
    return {};
}

}  // namespace cellforms
