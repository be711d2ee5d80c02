// The filter of list views over a forwarding table of 10,000 rows; printed,
// nothing asserted. Run by hand (offscreen works):
//   QT_QPA_PLATFORM=offscreen build/benchmarks/listfilter/listfilter_bench [runs]
//
// Rows like a busy switch's forwarding table: VLAN, MAC address, port,
// status. For each filter text, medians over the runs of:
//  (f) rowfilter::MatchingRows over the row texts alone;
//  (v) a shown VnListView holding the rows, from no filter to the text
//      (SetFilterText: the filter model re-filters, the view follows), and
//      back to no filter;
//  (p) the view painting once with the filter on.
// The target for (v) is under 50 ms.

#include "../BenchStats.h"
#include "RowFilter.h"
#include "VnControls.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using bench::Median;

constexpr int kRows = 10000;

std::vector<QStringList> ForwardingRows()
{
    std::vector<QStringList> rows;
    rows.reserve(kRows);
    const char* statuses[] = {"learned", "self", "mgmt", "other"};
    for (int i = 0; i < kRows; ++i) {
        const QString mac = QStringLiteral("00:1A:%1:%2:%3:%4")
                                .arg((i >> 24) & 0xff, 2, 16, QChar(u'0'))
                                .arg((i >> 16) & 0xff, 2, 16, QChar(u'0'))
                                .arg((i >> 8) & 0xff, 2, 16, QChar(u'0'))
                                .arg(i & 0xff, 2, 16, QChar(u'0'))
                                .toUpper();
        rows.push_back(
            {QString::number(1 + i % 64), mac, QString::number(1 + i % 26), QString::fromLatin1(statuses[i % 4])});
    }
    return rows;
}

double Ms(const QElapsedTimer& t)
{
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::vector<QStringList> rows = ForwardingRows();

    VnListView view;
    view.SetColumns({{"VLAN", 50}, {"MAC Address", 140}, {"Port", 50}, {"Status", 80}});
    for (const QStringList& row : rows) view.AppendRow(row);
    view.resize(450, 350);
    view.show();
    app.processEvents();

    std::printf("list filter over %d rows x %d columns, %d runs, medians in ms\n", kRows, 4, runs);
    std::printf("%-22s %8s %12s %12s %12s %12s\n", "filter", "kept", "(f) plain", "(v) view on", "(v) view off",
                "(p) paint");
    const char* needles[] = {"00:1a:00:00:27", "learned", "mgmt", "1", "no such text", "00:1A"};
    double worst = 0;
    for (const char* n : needles) {
        const QString needle = QString::fromUtf8(n);
        std::vector<double> plain, on, off, paint;
        size_t kept = 0;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer t;
            t.start();
            kept = rowfilter::MatchingRows(rows, needle).size();
            plain.push_back(Ms(t));

            t.restart();
            view.SetFilterText(needle);
            on.push_back(Ms(t));
            t.restart();
            view.viewport()->repaint();
            paint.push_back(Ms(t));
            t.restart();
            view.SetFilterText(QString());
            off.push_back(Ms(t));
        }
        const double onMs = Median(on), offMs = Median(off);
        worst = std::max({worst, onMs, offMs});
        std::printf("%-22s %8zu %12.2f %12.2f %12.2f %12.2f\n", n, kept, Median(plain), onMs, offMs, Median(paint));
    }
    std::printf("slowest view filter change: %.2f ms (target: under 50 ms)\n", worst);
    return 0;
}
