/*
 * Selects a row of a configuration window's table page by the text of its first column, either at
 * once or by polling until that page's binding has read its rows. SelectRowWhenRead parents its
 * timer to the form, so the wait ends when the form is destroyed. The elapsed clock is not a
 * QObject, so it is deleted when the timer is destroyed.
 */
#include "RowSelection.h"

#include "TConfigForm.h"
#include "VnControls.h"
#include "VnSNMPRequest2Edits.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {
constexpr int kCheckMs = 50;
}  // namespace

bool SelectRowByKey(TConfigForm& form, int page, const QString& key)
{
    VnSNMPRequest2Edits* binding = form.Binding(page);
    VnListView* view = binding ? binding->ListView() : nullptr;
    if (!view) return false;
    for (int row = 0; row < view->RowCount(); ++row) {
        // Only column 0 is compared, and only for exact equality, so the first row whose key
        // matches wins.
        if (view->Cell(row, 0) != key) continue;
        view->SelectRow(row);
        // Selection uses the model row, but scrolling needs the row as displayed; the scroll is
        // skipped when ViewRow gives a negative row, and the row stays selected.
        const int shown = view->ViewRow(row);
        if (shown >= 0) view->scrollTo(view->model()->index(shown, 0), QAbstractItemView::PositionAtCenter);
        return true;
    }
    return false;
}

void SelectRowWhenRead(TConfigForm& form, int page, const QString& key, int waitMs)
{
    auto* timer = new QTimer(&form);
    auto* clock = new QElapsedTimer;
    clock->start();
    // Deletes the clock whether the timer goes through deleteLater or is destroyed along with the
    // form.
    QObject::connect(timer, &QTimer::destroyed, [clock] { delete clock; });
    QObject::connect(timer, &QTimer::timeout, &form, [&form, timer, clock, page, key, waitMs] {
        VnSNMPRequest2Edits* binding = form.Binding(page);
        VnListView* view = binding ? binding->ListView() : nullptr;
        const bool read = view && !binding->IsBusy() && view->RowCount() > 0;
        // Keeps polling while the rows are not read and the wait has not expired; with the default
        // 15000 ms and 50 ms checks that is about 300 checks.
        if (!read && clock->elapsed() <= waitMs) return;
        if (read) SelectRowByKey(form, page, key);
        // Stopping and deleting the timer makes each call select at most once, whether it found
        // rows or timed out.
        timer->stop();
        timer->deleteLater();
    });
    timer->start(kCheckMs);
}
