/*
 * Builds the port picker dialog: numbered labels over check boxes on a fixed grid, a line of
 * buttons under them, and a fixed size taken from both, centred over the owner's window. When the
 * variable cannot be set, the boxes are disabled and only OK is created; Cancel, Check All and
 * Clear Checks stay null. SetAll ticks or unticks every box, and BoxWidgets hands the same boxes
 * out as plain widgets.
 */
#include "TPortPicker.h"

#include "VnControls.h"

#include <QLabel>
#include <QPushButton>

TPortPicker::TPortPicker(QWidget* owner, const QString& title, int boxesPerLine, int boxCount, bool settable)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(title);
    setModal(true);
    // A boxesPerLine of zero or less counts as 1, so the divisions and remainders below never
    // divide by zero.
    const int perLine = std::max(1, boxesPerLine);
    int boxHeight = 0;
    int labelHeight = 0;
    for (int k = 0; k < boxCount; ++k) {
        auto* label = new QLabel(QString::number(k + 1), this);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        auto* box = new VnCheckBox(QString(), this);
        box->setFocusPolicy(Qt::NoFocus);
        box->setEnabled(settable);
        if (k == 0) {
            boxHeight = box->sizeHint().height();
            labelHeight = label->sizeHint().height();
        }
        const int left = 10 + (k % perLine) * kBoxWidth;
        const int top = 10 + (k / perLine) * (boxHeight + labelHeight);
        label->setGeometry(left, top, kBoxWidth, labelHeight);
        box->setGeometry(left, top + labelHeight, kBoxWidth, boxHeight);
        m_labels.push_back(label);
        m_boxes.push_back(box);
    }
    // The line count rounds up: 12 boxes at 5 per line give 11 / 5 + 1 = 3 lines. With no boxes
    // the buttons sit 20 below the top.
    const int lines = boxCount > 0 ? (boxCount - 1) / perLine + 1 : 0;
    const int buttonsTop = 10 + lines * (boxHeight + labelHeight) + 10;

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    std::vector<QPushButton*> buttons{okButton};
    if (settable) {
        cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
        checkAllButton = new QPushButton(QStringLiteral("Check All"), this);
        clearChecksButton = new QPushButton(QStringLiteral("Clear Checks"), this);
        connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
        connect(checkAllButton, &QPushButton::clicked, this, [this] { SetAll(true); });
        connect(clearChecksButton, &QPushButton::clicked, this, [this] { SetAll(false); });
        buttons.insert(buttons.end(), {cancelButton, checkAllButton, clearChecksButton});
    }
    int left = 10;
    int bottom = buttonsTop;
    for (QPushButton* b : buttons) {
        const QSize size = b->sizeHint();
        b->setGeometry(left, buttonsTop, size.width(), size.height());
        left += size.width() + 10;
        bottom = std::max(bottom, buttonsTop + size.height());
    }
    // The first line holds at most perLine boxes and is at least one box wide even with no boxes.
    // For 12 boxes at 5 per line it ends at 10 + 5 x 20 = 110, so the dialog is 120 wide unless
    // the buttons need more.
    const int firstLine = 10 + std::min(perLine, std::max(boxCount, 1)) * kBoxWidth;
    setFixedSize(std::max(firstLine + 10, left), bottom + 10);

    // The dialog is centred on the owner's top-level window, not on the owner widget itself.
    if (owner) {
        const QRect area = owner->window()->geometry();
        move(area.center() - rect().center());
    }
}

void TPortPicker::SetAll(bool ticked)
{
    for (VnCheckBox* box : m_boxes) box->setChecked(ticked);
}

std::vector<QWidget*> TPortPicker::BoxWidgets() const
{
    return {m_boxes.begin(), m_boxes.end()};
}
