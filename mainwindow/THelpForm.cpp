#include "THelpForm.h"

#include "HelpContent.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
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
    m_mainWindow = mainWindow;
    Place(QSize());
}

void THelpForm::Place(const QSize& frame)
{
    const QScreen* screen =
        m_mainWindow && m_mainWindow->screen() ? m_mainWindow->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect over = m_mainWindow ? m_mainWindow->frameGeometry() : available;
    // The window with its frame goes whole onto the screen; move() places
    // the frame, resize() sizes what is inside it.
    const QRect placed = HelpWindowGeometry(over, QSize(820, 600) + frame, available);
    resize(placed.size() - frame);
    move(placed.topLeft());
}

void THelpForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only now is the frame known: placed once more with it, the first time.
    if (m_placedWithFrame) return;
    m_placedWithFrame = true;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() > 0 || frame.height() > 0) Place(frame);
}

QRect HelpWindowGeometry(const QRect& mainWindow, const QSize& wanted, const QRect& available)
{
    if (available.isEmpty())
        return QRect(mainWindow.center() - QPoint(wanted.width() / 2, wanted.height() / 2), wanted);
    // At most the screen's size, centred over the main window, then moved
    // onto the screen as a whole.
    const QSize size = wanted.boundedTo(available.size());
    QRect placed(mainWindow.center() - QPoint(size.width() / 2, size.height() / 2), size);
    if (placed.right() > available.right()) placed.moveRight(available.right());
    if (placed.bottom() > available.bottom()) placed.moveBottom(available.bottom());
    if (placed.left() < available.left()) placed.moveLeft(available.left());
    if (placed.top() < available.top()) placed.moveTop(available.top());
    return placed;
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
    // Where the reader was: a find that finds nothing leaves the text there.
    const QTextCursor before = m_browser->textCursor();
    const int vertical = m_browser->verticalScrollBar()->value();
    const int horizontal = m_browser->horizontalScrollBar()->value();
    bool found = m_browser->find(text, flags);
    if (!found) {
        // From the other end once more.
        QTextCursor cursor = m_browser->textCursor();
        cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        m_browser->setTextCursor(cursor);
        found = m_browser->find(text, flags);
    }
    if (!found) {
        m_browser->setTextCursor(before);
        m_browser->verticalScrollBar()->setValue(vertical);
        m_browser->horizontalScrollBar()->setValue(horizontal);
        m_status->setText(QStringLiteral("Not found"));
        return false;
    }
    CentreCursor();
    return true;
}

void THelpForm::CentreCursor()
{
    // The hit in the middle of the view (as far as the text's ends allow),
    // not at its bottom edge where the browser leaves it.
    QScrollBar* bar = m_browser->verticalScrollBar();
    const int offset = m_browser->cursorRect().center().y() - m_browser->viewport()->height() / 2;
    bar->setValue(bar->value() + offset);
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
