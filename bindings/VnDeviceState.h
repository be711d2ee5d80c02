#pragma once
// What the module remembers of the device between its windows: the last RMON
// state and spanning-tree version labels read from it. The main window owns
// one; its hidden labels ST_RmonState and stSTP mirror the values, so code
// that looks them up by name sees the same texts.

#include <QPointer>
#include <QString>

#include <string>

class QLabel;
class QWidget;
struct VnSNMPVarDef;

// One remembered label text and the hidden label that mirrors it.
class VnRememberedText {
public:
    const QString& Text() const { return m_text; }
    // Remembers `text` and shows it in the mirror.
    void Set(const QString& text);
    // The label that mirrors the value from now on; it shows the value at once.
    void SetMirror(QLabel* label);
    QLabel* Mirror() const;

private:
    QString m_text;
    QPointer<QLabel> m_mirror;
};

struct VnDeviceState {
    VnRememberedText rmonState;   // "disabled" or "enabled"; mirrored by ST_RmonState
    VnRememberedText stpVersion;  // "stp", "rstp" or "mstp"; mirrored by stSTP
};

// Reads the one variable of a scalar group (blocking) and remembers the text
// its editor would show (an enumeration's label). A failed read returns its
// message and leaves the value as it was; success returns an empty text.
// `owner` owns the binding for the length of the read.
std::string ReadRemembered(VnRememberedText& value, const VnSNMPVarDef* table, QWidget* owner);
