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

#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

using namespace VnFrontPanel;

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
TPanelForm::~TPanelForm() { m_leds.reset(); }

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
    const QImage picture = FrontPanelPicture();
    m_hasPicture = !picture.isNull();
    if (m_hasPicture) m_image->setPixmap(QPixmap::fromImage(picture));

    for (const LedHolder& h : kLedHolders) {
        auto* holder = new QFrame(m_mainPanel);
        holder->setObjectName(QString::fromLatin1(h.name.data(), static_cast<qsizetype>(h.name.size())));
        holder->setFrameShape(QFrame::Panel);
        holder->setFrameShadow(QFrame::Raised);
    }
}

QFrame* TPanelForm::Holder(const QString& name) const
{
    return m_mainPanel->findChild<QFrame*>(name, Qt::FindDirectChildrenOnly);
}

template <class Sink> void TPanelForm::FormCreate(const std::string& unit, Sink&& setSink)
{
    // 1. The picture and the LED holders in their places.
    m_image->setGeometry(0, 0, kPictureAreaWidth, kPictureAreaHeight);
    for (const LedHolder& h : kLedHolders)
        if (QFrame* holder = Holder(QString::fromLatin1(h.name.data(), static_cast<qsizetype>(h.name.size()))))
            holder->setGeometry(h.left, h.top, h.width, h.height);
    m_mainPanel->setGeometry(0, 0, kPictureAreaWidth, kPictureAreaHeight);
    setFixedSize(kPictureAreaWidth, kPictureAreaHeight);

    // Whatever fails from here on leaves the panel as far as it got.
    try {
        // 2. A blocking binding: a poll waits for its answer.
        m_leds = std::make_unique<VnSNMPRequest2Leds>(this);
        m_leds->SetAsync(false);
        // 3. The LED status string of the unit, one second time-out, one retry.
        m_leds->request.varList.Assign(VnSNMPVarList(VnMib::FrontPanelLedStatus, VnKind::MVT_SV, 0));
        m_leds->request.varList.instanceSuffix = unit;
        m_leds->request.timeout = kPollTimeout;
        m_leds->request.retries = kPollRetries;
        // 4. The LED groups, all on variable 0.
        for (const LedHolder& h : kLedHolders) {
            const VnSNMPLedColorMapList* map = h.map == 'B' ? &VnMib::LedColourMapB : &VnMib::LedColourMapA;
            m_leds->AddLedRow(0, std::string(h.positions), map,
                              Holder(QString::fromLatin1(h.name.data(), static_cast<qsizetype>(h.name.size()))),
                              h.firstLeft, h.gap, 0, h.shapeWidth, h.shapeHeight);
        }
        // 5. Status lines.
        setSink(*m_leds);
        m_leds->request.varList.caption = kStatusCaption;
    } catch (...) {
        return;
    }
    // 6. Poll every three seconds, the first time now. A first poll that
    // fails has turned the LEDs black; its error goes to the status line
    // like that of every later poll, and polling goes on.
    try {
        m_leds->StartPolling(kPollInterval);
    } catch (const VnException& e) {
        m_leds->ShowStatus(VnOperation::Refresh, e.Message(), true);
    } catch (...) {
    }
}
