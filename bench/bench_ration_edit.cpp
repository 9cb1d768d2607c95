// One quantity edit in the ration window on a 12-feed ration, offscreen: from the grid's AfterEdit
// to the results panel refreshed (totals, read-back, two model runs, the panel), with the repaint
// that follows (repaint:1) and without it (repaint:0).
#include "TwelveFeedCow.h"
#include "dialogs/MessageBoxes.h"
#include "ration/frmRation.h"
#include "shell/ShellSession.h"
#include "shell/frmParent.h"
#include "widgets/Grid.h"
#include "widgets/TwipsGeometry.h"

#include "OffscreenBenchmarkMain.h"
#include "support/PlaceholderWorkWindow.h"
#include "support/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using namespace kestrav;

// Pins the screen metrics so the ration window lays out the same on any offscreen platform; the
// override is cleared again after the session is closed.
void BM_QuantityEditToPanelRefreshed_12Feeds(benchmark::State& bench) {
    QTemporaryDir folder;
    widgets::setScreenMetricsOverride(widgets::ScreenMetrics{1280, 1024, 15, 15});
    // Records every message box the session shows. Its list is checked after the loop, and any box
    // turns the run into an error instead of a timing.
    testing::ScriptedMessageBoxes messages;
    testing::registerPlaceholderWorkWindows();
    if (!ration::registerRationWindow(QStringLiteral(DUVEX_PROGRAM_DIR))) {
        bench.SkipWithError("the control library did not load");
        return;
    }
    // The state is filled before the session opens, so the session finds the ration form current
    // and opens the ration window in front, which the cast below checks.
    state() = kestrav::bench::lactatingCowWithTwelveFeeds();
    state().AppPath = folder.path().toStdString();
    state().CurrentForm = "Ration";
    // Held in an optional so that reset() can close the session before the screen metrics override
    // is cleared.
    std::optional<shell::ShellSession> session(std::in_place);
    session->m_onEndProgram = [] {};
    auto* window = qobject_cast<ration::frmRation*>(session->mainWindow().frontWorkWindow());
    if (!window) {
        bench.SkipWithError("the ration window did not open");
        return;
    }
    // Handles the events left over from opening the window, so that work is not counted in the
    // first timed edit.
    QApplication::processEvents();
    widgets::Grid* grid = window->grdRation();
    const QString quantities[] = {QStringLiteral("4.5"), QStringLiteral("4.25")};
    // The benchmark argument: 1 measures the edit with the repaint that follows, 0 measures the
    // edit alone.
    const bool repaint = bench.range(0) != 0;
    int next = 0;
    for (auto _ : bench) {
        grid->setCellText(2, 1, quantities[next]);
        // Flips between 0 and 1, so each edit writes a quantity different from the one in the
        // cell: 4.5, 4.25, 4.5 and so on.
        next = 1 - next;
        grid->AfterEdit(2, 1);
        if (repaint) QApplication::processEvents();
        // Reads the first results label, so the refreshed panel text is used and the read is kept.
        benchmark::DoNotOptimize(window->lblResults(0)->text());
    }
    if (!messages.shown().empty()) bench.SkipWithError("a message box was shown");
    session.reset();
    widgets::setScreenMetricsOverride(std::nullopt);
}
BENCHMARK(BM_QuantityEditToPanelRefreshed_12Feeds)
    ->ArgName("repaint")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

} // namespace

KESTRAV_OFFSCREEN_BENCHMARK_MAIN()
