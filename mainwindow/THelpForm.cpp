#include "THelpForm.h"

#include "HelpContent.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

THelpForm::THelpForm(QWidget* mainWindow, bool emsMode)
    : QDialog(mainWindow, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setModal(false);
    // An open help window does not keep the program running after the main
    // window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* layout = new QVBoxLayout(this);
    auto* findRow = new QHBoxLayout;
    auto* findLabel = new QLabel(QStringLiteral("&Find:"), this);
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("FindBox"));
    m_find->setClearButtonEnabled(true);
    m_find->setPlaceholderText(QStringLiteral("a word, a label or an OID"));
    findLabel->setBuddy(m_find);
    auto* previous = new QPushButton(QStringLiteral("Previous"), this);
    auto* next = new QPushButton(QStringLiteral("Next"), this);
    previous->setAutoDefault(false);
    next->setAutoDefault(false);
    m_status = new QLabel(this);
    findRow->addWidget(findLabel);
    findRow->addWidget(m_find, 1);
    findRow->addWidget(previous);
    findRow->addWidget(next);
    findRow->addWidget(m_status);
    layout->addLayout(findRow);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpText"));
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    m_browser->setHtml(QString::fromStdString(HelpHtml(emsMode)));
    layout->addWidget(m_browser, 1);

    connect(next, &QPushButton::clicked, this, [this] { FindNext(false); });
    connect(previous, &QPushButton::clicked, this, [this] { FindNext(true); });
    connect(m_find, &QLineEdit::textChanged, this, [this] { m_status->clear(); });
    m_find->installEventFilter(this);
    resize(820, 600);
    if (mainWindow) move(mainWindow->geometry().center() - QPoint(width() / 2, height() / 2));
}

QString THelpForm::FindStatus() const
{
    return m_status->text();
}

bool THelpForm::FindNext(bool backward)
{
    const QString text = m_find->text();
    m_status->clear();
    if (text.isEmpty()) return false;
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (m_browser->find(text, flags)) return true;
    // From the other end once more.
    QTextCursor cursor = m_browser->textCursor();
    cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    m_browser->setTextCursor(cursor);
    if (m_browser->find(text, flags)) return true;
    m_status->setText(QStringLiteral("Not found"));
    return false;
}

bool THelpForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_find && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            FindNext(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
