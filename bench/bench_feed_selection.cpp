// The feed selection dialog with the shipped library, offscreen: from pressing "Add Feed(s) to
// Ration" in the feeds window to the dialog shown with its nine lists filled (the library checked,
// opened, walked and laid out, the dialog painted); and one click in a list to the values grid
// refilled for that many selected feeds.
#include "dialogs/MessageBoxes.h"
#include "feeds/FeedsWindow.h"
#include "feeds/frmFeeds.h"
#include "feedstore/FeedLibrary.h"
#include "library/FeedSelectionDialog.h"
#include "library/frmAddFeed.h"
#include "shell/ShellSession.h"
#include "shell/frmParent.h"
#include "state/Defaults.h"
#include "state/SimulationState.h"
#include "widgets/Grid.h"
#include "widgets/TwipsGeometry.h"

#include "OffscreenBenchmarkMain.h"
#include "support/PlaceholderWorkWindow.h"
#include "support/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

namespace {

using namespace kestrav;

// The feeds window in the main window, over a copy of the shipped library.
class FeedsWindowSession {
  public:
    FeedsWindowSession() {
        widgets::setScreenMetricsOverride(widgets::ScreenMetrics{1280, 1024, 15, 15});
        state() = SimulationState{};
        SetDefaultProgramSettings(state());
        applyFactoryDefaultSimulation(state());
        state().AppPath = m_folder.path().toStdString();
        state().CurrentForm = "Feeds";
        std::filesystem::copy_file(KESTRAV_SHIPPED_FEED_LIBRARY, feedstore::feedLibraryPath(state().AppPath));
        testing::registerPlaceholderWorkWindows();
        feeds::registerFeedsWindow();
        library::registerFeedSelectionDialog();
        m_session.emplace();
        m_session->m_onEndProgram = [] {};
        m_session->mainWindow();
        QApplication::processEvents();
    }
    ~FeedsWindowSession() {
        delete library::frmAddFeed::current();
        m_session.reset();
        widgets::setScreenMetricsOverride(std::nullopt);
    }
    feeds::frmFeeds* window() const { return feeds::frmFeeds::current(); }
    bool quiet() const { return m_messages.shown().empty(); }

  private:
    QTemporaryDir m_folder;
    testing::ScriptedMessageBoxes m_messages;
    std::optional<shell::ShellSession> m_session;
};

void BM_AddPressedToDialogShown(benchmark::State& bench) {
    FeedsWindowSession session;
    if (!session.window()) {
        bench.SkipWithError("the feeds window did not open");
        return;
    }
    for (auto _ : bench) {
        session.window()->cmdAddFeed->click();
        QApplication::processEvents();

        bench.PauseTiming();
        library::frmAddFeed* dialog = library::frmAddFeed::current();
        if (!dialog || !dialog->isVisible() || dialog->lstCategory[0]->count() == 0) {
            bench.SkipWithError("the dialog was not shown");
            break;
        }
        dialog->cmdCancel->click();
        QApplication::processEvents();
        bench.ResumeTiming();
    }
    if (!session.quiet()) bench.SkipWithError("a message box was shown");
}
BENCHMARK(BM_AddPressedToDialogShown)->Unit(benchmark::kMillisecond);

void BM_ClickToValuesShown(benchmark::State& bench) {
    FeedsWindowSession session;
    session.window()->cmdAddFeed->click();
    library::frmAddFeed* dialog = library::frmAddFeed::current();
    if (!dialog) {
        bench.SkipWithError("the dialog was not shown");
        return;
    }
    // The feeds selected before the timed click, taken from the first lists.
    const int selected = static_cast<int>(bench.range(0));
    QListWidget* grass = dialog->lstCategory[0];
    QListWidget* grains = dialog->lstCategory[2];
    for (int i = 0; i < selected - 1; ++i)
        grains->item(i)->setSelected(true);
    QApplication::processEvents();
    bool on = false;
    for (auto _ : bench) {
        on = !on;
        grass->item(0)->setSelected(on);
        QApplication::processEvents();
    }
    benchmark::DoNotOptimize(dialog->grdFeedValues->Rows());
    if (!session.quiet()) bench.SkipWithError("a message box was shown");
}
BENCHMARK(BM_ClickToValuesShown)->ArgName("feeds")->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);

} // namespace

KESTRAV_OFFSCREEN_BENCHMARK_MAIN()
