#pragma once

#include "dialogs/MessageBoxes.h"
#include "help/HelpContext.h"
#include "shell/ShellSession.h"
#include "shell/WorkWindow.h"
#include "shell/WorkWindowRegistry.h"
#include "shell/frmParent.h"
#include "state/Defaults.h"
#include "state/SimulationState.h"
#include "support/PlaceholderWorkWindow.h"
#include "support/ScriptedMessageBoxes.h"
#include "widgets/TwipsGeometry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kestrav::testing {

// A work window that records its handlers, and the procedures the real window of its key runs to
// store into and refresh from the state, as "<key>:<what>"; it stores nothing.
class RecordingWorkWindow : public shell::WorkWindow {
  public:
    RecordingWorkWindow(const QString& key, std::vector<std::string>& log) : WorkWindow(key), m_log(log) {}

    void Form_Load() override {
        placeInClientArea();
        record("Load");
        m_tab = state().CurrentInputTab;
        state().CurrentForm = key().toStdString();
    }
    void Form_Unload() override { record("Unload"); }
    void storeIntoState() override {
        static constexpr const char* RETRIEVE_TAB[] = {"RetrieveProgramSettings", "RetrieveDescription",
                                                       "RetrieveProduction", "RetrieveManagement"};
        if (key() == shell::INPUTS_KEY && m_tab >= 0 && m_tab < 4) record(RETRIEVE_TAB[m_tab]);
        if (key() == shell::RATION_KEY) record("RetrieveRation");
    }
    void refreshFromState() override {
        if (key() == shell::INPUTS_KEY) record("SetUpInputs");
        if (key() == shell::REPORTS_KEY) record("SetUpReports");
    }
    void selectInputTab(int tab) override {
        m_tab = tab;
        record("Tab" + std::to_string(tab));
    }

  private:
    void record(const std::string& what) { m_log.push_back(key().toStdString() + ":" + what); }
    std::vector<std::string>& m_log;
    int m_tab = 0;
};

// Records the help shown instead of showing it.
class RecordingHelpViewer : public help::HelpViewer {
  public:
    void showContents(const QString& helpFile) override { m_contents.push_back(helpFile); }
    void showTopic(const QString&, int id, const QPoint&) override { m_topics.push_back(id); }
    std::vector<QString> m_contents;
    std::vector<int> m_topics;
};

// A fresh state, a fake 1000 x 750 screen at 15 twips a pixel, scripted message boxes (an unexpected
// box fails the test), help that is only recorded and a shell session whose end of program is only recorded.
class ShellTest : public ::testing::Test {
  protected:
    static constexpr int SCREEN_WIDTH = 1000;
    static constexpr int SCREEN_HEIGHT = 750;

    void SetUp() override {
        state() = SimulationState{};
        SetDefaultProgramSettings(state());
        applyFactoryDefaultSimulation(state());
        state().ProgramLoading = true;
        ASSERT_TRUE(m_folder.isValid());
        state().AppPath = m_folder.path().toStdString();
        registerPlaceholderWorkWindows();
        widgets::setScreenMetricsOverride(widgets::ScreenMetrics{SCREEN_WIDTH, SCREEN_HEIGHT, 15, 15});
        help::installHelpViewer(&m_help);
        m_messages.m_onUnexpected = [](const dialogs::MessageRequest& m) {
            ADD_FAILURE() << "unexpected message box \"" << m.title << "\": " << m.text;
        };
        newSession();
    }

    // A new session, as a new run of the program has (the state is kept).
    void newSession() {
        m_session.reset();
        m_session.emplace();
        m_session->m_onEndProgram = [] {};
    }
    // A new session of a program started on a screen of `screen`'s size.
    void newSessionOnScreen(QSize screen) {
        widgets::setScreenMetricsOverride(widgets::ScreenMetrics{screen.width(), screen.height(), 15, 15});
        newSession();
    }

    void TearDown() override {
        m_session.reset();
        registerPlaceholderWorkWindows();
        widgets::setScreenMetricsOverride(std::nullopt);
        help::installHelpViewer(nullptr);
        EXPECT_EQ(m_messages.pending(), 0u) << "a scripted message box was never shown";
    }

    // Work windows that record into `m_log`, for all four keys.
    void useRecordingWindows() {
        for (const char* key : {shell::INPUTS_KEY, shell::FEEDS_KEY, shell::RATION_KEY, shell::REPORTS_KEY})
            shell::registerWorkWindow(key,
                                      [this, k = QString(key)] { return new RecordingWorkWindow(k, m_log); });
    }

    // Opens the main window as start-up does, on the work window `currentForm`.
    shell::frmParent& openMainWindow(const std::string& currentForm) {
        state().CurrentForm = currentForm;
        return m_session->mainWindow();
    }

    int workWindowCount() const {
        const shell::frmParent* window = m_session->existingMainWindow();
        return window ? static_cast<int>(window->clientArea()->subWindowList().size()) : 0;
    }

    std::vector<std::string> takeLog() { return std::exchange(m_log, {}); }

    // Presses the What's This key (Shift+F1) with the focus in `control` of an active window, as the
    // user does; returns the topics it showed.
    std::vector<int> pressWhatsThisKeyIn(QWidget* control) {
        QWidget* window = control->window();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == control || control->isAncestorOf(focus)) << "the focus is elsewhere";
        m_help.m_topics.clear();
        QTest::keyClick(focus ? focus : control, Qt::Key_F1, Qt::ShiftModifier);
        return std::exchange(m_help.m_topics, {});
    }
    // The What's This key in each control shows the control's topic, and only that.
    void expectWhatsThisKeyShowsTheirTopics(std::initializer_list<std::pair<QWidget*, int>> controls) {
        for (const auto& [control, id] : controls) {
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_EQ(pressWhatsThisKeyIn(control), std::vector<int>{id});
        }
    }

    // A window switch by each way the user has: the "Go To" menu, a function key and the toolbar.
    // The main window must be active for its function keys.
    static std::vector<std::pair<std::string, std::function<void()>>> windowSwitches(shell::frmParent& main) {
        return {{"Go To menu", [&main] { main.mnuRation->trigger(); }},
                {"F-key", [&main] { QTest::keyClick(&main, Qt::Key_F9); }},
                {"toolbar", [&main] { main.toolbarButton(shell::INPUTS_KEY)->trigger(); }}};
    }

    // The next box titled `title` fails while it is open, as a fault in the command that showed it
    // would: it throws std::runtime_error(`what`), not a RuntimeError. The command's boundary then
    // reports the fault in the program's "Error" box, which is scripted here.
    void failInBox(std::string title, std::string what) {
        m_messages.m_whileOpen = [armed = std::make_shared<bool>(true), title = std::move(title),
                                  what = std::move(what)](const dialogs::MessageRequest& m) {
            if (!*armed || m.title != title) return;
            *armed = false;
            throw std::runtime_error(what);
        };
        m_messages.expect("Error");
    }

    // Runs the event loop until `done` holds or two seconds have passed.
    static bool processEventsUntil(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    QTemporaryDir m_folder;
    testing::ScriptedMessageBoxes m_messages;
    RecordingHelpViewer m_help;
    std::vector<std::string> m_log;
    std::optional<shell::ShellSession> m_session;
};

} // namespace kestrav::testing
