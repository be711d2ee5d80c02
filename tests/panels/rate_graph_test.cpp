// The rate graph window on its own, started from a description of its row
// (no counter watch behind it): one series per caption, the row's last
// reading as the first point when it gave rates, and each later reading of
// that row, and of no other, a point at its seconds since the origin.

#ifdef VRQ_HAVE_CHARTS

#include "GuiTestSupport.h"
#include "TRateGraph.h"

#include <QLineSeries>
#include <QListWidget>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Rates = counterrates::RateTracker::Rates;

const QString kKey = QStringLiteral("7") + QChar(0x1f);

TEST(RateGraph, StartsFromItsDescriptionAndTakesTheReadingsOfItsRow)
{
    vrqtest::EnsureGuiApplication();
    struct Case {
        const char* name;
        std::optional<Rates> lastReading;
        int firstSteps;  // steps the start gives
    } cases[] = {
        {"row not read by the last walk", std::nullopt, 0},
        {"last reading gave rates", Rates{10.0, std::nullopt}, 1},
        {"last reading gave none yet", Rates{std::nullopt, std::nullopt}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget owner;
        owner.setWindowTitle(QStringLiteral("Interface Table"));
        const RateGraphStart start{
            kKey, {QStringLiteral("In Octets"), QStringLiteral("Out Octets")}, 2000, c.lastReading};
        TRateGraph graph(start, &owner);
        EXPECT_EQ(graph.RowKey(), kKey);
        EXPECT_EQ(graph.windowTitle(), QStringLiteral("Rates of 7 - Interface Table"));
        ASSERT_EQ(graph.Series().size(), 2u);
        EXPECT_EQ(graph.Series()[1]->name(), QStringLiteral("Out Octets"));
        ASSERT_EQ(graph.Legend()->count(), 2);
        EXPECT_EQ(graph.Legend()->item(0)->text(), QStringLiteral("In Octets"));
        ASSERT_EQ(graph.Model().StepCount(), c.firstSteps);
        if (c.firstSteps > 0) {
            EXPECT_EQ(graph.Model().Points(0), QList<QPointF>{QPointF(0, 10)});
            EXPECT_TRUE(graph.Model().Points(1).isEmpty());
        }

        // Another row's reading is passed by.
        graph.AddRates(QStringLiteral("8") + QChar(0x1f), 3000, Rates{99.0, 99.0});
        EXPECT_EQ(graph.Model().StepCount(), c.firstSteps);
        // The row's own: at its seconds since the origin, on the chart too.
        graph.AddRates(kKey, 4500, Rates{20.0, 30.0});
        ASSERT_EQ(graph.Model().StepCount(), c.firstSteps + 1);
        EXPECT_EQ(graph.Model().LastSeconds(), 2.5);
        EXPECT_EQ(graph.Model().Points(1).back(), QPointF(2.5, 30));
        ASSERT_FALSE(graph.Series()[1]->points().isEmpty());
        EXPECT_DOUBLE_EQ(graph.Series()[1]->points().back().y() * graph.Scale().divisor, 30);
    }
}

}  // namespace

#endif
