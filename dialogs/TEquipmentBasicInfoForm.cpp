/*
 * Builds the equipment summary window by hand: four label and edit pairs beside a Refresh button,
 * above a read-only memo. It then binds the edits to the one equipment information entry and reads
 * it asynchronously. The constructor fixes the order: first the close policy, then the controls,
 * then FormCreate, which points status lines at the memo before any binding exists. The first read
 * and Refresh both go through Reread, so their errors reach the memo as Refresh status lines.
 */
#include "TEquipmentBasicInfoForm.h"

#include "MibTables.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnSNMPRequest2Edits.h"
#include "VnSNMPVarList.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

TEquipmentBasicInfoForm::TEquipmentBasicInfoForm(QWidget* parent, const QString& address)
    : TBindingDialog(parent, Qt::WindowFlags())
{
    // Set before anything is bound: done() will then stop the binding but keep it until the window
    // is destroyed.
    KeepBindingAfterClose();
    BuildWindow();
    FormCreate(address);
}

void TEquipmentBasicInfoForm::BuildWindow()
{
    setObjectName(QStringLiteral("EquipmentBasicInfoForm"));
    resize(404, 189);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    Splitter2 = new QSplitter(Qt::Vertical, this);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->setChildrenCollapsible(false);
    layout->addWidget(Splitter2);

    Splitter1 = new QSplitter(Qt::Horizontal, Splitter2);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);

    auto* fields = new QWidget(Splitter1);
    fields->setObjectName(QStringLiteral("Fields"));
    const char* labels[] = {"Equipment Capacity", "Max Supported Units", "Number Of Unit", "Stacking Version"};
    const int tops[] = {8, 32, 57, 81};
    VnLabel** labelFields[] = {&Label1, &Label2, &Label3, &Label4};
    VnEdit** editFields[] = {&Edit1, &Edit2, &Edit3, &Edit4};
    // The edits run from 115 to 280, or start further right when the
    // widest label needs the room in the font in use, so no label is cut.
    const int editLeft = FieldLeftForLabels(fields, labels, 10, 5, 115);
    for (int i = 0; i < 4; ++i) {
        auto* label = new VnLabel(QString::fromLatin1(labels[i]), fields);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        // The label ends one pixel before its edit. With editLeft 115 it spans x 10 to 113 (width
        // 104), and the 3-pixel drop lines the 16-high text up inside the 21-high edit.
        label->setGeometry(10, tops[i] + 3, editLeft - 11, 16);
        auto* edit = new VnEdit(fields);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setGeometry(editLeft, tops[i], 280 - editLeft, 21);
        // The button-face colour: these boxes show, they are not for typing.
        QPalette p = edit->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        edit->setPalette(p);
        // Only the first box, which starts with the design text, stays open for typing; the three
        // numeric boxes are read-only.
        if (i > 0) edit->setReadOnly(true);
        *labelFields[i] = label;
        *editFields[i] = edit;
    }
    Edit1->setText(QString::fromLatin1(kDesignCapacity));
    fields->setMinimumWidth(120);

    Panel1 = new QWidget(Splitter1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(99);
    BitBtn1 = new QPushButton(QStringLiteral("Refresh"), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(13, 13, 75, 25);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);

    Memo1 = new QPlainTextEdit(Splitter2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setMinimumHeight(20);
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);
    // The memo starts 41 high and the fields get the rest of the 189-pixel height less the handle:
    // with a 5-pixel handle that is 143 and 41.
    Splitter2->setSizes({189 - 41 - Splitter2->handleWidth(), 41});
}

void TEquipmentBasicInfoForm::FormCreate(const QString& address)
{
    setWindowTitle(QString::fromLatin1(kCaption) + address);
    SetStatusSink(Memo1);
    try {
        MakeBinding(VnSNMPVarList(VnMib::EquipmentBasicInformation, VnKind::SVT_SV, 0), Mode::Async);
        // Var indices are not in edit order: index 1 fills the Stacking Version box (Edit4), while
        // 2 and 3 fill the two unit counts.
        Binding()->BindEdits(0, "%s", {Edit1});
        Binding()->BindEdits(2, "%i", {Edit2});
        Binding()->BindEdits(3, "%i", {Edit3});
        Binding()->BindEdits(1, "%i", {Edit4});
    } catch (const VnException& e) {
        // A binding that cannot be built leaves the window with its design
        // texts; the reason goes to the memo.
        Shutdown();
        // After Shutdown there is no binding, so a later Refresh click makes Reread return false
        // without reading.
        ShowStatusText(QString::fromStdString(e.Message()));
        return;
    }
    BitBtn1Click();
}

void TEquipmentBasicInfoForm::BitBtn1Click()
{
    // The result is dropped because a failure has already been written to the memo as the Refresh
    // status line.
    Reread();
}
