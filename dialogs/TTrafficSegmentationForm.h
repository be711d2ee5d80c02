#pragma once
// The traffic segmentation table: one row per port; for the selected port,
// 26 check boxes (odd ports on top) say to which ports it may forward.
// "Refresh" walks the table again (ignored while a walk is running); "Set"
// writes the ticked forward map of the selected port.
//
// Set and the check boxes are enabled only while a port row is selected, so
// a SET always goes to the port the window shows. Closing the window stops
// its binding: no further request is sent, the outstanding one is waited for
// (bounded) and the binding goes before the controls it fills.

#include "TBindingDialog.h"

#include <QString>

#include <vector>

class QGroupBox;
class QPushButton;
class QTabWidget;
class QWidget;
class VnCheckBox;
class VnComboBox;
class VnLabel;
class VnListView;
class VnStatusBar;

class TTrafficSegmentationForm : public TBindingDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Traffic Segmentation Table:";
    static constexpr int kPortBoxes = 26;

    // `address` is the device address that ends the caption. Starts the
    // first walk.
    TTrafficSegmentationForm(QWidget* parent, const QString& address);
    ~TTrafficSegmentationForm() override;

    // "Refresh". Does nothing while a request is outstanding.
    void BT_GetClick();
    // "Set": writes the selected port's forward map. Refused (nothing is
    // sent, false) while no port row is selected.
    bool BT_SetClick();
    // The list was clicked or its selection moved: the port display follows
    // the selected row.
    void LV_TrafficForwardClick();

    // The comma-separated bit numbers of the forward map the boxes show.
    static std::string ForwardBitList();

    VnStatusBar* StatusBar1 = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* BT_Get = nullptr;
    QPushButton* BT_Set = nullptr;
    VnListView* LV_TrafficForward = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    VnLabel* Label_Port = nullptr;
    VnComboBox* Combo_Port = nullptr;
    VnLabel* Label_Unit = nullptr;
    VnComboBox* Combo_Unit = nullptr;
    VnLabel* ST_Port = nullptr;
    QTabWidget* PageControl1 = nullptr;
    std::vector<VnCheckBox*> CheckBoxes;  // CheckBox1 .. CheckBox26

private:
    class SegmentationBinding;

    void BuildWindow();
    // The port shown for the selected row (unit and port combo boxes).
    QGroupBox* BuildPortDisplay();
    // The unit pages, the first one with the 26 port boxes under their numbers.
    QTabWidget* BuildPortPages();
    // Refresh and Set.
    QWidget* BuildButtonPanel();
    void FormCreate(const QString& address);
    // Set and the check boxes follow the row selection.
    void UpdateSelectionState();
    bool eventFilter(QObject* watched, QEvent* event) override;
};
