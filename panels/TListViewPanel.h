#pragma once
// The list of a table page: one list view over the binding's table var list,
// sized 8 pixels per character of the column captions (at most 450) by 350,
// with a hint over each row that lists the row column by column. It also
// holds which column and label create and delete rows.

#include <QFrame>

#include <string>

class TCtrlBtnPanel;
class VnListView;
class VnSNMPRequest2Edits;

class TListViewPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 450;
    static constexpr int kHeight = 350;

    TListViewPanel(QWidget* parent, VnSNMPRequest2Edits* binding);

    // Shows, hides and names the buttons of a table page: the row counter,
    // "Samples", Refresh, Edit (disabled) and Close; Add and Delete when
    // their status columns are set (Delete disabled).
    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* buttons);

    VnListView* ListView() const { return m_listView; }
    VnSNMPRequest2Edits* Binding() const { return m_binding; }
    void DetachBinding() { m_binding = nullptr; }

    // The hint over a row; empty for no row.
    QString RowHint(int row) const;

    int deleteStatusColumn = -1;
    int addStatusColumn = -1;
    std::string addStatusLabel;
    std::string deleteStatusLabel;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    VnSNMPRequest2Edits* m_binding;
    VnListView* m_listView;
};
