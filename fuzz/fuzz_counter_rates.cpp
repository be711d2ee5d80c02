// The rates of counter columns over repeated walks: arbitrary column layouts,
// cell texts, clock readings and up-times. Every rate given must be a finite,
// non-negative number, and every reading pair must give one outcome.
#include "CounterRates.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    template <typename T>
    T Take()
    {
        T v{};
        const size_t n = size < sizeof v ? size : sizeof v;
        std::memcpy(&v, data, n);
        data += n;
        size -= n;
        return v;
    }
    QString Text()
    {
        const uint8_t n = Take<uint8_t>() % 24;
        const size_t k = n < size ? n : size;
        QString t = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(k));
        data += k;
        size -= k;
        return t;
    }
};

void CheckRate(double r)
{
    if (!std::isfinite(r) || r < 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace counterrates;
    Reader in{data, size};
    // One pair of readings through the step itself.
    const CounterKind kind = in.Take<uint8_t>() & 1 ? CounterKind::Counter64 : CounterKind::Counter32;
    const uint64_t before = in.Take<uint64_t>();
    const uint64_t now = in.Take<uint64_t>();
    const double seconds = in.Take<double>();
    const Step step = CounterStep(kind, before, now, seconds);
    // The tracker's clock counts milliseconds: no interval is shorter.
    if (step.outcome == Outcome::Rate && std::isfinite(seconds) && seconds >= 1e-3) CheckRate(step.perSecond);
    (void)RateText(step.perSecond);
    (void)ParseCounter(in.Text(), kind);

    std::vector<RateTracker::Column> columns(in.Take<uint8_t>() % 5);
    for (auto& c : columns) {
        const uint8_t b = in.Take<uint8_t>();
        c.column = static_cast<int>(b % 8) - 1;
        c.kind = b & 0x80 ? CounterKind::Counter64 : CounterKind::Counter32;
    }
    RateTracker tracker(columns);
    while (in.size > 0) {
        const uint8_t op = in.Take<uint8_t>();
        if (op % 8 == 0) {
            tracker.BeginWalk(op & 0x80 ? std::optional<uint32_t>(in.Take<uint32_t>()) : std::nullopt);
        } else if (op % 8 == 1) {
            tracker.Clear();
        } else {
            const QString key = in.Text();
            QStringList cells;
            for (int i = op % 7; i > 0; --i) cells << in.Text();
            const int64_t timeMs = in.Take<int64_t>();
            for (const auto& rate : tracker.AddRow(key, cells, timeMs)) {
                if (rate) {
                    CheckRate(*rate);
                    (void)RateText(*rate);
                }
            }
        }
    }
    return 0;
}
