#include "ListCellForms.h"

#include "CellForms.h"
#include "TEditsPanel.h"
#include "TListViewPanel.h"
#include "TSNMPListViewPanel.h"
#include "VnControls.h"
#include "VnRowFilterModel.h"
#include "VnSNMPRequest2Edits.h"

#include <QPointer>

#include <memory>
#include <vector>

void InstallCellForms(TSNMPListViewPanel& page)
{
    VnListView* view = page.ListViewPanel() ? page.ListViewPanel()->ListView() : nullptr;
    if (!view) return;
    // The form of each column, worked out at the first use (the page's port
    // pickers are assigned after it is built) and again when the columns
    // change.
    auto forms = std::make_shared<std::vector<cellforms::Form>>();
    QPointer<TSNMPListViewPanel> owner(&page);
    view->FilterModel()->SetCellReadable([owner, view, forms](int row, int column) -> QString {
        if (!owner) return {};
        VnSNMPRequest2Edits* binding = owner->Binding();
        if (!binding) return {};
        if (static_cast<int>(forms->size()) != view->ColumnCount()) {
            forms->assign(static_cast<size_t>(view->ColumnCount()), cellforms::Form::Plain);
            const VnSNMPVarList& vars = binding->VarList();
            for (int c = 0; c < view->ColumnCount(); ++c) {
                const int var = binding->ColumnVariable(c);
                if (var < 0 || var >= vars.Count()) continue;
                const VnSNMPVar& v = vars.Entry(var);
                const TEditsPanel* edits = owner->EditsPanel();
                const bool picker = edits && var < edits->RowCount() && edits->Row(var).boxCount > 0;
                (*forms)[static_cast<size_t>(c)] = cellforms::FormOf(v.type, v.label.c_str(), picker);
            }
        }
        if (column < 0 || column >= static_cast<int>(forms->size())) return {};
        const cellforms::Form form = (*forms)[static_cast<size_t>(column)];
        return form == cellforms::Form::Plain ? QString() : cellforms::ReadableText(form, view->Cell(row, column));
    });
}
