/*
 * Adds copy, CSV export and a filter box to one VnListView without touching its layout. The
 * constructor wires a parentless context menu, the Find and Copy shortcuts and a hidden line edit
 * whose every text change goes straight to the view's SetFilterText. The event filter watches that
 * box for Escape and the viewport for resizes, so the box stays in the lower right corner while it
 * is shown. Copy and export both read through ShownCaptions and ShownRows, which take only columns
 * the view does not hide, then hand the cells to the listexport formatters.
 */
#include "VnListViewTools.h"

#include "ListExport.h"
#include "VnControls.h"
#include "VnMessageBox.h"
#include "VnRowFilterModel.h"
#include "VnRowModel.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSaveFile>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>

VnListViewTools::VnListViewTools(VnListView* view) : QObject(view), m_view(view), m_box(new QLineEdit(view))
{
    // An empty answer from the dialog (cancelled) makes ExportCsvClick stop without writing.
    chooseExportFile = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Export CSV"), suggested,
                                            QStringLiteral("CSV files (*.csv);;All files (*)"));
    };

    m_box->setObjectName(QStringLiteral("listFilter"));
    m_box->setPlaceholderText(QStringLiteral("Filter"));
    m_box->setClearButtonEnabled(true);
    m_box->hide();
    m_box->installEventFilter(this);
    connect(m_box, &QLineEdit::textChanged, this, [this](const QString& text) { m_view->SetFilterText(text); });
    // Kept as a bare address so eventFilter can recognise viewport events without calling into the
    // view.
    m_viewport = m_view->viewport();
    m_viewport->installEventFilter(this);

    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const std::unique_ptr<QMenu> menu = BuildMenu();
        menu->exec(m_view->viewport()->mapToGlobal(at));
    });
    // WidgetWithChildrenShortcut also fires while the filter box, a child of the view, has the
    // focus; Copy is a plain WidgetShortcut, so Ctrl+C inside the box copies its own text rather
    // than rows.
    auto* find = new QShortcut(QKeySequence::Find, m_view, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, this, [this] { ShowFilterBox(); });
    auto* copy = new QShortcut(QKeySequence::Copy, m_view, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, [this] { CopySelectedRows(); });
}

std::unique_ptr<QMenu> VnListViewTools::BuildMenu()
{
    // No parent: the menu may outlive the list (a window closed while it is open).
    auto menu = std::make_unique<QMenu>();
    QAction* copy = menu->addAction(kCopyText, this, [this] { CopySelectedRows(); });
    // The shortcut here is what the menu displays beside the item; the QShortcut objects from the
    // constructor handle the keys.
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(m_view->selectionModel()->hasSelection());
    menu->addAction(kExportText, this, [this] { ExportCsvClick(); });
    QAction* filter = menu->addAction(kFilterText, this, [this] { ShowFilterBox(); });
    filter->setShortcut(QKeySequence::Find);
    if (OnBuildMenu) {
        menu->addSeparator();
        // Called through a copy, so a page handler that reassigns OnBuildMenu while it runs does
        // not destroy the function being executed.
        const auto build = OnBuildMenu;
        build(*menu);
    }
    return menu;
}

QStringList VnListViewTools::ShownCaptions() const
{
    QStringList captions;
    for (int c = 0; c < m_view->ColumnCount(); ++c)
        if (!m_view->isColumnHidden(c)) captions << m_view->ColumnCaption(c);
    return captions;
}

std::vector<QStringList> VnListViewTools::ShownRows(bool selectedOnly) const
{
    std::vector<int> rows;
    if (selectedOnly) {
        // Selected indices are view rows; SourceRow maps them to model rows, and sorting puts them
        // in table order: selecting row 5 and then row 2 copies 2 before 5.
        for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
            rows.push_back(m_view->SourceRow(index.row()));
        std::sort(rows.begin(), rows.end());
    } else {
        // Every index from 0 to RowCount()-1 is passed to Cell unchanged.
        rows.resize(static_cast<size_t>(m_view->RowCount()));
        for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
    }
    std::vector<int> columns;
    for (int c = 0; c < m_view->ColumnCount(); ++c)
        if (!m_view->isColumnHidden(c)) columns.push_back(c);
    std::vector<QStringList> cells;
    cells.reserve(rows.size());
    for (int r : rows) {
        QStringList line;
        line.reserve(static_cast<qsizetype>(columns.size()));
        for (int c : columns) line << m_view->Cell(r, c);
        cells.push_back(std::move(line));
    }
    return cells;
}

QString VnListViewTools::SelectionText() const
{
    const std::vector<QStringList> rows = ShownRows(true);
    // An empty selection yields an empty text, so CopySelectedRows leaves the clipboard as it was.
    return rows.empty() ? QString() : listexport::ClipboardText(ShownCaptions(), rows);
}

void VnListViewTools::CopySelectedRows()
{
    const QString text = SelectionText();
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

bool VnListViewTools::ExportCsv(const QString& path, QString* error) const
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves any existing file intact.
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        const QByteArray bytes = listexport::CsvTable(ShownCaptions(), ShownRows(false)).toUtf8();
        // A short write counts as failure, and commit is then skipped, so the temporary file is
        // discarded.
        ok = file.write(bytes) == bytes.size() && file.commit();
    }
    if (!ok && error) *error = file.errorString();
    return ok;
}

void VnListViewTools::ExportCsvClick()
{
    // A missing chooser is treated like a cancelled dialog.
    const QString path = chooseExportFile ? chooseExportFile(m_view->window(), SuggestedFileName()) : QString();
    if (path.isEmpty()) return;
    QString error;
    if (!ExportCsv(path, &error))
        ShowMessage(m_view->window(), QStringLiteral("Cannot write %1: %2").arg(path, error), QString(),
                    VnMessageButtons::Ok, QMessageBox::Warning);
}

QString VnListViewTools::SuggestedFileName() const
{
    // Only the caption before the first " : " is used; "Port Table : unit" gives "Port Table",
    // then "Port_Table.csv" once each character other than a letter, digit, '-' or '_' becomes
    // '_'.
    QString name = m_view->window()->windowTitle().section(QStringLiteral(" : "), 0, 0).trimmed();
    for (QChar& c : name)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_') c = u'_';
    return (name.isEmpty() ? QStringLiteral("table") : name) + QStringLiteral(".csv");
}

void VnListViewTools::ShowFilterBox()
{
    PlaceFilterBox();
    m_box->show();
    m_box->raise();
    m_box->setFocus(Qt::ShortcutFocusReason);
    // Selecting the old filter lets the first keystroke replace it.
    m_box->selectAll();
}

void VnListViewTools::CloseFilterBox()
{
    // Read before hiding, since hiding the box moves the focus away; the view gets it back only if
    // the box had it.
    const bool hadFocus = m_box->hasFocus();
    // Clearing emits textChanged, so the view's filter is reset and every row shows again.
    m_box->clear();
    m_box->hide();
    if (hadFocus) m_view->setFocus(Qt::OtherFocusReason);
}

void VnListViewTools::PlaceFilterBox()
{
    const QRect area = m_view->viewport()->geometry();
    const int height = m_box->sizeHint().height();
    // Width is viewport width minus 4, kept between 60 and 200: 150 gives 146, 300 gives 200, 30
    // gives 60.
    const int width = std::min(200, std::max(60, area.width() - 4));
    m_box->setGeometry(area.right() - width - 1, area.bottom() - height - 1, width, height);
}

bool VnListViewTools::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Returning true consumes the Escape so it does not reach other handlers such as a
        // dialog's close.
        CloseFilterBox();
        return true;
    }
    if (watched == m_viewport && event->type() == QEvent::Resize && m_box->isVisible()) PlaceFilterBox();
    return QObject::eventFilter(watched, event);
}
