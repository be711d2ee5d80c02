#include "TMsgPanel.h"

#include "VnControls.h"

TMsgPanel::TMsgPanel(QWidget* parent) : QFrame(parent), m_memo(new VnStatusMemo(this))
{
    m_memo->setReadOnly(true);
    // Status lines wrap at the memo's width: in a narrow window a scroll bar
    // would hide their ends (the time of the answer) and take a line.
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    resize(parent ? parent->width() : 100, kHeight);
    m_memo->setGeometry(rect());
}

void TMsgPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_memo->setGeometry(rect());
}
