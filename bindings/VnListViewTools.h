#pragma once
// What every VnListView offers beyond its rows, without touching the
// windows' button layouts: a context menu with "Copy selected rows",
// "Export CSV..." and "Filter...", Ctrl+C for the copy, and a small filter
// box that Ctrl+F (or the menu) opens over the list's lower right corner.
// Escape in the box closes it and shows every row again.
//
// Copy and export take the columns the list shows (a column of width 0 is
// left out) and the rows' own texts, never the notes shown beside them. Copy
// takes the selected rows under a header line, tab-separated (ListExport.h);
// export takes every row of the table, also those the filter hides, as CSV.
// A page adds items of its own to the menu through OnBuildMenu.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QMenu;
class VnListView;

class VnListViewTools : public QObject {
    Q_OBJECT
public:
    // Asks where to save the table; an empty answer cancels the export.
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;

    explicit VnListViewTools(VnListView* view);

    static inline const QString kCopyText = QStringLiteral("Copy selected rows");
    static inline const QString kExportText = QStringLiteral("Export CSV...");
    static inline const QString kFilterText = QStringLiteral("Filter...");

    // The context menu as it opens now: the list's items, then the page's.
    std::unique_ptr<QMenu> BuildMenu();
    std::function<void(QMenu& menu)> OnBuildMenu;

    // The save dialog by default.
    FileChooser chooseExportFile;

    QStringList ShownCaptions() const;
    // The shown cells of the selected rows (in row order), or of every row.
    std::vector<QStringList> ShownRows(bool selectedOnly) const;

    // The clipboard text of the selected rows: empty without a selection.
    QString SelectionText() const;
    void CopySelectedRows();
    // Writes the whole table as CSV (UTF-8); false with a reason on failure.
    bool ExportCsv(const QString& path, QString* error = nullptr) const;
    // Asks for the file, writes it, and tells a failure in a message box.
    void ExportCsvClick();
    // A file name made from the window's caption, "table.csv" without one.
    QString SuggestedFileName() const;

    void ShowFilterBox();
    // Closes the box and clears the filter.
    void CloseFilterBox();
    QLineEdit* FilterBox() const { return m_box; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceFilterBox();

    VnListView* m_view;
    QLineEdit* m_box;
    // The view's viewport as it was when the filter was installed: events
    // that reach the filter while the view is being destroyed are told
    // apart by address alone, without calling into the half-destroyed view.
    QObject* m_viewport = nullptr;
};
