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
#include <QTimer>
#include <QToolTip>

using namespace VnFrontPanel;

namespace {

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
            if (port)
                QToolTip::showText(help->globalPos(), m_panel->PortToolTip(port), this, PortJack(port));
            else if (!m_panel->Answered())
                QToolTip::showText(help->globalPos(), QString::fromLatin1(TPanelForm::kNoAnswerText), this);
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
        if (m_panel->Answered()) return;
        QPainter p(this);
        p.fillRect(rect(), QColor(40, 40, 40, 170));
        QFont font = p.font();
        font.setPixelSize(16);
        font.setBold(true);
        p.setFont(font);
        const QRect box = QRect(0, 0, 300, 30).translated(rect().center() - QPoint(150, 15));
        p.fillRect(box, QColor(20, 20, 20, 220));
        p.setPen(QColor(255, 210, 80));
        p.drawText(box, Qt::AlignCenter, QString::fromLatin1(TPanelForm::kNoAnswerText));
    }

private:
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
    if (m_answered) {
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
    return QString::fromStdString(PortStateText(port, m_octets, m_answered));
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
    if (m_answered == answered) return;
    m_answered = answered;
    PlaceLayer();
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
