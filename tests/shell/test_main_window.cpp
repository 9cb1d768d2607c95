/*
 * Drives the main window through the ShellTest session. Each test opens the window with a chosen
 * current form and then acts through menu items, toolbar buttons, keys or close. It then checks
 * the front work window, the shared state and the pressed toolbar button. With recording windows
 * it also checks the "Key:Event" log, which is cleared with takeLog before the action so only that
 * action's events are compared. Message boxes are scripted with m_messages.expect in the order
 * they must appear, and are answered with the given MessageAnswer. Later tests cover the exit
 * question, the writes made at exit and how their failures are reported.
 */
#include "ShellFixture.h"

#include "dialogs/FileDialogs.h"
#include "shell/StartUp.h"
#include "support/ScriptedFileDialogs.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace kestrav::testing {
namespace {

using dialogs::MessageAnswer;
using shell::frmParent;
using Log = std::vector<std::string>;

// Adds nothing to ShellTest and only gives these tests their own suite name.
class MainWindowTest : public ShellTest {};

TEST_F(MainWindowTest, OpeningShowsTheWindowOfCurrentFormAtEightyPercentOfTheScreen) {
    struct Case {
        const char* currentForm;
        const char* shown;
    };
    // Pairs a current form with the work window expected in front; "Feed" and the empty string
    // name no window, so both fall back to the inputs window.
    const Case cases[] = {
        {"Inputs", "Inputs"},   {"Feeds", "Feeds"}, {"Ration", "Ration"},
        {"Reports", "Reports"}, {"Feed", "Inputs"}, {"", "Inputs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currentForm);
        // ProgramLoading is set again for every case because opening must clear it; without the
        // reset the check below would pass on the previous case's cleared value.
        state().ProgramLoading = true;
        // A fresh session per case lets each case open its own main window, so the count of one
        // work window is checked per case.
        newSession();

        frmParent& window = openMainWindow(c.currentForm);
        ASSERT_NE(window.frontWorkWindow(), nullptr);
        EXPECT_EQ(window.frontWorkWindow()->key(), c.shown);
        // CurrentForm is rewritten to the window actually shown, so "Feed" or "" leave "Inputs" in
        // the state.
        EXPECT_EQ(state().CurrentForm, c.shown);
        EXPECT_EQ(workWindowCount(), 1);
        EXPECT_FALSE(state().ProgramLoading);
        EXPECT_TRUE(window.isVisible());
        // As arithmetic for the eighty-percent rule in the test name, a 1000 by 750 screen gives
        // 800 by 600.
        EXPECT_EQ(window.size(), QSize(800, 600));
        EXPECT_EQ(window.windowTitle(), "Orv Lactorum v. 1.1.9 - Default Simulation");
        // The work window fills the client area.
        EXPECT_EQ(window.frontWorkWindow()->size(), window.clientArea()->viewport()->size());
    }
}

TEST_F(MainWindowTest, OpeningSetsTheFileMenuFromTheSettings) {
    // The auto-save check mark follows AutoSaveDefaults and Save As Default is enabled only while
    // it is off; the second half flips both settings so each mapping is seen both ways.
    state().AutoSaveDefaults = false;
    state().PeriodicAutoSave = true;
    frmParent& window = openMainWindow("Feeds");
    EXPECT_FALSE(window.mnuAutoSave->isChecked());
    EXPECT_TRUE(window.mnuSaveAsDefault->isEnabled());
    EXPECT_TRUE(window.mnuPeriodicAutoSave->isChecked());

    // Reset as in the first test, so the second window is opened as at program start.
    state().ProgramLoading = true;
    state().AutoSaveDefaults = true;
    state().PeriodicAutoSave = false;
    newSession();
    frmParent& again = openMainWindow("Feeds");
    EXPECT_TRUE(again.mnuAutoSave->isChecked());
    EXPECT_FALSE(again.mnuSaveAsDefault->isEnabled());
    EXPECT_FALSE(again.mnuPeriodicAutoSave->isChecked());
}

TEST_F(MainWindowTest, MenusCarryTheirShortcuts) {
    frmParent& window = openMainWindow("Feeds");
    // Each menu action with the key sequence it must carry; Ctrl+L and Ctrl+S load and save, F1
    // opens the help contents and F3 to F9 reach the input tabs and work windows.
    const std::pair<QAction*, QKeySequence> cases[] = {
        {window.mnuLoadSimulation, QKeySequence(Qt::CTRL | Qt::Key_L)},
        {window.mnuSaveSimulation, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {window.mnnSettings, QKeySequence(Qt::Key_F3)},
        {window.mnuDescription, QKeySequence(Qt::Key_F4)},
        {window.mnuProduction, QKeySequence(Qt::Key_F5)},
        {window.mnuManagement, QKeySequence(Qt::Key_F6)},
        {window.mnuFeeds, QKeySequence(Qt::Key_F7)},
        {window.mnuRation, QKeySequence(Qt::Key_F8)},
        {window.mnuReports, QKeySequence(Qt::Key_F9)},
        {window.mnuContents, QKeySequence(Qt::Key_F1)},
    };
    for (const auto& [action, shortcut] : cases) {
        SCOPED_TRACE(action->text().toStdString());
        EXPECT_EQ(action->shortcut(), shortcut);
    }
    EXPECT_EQ(window.mnuGoTo->title(), "&Go To...");
    EXPECT_EQ(window.mnuAbout->text(), "&About the Kestrav");
    EXPECT_TRUE(window.mnuAutoSave->isCheckable());
    EXPECT_TRUE(window.mnuPeriodicAutoSave->isCheckable());
    // Separators are written as "-" so one joined string checks the buttons and the separators
    // between them together, in order.
    QStringList buttons;
    for (QAction* action : window.Toolbar->actions())
        buttons << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(buttons.join(','), "Inputs,-,Feeds,-,Ration,-,Reports,-,Help");
}

TEST_F(MainWindowTest, EachButtonAndGoToItemSwitchesToItsWindow) {
    // Work windows then log their Load, Unload and other steps, which the log checks below
    // compare.
    useRecordingWindows();
    frmParent& window = openMainWindow("Feeds");
    struct Case {
        const char* name;
        QAction* frmParent::*item; // a menu item, or nullptr for the toolbar button of `key`
        const char* key;
        Log expected; // after "Feeds:Unload"
    };
    // The four inputs items each load the inputs window and then select one tab, 0 to 3, logged
    // after Load; the Go To items only load their window.
    const Case cases[] = {
        {"Inputs button", nullptr, "Inputs", {"Inputs:Load"}},
        {"Feeds button", nullptr, "Feeds", {"Feeds:Load"}},
        {"Ration button", nullptr, "Ration", {"Ration:Load"}},
        {"Reports button", nullptr, "Reports", {"Reports:Load"}},
        {"Program Settings", &frmParent::mnnSettings, "Inputs", {"Inputs:Load", "Inputs:Tab0"}},
        {"Animal Description", &frmParent::mnuDescription, "Inputs", {"Inputs:Load", "Inputs:Tab1"}},
        {"Animal Production", &frmParent::mnuProduction, "Inputs", {"Inputs:Load", "Inputs:Tab2"}},
        {"Management and Environment", &frmParent::mnuManagement, "Inputs", {"Inputs:Load", "Inputs:Tab3"}},
        {"Go To Feeds", &frmParent::mnuFeeds, "Feeds", {"Feeds:Load"}},
        {"Go To Ration", &frmParent::mnuRation, "Ration", {"Ration:Load"}},
        {"Go To Reports", &frmParent::mnuReports, "Reports", {"Reports:Load"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with the feeds window in front, so each expected log begins with its
        // unload; takeLog drops the events of getting there.
        window.Toolbar_ButtonClick("Feeds");
        takeLog();

        (c.item ? window.*c.item : window.toolbarButton(c.key))->trigger();

        Log expected{"Feeds:Unload"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(takeLog(), expected);
        EXPECT_EQ(window.frontWorkWindow()->key(), c.key);
        EXPECT_EQ(state().CurrentForm, c.key);
        EXPECT_EQ(workWindowCount(), 1);
        // Exactly one toolbar button is pressed, the one for the window now in front; Help is
        // never left pressed after a switch.
        for (const char* key : {"Inputs", "Feeds", "Ration", "Reports", "Help"})
            EXPECT_EQ(window.isButtonPressed(key), std::string(key) == c.key) << key;
    }
}

TEST_F(MainWindowTest, TheWindowInFrontIsClosedAndOpenedAgain) {
    useRecordingWindows();
    frmParent& window = openMainWindow("Ration");
    takeLog();
    // Triggering the button of the window already in front does not do nothing: it unloads and
    // reloads that window, and its button stays pressed.
    window.toolbarButton("Ration")->trigger();
    EXPECT_EQ(takeLog(), (Log{"Ration:Unload", "Ration:Load"}));
    EXPECT_EQ(workWindowCount(), 1);
    EXPECT_TRUE(window.isButtonPressed("Ration"));
}

TEST_F(MainWindowTest, HelpKeepsTheWorkWindowAndLeavesNoButtonPressed) {
    useRecordingWindows();
    frmParent& window = openMainWindow("Reports");
    // Presses the Reports button first, so the check below shows that Help clears it.
    window.SetUpButtons("Reports");
    takeLog();
    window.toolbarButton("Help")->trigger();
    // Help opens the contents through m_help without unloading or loading any work window.
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(m_help.m_contents.size(), 1u) << "the help contents were not opened";
    EXPECT_EQ(window.frontWorkWindow()->key(), "Reports");
    for (const char* key : {"Inputs", "Feeds", "Ration", "Reports", "Help"})
        EXPECT_FALSE(window.isButtonPressed(key)) << key;
}

TEST_F(MainWindowTest, ACurrentFormThatNamesNoWindowStillLeavesOneWorkWindow) {
    useRecordingWindows();
    frmParent& window = openMainWindow("Ration");
    // A CurrentForm that names no window must not leave the ration window behind: the switch still
    // unloads the window really in front, and CurrentForm then becomes the new key.
    state().CurrentForm = "Feed";
    takeLog();
    window.toolbarButton("Feeds")->trigger();
    EXPECT_EQ(takeLog(), (Log{"Ration:Unload", "Feeds:Load"}));
    EXPECT_EQ(workWindowCount(), 1);
    EXPECT_EQ(state().CurrentForm, "Feeds");
}

TEST_F(MainWindowTest, AWorkWindowIsNotClosedBehindTheSwitchingsBack) {
    useRecordingWindows();
    frmParent& window = openMainWindow("Ration");
    takeLog();
    // Closing all subwindows through the client area is refused: nothing is unloaded and the one
    // work window stays visible.
    window.clientArea()->closeAllSubWindows();
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(workWindowCount(), 1);
    EXPECT_TRUE(window.frontWorkWindow()->isVisible());
}

// A modal dialog holds: while one is open, nothing that would close the window in front runs,
// whichever way it arrives, and the command that showed the dialog goes on with its window.
TEST_F(MainWindowTest, NothingClosesTheWindowInFrontWhileADialogIsOpen) {
    useRecordingWindows();
    // The batch utility's dialog rejects itself on the first event-loop pass, so the Batch File
    // Utility case cannot leave the test waiting.
    shell::registerBatchUtility([](QWidget* parent) {
        auto* dialog = new QDialog(parent);
        QTimer::singleShot(0, dialog, &QDialog::reject);
        return dialog;
    });
    // Records any file dialog shown; the check after the loop expects none, so New and Load must
    // not reach a file dialog while the question is open.
    testing::ScriptedFileDialogs files;
    frmParent& window = openMainWindow("Feeds");
    window.SetUpButtons("Feeds");
    window.activateWindow();
    // The window must be active for QTest::keyClick to reach its F9 and Ctrl+L shortcuts.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        const char* name;
        std::function<void()> send;
    } cases[] = {
        {"Go To menu", [&] { window.mnuRation->trigger(); }},
        {"Go To an inputs tab", [&] { window.mnuDescription->trigger(); }},
        {"F-key", [&] { QTest::keyClick(&window, Qt::Key_F9); }},
        {"toolbar", [&] { window.toolbarButton("Inputs")->trigger(); }},
        {"New", [&] { window.mnuNewSimulation->trigger(); }},
        {"Load", [&] { QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier); }},
        {"Exit", [&] { window.mnuExitProgram->trigger(); }},
        {"close box", [&] { window.close(); }},
        {"Batch File Utility", [&] { window.mnuBatchOps->trigger(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const shell::WorkWindow* front = window.frontWorkWindow();
        takeLog();
        // m_whileOpen runs while the scripted question is up, so each command arrives during the
        // modal dialog; it is cleared afterwards so the final F9 runs with no dialog open.
        m_messages.m_whileOpen = [&](const dialogs::MessageRequest&) { c.send(); };
        m_messages.expect("Create New Feed?", MessageAnswer::Yes);
        // The question must still return the scripted Yes, so the nested command did not cut it
        // short.
        EXPECT_EQ(dialogs::showMessage("Create New Feed?", MessageIcon::Question,
                                       dialogs::MessageButtons::YesNo, "A question of the feeds window"),
                  MessageAnswer::Yes);
        m_messages.m_whileOpen = nullptr;
        EXPECT_TRUE(takeLog().empty());
        EXPECT_EQ(window.frontWorkWindow(), front);
        EXPECT_TRUE(window.isVisible());
        for (const char* key : {"Inputs", "Feeds", "Ration", "Reports"})
            EXPECT_EQ(window.isButtonPressed(key), std::string(key) == "Feeds") << key;
    }
    EXPECT_TRUE(files.shown().empty());

    // Once the dialog has closed, the same key switches.
    QTest::keyClick(&window, Qt::Key_F9);
    // With no dialog open, F9 switches from feeds to reports, so the refusals above came from the
    // open dialog and not from a dead key.
    EXPECT_EQ(takeLog(), (Log{"Feeds:Unload", "Reports:Load"}));
}

TEST_F(MainWindowTest, CaptionNamesTheSimulation) {
    frmParent& window = openMainWindow("Feeds");
    // The caption is a fixed prefix plus this suffix, which replaces the " - Default Simulation"
    // seen at opening.
    window.setCaptionSuffix(" - cow");
    EXPECT_EQ(window.windowTitle(), "Orv Lactorum v. 1.1.9 - cow");
}

TEST_F(MainWindowTest, KeepsEightyPercentOfTheScreen) {
    frmParent& window = openMainWindow("Feeds");
    const QSize ruled(800, 600);

    // A resize is undone through the event loop rather than at once, so the check polls until the
    // ruled size is back.
    window.resize(500, 400);
    EXPECT_TRUE(processEventsUntil([&] { return window.size() == ruled; }))
        << window.width() << "x" << window.height();

    window.showMaximized();
    // Maximizing is undone too: the window returns to its normal state at the ruled size.
    EXPECT_TRUE(processEventsUntil([&] { return !window.isMaximized() && window.size() == ruled; }));

    window.showMinimized();
    // The size rule runs as a queued call: one pass of the event loop runs it.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Minimizing is left alone; the size rule does not restore a minimized window.
    EXPECT_TRUE(window.isMinimized());
}

TEST_F(MainWindowTest, RightClickingTheToolbarOrTheMenuBarOffersNoToggle) {
    frmParent& window = openMainWindow("Inputs");
    for (QWidget* target : {static_cast<QWidget*>(window.Toolbar), static_cast<QWidget*>(window.menuBar())}) {
        SCOPED_TRACE(target->objectName().toStdString());
        // A menu that pops up anyway is closed at once, so the test never waits on it.
        bool poppedUp = false;
        // If a popup opens, this single-shot timer fires inside the popup's own event loop,
        // records it and closes it; if none opens, it fires in processEvents below and finds
        // nothing.
        QTimer::singleShot(0, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                poppedUp = true;
                popup->close();
            }
        });
        // The context-menu event is sent directly at local point (5, 5), with its matching global
        // position, so no real mouse is needed.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &event);
        QCoreApplication::processEvents();
        EXPECT_FALSE(poppedUp);
    }
    EXPECT_TRUE(window.Toolbar->isVisible());
    // The toolbar stays shown and cannot be dragged off.
    EXPECT_FALSE(window.Toolbar->isMovable());
}

TEST_F(MainWindowTest, ExitQuestionNoReopensTheWindowInFront) {
    useRecordingWindows();
    struct Case {
        const char* currentForm;
        Log expected; // after the front window's unload
    };
    // The inputs and reports windows also log their set-up step after Load when they are reopened.
    const Case cases[] = {
        {"Inputs", {"Inputs:Load", "Inputs:SetUpInputs"}},
        {"Feeds", {"Feeds:Load"}},
        {"Ration", {"Ration:Load"}},
        {"Reports", {"Reports:Load", "Reports:SetUpReports"}},
    };
    frmParent& window = openMainWindow("Feeds");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currentForm);
        window.Toolbar_ButtonClick(c.currentForm);
        takeLog();
        m_messages.expect("Exit Program?", MessageAnswer::No);

        // No to the exit question makes close return false; the window in front is still unloaded
        // and loaded again, as the log shows.
        EXPECT_FALSE(window.close());

        Log expected{std::string(c.currentForm) + ":Unload"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(takeLog(), expected);
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(m_session->programEnded());
        EXPECT_EQ(workWindowCount(), 1);
    }
}

TEST_F(MainWindowTest, ExitQuestionMentionsTheAutoSaveOnlyWhenItIsOn) {
    // The auto-save note is added after two CRLF pairs only when AutoSaveDefaults is on.
    const std::pair<bool, std::string> cases[] = {
        {false, "Are you sure you want to quit?"},
        {true,
         "Are you sure you want to quit?\r\n\r\nNote:  Program will save current simulation as the Default, "
         "not by name."},
    };
    frmParent& window = openMainWindow("Feeds");
    for (const auto& [autoSave, text] : cases) {
        state().AutoSaveDefaults = autoSave;
        m_messages.expect("Exit Program?", MessageAnswer::No);
        window.close();
        // The assert ends the loop before back() could be read on an empty list.
        ASSERT_FALSE(m_messages.shown().empty());
        const dialogs::MessageRequest& shown = m_messages.shown().back();
        EXPECT_EQ(shown.text, text);
        EXPECT_EQ(shown.icon, MessageIcon::Critical);
        EXPECT_EQ(shown.buttons, dialogs::MessageButtons::YesNo);
    }
}

TEST_F(MainWindowTest, ExitProgramStoresOnlyAWindowThatIsStillOpen) {
    useRecordingWindows();
    frmParent& window = openMainWindow("Inputs");
    window.mnuProduction->trigger();
    takeLog();
    state().AutoSaveDefaults = false;
    // A folder that does not exist makes every write fail, so the "Error Saving File" report
    // appears.
    state().AppPath = m_folder.path().toStdString() + "/missing";

    // Called while the inputs window is open: its shown tab is stored.
    m_messages.expect("Save Defaults Before Exiting?", MessageAnswer::No);
    // No to the error report makes ExitProgram return false and keeps the program running.
    m_messages.expect("Error Saving File", MessageAnswer::No);
    EXPECT_FALSE(shell::ExitProgram());
    // With the production item shown, the inputs window stores its production tab and nothing
    // else.
    EXPECT_EQ(takeLog(), (Log{"Inputs:RetrieveProduction"}));

    window.mnuRation->trigger();
    takeLog();
    m_messages.expect("Save Defaults Before Exiting?", MessageAnswer::No);
    m_messages.expect("Error Saving File", MessageAnswer::No);
    EXPECT_FALSE(shell::ExitProgram());
    // After switching, only the ration window stores its data.
    EXPECT_EQ(takeLog(), (Log{"Ration:RetrieveRation"}));

    // Closing the main window: the ration window stores itself as it closes, and only then.
    m_messages.expect("Exit Program?", MessageAnswer::Yes);
    m_messages.expect("Save Defaults Before Exiting?", MessageAnswer::No);
    m_messages.expect("Error Saving File", MessageAnswer::Yes);
    // Yes to the error report lets the close go on and end the program.
    EXPECT_TRUE(window.close());
    EXPECT_EQ(takeLog(), (Log{"Ration:Unload"}));
    EXPECT_TRUE(m_session->programEnded());
}

TEST_F(MainWindowTest, FailedWritesAtExitAreReportedAndTheExitCanBeCancelled) {
    frmParent& window = openMainWindow("Feeds");
    // With auto-save on, no "Save Defaults" question is asked; both the settings and the default
    // simulation are written.
    state().AutoSaveDefaults = true;
    state().AppPath = m_folder.path().toStdString() + "/missing"; // no such folder: every write fails

    m_messages.expect("Exit Program?", MessageAnswer::Yes);
    m_messages.expect("Error Saving File", MessageAnswer::No);
    // No to the error report cancels the exit: close returns false and the feeds window stays in
    // front.
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(m_session->programEnded());
    EXPECT_EQ(window.frontWorkWindow()->key(), "Feeds");

    // Both writes were tried, each on its own.
    const dialogs::MessageRequest& report = m_messages.shown().back();
    EXPECT_EQ(report.icon, MessageIcon::Critical);
    EXPECT_EQ(report.buttons, dialogs::MessageButtons::YesNo);
    // One report lists both failures with an error number.
    EXPECT_NE(report.text.find("Error Number :  "), std::string::npos) << report.text;
    EXPECT_NE(report.text.find("Cannot Save Program Settings Data File."), std::string::npos) << report.text;
    EXPECT_NE(report.text.find("Cannot Save Default Simulation Data File."), std::string::npos)
        << report.text;

    // "Exit Program" closes the main window the same way.
    m_messages.expect("Exit Program?", MessageAnswer::Yes);
    m_messages.expect("Error Saving File", MessageAnswer::Yes);
    window.mnuExitProgram->trigger();
    // Yes to the error report this time, so the program ends and the window is hidden.
    EXPECT_TRUE(m_session->programEnded());
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace kestrav::testing
