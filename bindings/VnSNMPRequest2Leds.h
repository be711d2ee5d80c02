#pragma once
// The LED binding: bytes of polled MIB values shown as coloured LED shapes.
// Each LED is bound to one byte of one variable's octets; a colour map says
// which colour a status byte stands for and which bit makes the LED blink.
// A poll timer refreshes the var list; a 60 ms blink timer animates the
// blinking LEDs, also between polls. The blink timer runs only while it has
// something to do: from a value with a blinking LED until those LEDs have
// settled lit (after the blink limit), so a panel whose LEDs do not blink
// costs no tick at all.
//
// Contract beyond the obvious:
// - Both timers are children of the owner window (of nobody when there is no
//   owner; the binding then deletes them). The binding deletes them when it
//   goes, so no tick ever reaches a destroyed binding; an owner that goes
//   first takes them along (StartPolling then only refreshes once).
// - A poll tick does nothing while the binding is busy, and never lets an
//   exception out: a failed poll resets the LEDs and writes the error to the
//   status line. StartPolling's own first refresh raises instead (after the
//   reset), with the same message and code.
// - Shapes are not owned; an LED whose shape has been destroyed is skipped.
// - After each received value a blinking LED alternates between its colour
//   and the off colour on every blink tick until the blink count exceeds the
//   blink limit, then stays lit until the next value.
// - A variable the agent answers without a value (noSuchObject,
//   noSuchInstance, a NULL, a missing varbind) is the agent's noSuchName
//   error, not a value of no octets: ComputeLed raises it, so every LED goes
//   dark and the error reaches the status line like a failed poll's. The
//   device did answer, so onPolled hears true.

#include "VnSNMPRequest2Controls.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTimer;
class QWidget;
class VnShape;
enum class VnShapeKind : uint8_t;
class VnSNMPLedColorMapList;

// One LED: which byte of which variable, how it is coloured, where it is drawn.
struct LedBinding {
    int32_t varIndex = 0;
    int32_t byteIndex = 0;                             // 0-based offset into the octets
    const VnSNMPLedColorMapList* colourMap = nullptr;  // not owned
    QPointer<VnShape> shape;                           // not owned
    bool blinking = false;
    int32_t colour = 0;  // red in the lowest byte
};

class VnSNMPRequest2Leds : public VnSNMPRequest2Controls {
public:
    static constexpr int kBlinkIntervalMs = 60;

    explicit VnSNMPRequest2Leds(QWidget* owner);
    ~VnSNMPRequest2Leds() override;

    // Appends an LED in the map's off colour, not blinking, and paints and
    // shows its shape. Raises std::invalid_argument without a colour map.
    void AddLed(int32_t varIndex, int32_t byteIndex, const VnSNMPLedColorMapList* colourMap, VnShape* shape);
    // One LED per entry of the comma-separated byteIndexes ("3,5,7"): a new
    // shape of shapeKind and the given size on the
    // panel, at left = firstLeft + i * (spacing + width), top 1. The panel
    // (a QFrame) loses its frame.
    void AddLedRow(int32_t varIndex, const std::string& byteIndexes, const VnSNMPLedColorMapList* colourMap,
                   QWidget* panel, int firstLeft, int spacing, VnShapeKind shapeKind, int width, int height);

    // Polls every interval x 10 ms and refreshes once at once. The poll timer
    // is running before that first refresh; when the refresh fails, the LEDs
    // are reset and its exception is raised again (polling goes on).
    void StartPolling(int32_t interval);
    // Stops the poll and blink timers and resets every LED; values that
    // come afterwards (a Refresh) no longer start the blinking.
    void StopPolling();
    // Every LED: not blinking, in its map's off colour. Stops the blink timer.
    void ResetLeds();
    // Paints every LED for the current blink count (one blink tick). Stops
    // the blink timer when no LED blinks, or when the blinking LEDs are past
    // the blink limit (they stay lit until the next value).
    void PaintLeds();
    bool AnyBlinking() const;
    // What the poll timer runs: a refresh whose errors go to the status line.
    void PollTick();

    void BeforeRefresh() override;
    void ShowRow() override;
    void AfterRefresh() override;
    void OnRefreshError(const VnSNMPError& error) override;
    // Colour and blinking of one LED from its variable's current value.
    virtual void ComputeLed(LedBinding& led);

    int LedCount() const { return static_cast<int>(m_leds.size()); }
    const LedBinding& Led(int index) const { return *m_leds.at(static_cast<size_t>(index)); }
    QTimer* PollTimer() const { return m_pollTimer; }
    QTimer* BlinkTimer() const { return m_blinkTimer; }

    // ---- fields ----
    int32_t blinkLimit = 6;    // after this many blink ticks a blinking LED stays lit
    int32_t blinkCount = 0;    // blink ticks since the last received value
    int32_t decodingMode = 1;  // one status byte per LED (the only mode)
    // Told after each read of the LEDs whether the device answered (also
    // after the first read of StartPolling, and also when the answer held
    // no value for an LED); may be empty.
    std::function<void(bool answered)> onPolled;

private:
    static void Paint(const LedBinding& led, int32_t colour);
    void DropTimer(QPointer<QTimer>& timer, bool firing);
    void TellPolled(bool answered);

    std::vector<std::unique_ptr<LedBinding>> m_leds;
    // While ShowRow computes the LEDs: each variable's octets, decoded once.
    std::vector<std::optional<std::string>> m_octets;
    bool m_octetsValid = false;
    QPointer<QTimer> m_pollTimer;
    QPointer<QTimer> m_blinkTimer;
    bool m_blinking = true;  // values arm the blink timer (until StopPolling)
    bool m_inPollTick = false;
    bool m_inBlinkTick = false;
    bool m_answerLacked = false;  // the last read was answered, without a value for an LED
    std::shared_ptr<bool> m_alive;
};
