#pragma once
// The button column on the right of every generic page: the row counter, the
// "Samples" label and eight buttons, stacked 96 pixels wide from a 10-pixel
// margin, 5 pixels apart, hidden controls taking no room. A button whose
// bitmap file lies in the working directory shows the bitmap instead of its
// caption.

#include <QFrame>
#include <QPushButton>

#include <vector>

class QLabel;
class VnPaintHold;

// A button of the column: never the dialog's default button, so Enter in an
// editor does not press it.
class TCtrlButton : public QPushButton {
    Q_OBJECT
public:
    TCtrlButton(const QString& caption, QWidget* parent);
};

class TCtrlBtnPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kMargin = 10;
    static constexpr int kControlWidth = 96;
    static constexpr int kSpacing = 5;

    explicit TCtrlBtnPanel(QWidget* parent);

    // Places every shown control of the layout list; call after a page has
    // changed which buttons are shown.
    void LayoutColumn();
    // Bottom edge of the lowest shown control plus the margin.
    int ColumnHeight() const;
    // The controls in layout order.
    const std::vector<QWidget*>& LayoutList() const { return m_layout; }

    // The counter's text follows at once; while rows stream in, it is
    // painted once per burst (VnPaintHold.h).
    void SetRowCount(int rows);
    // "n of N" while a filter shows n of the N rows; N when it shows all.
    void SetRowCount(int shown, int rows);

    QLabel* counter;
    QLabel* samplesLabel;
    TCtrlButton* refreshButton;
    TCtrlButton* editButton;
    TCtrlButton* setCheckedButton;
    TCtrlButton* addButton;
    TCtrlButton* deleteButton;
    TCtrlButton* checkAllButton;
    TCtrlButton* clearChecksButton;
    TCtrlButton* closeButton;

private:
    void LoadBitmaps();

    std::vector<QWidget*> m_layout;
    VnPaintHold* m_counterPaint = nullptr;
};
