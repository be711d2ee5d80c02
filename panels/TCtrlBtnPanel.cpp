/*
 * Builds the control column of a table page: a sunken row counter, its caption and eight buttons,
 * all kControlWidth wide. The constructor sizes each widget, swaps captions for bitmaps found in
 * the current directory, hides Add and Delete, stacks the visible widgets top down and sizes the
 * panel to the column. SetRowCount writes the count after calling Hold on the counter's
 * VnPaintHold.
 */
#include "TCtrlBtnPanel.h"

#include "VnPaintHold.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

TCtrlButton::TCtrlButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // Not auto-default, so a focused button does not become the dialog's default button for Enter.
    setAutoDefault(false);
}

TCtrlBtnPanel::TCtrlBtnPanel(QWidget* parent) : QFrame(parent)
{
    counter = new QLabel(QStringLiteral("0"), this);
    m_counterPaint = new VnPaintHold(counter);
    counter->setFrameShape(QFrame::Panel);
    counter->setFrameShadow(QFrame::Sunken);
    counter->setAlignment(Qt::AlignCenter);
    samplesLabel = new QLabel(QStringLiteral("Samples"), this);
    samplesLabel->setAlignment(Qt::AlignCenter);
    refreshButton = new TCtrlButton(QStringLiteral("Refresh"), this);
    editButton = new TCtrlButton(QStringLiteral("Edit"), this);
    setCheckedButton = new TCtrlButton(QStringLiteral("Set Checked"), this);
    addButton = new TCtrlButton(QStringLiteral("Add"), this);
    deleteButton = new TCtrlButton(QStringLiteral("Delete"), this);
    checkAllButton = new TCtrlButton(QStringLiteral("Check All"), this);
    clearChecksButton = new TCtrlButton(QStringLiteral("Clear Checks"), this);
    closeButton = new TCtrlButton(QStringLiteral("Close"), this);
    m_layout = {counter,   samplesLabel, refreshButton,  editButton,        setCheckedButton,
                addButton, deleteButton, checkAllButton, clearChecksButton, closeButton};
    // Each height starts from the size hint; LoadBitmaps may raise it later.
    for (QWidget* w : m_layout) w->resize(kControlWidth, w->sizeHint().height());

    LoadBitmaps();
    addButton->hide();
    deleteButton->hide();
    LayoutColumn();
    // The panel is as wide as one control plus a margin on each side.
    resize(2 * kMargin + refreshButton->width(), ColumnHeight());
}

void TCtrlBtnPanel::LoadBitmaps()
{
    const struct {
        TCtrlButton* button;
        const char* file;
    } bitmaps[] = {
        {refreshButton, "Get.bmp"},
        {editButton, "Set.bmp"},
        {setCheckedButton, "SetCheck.bmp"},
        {addButton, "Add.bmp"},
        {deleteButton, "Delete.bmp"},
        {checkAllButton, "SelectAll.bmp"},
        {clearChecksButton, "SelectNone.bmp"},
        {closeButton, "Close.bmp"},
    };
    const QDir dir = QDir::current();
    for (const auto& b : bitmaps) {
        const QString path = dir.filePath(QString::fromLatin1(b.file));
        // A missing file leaves its button's caption and goes on with the next.
        if (!QFileInfo::exists(path)) continue;
        QPixmap pixmap;
        // A file that does not load ends the loading; the rest keep captions.
        if (!pixmap.load(path)) return;
        b.button->setIcon(QIcon(pixmap));
        b.button->setIconSize(pixmap.size());
        // The caption moves to the tooltip so that the button stays named.
        b.button->setToolTip(b.button->text());
        b.button->setText(QString());
        // The button is at least 6 pixels taller than its picture.
        b.button->resize(kControlWidth, std::max(b.button->sizeHint().height(), pixmap.height() + 6));
    }
}

void TCtrlBtnPanel::LayoutColumn()
{
    int top = kMargin;
    for (QWidget* w : m_layout) {
        // Hidden widgets take no room, which is why Add and Delete are hidden before this runs.
        if (w->isHidden()) continue;
        w->setGeometry(kMargin, top, kControlWidth, w->height());
        top = w->y() + w->height() + kSpacing;
    }
}

int TCtrlBtnPanel::ColumnHeight() const
{
    int bottom = 0;
    for (QWidget* w : m_layout)
        if (!w->isHidden()) bottom = std::max(bottom, w->y() + w->height());
    // Reads the positions set by LayoutColumn, so it is only right after that has run.
    return bottom + kMargin;
}

void TCtrlBtnPanel::SetRowCount(int rows)
{
    m_counterPaint->Hold();
    counter->setText(QString::number(rows));
}

void TCtrlBtnPanel::SetRowCount(int shown, int rows)
{
    // 5 of 5 shows "5"; 3 of 5 shows "3 of 5".
    if (shown == rows) {
        SetRowCount(rows);
        return;
    }
    m_counterPaint->Hold();
    counter->setText(QStringLiteral("%1 of %2").arg(shown).arg(rows));
}
