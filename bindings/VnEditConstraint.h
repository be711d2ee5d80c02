#pragma once
// Input constraints of edit boxes.
//
// A constraint is written in a small language: "%", a type letter (f float,
// i signed integer, u unsigned integer, h hex string, s any string, n list of
// unsigned integers followed by its delimiter character) and optionally a
// block of options in braces: n<min> x<max> l<length>[a][f][n] w<width>
// e<char>, for example "%i{n600x4000l4a}" or "%n,{n1x26l3}".
//
// VnEditConstraint attaches parsed constraints to VnEdit boxes through their
// handler slots and checks the text twice:
// - on every change (CheckOnChange) it drops characters the type does not
//   allow and moves the focus on (advance character, or the maximum length
//   reached with flag a);
// - when the box is left (CheckOnExit) it checks range, length and count; a
//   violation shows a message box, puts the box's last accepted text back and
//   returns the focus to the box.
// The box's own change and exit handlers are saved on attach, run from inside
// the checks and given back by RemoveConstraint. An own handler vetoes the
// next automatic step by setting the box's tag to -1.
//
// Texts set by code: a maximum length limits typing only (QLineEdit's
// maxLength), yet QLineEdit::setText cuts a longer text at that limit. Code
// that shows a device value in a constrained box therefore calls
// SetTextFromDevice, which lets the limit grow to the text's length; the limit
// shrinks back as the user shortens the text, so typing never makes a text
// longer than the maximum or than the value code put there. Lists (type n)
// get no character limit and do not advance by length: their l is the
// maximum count of numbers, checked on exit.
//
// GUI thread only.

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VnControls.h"

class QWidget;

// One parsed constraint spec.
struct VnConstraintSpec {
    // Bits of `flags`.
    static constexpr uint8_t kAdvance = 0x01;   // a: focus moves on at the maximum length
    static constexpr uint8_t kFixed = 0x02;     // f: length (count) must equal the maximum
    static constexpr uint8_t kNotEmpty = 0x04;  // n: an empty text is not allowed

    char type = 's';     // f, h, i, n, s or u
    char delimiter = 0;  // type n: the list delimiter; else 0
    double minimum = 0;
    double maximum = 0;
    int32_t maxLength = 0;  // l; 0 = none (type n: maximum number count)
    uint8_t flags = 0;
    char advanceChar = 0;  // e; 0 = none
    int32_t width = 0;     // w; 0 = keep the box's width
};

class VnEditConstraint {
public:
    // The state of one constrained edit box.
    struct Entry {
        QPointer<VnEdit> edit;  // not owned; null once the box is destroyed
        char type = 's';
        char delimiter = 0;
        double minimum = 0;
        double maximum = 0;
        int32_t maxLength = 0;
        uint8_t flags = 0;
        char advanceChar = 0;
        QString lastAccepted;  // restored after a rejected exit
        VnNotify savedChange;  // the box's own change handler
        VnNotify savedExit;    // the box's own exit handler
    };

    // `owner` parents the message boxes (null: the edit box's window). With
    // `rememberAccepted`, every text that passes the exit check becomes the
    // box's last accepted text.
    explicit VnEditConstraint(QWidget* owner, bool rememberAccepted = true);
    // Frees the entries. The boxes keep the installed handlers, which do
    // nothing once the registry is gone.
    ~VnEditConstraint();
    VnEditConstraint(const VnEditConstraint&) = delete;
    VnEditConstraint& operator=(const VnEditConstraint&) = delete;

    // Parses one spec; a spec that does not parse raises VnException with
    // common catalogue entry 2 and code -2 (VnCode::BadConstraintSpec).
    static VnConstraintSpec Parse(const std::string& spec);

    // Parses the spec and attaches it to the box: width := w when w > 0,
    // maximum length := l when l > 0 (never below the length of the text the
    // box shows; not for type n, whose l counts numbers, not characters), the
    // box's own handlers are saved and replaced by the checks,
    // and the last accepted text starts as the text the box shows. A box that
    // already has a constraint gets the new one in place of the old, keeping
    // its saved own handlers. A spec that does not parse, or a null box,
    // raises entry 2 (-2) and nothing is attached.
    void AddConstraint(const std::string& spec, VnEdit* edit);
    // Splits the format into specs, each from a "%" to the next "%" or the end,
    // and attaches the k-th spec to the k-th box. Every spec is parsed before
    // anything is attached: a bad spec, text before the first "%", or a spec
    // count that differs from the box count raises entry 2 and attaches none.
    void AddConstraints(const std::string& format, const std::vector<VnEdit*>& edits);
    // Gives the box its own handlers back and frees its entry; nothing happens
    // for a box without entry. Width and maximum length stay as they are.
    void RemoveConstraint(VnEdit* edit);

    // The two handlers installed on each constrained box.
    void CheckOnChange(QObject* sender);
    void CheckOnExit(QObject* sender);

    // Shows a text set by code (a device value): never cut at the maximum
    // length, and it becomes the box's last accepted text, so that a rejected
    // exit puts it back. For a box without entry it is a plain setText.
    void SetTextFromDevice(VnEdit* edit, const QString& text);

    QWidget* Owner() const { return m_owner.data(); }
    void SetOwner(QWidget* owner) { m_owner = owner; }
    bool RememberAccepted() const { return m_rememberAccepted; }

    int Count() const;
    // The entry of the box, or null.
    const Entry* EntryOf(const VnEdit* edit) const;
    // The range message of an integer box ("%i", "%u") whose whole text is
    // a number outside its bounds, else the empty text. The exit check
    // tests this when the box loses the focus; a SET tests it again, since
    // a box may be sent without ever losing it.
    QString OutOfRangeText(const VnEdit* edit, const QString& text) const;

    // Replaces the sound of a dropped character (QApplication::beep by
    // default; an empty function restores it). Returns the previous one.
    using Beeper = std::function<void()>;
    static Beeper SetBeeper(Beeper beeper);

private:
    Entry* Find(const QObject* edit);
    void Install(Entry& entry);
    QString Message(int index, const Entry& entry) const;
    void Reject(VnEdit* edit, const QString& message);
    void SetTextUncut(Entry& entry, const QString& text);
    void ReportHandlerError(VnEdit* edit, const QString& text);

    QPointer<QWidget> m_owner;
    bool m_rememberAccepted;
    std::vector<std::unique_ptr<Entry>> m_entries;
    // The installed handlers reach the registry through this; it points to
    // null once the registry is destroyed.
    std::shared_ptr<VnEditConstraint*> m_self;
};
