/*
 * Builds the list panel of a table page: a list view that fills the frame, tied to the binding
 * when there is one, with tooltips over its rows. The constructor sizes the frame from the column
 * captions. resizeEvent keeps the view matching the frame. The event filter answers tooltip events
 * on the viewport from the cell's own tooltip or from RowHint. ArrangeCtrlBtn reads
 * addStatusColumn and deleteStatusColumn, so Add and Delete show only for status columns set
 * before it runs.
 */
#include "TListViewPanel.h"

#include "PanelRules.h"
#include "TCtrlBtnPanel.h"
#include "VnControls.h"
#include "VnSNMPRequest2Edits.h"

#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

TListViewPanel::TListViewPanel(QWidget* parent, VnSNMPRequest2Edits* binding)
    : QFrame(parent), m_binding(binding), m_listView(new VnListView(this))
{
    if (m_binding) m_binding->SetListView(m_listView, false);
    // Tooltip events for the rows arrive at the viewport, not the view, so the filter watches the
    // viewport and eventFilter picks them out by comparing against it.
    m_listView->viewport()->installEventFilter(this);
    m_listView->viewport()->setMouseTracking(true);
    QStringList captions;
    for (int c = 0; c < m_listView->ColumnCount(); ++c) captions << m_listView->ColumnCaption(c);
    // The width counts the captions of every column, hidden ones included, plus the view's frame
    // width; the height is always kHeight.
    resize(ListPanelWidth(captions, m_listView->frameWidth()), kHeight);
    m_listView->setGeometry(rect());
}

void TListViewPanel::ArrangeCtrlBtn(TCtrlBtnPanel* buttons)
{
    if (!m_binding) RaisePanelMisuse(QStringLiteral("TListViewPanel:ArrangeCtrlBtn - EditCtrl is NULL!"));
    if (!buttons) RaisePanelMisuse(QStringLiteral("TListViewPanel:ArrangeCtrlBtn - CtrlBtnPanel is NULL!"));
    for (QWidget* w : {static_cast<QWidget*>(buttons->counter), static_cast<QWidget*>(buttons->samplesLabel),
                       static_cast<QWidget*>(buttons->refreshButton), static_cast<QWidget*>(buttons->editButton),
                       static_cast<QWidget*>(buttons->closeButton)})
        w->show();
    for (QWidget* w : {static_cast<QWidget*>(buttons->setCheckedButton), static_cast<QWidget*>(buttons->checkAllButton),
                       static_cast<QWidget*>(buttons->clearChecksButton)})
        w->hide();
    // Edit and Delete start disabled because no row is selected yet; OnSelectionChanged in the
    // SNMP list panel enables them.
    buttons->editButton->setEnabled(false);
    buttons->deleteButton->setEnabled(false);
    buttons->addButton->setVisible(addStatusColumn >= 0);
    buttons->deleteButton->setVisible(deleteStatusColumn >= 0);
    buttons->LayoutColumn();
}

QString TListViewPanel::RowHint(int row) const
{
    // A row outside the list, such as -1, gives an empty hint.
    if (row < 0 || row >= m_listView->RowCount()) return {};
    QStringList captions;
    QStringList cells;
    for (int c = 0; c < m_listView->ColumnCount(); ++c) {
        // Hidden columns are skipped for both lists at once, so the captions and cells stay paired
        // index by index.
        if (m_listView->isColumnHidden(c)) continue;
        captions << m_listView->ColumnCaption(c);
        cells << m_listView->Cell(row, c);
    }
    return RowHintText(captions, cells);
}

void TListViewPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_listView->setGeometry(rect());
}

bool TListViewPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_listView->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // indexAt gives a row of the filtered view; SourceRow maps it back to the row that RowHint
        // checks and reads.
        const QModelIndex index = m_listView->indexAt(help->pos());
        if (index.isValid()) {
            // A cell with a tooltip of its own (a port list's ports, a MAC
            // address with colons) shows it; any other cell the row's hint.
            const QString cellTip = index.data(Qt::ToolTipRole).toString();
            QToolTip::showText(help->globalPos(),
                               cellTip.isEmpty() ? RowHint(m_listView->SourceRow(index.row())) : cellTip,
                               m_listView->viewport());
        } else
            QToolTip::hideText();
        // The event is consumed whether or not a tip was shown, so the default tooltip handling
        // never adds a second tip.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
