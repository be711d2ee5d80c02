/*
 * Drives the soak run from timers parented to the application. Start sets a 250 ms scan that walks
 * every widget, gives each new counter page a one-second refresh and, with graph, opens its first
 * row's graph once rows exist. A 10 s timer prints the failure count, and a single shot after the
 * run length prints it once more, deletes both timers and exits. Pages remembers handled pages
 * through QPointer, so a destroyed page no longer matches.
 */
#include "SoakRun.h"

#include "AutomatedModes.h"
#include "TCounterWatch.h"
#include "TListViewPanel.h"
#include "TSNMPListViewPanel.h"
#include "VnControls.h"
#include "VnFailureCount.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace soak {

namespace {

constexpr int kWatchIntervalSeconds = 1;
constexpr int kScanMs = 250;
constexpr int kPrintMs = 10000;

struct Pages {
    QList<QPointer<TSNMPListViewPanel>> refreshing;  // automatic refresh set
    QList<QPointer<TSNMPListViewPanel>> graphed;     // graph opened
};

bool Holds(const QList<QPointer<TSNMPListViewPanel>>& pages, const TSNMPListViewPanel* page)
{
    for (const auto& p : pages)
        if (p == page) return true;
    return false;
}

void Scan(Pages& pages, bool graph)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* page = qobject_cast<TSNMPListViewPanel*>(widget);
        TCounterWatch* watch = page ? page->CounterWatch() : nullptr;
        if (!watch) continue;
        const QByteArray title = page->window()->windowTitle().toLocal8Bit();
        if (!Holds(pages.refreshing, page)) {
            watch->SetInterval(kWatchIntervalSeconds);
            pages.refreshing.append(page);
            std::printf("auto refresh %ds: %s\n", kWatchIntervalSeconds, title.constData());
            std::fflush(stdout);
        }
        // The graph follows a row: it opens once the first walk brought one.
        if (graph && !Holds(pages.graphed, page) && page->ListViewPanel() &&
            page->ListViewPanel()->ListView()->RowCount() > 0 && watch->OpenGraph(0)) {
            pages.graphed.append(page);
            std::printf("graph of row 1 of %d: %s\n", page->ListViewPanel()->ListView()->RowCount(), title.constData());
            std::fflush(stdout);
        }
    }
}

void PrintFailures()
{
    std::printf("failures %d\n", VnFailureCount());
    std::fflush(stdout);
}

}  // namespace

int RequestedSeconds()
{
    return automated::SoakSeconds();
}

void Start(int seconds, bool graph)
{
    auto* pages = new Pages;
    auto* scan = new QTimer(qApp);
    // With the timer as context, the connection goes when the timer is deleted.
    QObject::connect(scan, &QTimer::timeout, scan, [pages, graph] { Scan(*pages, graph); });
    // Pages lives exactly as long as the scan timer.
    QObject::connect(scan, &QObject::destroyed, [pages] { delete pages; });
    scan->start(kScanMs);

    auto* print = new QTimer(qApp);
    QObject::connect(print, &QTimer::timeout, print, &PrintFailures);
    print->start(kPrintMs);
    // An immediate print gives the count at the start of the run.
    PrintFailures();

    // exit() leaves every event loop of the thread, a modal window's included.
    QTimer::singleShot(seconds * 1000, qApp, [scan, print] {
        PrintFailures();
        delete scan;
        delete print;
        QCoreApplication::exit(0);
    });
}

}  // namespace soak
