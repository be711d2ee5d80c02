#include "CatalogueWindows.h"

#include "LimitedMulticastRule.h"
#include "MenuCatalogue.h"
#include "SessionSettings.h"
#include "SystemIdentity.h"
#include "TConfigForm.h"
#include "TEditsPanel.h"
#include "TEnableMethodForm.h"
#include "TEthernetInformationRuleForm.h"
#include "TEthernetMaskInformationForm.h"
#include "TIPMaskInformationForm.h"
#include "TIPRuleForm.h"
#include "TLoginMethodListForm.h"
#include "TEquipmentBasicInfoForm.h"
#include "TMSInformationForm.h"
#include "TSNMPListViewPanel.h"
#include "TSNMPPanel.h"
#include "TServerInformationForm.h"
#include "TSummerTimeForm.h"
#include "TTrafficSegmentationForm.h"
#include "TUserDefinedInformationRuleForm.h"
#include "TfrmACCServerCtrl.h"
#include "VnMessageBox.h"
#include "VnException.h"
#include "VnOptionList.h"
#include "VnSNMPRequest.h"
#include "VnSNMPRequest2Edits.h"

#include <array>
#include <memory>
#include <utility>

namespace {

constexpr int kPickerBoxesPerLine = 26;
constexpr int kPickerBoxes = 26;

std::unique_ptr<VnSNMPRequest2Edits> MakeBinding(TConfigForm& form, const VnMenuEntry& entry, const VnMenuVarList& list)
{
    auto binding = std::make_unique<VnSNMPRequest2Edits>(&form);
    binding->AssignVarList(VnSNMPVarList(list.table, list.kind, list.keyCount));
    binding->SetMissingIsError(true);
    // A table with 64-bit counters read over SNMPv1 goes out as SNMPv2c
    // for this window alone, walked as the SNMPv1 session walks (GET-NEXT);
    // a switch that speaks SNMPv1 only leaves it unanswered, and the error
    // says why.
    if (VnMenu::ReadsAsSnmpV2c(entry, binding->SnmpVersion())) {
        binding->Configure({.version = VnSnmpVersion::V2c, .bulkRows = 0});
        binding->SetErrorText(
            [](int32_t code, const std::string& message) { return VnMenu::SnmpV2cReadError(true, code, message); });
    }
    return binding;
}

// The per-page extras: port pickers, an input format, no Edit.
void ApplyPageExtras(TSNMPEditorPanel* panel, const VnMenuVarList& list)
{
    if (!panel) return;
    for (int8_t picker : list.pickers)
        if (picker >= 0) panel->EditsPanel()->AssignOctetItem(picker, kPickerBoxesPerLine, kPickerBoxes);
    if (list.formatVar >= 0 && list.format) panel->SetVarFormat(list.formatVar, list.format);
    if (list.noEdit)
        if (auto* table = dynamic_cast<TSNMPListViewPanel*>(panel)) table->SetNoEdit();
}

// Whether the catalogue's row-status column can take a label: a variable
// whose option list holds it. (One hidden item names ordinary counter
// columns; its pages then open without Add and Delete instead of not at all.)
bool TakesRowLabel(const VnSNMPVarList& vars, int column, const char* label)
{
    if (!label || column < 0 || column >= vars.Count()) return false;
    const VnOptionList* options = vars.Entry(column).options;
    return options && options->IndexOfLabel(label) >= 0;
}

TSNMPEditorPanel* AddPage(TConfigForm& form, const VnMenuEntry& entry, const VnMenuVarList& list, bool multi)
{
    auto binding = MakeBinding(form, entry, list);
    const VnSNMPVarList& vars = binding->VarList();
    const std::string add = TakesRowLabel(vars, list.rowStatus, list.addLabel) ? list.addLabel : "";
    const std::string remove = TakesRowLabel(vars, list.rowStatus, list.deleteLabel) ? list.deleteLabel : "";
    const int column = list.rowStatus;
    if (!multi) {
        if (list.page == VnPageKind::ListView)
            return form.SetListViewPage(std::move(binding), add.empty() ? -1 : column, add,
                                        remove.empty() ? -1 : column, remove);
        return form.SetEditorPage(std::move(binding));
    }
    const QString caption = QString::fromLatin1(list.pageCaption ? list.pageCaption : "");
    if (list.page == VnPageKind::ListView)
        return form.AddListViewPage(caption, std::move(binding), add.empty() ? -1 : column, add,
                                    remove.empty() ? -1 : column, remove);
    return form.AddEditorPage(caption, std::move(binding));
}

const TRowRule* RowRuleOf(VnRowRuleId id)
{
    switch (id) {
    case VnRowRuleId::None: return nullptr;
    case VnRowRuleId::LimitedMulticast: return &kLimitedMulticastRule;
    }
    return nullptr;
}

// The window class of each dialog tag. A tag without one does not build: the
// opener table below instantiates every tag.
template <VnDialog>
struct DialogWindow;
template <>
struct DialogWindow<VnDialog::TEquipmentBasicInfoForm> {
    using type = TEquipmentBasicInfoForm;
};
template <>
struct DialogWindow<VnDialog::TTrafficSegmentationForm> {
    using type = TTrafficSegmentationForm;
};
template <>
struct DialogWindow<VnDialog::TEthernetMaskInformationForm> {
    using type = TEthernetMaskInformationForm;
};
template <>
struct DialogWindow<VnDialog::TEthernetInformationRuleForm> {
    using type = TEthernetInformationRuleForm;
};
template <>
struct DialogWindow<VnDialog::TUserDefinedInformationRuleForm> {
    using type = TUserDefinedInformationRuleForm;
};
template <>
struct DialogWindow<VnDialog::TSummerTimeForm> {
    using type = TSummerTimeForm;
};
template <>
struct DialogWindow<VnDialog::TLoginMethodListForm> {
    using type = TLoginMethodListForm;
};
template <>
struct DialogWindow<VnDialog::TEnableMethodForm> {
    using type = TEnableMethodForm;
};
template <>
struct DialogWindow<VnDialog::TServerInformationForm> {
    using type = TServerInformationForm;
};
template <>
struct DialogWindow<VnDialog::TfrmACCServerCtrl> {
    using type = TfrmACCServerCtrl;
};
template <>
struct DialogWindow<VnDialog::TIPMaskInformationForm> {
    using type = TIPMaskInformationForm;
};
template <>
struct DialogWindow<VnDialog::TIPRuleForm> {
    using type = TIPRuleForm;
};

using DialogOpener = void (*)(const CatalogueHost& host, const VnMenuEntry& entry);

// A feature dialog for the device address, modal.
template <VnDialog tag>
void OpenDialog(const CatalogueHost& host, const VnMenuEntry&)
{
    typename DialogWindow<tag>::type dialog(host.parent, host.address);
    dialog.exec();
}

// The member-switch table takes no address.
template <>
void OpenDialog<VnDialog::TMSInformationForm>(const CatalogueHost& host, const VnMenuEntry&)
{
    TMSInformationForm dialog(host.parent);
    dialog.exec();
}

// The spanning-tree settings first read the device's version.
template <>
void OpenDialog<VnDialog::TSTP_Info>(const CatalogueHost& host, const VnMenuEntry& entry)
{
    if (host.openStpControl) host.openStpControl(entry);
}

// The connection settings are the opening window's own.
template <>
void OpenDialog<VnDialog::TfrmConfigSNMP>(const CatalogueHost& host, const VnMenuEntry&)
{
    if (host.openSnmpConfigure) host.openSnmpConfigure();
}

template <size_t... index>
constexpr std::array<DialogOpener, kDialogCount> MakeDialogOpeners(std::index_sequence<index...>)
{
    return {nullptr, &OpenDialog<static_cast<VnDialog>(index + 1)>...};
}

// Indexed by tag; None opens nothing.
constexpr std::array<DialogOpener, kDialogCount> kDialogOpeners =
    MakeDialogOpeners(std::make_index_sequence<kDialogCount - 1>{});

// Whether the switch answers one GET of its system identity over SNMPv2c,
// with the session's other settings.
bool AnswersSnmpV2c()
{
    try {
        VnSNMPRequest probe;
        probe.security.version = VnSnmpVersion::V2c;
        probe.varList = VnSNMPVarList(VnMib::SystemIdentity, VnKind::SVT_SV, 0);
        probe.Fetch(true);
        return !probe.LacksValue(VnMib::kSysObjectID);
    } catch (const VnException&) {
        return false;
    }
}

}  // namespace

void OpenCatalogueWindow(const CatalogueHost& host, const VnMenuEntry& entry,
                         const std::function<void(TConfigForm&)>& extra)
{
    if (entry.counter64Question && GlobalSessionSettings().security.version == VnSnmpVersion::V1) {
        const VnMessageAnswer answer =
            ShowMessage(host.parent, QStringLiteral("This table has Counter64 ! \n Do you want to chane to SNMP V2 ?"),
                        QStringLiteral("Changes SNMP Version"), VnMessageButtons::OkCancel);
        // Only a switch that answers SNMPv2c gets it: on one that speaks
        // SNMPv1 only, every later request would time out.
        if (answer == VnMessageAnswer::Ok) {
            if (AnswersSnmpV2c())
                GlobalSessionSettings().security.version = VnSnmpVersion::V2c;
            else
                ShowMessage(host.parent, QString::fromLatin1(VnMenu::kStaysOnSnmpV1Text),
                            QStringLiteral("Changes SNMP Version"));
        }
    }
    const QString caption = QString::fromStdString(VnMenu::Caption(entry, host.address.toStdString()));
    ExecConfigForm(host.parent, [&](TConfigForm& form) {
        form.setWindowTitle(caption);
        std::vector<TSNMPEditorPanel*> pages;
        if (entry.action == VnMenuAction::Pages) {
            form.SetMultiPage();
            for (uint8_t i = 0; i < entry.listCount; ++i) pages.push_back(AddPage(form, entry, entry.lists[i], true));
        } else {
            pages.push_back(AddPage(form, entry, entry.lists[0], false));
        }
        for (size_t i = 0; i < pages.size(); ++i) ApplyPageExtras(pages[i], entry.lists[i]);
        if (const TRowRule* rule = RowRuleOf(entry.rowRule))
            for (TSNMPEditorPanel* page : pages)
                if (page) page->EditsPanel()->rowRule = rule;
        if (entry.widthGrow != 0) form.resize(form.width() + entry.widthGrow, form.height());
        if (entry.height != 0) form.resize(form.width(), entry.height);
        if (extra) extra(form);
    });
}

void OpenCatalogueDialog(const CatalogueHost& host, const VnMenuEntry& entry)
{
    const auto index = static_cast<size_t>(entry.dialog);
    if (index < kDialogOpeners.size() && kDialogOpeners[index]) kDialogOpeners[index](host, entry);
}
