#include "ListCellForms.h"

#include "VnControls.h"
#include "VnRowFilterModel.h"

#include <QPointer>

#include <memory>
#include <vector>

void InstallCellForms(VnListView& view, const QObject& owner, CellFormSource source)
{
    // The form of each column, worked out at the first use (a page's port
    // pickers are assigned after it is built) and again when the columns
    // change.
    auto forms = std::make_shared<std::vector<cellforms::Form>>();
    QPointer<const QObject> alive(&owner);
    VnListView* list = &view;
    view.FilterModel()->SetCellReadable(
        [alive, list, forms, source = std::move(source)](int row, int column) -> QString {
            if (!alive || !source.known()) return {};
            if (static_cast<int>(forms->size()) != list->ColumnCount()) {
                forms->assign(static_cast<size_t>(list->ColumnCount()), cellforms::Form::Plain);
                for (int c = 0; c < list->ColumnCount(); ++c) (*forms)[static_cast<size_t>(c)] = source.formOf(c);
            }
            if (column < 0 || column >= static_cast<int>(forms->size())) return {};
            const cellforms::Form form = (*forms)[static_cast<size_t>(column)];
            return form == cellforms::Form::Plain ? QString() : cellforms::ReadableText(form, list->Cell(row, column));
        });
}
