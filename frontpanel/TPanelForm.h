#pragma once
// The live front panel: the picture of the switch's front with its LEDs laid
// over it, kept in step with the device by polling the LED status octet
// string every three seconds (blocking, one second time-out, one retry). The
// main window embeds it in its client area and gives it the status-bar panel
// its poll status lines go to (" Led Status").
//
// Failures: an error while the LEDs are built leaves the panel as far as it
// got (without polling when polling had not started); a failed poll, the
// first one included, turns every LED black and writes its error to the
// status line, and polling goes on. A poll tick that comes while the previous
// poll is still waiting is skipped.
//
// The ports are live: every port's number is written on its jack; resting
// the mouse on a port (its jack, SFP cage or LED) shows its number, link
// state and speed as its LEDs show them; a click asks for the port's view
// and the context menu offers its statistics (onPortClicked,
// onPortStatistics). While the switch does not answer, the panel is greyed
// and says "No answer from the switch", so that dark LEDs are not taken for
// a switched-off switch.
//
// VLANs: a VLAN chosen on the panel's "VLAN" chooser (or handed over by the
// VLAN membership window, ShowVlan) outlines its member ports: untagged ports
// with a solid green frame, tagged ports with a dashed orange one, explained
// by a legend beside the chooser. A port's tooltip adds its VLANs
// ("VLAN 1 U, 20 T"). The panel reads the VLANs when the chooser opens and
// for the first tooltip; the membership window hands over what it reads.

#include "VlanMembership.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class VnShape;
class VnSNMPRequest2Leds;
class VnStatusBar;

class TPanelForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPollInterval = 300;  // tens of milliseconds
    static constexpr int kPollTimeout = 100;   // hundredths of a second
    static constexpr int kPollRetries = 1;
    static constexpr const char* kStatusCaption = " Led Status";

    // Status lines go to a label (the main window's status panel 0), or to
    // one panel of a status bar. `unit` is the stack unit whose LEDs are
    // shown: the instance of the LED status string (the module shows "1").
    TPanelForm(QWidget* parent, QLabel* statusPanel, const std::string& unit = "1");
    TPanelForm(QWidget* parent, VnStatusBar* statusBar, int panel = 0, const std::string& unit = "1");
    ~TPanelForm() override;

    // The picture's place; the main window sizes itself to it.
    QLabel* Image1() const { return m_image; }
    QFrame* MainPanel() const { return m_mainPanel; }
    // The LED holder of that name ("PowerPanel", "LedPanel1", ...).
    QFrame* Holder(const QString& name) const;
    // The binding (its LEDs in the order they were added), or none when
    // building the panel failed before it was made.
    VnSNMPRequest2Leds* Leds() const { return m_leds.get(); }
    // Whether the stored picture could be decoded.
    bool HasPicture() const { return m_hasPicture; }

    static constexpr const char* kNoAnswerText = "No answer from the switch";
    static constexpr const char* kRestartingText = "The switch is restarting";
    // Whether the last read of the LEDs was answered (true before the first).
    bool Answered() const { return m_answered; }
    // The switch was told to restart: the panel is greyed and says
    // kRestartingText until a poll is answered after the switch fell silent
    // (or, should it never fall silent, after kRestartAnswers answered polls).
    static constexpr int kRestartAnswers = 3;
    void ExpectRestart();
    bool Restarting() const { return m_restart != Restart::None; }
    // The text over the greyed panel, empty while it is not greyed.
    QString GreyText() const;
    // The layer over the picture that takes the mouse and shows the
    // no-answer state.
    QWidget* PortLayer() const { return m_portLayer; }
    // The tooltip of a port: its state as the last read LEDs show it.
    QString PortToolTip(int port) const;
    // The context menu of a port (the caller owns it).
    QMenu* BuildPortMenu(int port, QWidget* parent);

    // A click on a port, and its statistics asked for from its context menu.
    std::function<void(int port)> onPortClicked;
    std::function<void(int port)> onPortStatistics;
    // "Port N VLANs..." of a port's context menu.
    std::function<void(int port)> onPortVlans;

    // ---- VLANs ----
    // The VLANs the panel knows (tooltips, chooser, outline).
    void SetVlanState(const vlan::VlanState& state);
    const vlan::VlanState& Vlans() const { return m_vlans; }
    bool VlansKnown() const { return m_vlansKnown; }
    // Reads the VLANs from the switch (blocking); false when it did not answer.
    bool ReadVlans();
    // Reads them once, when they are not known yet and the switch answers
    // (a switch without the VLAN tables is not asked again: its tooltips
    // name no VLANs, the chooser still reads when it opens).
    void EnsureVlans();
    // Outlines the member ports of a VLAN (0: none); a VLAN the panel does
    // not know is outlined by `members` when given.
    void ShowVlan(int vid, const vlan::Vlan* members = nullptr);
    int ShownVlan() const { return m_shownVlan.vid; }
    // The outlined VLAN's members (its vid is 0 when none is outlined).
    const vlan::Vlan& OutlinedVlan() const { return m_shownVlan; }
    QComboBox* VlanChooser() const { return m_vlanChooser; }

private:
    void BuildWindow();
    template <class Sink>
    void FormCreate(const std::string& unit, Sink&& setSink);

    void Polled(bool answered);
    // Stacks the port layer for the answered state: under the LEDs, or over
    // everything while the panel is greyed.
    void PlaceLayer();

    QFrame* m_mainPanel = nullptr;
    QLabel* m_image = nullptr;
    QWidget* m_portLayer = nullptr;
    bool m_hasPicture = false;
    bool m_answered = true;
    enum class Restart { None, Expected, Silent };
    Restart m_restart = Restart::None;
    int m_answersSinceRestart = 0;
    std::string m_octets;  // the LED status string last read
    void FillVlanChooser();
    QComboBox* m_vlanChooser = nullptr;
    vlan::VlanState m_vlans;
    bool m_vlansKnown = false;
    bool m_vlansTried = false;  // EnsureVlans has read once
    vlan::Vlan m_shownVlan;     // vid 0: nothing outlined
    std::unique_ptr<VnSNMPRequest2Leds> m_leds;
};

// The stored picture of the switch's front, decoded (775 x 96), or a null
// image when it cannot be decoded.
class QImage;
QImage FrontPanelPicture();
// Writes every port's number on its jack, readable at the picture's size.
void DrawPortNumbers(QImage& picture);
