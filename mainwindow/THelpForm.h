#pragma once
// The module's help window: the help document of HelpContent in a text
// browser, with a find box above it (Enter finds the next place, Shift+Enter
// the previous one, from the top again after the end). Not modal; one window
// per main window, raised when opened again.

#include <QDialog>
#include <QRect>
#include <QSize>

class QLabel;
class QLineEdit;
class QTextBrowser;

class THelpForm : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "VRQ-6402 Help";

    THelpForm(QWidget* mainWindow, bool emsMode);

    QTextBrowser* Browser() const { return m_browser; }
    QLineEdit* FindBox() const { return m_find; }
    // "Not found" when the last find found nothing, empty otherwise.
    QString FindStatus() const;

    // Finds the find box's text from the cursor on, wrapping at the end.
    // Returns whether it was found; the browser then shows it selected, in
    // the middle of the view. When nothing is found, the text keeps its
    // place and its cursor.
    bool FindNext(bool backward = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CentreCursor();
    // Sizes and moves the window onto the screen over the main window;
    // `frame` is what the window frame adds (empty before the first show).
    void Place(const QSize& frame);

    QWidget* m_mainWindow = nullptr;
    bool m_placedWithFrame = false;
    QTextBrowser* m_browser;
    QLineEdit* m_find;
    QLabel* m_status;
};

// Where the help window goes: `wanted` at most the size of the available
// screen area, centred over the main window, moved onto that area whole.
QRect HelpWindowGeometry(const QRect& mainWindow, const QSize& wanted, const QRect& available);
