#include "VnEditConstraint.h"

#include "VnCatalogue.h"
#include "VnConstants.h"
#include "VnException.h"
#include "VnMessageBox.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr uint32_t kUnsignedMax = std::numeric_limits<uint32_t>::max();

// Common catalogue entries of the constraint messages.
enum : int {
    kBadSpec = 2,
    kEmpty = 3,
    kStringTooLong = 4,
    kStringLength = 5,
    kHexTooLong = 6,
    kHexLength = 7,
    kNumberRange = 8,
    kListTooLong = 9,
    kListCount = 10,
    kListRange = 11,
};

[[noreturn]] void BadSpec()
{
    RaiseCommonError(kBadSpec);
}

VnEditConstraint::Beeper& BeeperSlot()
{
    static VnEditConstraint::Beeper beeper;
    return beeper;
}

void Beep()
{
    if (BeeperSlot())
        BeeperSlot()();
    else
        QApplication::beep();
}

// True while a rejected exit is being handled: from the moment its message
// box is shown until the focus has been given back to its box. Exits of other
// constrained boxes during that time are ignored, so that two boxes holding
// rejected texts cannot hand the focus (and message boxes) back and forth.
bool g_rejecting = false;

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsHexDigit(QChar c)
{
    return IsDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool IsNoValue(const QString& text)
{
    return text == QLatin1String(kNullText) || text == QLatin1String(kNotDoneText);
}

// The maximal run of `set` characters from spec[pos]; pos moves behind it.
std::string_view Run(const std::string& spec, size_t& pos, size_t end, std::string_view set)
{
    const size_t start = pos;
    while (pos < end && set.find(spec[pos]) != std::string_view::npos) ++pos;
    return std::string_view(spec).substr(start, pos - start);
}

double WholeFloat(std::string_view run)
{
    double value = 0;
    const auto [ptr, ec] = std::from_chars(run.data(), run.data() + run.size(), value);
    if (run.empty() || ec != std::errc() || ptr != run.data() + run.size() || !std::isfinite(value)) BadSpec();
    return value;
}

int32_t WholeInt(std::string_view run)
{
    int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(run.data(), run.data() + run.size(), value);
    if (run.empty() || ec != std::errc() || ptr != run.data() + run.size()) BadSpec();
    return value;
}

// A bound of a list of type n as the unsigned integer it is compared as.
uint32_t UnsignedBound(double bound)
{
    if (!(bound > 0)) return 0;
    if (bound >= static_cast<double>(kUnsignedMax)) return kUnsignedMax;
    return static_cast<uint32_t>(bound);
}

// Shortest general notation of a bound of types f, i and u: 600, -779,
// 2147483647, 1.7976931348623157e+308.
QString FloatText(double value)
{
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? QString::fromLatin1(buffer, static_cast<qsizetype>(ptr - buffer))
                             : QString::number(value);
}

// Reads the leading decimal number of an exit text (blanks, sign, digits,
// fraction, exponent; the rest is ignored). False when the text holds no
// digit there: a lone "-", "." or "-." is no number, not 0.
bool LeadingNumber(const QString& text, double& value)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace()) ++i;
    std::string number;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        if (text[i] == QLatin1Char('-')) number += '-';
        ++i;
    }
    bool digits = false;
    while (i < n && IsDigit(text[i])) {
        number += static_cast<char>(text[i].unicode());
        digits = true;
        ++i;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        number += '.';
        ++i;
        while (i < n && IsDigit(text[i])) {
            number += static_cast<char>(text[i].unicode());
            digits = true;
            ++i;
        }
    }
    if (!digits) return false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+')))
            exponent += static_cast<char>(text[j++].unicode());
        const qsizetype firstDigit = j;
        while (j < n && IsDigit(text[j])) exponent += static_cast<char>(text[j++].unicode());
        if (j > firstDigit) number += exponent;
    }
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Beyond the double range: keep the sign, so the range check rejects it.
        value = number[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    return ec == std::errc();
}

// One number of a delimited list: its leading unsigned integer (blanks
// skipped; digits after a "." are dropped), saturated to 64 bits. False when
// the piece holds no digit there (an empty number, as in "1,,2" or "1,").
bool ListNumber(const QString& piece, uint64_t& value)
{
    qsizetype i = 0;
    while (i < piece.size() && piece[i].isSpace()) ++i;
    value = 0;
    bool digits = false;
    for (; i < piece.size() && IsDigit(piece[i]); ++i) {
        digits = true;
        const uint64_t digit = static_cast<uint64_t>(piece[i].unicode() - '0');
        value = value > (std::numeric_limits<uint64_t>::max() - digit) / 10 ? std::numeric_limits<uint64_t>::max()
                                                                            : value * 10 + digit;
    }
    return digits;
}

// Whether `c` may follow `accepted` (the characters kept so far) in a text of
// the type. Judging each character against what is kept gives the same result
// as dropping the first bad character and checking again, in one pass.
bool Allowed(char type, char delimiter, const QString& accepted, QChar c)
{
    switch (type) {
    case 'f':
        return IsDigit(c) || (c == QLatin1Char('-') && accepted.isEmpty()) ||
               (c == QLatin1Char('.') && !accepted.contains(QLatin1Char('.')));
    case 'h': return IsHexDigit(c);
    case 'i': return IsDigit(c) || (c == QLatin1Char('-') && accepted.isEmpty());
    case 'u': return IsDigit(c);
    case 'n':
        return IsDigit(c) ||
               (c == QLatin1Char(delimiter) && !accepted.isEmpty() && accepted.back() != QLatin1Char(delimiter));
    default: return true;
    }
}

// A value longer than its box shows from its beginning, as a text box shows
// a text set by code; a box being typed in keeps its cursor.
void ShowFromTheStart(VnEdit* edit)
{
    if (edit && !edit->hasFocus()) edit->setCursorPosition(0);
}

}  // namespace

VnEditConstraint::VnEditConstraint(QWidget* owner, bool rememberAccepted)
    : m_owner(owner), m_rememberAccepted(rememberAccepted), m_self(std::make_shared<VnEditConstraint*>(this))
{
}

VnEditConstraint::~VnEditConstraint()
{
    *m_self = nullptr;
}

VnEditConstraint::Beeper VnEditConstraint::SetBeeper(Beeper beeper)
{
    Beeper previous = std::move(BeeperSlot());
    BeeperSlot() = std::move(beeper);
    return previous;
}

// ---- parsing ----------------------------------------------------------------

VnConstraintSpec VnEditConstraint::Parse(const std::string& spec)
{
    VnConstraintSpec c;
    const size_t e = spec.size();
    if (e < 2 || spec[0] != '%') BadSpec();
    c.type = spec[1];
    size_t pos = 2;
    switch (c.type) {
    case 'f':
    case 'h':
    case 's':
        c.minimum = std::numeric_limits<double>::min();
        c.maximum = std::numeric_limits<double>::max();
        break;
    case 'i':
        c.minimum = std::numeric_limits<int32_t>::min();
        c.maximum = std::numeric_limits<int32_t>::max();
        break;
    case 'u':
        c.minimum = 0;
        c.maximum = kUnsignedMax;
        break;
    case 'n':
        // A list holds unsigned integers: without n and x options it takes
        // the bounds of type u.
        if (e < 3) BadSpec();
        c.delimiter = spec[2];
        pos = 3;
        c.minimum = 0;
        c.maximum = kUnsignedMax;
        break;
    default: BadSpec();
    }
    if (pos == e) return c;
    if (spec[pos] != '{' || spec[e - 1] != '}' || e - 1 == pos) BadSpec();

    const size_t end = e - 1;
    for (size_t i = pos + 1; i < end;) {
        switch (spec[i++]) {
        case 'n': c.minimum = WholeFloat(Run(spec, i, end, "-0123456789.")); break;
        case 'x': c.maximum = WholeFloat(Run(spec, i, end, "-0123456789.")); break;
        case 'l': {
            c.maxLength = WholeInt(Run(spec, i, end, "0123456789"));
            // Up to three flag letters directly behind the digits.
            for (int k = 0; k < 3 && i < end; ++k, ++i) {
                if (spec[i] == 'a')
                    c.flags |= VnConstraintSpec::kAdvance;
                else if (spec[i] == 'f')
                    c.flags |= VnConstraintSpec::kFixed;
                else if (spec[i] == 'n')
                    c.flags |= VnConstraintSpec::kNotEmpty;
                else
                    break;
            }
            break;
        }
        case 'w': c.width = WholeInt(Run(spec, i, end, "0123456789")); break;
        case 'e':
            if (i >= end) BadSpec();
            c.advanceChar = spec[i++];
            break;
        default: BadSpec();
        }
    }
    return c;
}

// ---- attaching --------------------------------------------------------------

VnEditConstraint::Entry* VnEditConstraint::Find(const QObject* edit)
{
    if (!edit) return nullptr;
    for (const auto& entry : m_entries) {
        if (entry->edit && entry->edit.data() == edit) return entry.get();
    }
    return nullptr;
}

const VnEditConstraint::Entry* VnEditConstraint::EntryOf(const VnEdit* edit) const
{
    return const_cast<VnEditConstraint*>(this)->Find(edit);
}

QString VnEditConstraint::OutOfRangeText(const VnEdit* edit, const QString& text) const
{
    const Entry* entry = EntryOf(edit);
    if (!entry || (entry->type != 'i' && entry->type != 'u')) return {};
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || (value >= entry->minimum && value <= entry->maximum)) return {};
    return Message(8, *entry);
}

int VnEditConstraint::Count() const
{
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return !e->edit.isNull(); }));
}

void VnEditConstraint::Install(Entry& entry)
{
    // The installed handlers do nothing once the registry is gone.
    const std::weak_ptr<VnEditConstraint*> weak = m_self;
    entry.edit->OnChange = [weak](QObject* sender) {
        if (const auto self = weak.lock(); self && *self) (*self)->CheckOnChange(sender);
    };
    entry.edit->OnExit = [weak](QObject* sender) {
        if (const auto self = weak.lock(); self && *self) (*self)->CheckOnExit(sender);
    };
}

void VnEditConstraint::AddConstraint(const std::string& spec, VnEdit* edit)
{
    AddConstraints(spec, {edit});
}

void VnEditConstraint::AddConstraints(const std::string& format, const std::vector<VnEdit*>& edits)
{
    std::vector<VnConstraintSpec> specs;
    if (format.empty() || format[0] != '%') BadSpec();
    for (size_t start = 0; start < format.size();) {
        const size_t next = format.find('%', start + 1);
        specs.push_back(Parse(format.substr(start, next == std::string::npos ? std::string::npos : next - start)));
        start = next == std::string::npos ? format.size() : next;
    }
    if (specs.size() != edits.size() || std::find(edits.begin(), edits.end(), nullptr) != edits.end()) BadSpec();

    // Entries of destroyed boxes are dropped here.
    std::erase_if(m_entries, [](const auto& e) { return e->edit.isNull(); });
    for (size_t k = 0; k < specs.size(); ++k) {
        const VnConstraintSpec& c = specs[k];
        VnEdit* edit = edits[k];
        Entry* entry = Find(edit);
        const bool hadLimit = entry && entry->maxLength > 0 && entry->type != 'n';
        if (!entry) {
            auto fresh = std::make_unique<Entry>();
            fresh->edit = edit;
            fresh->savedChange = edit->OnChange;
            fresh->savedExit = edit->OnExit;
            m_entries.push_back(std::move(fresh));
            entry = m_entries.back().get();
        }
        entry->type = c.type;
        entry->delimiter = c.delimiter;
        entry->minimum = c.minimum;
        entry->maximum = c.maximum;
        entry->maxLength = c.maxLength;
        entry->flags = c.flags;
        entry->advanceChar = c.advanceChar;
        // The text the box shows now was put there by code: a rejected first
        // exit falls back to it rather than to an empty text.
        entry->lastAccepted = edit->text();
        if (c.width > 0) edit->setFixedWidth(c.width);
        // For a list, l counts numbers, not characters: it limits no typing.
        if (c.maxLength > 0 && c.type != 'n')
            edit->setMaxLength(std::max<int>(c.maxLength, static_cast<int>(edit->text().size())));
        else if (hadLimit)
            edit->setMaxLength(32767);  // Qt's default: no limit of ours any more
        Install(*entry);
    }
}

void VnEditConstraint::RemoveConstraint(VnEdit* edit)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [edit](const auto& e) { return edit && e->edit.data() == edit; });
    if (it == m_entries.end()) return;
    const std::unique_ptr<Entry> entry = std::move(*it);
    m_entries.erase(it);
    edit->OnChange = entry->savedChange;
    edit->OnExit = entry->savedExit;
}

// ---- texts set by code --------------------------------------------------------

void VnEditConstraint::SetTextUncut(Entry& entry, const QString& text)
{
    VnEdit* edit = entry.edit;
    if (!edit) return;
    if (entry.maxLength > 0 && entry.type != 'n' && text.size() > edit->maxLength())
        edit->setMaxLength(static_cast<int>(text.size()));
    edit->setText(text);
}

void VnEditConstraint::SetTextFromDevice(VnEdit* edit, const QString& text)
{
    if (!edit) return;
    Entry* entry = Find(edit);
    if (!entry) {
        edit->setText(text);
        ShowFromTheStart(edit);
        return;
    }
    const auto self = m_self;
    const QPointer<VnEdit> guard(edit);
    SetTextUncut(*entry, text);
    // What the box shows after the change check (which may have dropped
    // characters) is the device's value, also while the box has the focus.
    if (!*self || !guard) return;
    ShowFromTheStart(edit);
    if (Entry* now = Find(edit)) now->lastAccepted = edit->text();
}

// ---- messages ---------------------------------------------------------------

QString VnEditConstraint::Message(int index, const Entry& entry) const
{
    QString text = QString::fromStdString(Text(VnCatalogue::Common, index));
    const QString length = QString::number(entry.maxLength);
    text.replace(QLatin1String("[LEN]"), length);
    text.replace(QLatin1String("[MAXLEN]"), length);
    text.replace(QLatin1String("[COUNT]"), length);
    text.replace(QLatin1String("[MAXCOUNT]"), length);
    text.replace(QLatin1String("[DELIMITER]"), QString(QLatin1Char(entry.delimiter)));
    if (entry.type == 'n') {
        text.replace(QLatin1String("[MIN]"), QString::number(UnsignedBound(entry.minimum)));
        text.replace(QLatin1String("[MAX]"), QString::number(UnsignedBound(entry.maximum)));
    } else {
        text.replace(QLatin1String("[MIN]"), FloatText(entry.minimum));
        text.replace(QLatin1String("[MAX]"), FloatText(entry.maximum));
    }
    return text;
}

void VnEditConstraint::ReportHandlerError(VnEdit* edit, const QString& text)
{
    QWidget* parent = m_owner ? m_owner.data() : (edit ? edit->window() : nullptr);
    ShowMessage(parent, text);
}

// ---- the change check -----------------------------------------------------------

void VnEditConstraint::CheckOnChange(QObject* sender)
{
    const auto self = m_self;
    const QPointer<VnEdit> edit = qobject_cast<VnEdit*>(sender);
    try {
        Entry* entry = Find(sender);
        if (!edit || !entry) return;
        const QString text = edit->text();
        // A change while the box does not have the focus was made by code (a
        // binding showing a device value, or a text put back): that is the
        // value the box stands for until the user leaves it with another.
        const bool byUser = edit->hasFocus();

        // A maximum length raised for a longer text set by code shrinks with
        // the text, down to the constraint's own limit.
        if (entry->maxLength > 0 && entry->type != 'n') {
            const int limit = std::max<int>(entry->maxLength, static_cast<int>(text.size()));
            if (edit->maxLength() > limit) edit->setMaxLength(limit);
        }

        // No value and empty texts are left alone; the box's own change
        // handler does not run for them either.
        if (text.isEmpty() || IsNoValue(text)) {
            if (!byUser) entry->lastAccepted = text;
            return;
        }

        // The advance character moves the focus on instead of being entered.
        // Only a box the user is typing in moves the focus: a text set by
        // code loses the character and the focus stays where it is.
        if (entry->advanceChar != 0) {
            const qsizetype at = text.indexOf(QLatin1Char(entry->advanceChar));
            if (at >= 0) {
                QString rest = text;
                rest.remove(at, 1);
                const int cursor = edit->cursorPosition();
                edit->setText(rest);
                if (edit) edit->setCursorPosition(cursor > at ? cursor - 1 : cursor);
                if (edit && byUser) PostFocusNext(edit);
                return;
            }
        }

        // Characters the type does not allow are all dropped in one pass (a
        // paste may bring several): one beep, the text set once, the cursor
        // kept at its place among the kept characters. Setting the text runs
        // this check again on the clean text, which then runs the own handler;
        // this pass does not.
        QString kept;
        kept.reserve(text.size());
        const int cursor = edit->cursorPosition();
        int cursorAfter = cursor;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (Allowed(entry->type, entry->delimiter, kept, text[i]))
                kept += text[i];
            else if (i < cursor)
                --cursorAfter;
        }
        if (kept.size() != text.size()) {
            Beep();
            edit->setText(kept);
            if (edit) edit->setCursorPosition(cursorAfter);
            return;
        }

        if (!byUser) entry->lastAccepted = text;

        if (const VnNotify own = entry->savedChange) {
            own(edit);
            if (!*self || !edit) return;
        }
        if (edit->tag == -1) return;
        entry = Find(edit);
        if (!entry) return;
        // A list's l is a count of numbers, which says nothing about when the
        // last number is complete: lists never advance by length.
        if ((entry->flags & VnConstraintSpec::kAdvance) && entry->maxLength > 0 && entry->type != 'n' && byUser &&
            edit->text().size() == entry->maxLength)
            PostFocusNext(edit);
    } catch (const VnException& e) {
        if (*self) (*self)->ReportHandlerError(edit, QString::fromStdString(e.Message()));
    } catch (const std::exception& e) {
        if (*self) (*self)->ReportHandlerError(edit, QString::fromLocal8Bit(e.what()));
    }
}

// ---- the exit check -------------------------------------------------------------

void VnEditConstraint::Reject(VnEdit* edit, const QString& message)
{
    const auto self = m_self;
    const QPointer<VnEdit> guard(edit);
    g_rejecting = true;
    // Whatever happens below, the focus goes back to the box and, after that
    // has taken effect, other boxes' exits count again.
    struct Finish {
        const QPointer<VnEdit>& guard;
        ~Finish()
        {
            if (guard) PostFocusTo(guard);
            QTimer::singleShot(0, QCoreApplication::instance(), [] { g_rejecting = false; });
        }
    } finish{guard};

    ShowMessage(m_owner ? m_owner.data() : edit->window(), message);
    if (!*self || !guard) return;
    if (Entry* entry = Find(guard)) SetTextUncut(*entry, entry->lastAccepted);
}

void VnEditConstraint::CheckOnExit(QObject* sender)
{
    const auto self = m_self;
    const QPointer<VnEdit> edit = qobject_cast<VnEdit*>(sender);
    try {
        Entry* entry = Find(sender);
        if (!edit || !entry) return;
        // The focus is being given back to a rejected box: leaving this box
        // on the way is not an exit.
        if (g_rejecting) return;
        const QString text = edit->text();
        if (IsNoValue(text)) return;

        // The box's own exit handler runs only for an accepted, non-empty text.
        int problem = 0;
        if (text.isEmpty()) {
            if (!(entry->flags & VnConstraintSpec::kNotEmpty)) return;
            problem = kEmpty;
        } else {
            const int l = entry->maxLength;
            const bool fixed = entry->flags & VnConstraintSpec::kFixed;
            switch (entry->type) {
            case 'f':
            case 'i':
            case 'u': {
                double value = 0;
                if (!LeadingNumber(text, value) || value < entry->minimum || value > entry->maximum)
                    problem = kNumberRange;
                break;
            }
            case 's':
            case 'h':
                if (l > 0 && (fixed ? text.size() != l : text.size() > l)) {
                    if (entry->type == 's')
                        problem = fixed ? kStringLength : kStringTooLong;
                    else
                        problem = fixed ? kHexLength : kHexTooLong;
                }
                break;
            case 'n': {
                const QStringList numbers = text.split(QLatin1Char(entry->delimiter));
                const qsizetype count = numbers.size();
                if (l > 0 && (fixed ? count != l : count > l)) {
                    problem = fixed ? kListCount : kListTooLong;
                    break;
                }
                const uint64_t minimum = UnsignedBound(entry->minimum);
                const uint64_t maximum = UnsignedBound(entry->maximum);
                for (const QString& piece : numbers) {
                    uint64_t value = 0;
                    // An empty number ("1,,2" set by code, or a trailing
                    // delimiter) is out of range as well.
                    if (!ListNumber(piece, value) || value < minimum || value > maximum) {
                        problem = kListRange;
                        break;
                    }
                }
                break;
            }
            default: break;
            }
        }
        if (problem != 0) {
            Reject(edit, Message(problem, *entry));
            return;
        }

        if (const VnNotify own = entry->savedExit) {
            own(edit);
            if (!*self || !edit) return;
        }
        entry = Find(edit);
        if (!entry) return;
        if (edit->tag == -1)
            SetTextUncut(*entry, entry->lastAccepted);
        else if (m_rememberAccepted)
            entry->lastAccepted = edit->text();
    } catch (const VnException& e) {
        if (*self) (*self)->ReportHandlerError(edit, QString::fromStdString(e.Message()));
    } catch (const std::exception& e) {
        if (*self) (*self)->ReportHandlerError(edit, QString::fromLocal8Bit(e.what()));
    }
}
