/*
 * Runs the spanning-tree settings window over three synchronous bindings. The full bridge-settings
 * group is the base binding and fills the visible fields. A group without hello time is sent
 * through a hidden one-row list, and the spanning-tree state is read into a hidden label. Set
 * picks which group to send by the version in the combo box, while Refresh picks by the remembered
 * version shared with the caller through m_stpVersion. The hello-time field is disabled and
 * emptied whenever MSTP applies. After a successful Set the remembered version is updated; if the
 * version changed while the tree shows as enabled, showWaitWindow is called.
 */
#include "TSTP_Info.h"

#include "MibTables.h"
#include "TProgressForm2.h"
#include "VnControls.h"
#include "VnDeviceState.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnSNMPRequest2Edits.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <iterator>

namespace {

// The field labels, top to bottom.
constexpr const char* kFieldLabels[] = {
    "STP Version",         "Maxi Age (600-4000)",  "Hello Time(100-1000)", "Forward Delay(400-3000)",
    "Max Hops[1-20]",      "TX Hold Count (1-10)", "Forwarding BPDU",      "STP LBD",
    "STP LBD Recover time"};

// Converts a QString to std::string, used to fill StpFields.
std::string S(const QString& text)
{
    return text.toStdString();
}

// adjustSize fits the label to its text, so long captions are not cut.
QLabel* PlaceLabel(QWidget* parent, const char* text, int x, int y)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// The default for showWaitWindow: the progress window lives on the stack, runs modally and returns
// once its timer closes it.
void ShowWaitWindowModally(QWidget* dialog)
{
    TProgressForm2 progress(dialog);
    progress.setWindowTitle(QStringLiteral("Set STP Progress"));
    progress.LB_Prompt->setText(QStringLiteral("Change STP Version is doing..."));
    progress.exec();
}

}  // namespace

std::string ReadStpVersion(VnRememberedText& stpVersion, QWidget* owner)
{
    return ReadRemembered(stpVersion, VnMib::StpVersion, owner);
}

// m_stpVersion may be null; each use checks it.
TSTP_Info::TSTP_Info(QWidget* owner, VnRememberedText* stpVersion, const QString& deviceAddress)
    : TBindingDialog(owner,
                     Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      showWaitWindow(ShowWaitWindowModally),
      m_stpVersion(stpVersion)
{
    setObjectName(QStringLiteral("STP_Info"));
    setWindowTitle(QStringLiteral("Spanning Tree Control : ") + deviceAddress);
    setFixedSize(369, 342);

    // The right-hand button column.
    auto* buttons = new QWidget(this);
    // The column spans x 265 to 369 and is 320 high, leaving the bottom 22 pixels to the status
    // bar.
    buttons->setGeometry(369 - 104, 0, 104, 342 - 22);
    BT_Get = new QPushButton(QStringLiteral("Refresh"), buttons);
    BT_Get->setObjectName(QStringLiteral("BT_Get"));
    BT_Get->setGeometry(12, 16, 80, 25);
    BT_Set = new QPushButton(QStringLiteral("Set"), buttons);
    BT_Set->setObjectName(QStringLiteral("BT_Set"));
    BT_Set->setGeometry(12, 50, 80, 25);
    lbMSTPState = new QLabel(buttons);
    lbMSTPState->setObjectName(QStringLiteral("lbMSTPState"));
    // Hidden; it only carries the spanning-tree state that BT_SetClick reads.
    lbMSTPState->hide();
    connect(BT_Get, &QPushButton::clicked, this, &TSTP_Info::BT_GetClick);
    connect(BT_Set, &QPushButton::clicked, this, &TSTP_Info::BT_SetClick);

    // The main panel: label and field pairs, top to bottom.
    auto* main = new QWidget(this);
    main->setGeometry(0, 0, 369 - 104, 342 - 22);
    // The fields start at 150 and end at 255, or further right when the
    // widest label needs the room in the font in use, so no label is cut.
    const int labelX = 10;
    const int fieldRight = 255;
    const int fieldX = FieldLeftForLabels(main, kFieldLabels, labelX, 6, 150);
    // With the default left edge of 150, each field is 105 wide.
    const int fieldWidth = fieldRight - fieldX;
    int y = 12;
    // Nine rows 27 apart, starting at y = 12: the last field sits at 228 and y ends at 255.
    auto row = [&](const char* caption, QWidget* field) {
        PlaceLabel(main, caption, labelX, y + 3);
        field->setParent(main);
        field->setGeometry(fieldX, y, fieldWidth, 22);
        y += 27;
    };
    Combo_STPVersion = new VnComboBox;
    ET_AgingTime = new VnEdit;
    ET_HelloTime = new VnEdit;
    ET_ForwardDelay = new VnEdit;
    ET_Priority = new VnEdit;
    ED_TxHoldCount = new VnEdit;
    Combo_BPDU = new VnComboBox;
    Combo_LBD = new VnComboBox;
    ET_LBDRecover = new VnEdit;
    QWidget* fields[] = {Combo_STPVersion, ET_AgingTime, ET_HelloTime, ET_ForwardDelay, ET_Priority,
                         ED_TxHoldCount,   Combo_BPDU,   Combo_LBD,    ET_LBDRecover};
    for (size_t i = 0; i < std::size(fields); ++i) row(kFieldLabels[i], fields[i]);
    // Only the version box has a change handler, and it switches the hello-time field.
    Combo_STPVersion->OnChange = [this](QObject*) { Combo_STPVersionChange(); };

    QPalette red;
    red.setColor(QPalette::WindowText, Qt::red);
    // The notes are wider than the main panel: they run on below the
    // button column, which is empty at their height.
    for (const char* note : {"Notes : 2*(Forward Delay - 100) >= Max Age", "Max Age>= 2*(Hello Time + 100)"}) {
        // After the nine rows the notes sit at y 257 and 275; raise() keeps them above the two
        // panels created earlier.
        QLabel* label = PlaceLabel(this, note, labelX, y + 2);
        label->setPalette(red);
        label->raise();
        y += 18;
    }
    ListView1 = new VnListView(main);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // Hidden and placed under the notes; it holds the MSTP group's row for m_mstp.
    ListView1->setGeometry(labelX, y + 4, 240, 40);
    ListView1->hide();

    StatusBar1 = new VnStatusBar(this);
    StatusBar1->AddPanel(0);
    // The status bar spans the full width at y 320.
    StatusBar1->setGeometry(0, 342 - 22, 369, 22);

    m_mstp = std::make_unique<VnSNMPRequest2Edits>(this);
    m_state = std::make_unique<VnSNMPRequest2Edits>(this);
    // The full group stays readable after close, until the window goes.
    KeepBindingAfterClose();
    SetStatusSink(StatusBar1, 0);
    FormCreate();
}

TSTP_Info::~TSTP_Info()
{
    // The bindings go before the controls they show values in.
    Shutdown();
    m_state.reset();
    m_mstp.reset();
}

bool TSTP_Info::RememberedMstp() const
{
    // True only when a remembered text exists and reads "mstp"; the combo box is not consulted.
    return m_stpVersion && m_stpVersion->Text() == QLatin1String("mstp");
}

void TSTP_Info::SetHelloTimeUsed(bool used, const QString& text)
{
    ET_HelloTime->setEnabled(used);
    QPalette palette = ET_HelloTime->palette();
    // The base colour comes from a default QPalette: the normal background when used, the button
    // colour when not.
    palette.setColor(QPalette::Base, used ? QPalette().color(QPalette::Base) : QPalette().color(QPalette::Button));
    ET_HelloTime->setPalette(palette);
    // Disabling always empties the field. Enabling with a null text keeps what is there, so (true,
    // QString()) after a Refresh keeps the value just read, while (true, "200") puts in 200.
    if (!used || !text.isNull()) ET_HelloTime->setText(used ? text : QString());
}

void TSTP_Info::FormCreate()
{
    try {
        // The MSTP group is read into the hidden list view, not into the fields.
        m_mstp->AssignVarList(VnSNMPVarList(VnMib::StpBridgeSettingsWithoutHelloTime, VnKind::SVT_SV, 0));
        m_mstp->SetAsync(false);
        m_mstp->Configure({.timeout = kTimeout});
        m_mstp->SetListView(ListView1, false);
        m_mstp->SetStatusSink(StatusBar1, 0);

        // Whether the spanning tree runs: a version change on a running
        // tree is what the wait window is for.
        m_state->AssignVarList(VnSNMPVarList(VnMib::StpAlgorithm, VnKind::SVT_SV, 0));
        m_state->SetAsync(false);
        // Variable 0 of the state group lands in the hidden label.
        m_state->Bind(0, lbMSTPState);
        m_state->SetStatusSink(StatusBar1, 0);

        VnSNMPRequest2Edits& full =
            MakeBinding(VnSNMPVarList(VnMib::StpBridgeSettings, VnKind::SVT_SV, 0), Mode::Blocking);
        full.Configure({.timeout = kTimeout});
        full.BindComboBox(0, Combo_STPVersion);
        full.BindEdits(1, "%i{n600x4000l4a}", {ET_AgingTime});
        full.BindEdits(2, "%i{n100x1000l4a}", {ET_HelloTime});
        full.BindEdits(3, "%i{n400x3000l4a}", {ET_ForwardDelay});
        full.BindEdits(4, "%i{n1x20l2a}", {ET_Priority});
        full.BindEdits(5, "%i{n1x10l2a}", {ED_TxHoldCount});
        full.BindComboBox(6, Combo_BPDU);
        full.BindComboBox(7, Combo_LBD);
        full.BindEdits(8, "%i{n0x1000000l7a}", {ET_LBDRecover});

        // The hello-time clear below must follow full.Refresh, because that refresh fills
        // ET_HelloTime through index 2.
        m_mstp->Refresh();
        m_state->Refresh();
        full.Refresh();
        if (RememberedMstp()) SetHelloTimeUsed(false, QString());
    } catch (const VnException& e) {
        // A throw skips the remaining refreshes and the hello-time step.
        ReportError(VnOperation::Refresh, e.Message());
    }
}

void TSTP_Info::BT_GetClick()
{
    // Taken before the refresh from the remembered version, not from the combo box.
    const bool mstp = RememberedMstp();
    try {
        Binding()->Refresh();
        if (mstp) {
            m_mstp->Refresh();
            m_state->Refresh();
            SetHelloTimeUsed(false, QString());
        } else {
            m_state->Refresh();
            // Outside MSTP the field is enabled and keeps the value just read.
            SetHelloTimeUsed(true, QString());
        }
    } catch (const VnException& e) {
        ReportError(VnOperation::Refresh, e.Message());
    }
}

void TSTP_Info::Combo_STPVersionChange()
{
    // Choosing any version other than "mstp" re-enables the field and replaces whatever it held
    // with 200.
    if (Combo_STPVersion->currentText() == QLatin1String("mstp"))
        SetHelloTimeUsed(false, QString());
    else
        SetHelloTimeUsed(true, QStringLiteral("200"));
}

StpFields TSTP_Info::Fields() const
{
    StpFields f;
    f.version = S(Combo_STPVersion->currentText());
    f.maxAge = S(ET_AgingTime->text());
    f.helloTime = S(ET_HelloTime->text());
    f.forwardDelay = S(ET_ForwardDelay->text());
    // maxHops comes from ET_Priority, the edit bound to index 4 under the "Max Hops" label.
    f.maxHops = S(ET_Priority->text());
    f.txHoldCount = S(ED_TxHoldCount->text());
    f.forwardBpdu = S(Combo_BPDU->currentText());
    f.lbd = S(Combo_LBD->currentText());
    f.lbdRecoverTime = S(ET_LBDRecover->text());
    return f;
}

VnSendResult TSTP_Info::SendMstpGroup()
{
    // The hidden list holds the MSTP group's one row once it has been read;
    // without it there is nothing to address the SET with.
    if (ListView1->RowCount() < 1) {
        StatusBar1->SetPanelText(0, QStringLiteral("The MSTP settings were not read from the device; press Refresh."));
        return {VnSendOutcome::Failed, {}};
    }
    const StpFields f = Fields();
    // Eight cells in the group's order; hello time is left out, unlike in the full group.
    QStringList cells{QString::fromStdString(f.version),      QString::fromStdString(f.maxAge),
                      QString::fromStdString(f.forwardDelay), QString::fromStdString(f.maxHops),
                      QString::fromStdString(f.txHoldCount),  QString::fromStdString(f.forwardBpdu),
                      QString::fromStdString(f.lbd),          QString::fromStdString(f.lbdRecoverTime)};
    // The old row is replaced and row 0 selected, so the send carries the values now in the
    // fields.
    ListView1->ClearRows();
    ListView1->AppendRow(cells);
    ListView1->SelectRow(0);
    return m_mstp->Send({.after = VnAfterSend::RefreshTable});
}

void TSTP_Info::BT_SetClick()
{
    const StpFields fields = Fields();
    // A failed check stops before anything is sent and puts its message in the status bar.
    if (const auto message = CheckStpFields(fields)) {
        StatusBar1->SetPanelText(0, QString::fromStdString(*message));
        return;
    }
    // Read before the send, so the value compared afterwards is the one the user chose.
    const QString version = Combo_STPVersion->currentText();
    const VnSendResult sent =
        fields.version == "mstp" ? SendMstpGroup() : Binding()->Send({.after = VnAfterSend::RefreshTable});
    // Rejected shows a message box; Failed with no error text adds nothing, since SendMstpGroup
    // has already written the status bar in that case.
    if (sent.outcome == VnSendOutcome::Rejected)
        ShowMessage(this, QString::fromStdString(sent.error));
    else if (sent.outcome == VnSendOutcome::Failed && !sent.error.empty())
        ReportError(VnOperation::Set, sent.error);
    // Unless the device took it, the remembered version stays what it runs.
    if (sent.outcome != VnSendOutcome::Done) return;
    // With no remembered text, any successful Set counts as a version change.
    const bool versionChanged = !m_stpVersion || m_stpVersion->Text() != version;
    if (m_stpVersion) m_stpVersion->Set(version);
    // The wait window appears only when the version changed and the state label reads "enabled"; a
    // null showWaitWindow skips it.
    if (versionChanged && lbMSTPState->text() == QLatin1String("enabled") && showWaitWindow) showWaitWindow(this);
}
