/*
 * Shows a modal dialog that reruns SearchMenu on every change of the search box and lists one
 * QStandardItem per match, each holding the position of its entry in VnMenu::Entries(). Enter in
 * the box, activating a row and the Open button all go through OpenCurrent, which maps the current
 * row back to its entry, keeps it as Chosen() and accepts. OpenMenuSearch runs the dialog and
 * calls host.open only after the dialog is destroyed. InstallMenuSearch wires OpenMenuSearch to a
 * Tools menu action with Ctrl+K.
 */
#include "MenuSearchWindow.h"

#include "MenuSearch.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// Role under which each result item stores its entry's position in VnMenu::Entries(); ResultAt
// reads it back.
constexpr int kEntryRole = Qt::UserRole + 1;
constexpr char kFindCaption[] = "Find Menu Item...";

QString Q(const char* text)
{
    return QString::fromLatin1(text ? text : "");
}

// The menus above an item, " > " between them.
QString MenuPathText(const VnMenuEntry& entry)
{
    QStringList menus;
    // The last path element is the item itself, so it is left out: a depth-3 path such as File,
    // Export, CSV gives "File > Export", and depth 1 gives an empty string.
    for (int i = 0; i + 1 < VnMenu::Depth(entry.path); ++i) menus << Q(entry.path[static_cast<size_t>(i)]).trimmed();
    return menus.join(QStringLiteral(" > "));
}

}  // namespace

TMenuSearchForm::TMenuSearchForm(QWidget* parent, bool emsMode, std::function<bool(const VnMenuEntry&)> runnable)
    : QDialog(parent), m_emsMode(emsMode), m_runnable(std::move(runnable))
{
    setWindowTitle(QStringLiteral("Find Menu Item"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt =
        new QLabel(QStringLiteral("Words of a menu item, its menus, its window, or a variable's label or OID:"), this);
    layout->addWidget(prompt);
    m_box = new QLineEdit(this);
    m_box->setObjectName(QStringLiteral("SearchBox"));
    m_box->setClearButtonEnabled(true);
    m_box->setPlaceholderText(QStringLiteral("e.g. trunk, port security, 1.3.6.1.2.1.17"));
    prompt->setBuddy(m_box);
    layout->addWidget(m_box);
    m_model = new QStandardItemModel(this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("Results"));
    m_list->setModel(m_model);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAlternatingRowColors(true);
    m_list->setWordWrap(false);
    m_list->setSpacing(2);
    // Texts are shown whole: a long label or OID makes the list scroll.
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(m_list, 1);
    // Hidden at first; Search shows it only for a non-blank query without matches.
    m_none = new QLabel(QString::fromLatin1(kNoMatchText), this);
    m_none->setObjectName(QStringLiteral("NoMatch"));
    m_none->hide();
    layout->addWidget(m_none);
    auto* buttons = new QDialogButtonBox(this);
    m_open = buttons->addButton(QStringLiteral("Open"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);

    connect(m_box, &QLineEdit::textChanged, this, &TMenuSearchForm::Search);
    connect(m_box, &QLineEdit::returnPressed, this, &TMenuSearchForm::OpenCurrent);
    connect(m_list, &QListView::activated, this, [this] { OpenCurrent(); });
    // Open has the accept role, so its click arrives here as accepted and goes to OpenCurrent
    // instead of closing the dialog directly; with no openable current row the dialog stays open.
    connect(buttons, &QDialogButtonBox::accepted, this, &TMenuSearchForm::OpenCurrent);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateOpenButton(); });
    // Up and Down in the search box move through the results.
    m_box->installEventFilter(this);
    resize(560, 420);
    UpdateOpenButton();
}

int TMenuSearchForm::ResultCount() const
{
    return m_model->rowCount();
}

const VnMenuEntry* TMenuSearchForm::ResultAt(int row) const
{
    const QStandardItem* item = m_model->item(row);
    // A row past the end has no item and yields -1, which, like any index outside the catalogue,
    // gives null.
    const int index = item ? item->data(kEntryRole).toInt() : -1;
    const auto entries = VnMenu::Entries();
    return index >= 0 && index < static_cast<int>(entries.size()) ? &entries[static_cast<size_t>(index)] : nullptr;
}

void TMenuSearchForm::Search(const QString& text)
{
    m_model->clear();
    const auto entries = VnMenu::Entries();
    const std::vector<VnMenuMatch> matches = SearchMenu(text.toStdString(), m_emsMode);
    // Items that cannot be opened now come last, in their ranked order.
    std::vector<const VnMenuMatch*> ordered;
    std::vector<const VnMenuMatch*> disabled;
    for (const VnMenuMatch& match : matches)
        (m_runnable && !m_runnable(*match.entry) ? disabled : ordered).push_back(&match);
    ordered.insert(ordered.end(), disabled.begin(), disabled.end());
    for (const VnMenuMatch* match : ordered) {
        const VnMenuEntry& entry = *match->entry;
        // The first line is the item's own caption (the last path element); the second line holds
        // the menus above it.
        QString line = Q(entry.path[static_cast<size_t>(VnMenu::Depth(entry.path) - 1)]).trimmed();
        QString text = line + QLatin1Char('\n') + MenuPathText(entry);
        // The matched variable whole, on a line of its own.
        if (match->variable)
            text += QLatin1Char('\n') + Q(match->variable->label) + QStringLiteral("  ") + Q(match->variable->oid);
        auto* item = new QStandardItem(text);
        // The entry's offset from the start of the catalogue array, which ResultAt turns back into
        // a pointer.
        item->setData(static_cast<int>(match->entry - entries.data()), kEntryRole);
        item->setToolTip(text);
        if (m_runnable && !m_runnable(entry)) {
            item->setEnabled(false);
            item->setToolTip(item->toolTip() + QStringLiteral("\n(not available now)"));
        }
        m_model->appendRow(item);
    }
    // Here text is the query parameter again, since the row text was local to the loop; a blank
    // query never shows the no-match label.
    m_none->setVisible(!text.trimmed().isEmpty() && matches.empty());
    // The first item that can be opened is the current one.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row)->isEnabled()) {
            m_list->setCurrentIndex(m_model->index(row, 0));
            break;
        }
    }
    // When every row is greyed, no row is made current, so Open stays disabled.
    UpdateOpenButton();
}

void TMenuSearchForm::UpdateOpenButton()
{
    const QStandardItem* item = m_model->itemFromIndex(m_list->currentIndex());
    // Open is enabled only for an enabled current row, the same rule OpenCurrent applies.
    m_open->setEnabled(item && item->isEnabled());
}

void TMenuSearchForm::OpenCurrent()
{
    const QModelIndex current = m_list->currentIndex();
    const QStandardItem* item = m_model->itemFromIndex(current);
    // Enter on a greyed row, or with no current row, does nothing.
    if (!item || !item->isEnabled()) return;
    m_chosen = ResultAt(current.row());
    // The dialog closes only once the row resolves to a catalogue entry; otherwise it stays open
    // with Chosen() null.
    if (m_chosen) accept();
}

bool TMenuSearchForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only these navigation keys are forwarded to the list and swallowed; every other key,
        // Enter included, still reaches the box.
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            QCoreApplication::sendEvent(m_list, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OpenMenuSearch(const MenuSearchHost& host)
{
    const VnMenuEntry* chosen = nullptr;
    {
        TMenuSearchForm dialog(host.window, host.emsMode, host.runnable);
        if (dialog.exec() != QDialog::Accepted) return;
        chosen = dialog.Chosen();
    }
    // The item runs as its menu item would, once the search window is gone.
    if (chosen && host.runnable(*chosen)) host.open(*chosen);
}

void InstallMenuSearch(const MenuSearchHost& host)
{
    QAction* find = host.tools->addAction(QString::fromLatin1(kFindCaption));
    find->setObjectName(QStringLiteral("FindMenuItem"));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    find->setShortcutContext(Qt::WindowShortcut);
    // The window holds the action too, so that the shortcut works while the
    // menu is closed.
    host.window->addAction(find);
    // host is copied into the lambda, so its callbacks outlive the MenuSearchHost passed in.
    QObject::connect(find, &QAction::triggered, host.window, [host] { OpenMenuSearch(host); });
}
