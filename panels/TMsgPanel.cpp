#include "TMsgPanel.h"

#include <QPlainTextEdit>

TMsgPanel::TMsgPanel(QWidget* parent) : QFrame(parent), m_memo(new QPlainTextEdit(this))
{
    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    resize(parent ? parent->width() : 100, kHeight);
    m_memo->setGeometry(rect());
}

void TMsgPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_memo->setGeometry(rect());
}
