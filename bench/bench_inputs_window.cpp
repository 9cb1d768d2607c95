// The inputs window, offscreen in the real main window: the time from pressing F4 (Go To > Animal
// Description, from another work window) to the tab shown, and from a change of animal type to the
// window redrawn.
#include "dialogs/MessageBoxes.h"
#include "inputs/frmInputs.h"
#include "shell/ShellSession.h"
#include "shell/frmParent.h"
#include "state/Defaults.h"
#include "state/SimulationState.h"
#include "support/PlaceholderWorkWindow.h"
#include "support/ScriptedMessageBoxes.h"
#include "widgets/TwipsGeometry.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

namespace {

using namespace kestrav;

// A started program: factory state, the main window open on `currentForm`, 1000 x 750 pixels.
struct Program {
    // The fixed screen metrics make the layout independent of the host screen. The state is
    // replaced before defaults are applied, so nothing left by an earlier benchmark carries into
    // this one.
    explicit Program(const char* currentForm) {
        widgets::setScreenMetricsOverride(widgets::ScreenMetrics{1250, 938, 15, 15});
        state() = SimulationState{};
        SetDefaultProgramSettings(state());
        applyFactoryDefaultSimulation(state());
        state().AppPath = m_folder.path().toStdString();
        state().CurrentForm = currentForm;
        state().CurrentInputTab = 1;
        state().ProgramLoading = true;
        m_session.emplace();
        m_session->m_onEndProgram = [] {};
        m_main = &m_session->mainWindow();
        m_main->activateWindow();
        // When the window never becomes active, m_main is left null, and each benchmark checks it
        // and skips.
        if (!QTest::qWaitForWindowActive(m_main)) m_main = nullptr;
        QApplication::processEvents();
    }
    // The session is ended before the metrics override is cleared. The temporary folder, declared
    // first, is destroyed last, so it outlives the session that uses it as AppPath.
    ~Program() {
        m_session.reset();
        widgets::setScreenMetricsOverride(std::nullopt);
    }
    QTemporaryDir m_folder;
    std::optional<shell::ShellSession> m_session;
    shell::frmParent* m_main = nullptr;
};

void BM_F4ToDescriptionTabShown(benchmark::State& bench) {
    Program program("Feeds");
    if (!program.m_main) return bench.SkipWithError("main window not active");
    for (auto _ : bench) {
        QTest::keyClick(program.m_main, Qt::Key_F4);
        QApplication::processEvents();

        // Going back to the feeds window is untimed, so each timed F4 again starts from another
        // work window and must bring the inputs window to the front.
        bench.PauseTiming();
        auto* inputs = dynamic_cast<inputs::frmInputs*>(program.m_main->frontWorkWindow());
        if (!inputs || inputs->shownInputTab() != 1 || !inputs->isVisible())
            bench.SkipWithError("tab not shown");
        program.m_main->Toolbar_ButtonClick(shell::FEEDS_KEY);
        QApplication::processEvents();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_F4ToDescriptionTabShown)->Unit(benchmark::kMillisecond);

void BM_AnimalTypeChangeToRedrawn(benchmark::State& bench) {
    Program program("Inputs");
    if (!program.m_main) return bench.SkipWithError("main window not active");
    auto* inputs = dynamic_cast<kestrav::inputs::frmInputs*>(program.m_main->frontWorkWindow());
    // The combo box is looked up by its control name rather than held as a typed member.
    auto* types = qobject_cast<QComboBox*>(inputs->control("cboAnimalType"));
    testing::ScriptedMessageBoxes messages;
    const char* const order[] = {"Dry Cow", "Replacement Heifer", "Young Calf", "Lactating Cow"};
    int next = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        // The index wraps every four iterations, so the fifth iteration picks "Dry Cow" again and
        // each type change is always a move to a different type.
        const char* type = order[next++ % 4];
        // Changes between the cows ask first; the ration is empty, so a calf is not asked about.
        if (state().AnimalType != "Young Calf" && std::string(type) != "Young Calf")
            messages.expect("Confirm Animal Type Change");
        bench.ResumeTiming();

        // Changing the index fires the window's change handling, which is the work being timed;
        // any expected message box is answered by the scripted boxes.
        types->setCurrentIndex(types->findText(type));
        QApplication::processEvents();

        bench.PauseTiming();
        if (state().AnimalType != type) bench.SkipWithError("type not changed");
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_AnimalTypeChangeToRedrawn)->Unit(benchmark::kMillisecond);

} // namespace

// The placeholder windows and the inputs window are registered before any benchmark runs; if the
// inputs window cannot be registered from the program folder, the process ends with 1 without
// running any.
int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    kestrav::testing::registerPlaceholderWorkWindows();
    if (!kestrav::inputs::registerInputsWindow(DUVEX_PROGRAM_DIR)) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
