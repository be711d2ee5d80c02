#include "VnSNMPRequest2Leds.h"

#include "VnControls.h"
#include "VnException.h"
#include "VnOptionList.h"
#include "VnSNMPLedColorMapList.h"
#include "VnValueCodec.h"

#include <QFrame>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {
// The PDU error status of an agent that does not have a variable.
constexpr int kNoSuchNameStatus = 2;
}  // namespace

VnSNMPRequest2Leds::VnSNMPRequest2Leds(QWidget* ownerWindow)
    : VnSNMPRequest2Controls(ownerWindow), m_alive(std::make_shared<bool>(true))
{
    // The timers belong to the window, like every control the binding makes;
    // the lambdas' context is the timer itself, so a deleted timer takes its
    // connection along.
    m_pollTimer = new QTimer(ownerWindow);
    QObject::connect(m_pollTimer, &QTimer::timeout, m_pollTimer, [this] { PollTick(); });

    // The blink timer is armed whenever an LED blinks (it has nothing to do
    // otherwise) and sleeps once the blinking LEDs have settled lit.
    m_blinkTimer = new QTimer(ownerWindow);
    m_blinkTimer->setInterval(kBlinkIntervalMs);
    QObject::connect(m_blinkTimer, &QTimer::timeout, m_blinkTimer, [this] {
        const std::shared_ptr<bool> alive = m_alive;
        m_inBlinkTick = true;
        PaintLeds();
        if (*alive) m_inBlinkTick = false;
    });
}

VnSNMPRequest2Leds::~VnSNMPRequest2Leds()
{
    *m_alive = false;
    StopPolling();
    m_leds.clear();
    DropTimer(m_pollTimer, m_inPollTick);
    DropTimer(m_blinkTimer, m_inBlinkTick);
}

void VnSNMPRequest2Leds::DropTimer(QPointer<QTimer>& timer, bool firing)
{
    if (!timer) return;  // went with the owner window
    timer->stop();
    QObject::disconnect(timer, nullptr, nullptr, nullptr);
    // A timer whose timeout is being delivered right now is deleted once the
    // delivery has returned.
    if (firing)
        timer->deleteLater();
    else
        delete timer.data();
    timer = nullptr;
}

// ---- LEDs -------------------------------------------------------------------

void VnSNMPRequest2Leds::Paint(const LedBinding& led, int32_t colour)
{
    if (!led.shape) return;
    led.shape->SetColour(LedQColor(colour));  // repaints through update(), and only a changed colour
    // show() is not free even for a shown widget (it asks the platform for
    // the default window state first), and a blink tick paints every LED.
    if (led.shape->isHidden()) led.shape->show();
}

void VnSNMPRequest2Leds::AddLed(int32_t varIndex, int32_t byteIndex, const VnSNMPLedColorMapList* colourMap,
                                VnShape* shape)
{
    if (!colourMap) throw std::invalid_argument("AddLed: no colour map");
    auto led = std::make_unique<LedBinding>();
    led->varIndex = varIndex;
    led->byteIndex = byteIndex;
    led->colourMap = colourMap;
    led->shape = shape;
    led->blinking = false;
    led->colour = colourMap->OffColour();
    Paint(*led, led->colour);
    m_leds.push_back(std::move(led));
}

void VnSNMPRequest2Leds::AddLedRow(int32_t varIndex, const std::string& byteIndexes,
                                   const VnSNMPLedColorMapList* colourMap, QWidget* panel, int firstLeft, int spacing,
                                   VnShapeKind shapeKind, int width, int height)
{
    if (!colourMap) throw std::invalid_argument("AddLedRow: no colour map");
    const VnNumList indexes(byteIndexes, ',');
    // Qt places a widget on its parent, so the shapes are children of the
    // panel, which the owner window holds; without a panel they go straight
    // onto the owner.
    QWidget* parent = panel ? panel : Owner();
    for (int i = 0; i < indexes.Count(); ++i) {
        auto* shape = new VnShape(shapeKind, parent);
        shape->setGeometry(firstLeft + i * (spacing + width), 1, width, height);
        shape->show();
        AddLed(varIndex, indexes.Value(i), colourMap, shape);
    }
    if (auto* frame = qobject_cast<QFrame*>(panel)) frame->setFrameShape(QFrame::NoFrame);
}

void VnSNMPRequest2Leds::ResetLeds()
{
    for (const auto& led : m_leds) {
        led->blinking = false;
        led->colour = led->colourMap->OffColour();
        Paint(*led, led->colour);
    }
    if (m_blinkTimer) m_blinkTimer->stop();  // nothing blinks
}

void VnSNMPRequest2Leds::PaintLeds()
{
    // Past the blink limit every blinking LED is painted lit: from then on
    // the ticks change nothing until the next value.
    const bool settled = blinkCount > blinkLimit;
    bool anyBlinking = false;
    for (const auto& led : m_leds) {
        if (!led->blinking) {
            Paint(*led, led->colour);
            continue;
        }
        anyBlinking = true;
        if (!led->shape) continue;
        const bool dark = led->shape->Colour() == LedQColor(led->colourMap->OffColour());
        Paint(*led, dark || settled ? led->colour : led->colourMap->OffColour());
    }
    if (anyBlinking) ++blinkCount;
    if ((!anyBlinking || settled) && m_blinkTimer) m_blinkTimer->stop();
}

bool VnSNMPRequest2Leds::AnyBlinking() const
{
    for (const auto& led : m_leds)
        if (led->blinking) return true;
    return false;
}

// ---- values -----------------------------------------------------------------

void VnSNMPRequest2Leds::ShowRow()
{
    blinkCount = 0;
    // Every LED of a variable reads the same octets: they are decoded once
    // per value, for the first LED that asks.
    m_octets.assign(static_cast<size_t>(std::max(0, request.varList.Count())), std::nullopt);
    m_octetsValid = true;
    struct Done {
        bool& valid;
        ~Done() { valid = false; }
    } done{m_octetsValid};
    for (const auto& led : m_leds) ComputeLed(*led);
    PaintLeds();
    // A new value: blinking LEDs toggle again from now on.
    if (m_blinking && m_blinkTimer && !m_blinkTimer->isActive() && AnyBlinking()) m_blinkTimer->start();
}

void VnSNMPRequest2Leds::ComputeLed(LedBinding& led)
{
    // Decoding mode 1: one status byte per LED, the byte at byteIndex of the
    // variable's value encoded as octets by its type. A variable index
    // outside the var list has no octets at all.
    std::string decoded;
    const std::string* octets = &decoded;
    if (led.varIndex >= 0 && led.varIndex < request.varList.Count()) {
        // An agent without the variable answers noSuchObject or the like,
        // which reads as no octets at all: every LED would show the missing
        // colour. It is an error of the read instead.
        if (request.LacksValue(led.varIndex)) {
            m_answerLacked = true;
            const VnMappedError noSuchName = MapError(kNoSuchNameStatus);
            throw VnException(noSuchName.message, noSuchName.code);
        }
        const auto slot = static_cast<size_t>(led.varIndex);
        const bool cached = m_octetsValid && slot < m_octets.size();
        if (cached && m_octets[slot]) {
            octets = &*m_octets[slot];
        } else {
            const VnSNMPVar& var = request.varList.Entry(led.varIndex);
            // A variable with an option list holds the label; the octets are
            // those of the raw value behind it.
            const std::string text = var.options ? var.options->LabelToValue(var.value) : var.value;
            decoded = TextToSlice(var.type, text);
            if (cached) octets = &m_octets[slot].emplace(std::move(decoded));
        }
    }
    const VnSNMPLedColorMapList& map = *led.colourMap;
    if (led.byteIndex >= 0 && static_cast<size_t>(led.byteIndex) < octets->size()) {
        const auto status = static_cast<uint8_t>((*octets)[static_cast<size_t>(led.byteIndex)]);
        led.colour = map.ColourOf(status);
        led.blinking = map.Blinks(status);
        return;
    }
    if (map.MissingColour() == -1) RaiseEngineError(VnErrPartialOutOfRange);
    led.colour = map.MissingColour();
    led.blinking = false;
}

void VnSNMPRequest2Leds::BeforeRefresh()
{
    m_answerLacked = false;
}

void VnSNMPRequest2Leds::AfterRefresh()
{
    if (onPolled) onPolled(true);
}

void VnSNMPRequest2Leds::OnRefreshError(const VnSNMPError& error)
{
    ResetLeds();
    ShowStatus(VnOperation::Refresh, error.message, true);
    TellPolled(false);
}

void VnSNMPRequest2Leds::TellPolled(bool answered)
{
    // A read that failed on a value the agent lacks was still answered.
    if (onPolled) onPolled(answered || m_answerLacked);
}

// ---- polling ------------------------------------------------------------------

void VnSNMPRequest2Leds::StartPolling(int32_t interval)
{
    // The interval counts tens of milliseconds; below one it would poll as
    // often as the event loop turns.
    const int64_t ms = static_cast<int64_t>(interval < 1 ? 1 : interval) * 10;
    // Timers that went with the owner window leave the one refresh below.
    if (m_pollTimer) {
        m_pollTimer->setInterval(static_cast<int>(ms > INT_MAX ? INT_MAX : ms));
        m_pollTimer->start();
    }
    // StopPolling also stopped the blinking: a new start brings it back (the
    // next value arms the blink timer when an LED blinks).
    m_blinking = true;
    try {
        Refresh();
    } catch (...) {
        ResetLeds();
        TellPolled(false);
        throw;  // the same exception: message and code unchanged
    }
}

void VnSNMPRequest2Leds::StopPolling()
{
    if (m_pollTimer) m_pollTimer->stop();
    m_blinking = false;
    if (m_blinkTimer) m_blinkTimer->stop();
    ResetLeds();
}

void VnSNMPRequest2Leds::PollTick()
{
    // A blocking request elsewhere in the window delivers timers while it
    // waits, and so does this binding's own blocking refresh: a tick that
    // comes while the previous poll (or any other request of this binding)
    // is still waiting is skipped instead of starting a second request on
    // the same var list.
    if (IsBusy()) return;
    const std::shared_ptr<bool> alive = m_alive;
    m_inPollTick = true;
    // A tick runs inside Qt's dispatcher: a failed poll ends here, in the
    // status line, and the next tick tries again.
    std::string failure;
    bool failed = false;
    try {
        Refresh();
    } catch (const VnException& e) {
        failed = true;
        failure = e.Message();
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    } catch (...) {
        failed = true;
        failure = Text(VnCatalogue::VnSnmp, VnErrUnknown);
    }
    if (!*alive) return;
    if (failed) {
        ResetLeds();
        // The status line may close the window and destroy the binding
        // (and with it this very timer): the tick is still running then.
        ShowStatus(VnOperation::Refresh, failure, true);
        if (!*alive) return;
        TellPolled(false);
        if (!*alive) return;
    }
    m_inPollTick = false;
}
