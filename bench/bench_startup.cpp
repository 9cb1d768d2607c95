// Time from accepting the terms of use to the main window shown with its first work window, on a
// first start (no settings file, no default simulation), offscreen.
#include "dialogs/MessageBoxes.h"
#include "shell/ShellSession.h"
#include "shell/StartUp.h"
#include "shell/frmParent.h"
#include "shell/frmSplash.h"
#include "state/SimulationState.h"
#include "widgets/TwipsGeometry.h"

#include "OffscreenBenchmarkMain.h"
#include "support/PlaceholderWorkWindow.h"
#include "support/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using namespace kestrav;

// Each iteration starts a fresh first run with timing paused. Only the click on Accept and the
// event handling it triggers are timed.
void BM_AcceptToMainWindowShown(benchmark::State& bench) {
    QTemporaryDir folder;
    widgets::setScreenMetricsOverride(widgets::ScreenMetrics{1280, 1024, 15, 15});
    testing::registerPlaceholderWorkWindows();
    for (auto _ : bench) {
        bench.PauseTiming();
        // Clears the whole state, so every iteration starts like the first one, with nothing
        // loaded.
        state() = SimulationState{};
        testing::ScriptedMessageBoxes messages;
        // The temporary folder holds neither file, so a first start is expected to show these two
        // messages.
        messages.expect("Default Program Settings Data File Not Found");
        messages.expect("Default Simulation Data File Not Found");
        std::optional<shell::ShellSession> session(std::in_place);
        session->m_onEndProgram = [] {};
        // Starts the program on the empty folder. A false return means start-up was refused, and
        // the run is marked as an error.
        if (!shell::Main(folder.path().toStdString())) bench.SkipWithError("start-up refused");
        QPushButton* accept = session->splash()->cmdAcceptTerms;
        bench.ResumeTiming();

        accept->click();
        QApplication::processEvents();

        bench.PauseTiming();
        // Checks, with timing paused, that the main window exists, is visible and already has a
        // front work window after one round of event handling.
        if (!session->existingMainWindow() || !session->existingMainWindow()->isVisible() ||
            !session->existingMainWindow()->frontWorkWindow())
            bench.SkipWithError("main window not shown");
        // The session is destroyed while timing is paused, so teardown is not counted.
        session.reset();
        bench.ResumeTiming();
    }
    widgets::setScreenMetricsOverride(std::nullopt);
}
BENCHMARK(BM_AcceptToMainWindowShown)->Unit(benchmark::kMillisecond);

} // namespace

KESTRAV_OFFSCREEN_BENCHMARK_MAIN()
