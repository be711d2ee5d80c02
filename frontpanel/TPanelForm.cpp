#include "TPanelForm.h"

#include "JpegPicture.h"
#include "MibTables.h"
#include "PanelGeometry.h"
#include "VnConstants.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnSNMPVarList.h"
#include "VnSNMPLedColorMapList.h"
#include "VnSNMPRequest2Leds.h"

#include "PortLeds.h"
#include "VnValueCodec.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFrame>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

using namespace VnFrontPanel;

namespace {

// Where the VLAN chooser and its legend sit: the free strip at the right end
// of the picture.
const QRect kChooserRect(700, 6, 74, 20);
const QRect kLegendRect(700, 30, 74, 40);
const QColor kUntaggedColour(40, 220, 60);
const QColor kTaggedColour(255, 160, 0);

// The VLAN chooser reads the switch's VLANs each time it opens.
class PanelVlanChooser : public QComboBox {
public:
    PanelVlanChooser(TPanelForm* panel, QWidget* parent) : QComboBox(parent), m_panel(panel)
    {
        setObjectName(QStringLiteral("VlanChooser"));
        setToolTip(QStringLiteral("VLAN: outline its member ports"));
    }
    void showPopup() override
    {
        m_panel->ReadVlans();
        QComboBox::showPopup();
    }

private:
    TPanelForm* m_panel;
};

// The outline of a port's jack in a VLAN: solid for untagged, dashed for tagged.
void DrawOutline(QPainter& p, const QRect& jack, vlan::Member m)
{
    if (m != vlan::Member::Untagged && m != vlan::Member::Tagged) return;
    QPen pen(m == vlan::Member::Untagged ? kUntaggedColour : kTaggedColour);
    pen.setWidth(m == vlan::Member::Untagged ? 3 : 2);
    if (m == vlan::Member::Tagged) pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(jack.adjusted(-2, -2, 1, 1));
}

// Over the whole picture: takes the mouse for the ports (the LED holders
// let it through), and greys the panel with a plain message while the switch
// does not answer. It lies under the LEDs while the switch answers (see
// TPanelForm::PlaceLayer).
class PortMouseLayer : public QWidget {
public:
    explicit PortMouseLayer(TPanelForm* panel, QWidget* parent) : QWidget(parent), m_panel(panel)
    {
        setObjectName(QStringLiteral("PortLayer"));
        setMouseTracking(true);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            const int port = PortAt(help->pos());
            if (port) m_panel->EnsureVlans();
            if (port)
                QToolTip::showText(help->globalPos(), m_panel->PortToolTip(port), this, PortJack(port));
            else if (!m_panel->GreyText().isEmpty())
                QToolTip::showText(help->globalPos(), m_panel->GreyText(), this);
            else
                QToolTip::hideText();
            return true;
        }
        return QWidget::event(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        setCursor(PortAt(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const int port = PortAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && port && m_panel->onPortClicked) m_panel->onPortClicked(port);
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        const int port = PortAt(event->pos());
        if (!port) return;
        std::unique_ptr<QMenu> menu(m_panel->BuildPortMenu(port, this));
        menu->exec(event->globalPos());
    }
    void paintEvent(QPaintEvent*) override
    {
        const QString text = m_panel->GreyText();
        if (text.isEmpty()) {
            PaintVlan();
            return;
        }
        QPainter p(this);
        p.fillRect(rect(), QColor(40, 40, 40, 170));
        QFont font = p.font();
        font.setPixelSize(16);
        font.setBold(true);
        p.setFont(font);
        const QRect box = QRect(0, 0, 300, 30).translated(rect().center() - QPoint(150, 15));
        p.fillRect(box, QColor(20, 20, 20, 220));
        p.setPen(QColor(255, 210, 80));
        p.drawText(box, Qt::AlignCenter, text);
    }

private:
    // The outlined VLAN's ports and the legend.
    void PaintVlan()
    {
        const vlan::Vlan& v = m_panel->OutlinedVlan();
        if (v.vid == 0) return;
        QPainter p(this);
        for (int port = 1; port <= kPortCount; ++port) DrawOutline(p, PortJack(port), vlan::MemberOf(v, port));
        p.fillRect(kLegendRect, QColor(20, 20, 20, 220));
        QFont font = p.font();
        font.setPixelSize(10);
        p.setFont(font);
        const int x = kLegendRect.left() + 3;
        DrawOutline(p, QRect(x + 2, kLegendRect.top() + 6, 10, 8), vlan::Member::Untagged);
        DrawOutline(p, QRect(x + 2, kLegendRect.top() + 24, 10, 8), vlan::Member::Tagged);
        p.setPen(QColor(240, 240, 240));
        p.drawText(QRect(x + 17, kLegendRect.top() + 2, 52, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("untagged"));
        p.drawText(QRect(x + 17, kLegendRect.top() + 20, 52, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("tagged"));
    }

    TPanelForm* m_panel;
};

}  // namespace

void DrawPortNumbers(QImage& picture)
{
    if (picture.isNull()) return;
    QPainter p(&picture);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    for (int port = 1; port <= kPortCount; ++port) {
        const QRect jack = PortJack(port);
        // A dark plate across the jack's opening, the number on it.
        const QRect plate(jack.left() + 3, jack.center().y() - 5, jack.width() - 6, 11);
        p.fillRect(plate, QColor(16, 16, 18));
        p.setPen(QColor(250, 250, 250));
        p.drawText(plate, Qt::AlignCenter, QString::number(port));
    }
}

QImage FrontPanelPicture()
{
    QFile file(QStringLiteral(":/frontpanel/vrq6402-front.jpg"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return DecodeJpeg(file.readAll());
}

TPanelForm::TPanelForm(QWidget* parent, QLabel* statusPanel, const std::string& unit) : QWidget(parent)
{
    BuildWindow();
    FormCreate(unit, [statusPanel](VnSNMPRequest2Leds& leds) {
        if (statusPanel) leds.SetStatusSink(statusPanel);
    });
}

TPanelForm::TPanelForm(QWidget* parent, VnStatusBar* statusBar, int panel, const std::string& unit) : QWidget(parent)
{
    BuildWindow();
    FormCreate(unit, [statusBar, panel](VnSNMPRequest2Leds& leds) {
        if (statusBar) leds.SetStatusSink(statusBar, panel);
    });
}

// The binding goes before the holders and shapes it paints.
TPanelForm::~TPanelForm()
{
    m_leds.reset();
}

void TPanelForm::BuildWindow()
{
    setObjectName(QStringLiteral("PanelForm"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_mainPanel = new QFrame(this);
    m_mainPanel->setObjectName(QStringLiteral("MainPanel"));
    m_mainPanel->setFrameShape(QFrame::Box);
    m_mainPanel->setLineWidth(1);
    m_mainPanel->setAutoFillBackground(true);
    QPalette palette = m_mainPanel->palette();
    palette.setColor(QPalette::Window, QColor(kBackgroundRed, kBackgroundGreen, kBackgroundBlue));
    m_mainPanel->setPalette(palette);

    m_image = new QLabel(m_mainPanel);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QImage picture = FrontPanelPicture();
    m_hasPicture = !picture.isNull();
    DrawPortNumbers(picture);
    if (m_hasPicture) m_image->setPixmap(QPixmap::fromImage(picture));

    for (const LedHolder& h : kLedHolders) {
        auto* holder = new QFrame(m_mainPanel);
        holder->setObjectName(QString::fromLatin1(h.name.data(), static_cast<qsizetype>(h.name.size())));
        holder->setFrameShape(QFrame::Panel);
        holder->setFrameShadow(QFrame::Raised);
        // The mouse over an LED goes to the port layer beneath.
        holder->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void TPanelForm::PlaceLayer()
{
    if (!m_portLayer) return;
    // Qt repaints a widget on its own only when no sibling above it overlaps
    // it; otherwise it repaints everything under the changed area from the
    // window down. Over the LEDs, the transparent layer made every LED change
    // (each blink tick, each poll) repaint the picture and the layer too. So
    // the layer lies just above the picture while the switch answers, and
    // over everything, the LEDs included, while it greys the panel.
    if (GreyText().isEmpty()) {
        const LedHolder& first = kLedHolders.front();
        if (QFrame* holder = Holder(QString::fromLatin1(first.name.data(), static_cast<qsizetype>(first.name.size()))))
            m_portLayer->stackUnder(holder);
    } else {
        m_portLayer->raise();
    }
    m_portLayer->update();
}

QString TPanelForm::PortToolTip(int port) const
{
    QString text = QString::fromStdString(PortStateText(port, m_octets, m_answered));
    if (m_answered && m_vlansKnown && !m_vlans.vlans.empty()) {
        const std::string vlans = vlan::PortVlansText(m_vlans, port);
        text += QStringLiteral("\n") + (vlans.empty() ? QStringLiteral("in no VLAN") : QString::fromStdString(vlans));
    }
    return text;
}

void TPanelForm::SetVlanState(const vlan::VlanState& state)
{
    m_vlans = state;
    m_vlansKnown = true;
    // The outline follows what the switch now holds.
    if (m_shownVlan.vid) {
        const vlan::Vlan* v = m_vlans.Find(m_shownVlan.vid);
        m_shownVlan = v ? *v : vlan::Vlan{};
    }
    FillVlanChooser();
    if (m_portLayer) m_portLayer->update();
}

bool TPanelForm::ReadVlans()
{
    if (!m_answered) return false;
    try {
        SetVlanState(vlan::ReadVlanState());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TPanelForm::EnsureVlans()
{
    // Once: a switch without the VLAN tables is not asked at every tooltip.
    if (m_vlansKnown || m_vlansTried || !m_answered) return;
    m_vlansTried = true;
    ReadVlans();
}

void TPanelForm::FillVlanChooser()
{
    if (!m_vlanChooser) return;
    const QSignalBlocker quiet(m_vlanChooser);
    m_vlanChooser->clear();
    m_vlanChooser->addItem(QStringLiteral("VLAN"), 0);
    for (const vlan::Vlan& v : m_vlans.vlans)
        m_vlanChooser->addItem(QStringLiteral("%1 %2").arg(v.vid).arg(QString::fromStdString(v.name)), v.vid);
    if (m_shownVlan.vid && m_vlanChooser->findData(m_shownVlan.vid) < 0)
        m_vlanChooser->addItem(QString::number(m_shownVlan.vid), m_shownVlan.vid);
    m_vlanChooser->setCurrentIndex(std::max(0, m_vlanChooser->findData(m_shownVlan.vid)));
}

void TPanelForm::ShowVlan(int vid, const vlan::Vlan* members)
{
    const vlan::Vlan* known = vid ? m_vlans.Find(vid) : nullptr;
    m_shownVlan = members ? *members : known ? *known : vlan::Vlan{};
    m_shownVlan.vid = vid;
    FillVlanChooser();
    if (m_portLayer) m_portLayer->update();
}

QMenu* TPanelForm::BuildPortMenu(int port, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    QAction* title = menu->addAction(PortToolTip(port));
    title->setEnabled(false);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Port %1 Settings...").arg(port), this, [this, port] {
        if (onPortClicked) onPortClicked(port);
    });
    menu->addAction(QStringLiteral("Port %1 Statistics...").arg(port), this, [this, port] {
        if (onPortStatistics) onPortStatistics(port);
    });
    menu->addAction(QStringLiteral("Port %1 VLANs...").arg(port), this, [this, port] {
        if (onPortVlans) onPortVlans(port);
    });
    return menu;
}

void TPanelForm::Polled(bool answered)
{
    if (answered && m_leds && m_leds->VarList().Count() > 0) {
        const VnSNMPVar& var = m_leds->VarList().Entry(0);
        try {
            m_octets = TextToSlice(var.type, var.value);
        } catch (...) {
            // Cannot matter: the LED binding has just coloured its LEDs from
            // this value through the same conversion, and a value it cannot
            // convert fails the poll (answered false) instead. Were it to
            // fail here, the ports show no state, as after a failed poll.
            m_octets.clear();
        }
    }
    if (!answered) m_octets.clear();
    const QString greyBefore = GreyText();
    const bool answeredBefore = m_answered;
    // After a restart was asked for, the switch is restarting until it
    // answers again having been silent.
    if (m_restart != Restart::None) {
        if (!answered)
            m_restart = Restart::Silent;
        else if (m_restart == Restart::Silent || ++m_answersSinceRestart >= kRestartAnswers)
            m_restart = Restart::None;
    }
    m_answered = answered;
    if (answeredBefore == answered && greyBefore == GreyText()) return;
    PlaceLayer();
}

void TPanelForm::ExpectRestart()
{
    m_restart = Restart::Expected;
    m_answersSinceRestart = 0;
    PlaceLayer();
}

QString TPanelForm::GreyText() const
{
    if (m_restart != Restart::None) return QString::fromLatin1(kRestartingText);
    if (!m_answered) return QString::fromLatin1(kNoAnswerText);
    return {};
}

QFrame* TPanelForm::Holder(const QString& name) const
{
    return m_mainPanel->findChild<QFrame*>(name, Qt::FindDirectChildrenOnly);
}

template <class Sink>
void TPanelForm::FormCreate(const std::string& unit, Sink&& setSink)
{
    // 1. The picture and the LED holders in their places.
    m_image->setGeometry(0, 0, kPictureAreaWidth, kPictureAreaHeight);
    for (const LedHolder& h : kLedHolders)
        if (QFrame* holder = Holder(QString::fromLatin1(h.name.data(), static_cast<qsizetype>(h.name.size()))))
            holder->setGeometry(h.left, h.top, h.width, h.height);
    m_mainPanel->setGeometry(0, 0, kPictureAreaWidth, kPictureAreaHeight);
    setFixedSize(kPictureAreaWidth, kPictureAreaHeight);
    // Over the picture; over the LEDs too while it greys the panel.
    m_portLayer = new PortMouseLayer(this, m_mainPanel);
    m_portLayer->setGeometry(0, 0, kPictureAreaWidth, kPictureAreaHeight);
    PlaceLayer();
    m_vlanChooser = new PanelVlanChooser(this, m_mainPanel);
    m_vlanChooser->setGeometry(kChooserRect);
    QFont small = m_vlanChooser->font();
    small.setPixelSize(10);
    m_vlanChooser->setFont(small);
    FillVlanChooser();
    connect(m_vlanChooser, &QComboBox::activated, this,
            [this](int index) { ShowVlan(m_vlanChooser->itemData(index).toInt()); });

    // Whatever fails from here on leaves the panel as far as it got.
    try {
        // 2. A blocking binding: a poll waits for its answer.
        m_leds = std::make_unique<VnSNMPRequest2Leds>(this);
        m_leds->SetAsync(false);
        // 3. The LED status string of the unit, one second time-out, one retry.
        m_leds->AssignVarList(VnSNMPVarList(VnMib::FrontPanelLedStatus, VnKind::MVT_SV, 0));
        m_leds->Configure({.timeout = kPollTimeout, .retries = kPollRetries, .instanceSuffix = unit});
        // 4. The LED groups, all on variable 0.
        for (const LedHolder& h : kLedHolders) {
            const VnSNMPLedColorMapList* map = h.map == 'B' ? &VnMib::LedColourMapB : &VnMib::LedColourMapA;
            m_leds->AddLedRow(0, std::string(h.positions), map,
                              Holder(QString::fromLatin1(h.name.data(), static_cast<qsizetype>(h.name.size()))),
                              h.firstLeft, h.gap, VnShapeKind::Rectangle, h.shapeWidth, h.shapeHeight);
        }
        // 5. Status lines.
        setSink(*m_leds);
        m_leds->Configure({.caption = kStatusCaption});
        m_leds->onPolled = [this](bool answered) { Polled(answered); };
    } catch (const std::exception& e) {
        // The panel stays as far as it got, without polling. The reason goes
        // to the status line once the binding exists to carry it; before
        // that only its allocation can have failed.
        if (m_leds) {
            setSink(*m_leds);
            m_leds->ShowStatus(VnOperation::Refresh, e.what(), true);
        }
        return;
    }
    // 6. Poll every three seconds, the first time now. A first poll that
    // fails has turned the LEDs black; its error goes to the status line
    // like that of every later poll, and polling goes on.
    try {
        m_leds->StartPolling(kPollInterval);
    } catch (const std::exception& e) {
        // VnException's what() is its message.
        m_leds->ShowStatus(VnOperation::Refresh, e.what(), true);
    }
}
