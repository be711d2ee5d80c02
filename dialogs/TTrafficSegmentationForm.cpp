/*
 * Builds and runs the traffic-segmentation window. A list of ports shows each port's forwarding
 * list. A check box for each port bit sits on the first unit page, and Refresh and Set buttons sit
 * at the side. An asynchronous binding fills the list, and its refresh hooks and the list's select
 * callback call UpdateSelectionState. As a result, Set and the check boxes are enabled only while
 * a row is selected. The selected row's port text is held in a hidden label, and the port combo
 * box mirrors it for display only.
 */
#include "TTrafficSegmentationForm.h"

#include "MibTables.h"
#include "PortUnits.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnSNMPRequest2Edits.h"
#include "VnSNMPVarList.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The editor binding, telling the window when a walk has filled the list
// anew (the selection is gone then).
class TTrafficSegmentationForm::SegmentationBinding : public VnSNMPRequest2Edits {
public:
    // Both hooks run the base behaviour first, so the selection state is read after the binding
    // has updated the list.
    explicit SegmentationBinding(TTrafficSegmentationForm* form) : VnSNMPRequest2Edits(form), m_form(form) {}
    void BeforeRefresh() override
    {
        VnSNMPRequest2Edits::BeforeRefresh();
        m_form->UpdateSelectionState();
    }
    void AfterRefresh() override
    {
        VnSNMPRequest2Edits::AfterRefresh();
        m_form->UpdateSelectionState();
    }

private:
    TTrafficSegmentationForm* m_form;
};

TTrafficSegmentationForm::TTrafficSegmentationForm(QWidget* parent, const QString& address)
    : TBindingDialog(parent, Qt::WindowFlags())
{
    // The binding is kept past the window's close, so the destructor, not the close, shuts it
    // down.
    KeepBindingAfterClose();
    BuildWindow();
    // Of the unit pages only the first one is shown.
    for (int i = 1; i < PageControl1->count(); ++i) PageControl1->setTabVisible(i, false);
    FormCreate(address);
}

TTrafficSegmentationForm::~TTrafficSegmentationForm()
{
    // Here rather than in the base: the binding calls back into this window
    // while a late answer is waited for.
    Shutdown();
}

std::string TTrafficSegmentationForm::ForwardBitList()
{
    // Lists bits 0 to kPortBoxes - 1, separated by commas, so that box i maps to bit i: four boxes
    // give "0,1,2,3". With no boxes the list is empty.
    std::string list;
    for (int bit = 0; bit < kPortBoxes; ++bit) {
        if (bit) list += ',';
        list += std::to_string(bit);
    }
    return list;
}

void TTrafficSegmentationForm::BuildWindow()
{
    setObjectName(QStringLiteral("TrafficSegmentationForm"));
    resize(500, 384);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(body, 1);

    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    body->addLayout(left, 1);

    LV_TrafficForward = new VnListView(this);
    LV_TrafficForward->setObjectName(QStringLiteral("LV_TrafficForward"));
    // Watches mouse releases on the list's viewport as well as selection changes (see
    // eventFilter).
    LV_TrafficForward->viewport()->installEventFilter(this);
    left->addWidget(LV_TrafficForward, 1);

    left->addWidget(BuildPortDisplay());

    // Not added to any layout; it only holds the bound port text that the click handler parses.
    ST_Port = new VnLabel(QString(), this);
    ST_Port->setObjectName(QStringLiteral("ST_Port"));
    ST_Port->hide();

    left->addWidget(BuildPortPages());

    body->addWidget(BuildButtonPanel());

    StatusBar1 = new VnStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->AddPanel();
    outer->addWidget(StatusBar1);
}

QGroupBox* TTrafficSegmentationForm::BuildPortDisplay()
{
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFixedHeight(40);
    Label_Unit = new VnLabel(QStringLiteral("Unit : "), GroupBox1);
    Label_Unit->setObjectName(QStringLiteral("Label_Unit"));
    Label_Unit->setGeometry(8, 14, 30, 16);
    Combo_Unit = new VnComboBox(GroupBox1);
    Combo_Unit->setObjectName(QStringLiteral("Combo_Unit"));
    Combo_Unit->setGeometry(37, 10, 50, 22);
    QStringList units;
    for (int u = 1; u <= VnPorts::kMaxUnits; ++u) units << QString::number(u);
    Combo_Unit->SetItems(units);
    Combo_Unit->setEnabled(false);
    Label_Port = new VnLabel(QStringLiteral("Port : "), GroupBox1);
    Label_Port->setObjectName(QStringLiteral("Label_Port"));
    Label_Port->setGeometry(100, 14, 30, 16);
    Combo_Port = new VnComboBox(GroupBox1);
    Combo_Port->setObjectName(QStringLiteral("Combo_Port"));
    Combo_Port->setGeometry(129, 10, 50, 22);
    QStringList ports;
    for (int p = 1; p <= VnPorts::kPortsPerUnit; ++p) ports << QString::number(p);
    Combo_Port->SetItems(ports);
    // The unit combo is disabled in the same way and only mirrors the selected row.
    Combo_Port->setEnabled(false);  // display only
    return GroupBox1;
}

QTabWidget* TTrafficSegmentationForm::BuildPortPages()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setFixedHeight(113);
    for (int u = 1; u <= VnPorts::kMaxUnits; ++u) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("Unit%1").arg(u));
        PageControl1->addTab(page, QStringLiteral("Unit%1").arg(u));
    }
    // Odd ports in the top row, even ports below; a number above each box.
    QWidget* unit1 = PageControl1->widget(0);
    for (int i = 0; i < kPortBoxes; ++i) {
        // Box i sits in column i / 2, in the top row when i is even. For example, i = 3 is in
        // column 1, bottom row, at x = 44, numbered port 4.
        const int column = i / 2;
        const bool top = i % 2 == 0;
        const int left = 16 + 28 * column;
        auto* number = new VnLabel(QString::number(i + 1), unit1);
        number->setGeometry(left, top ? 11 : 47, 24, 13);
        auto* box = new VnCheckBox(QString(), unit1);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        box->setGeometry(left, top ? 24 : 60, 20, 17);
        CheckBoxes.push_back(box);
    }
    return PageControl1;
}

QWidget* TTrafficSegmentationForm::BuildButtonPanel()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(109);
    BT_Get = new QPushButton(QStringLiteral("Refresh"), Panel1);
    BT_Get->setObjectName(QStringLiteral("BT_Get"));
    BT_Get->setGeometry(16, 12, 78, 25);
    BT_Set = new QPushButton(QStringLiteral("Set"), Panel1);
    BT_Set->setObjectName(QStringLiteral("BT_Set"));
    BT_Set->setGeometry(16, 44, 78, 25);
    connect(BT_Get, &QPushButton::clicked, this, [this] { BT_GetClick(); });
    connect(BT_Set, &QPushButton::clicked, this, [this] { BT_SetClick(); });
    return Panel1;
}

void TTrafficSegmentationForm::FormCreate(const QString& address)
{
    setWindowTitle(QString::fromLatin1(kCaption) + address);
    // Runs before the binding exists, so Set and the boxes start disabled.
    UpdateSelectionState();
    SetStatusSink(StatusBar1, 0);
    try {
        VnSNMPRequest2Edits& binding = MakeBinding(VnSNMPVarList(VnMib::TrafficSegmentationTable, VnKind::MVT_UMV, 1),
                                                   Mode::Async, std::make_unique<SegmentationBinding>(this));
        binding.SetListView(LV_TrafficForward, true);
        // After the binding has shown the selected row, the window follows.
        const VnSelectNotify bindingSelect = LV_TrafficForward->OnSelectItem;
        // The binding's own handler runs first so that ST_Port already holds the selected row's
        // port when the click handler parses it.
        LV_TrafficForward->OnSelectItem = [this, bindingSelect](QObject* sender, int row, bool selected) {
            if (bindingSelect) bindingSelect(sender, row, selected);
            UpdateSelectionState();
            LV_TrafficForwardClick();
        };
        binding.Bind(0, ST_Port);
        // The boxes are passed in creation order, which matches the bit order of ForwardBitList.
        binding.BindCheckBoxes(1, ForwardBitList(), std::vector<QWidget*>(CheckBoxes.begin(), CheckBoxes.end()));
        UpdateSelectionState();
        binding.Refresh();
    } catch (const VnException& e) {
        // A setup failure is shown on the status bar, and the window stays open.
        ShowStatusText(QString::fromStdString(e.Message()));
    }
    Label_Unit->hide();
    Combo_Unit->hide();
    // The unit controls are hidden, so the port label and combo move into their place.
    Label_Port->move(8, Label_Port->y());
    Combo_Port->move(37, Combo_Port->y());
}

void TTrafficSegmentationForm::UpdateSelectionState()
{
    // Both a binding and a selected row are needed. The buttons and boxes are also refreshed while
    // a walk replaces the list.
    const bool selected = Binding() && LV_TrafficForward->SelectedRow() >= 0;
    BT_Set->setEnabled(selected);
    for (VnCheckBox* box : CheckBoxes) box->setEnabled(selected);
}

void TTrafficSegmentationForm::BT_GetClick()
{
    // An asynchronous operation still in progress makes a new Refresh do nothing.
    if (!Binding() || Binding()->IsBusy()) return;
    try {
        Binding()->Refresh();
    } catch (const VnException& e) {
        ShowStatusText(QString::fromStdString(e.Message()));
    }
}

bool TTrafficSegmentationForm::BT_SetClick()
{
    if (!Binding() || LV_TrafficForward->SelectedRow() < 0) return false;
    // After the SET, the table is read again. A send error goes to the status bar, and the
    // function still returns true once a send was attempted.
    const VnSendResult sent = Binding()->Send({.after = VnAfterSend::RefreshTable});
    if (!sent.error.empty()) ShowStatusText(QString::fromStdString(sent.error));
    return true;
}

void TTrafficSegmentationForm::LV_TrafficForwardClick()
{
    if (LV_TrafficForward->SelectedRow() >= 0) {
        // A port text that cannot be parsed leaves both combos with no current item.
        const auto items = VnPorts::PortTextToComboItems(ST_Port->text());
        Combo_Unit->setCurrentIndex(items ? items->unitIndex : -1);
        Combo_Port->setCurrentIndex(items ? items->portIndex : -1);
        return;
    }
    // No row: the boxes show no port's list (the row a walk took away left
    // its ports in them, beside "Port 1").
    for (VnCheckBox* box : CheckBoxes) box->setChecked(false);
    // Index 0 is unit 1 and port 1.
    Combo_Unit->setCurrentIndex(0);
    Combo_Port->setCurrentIndex(0);
    PageControl1->setCurrentIndex(0);
    PageControl1->setEnabled(true);
}

bool TTrafficSegmentationForm::eventFilter(QObject* watched, QEvent* event)
{
    // A release on the list's viewport runs the click handler even when the selection did not
    // change. The event then goes on to the base filter.
    if (watched == LV_TrafficForward->viewport() && event->type() == QEvent::MouseButtonRelease)
        LV_TrafficForwardClick();
    return QDialog::eventFilter(watched, event);
}
