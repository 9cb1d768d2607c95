/*
 * Tests program start-up and its data files. shell::Main, run in the fixture's temporary folder,
 * shows the splash, and only accepting the terms reads the settings and default simulation files.
 * That opens the main window with the work window the settings name, and exit writes both files
 * back. A screen narrower than 800 pixels gets a question before anything else. Later tests cover
 * SetDefaultSimulation, how the app path is resolved and a program folder that cannot be written,
 * where a per-user data folder under a private XDG_DATA_HOME is used.
 */
#include "ShellFixture.h"

#include "support/StateBuilders.h"

#include "dialogs/FileDialogs.h"
#include "shell/AppPath.h"
#include "shell/StartUp.h"
#include "shell/frmSplash.h"
#include "state/ProgramSettingsFile.h"
#include "state/SimulationFile.h"
#include "support/ScriptedFileDialogs.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace kestrav::testing {
namespace {

using dialogs::MessageAnswer;
using Log = std::vector<std::string>;

class StartUpTest : public ShellTest {
  protected:
    // The program folder's files, by name.
    QStringList programFolderFiles() const {
        // Folders are listed as well as files, so a created "Simulation Files" folder also counts
        // as something written.
        return QDir(m_folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    static QStringList fileLines(const QString& path) {
        QFile file(path);
        // An unreadable or absent file gives an empty list, so comparisons fail instead of the
        // test stopping.
        if (!file.open(QIODevice::ReadOnly)) return {};
        QString text = QString::fromLatin1(file.readAll());
        // One trailing CRLF is dropped so the split gives no empty last line: "a\r\nb\r\n" gives
        // {"a", "b"}.
        if (text.endsWith("\r\n")) text.chop(2);
        return text.split("\r\n");
    }

    void setScreenWidth(int width) {
        // Only the width varies; the other screen metrics are held fixed.
        widgets::setScreenMetricsOverride(widgets::ScreenMetrics{width, 480, 15, 15});
    }
};

TEST_F(StartUpTest, FirstStartInAnEmptyFolderOpensTheInputsWindowAndExitWritesBothFiles) {
    // Main returns true when start-up goes on to the splash.
    ASSERT_TRUE(shell::Main(m_folder.path().toStdString()));
    shell::frmSplash* splash = m_session->splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->lblSubVersion->text(), "v. 1.1.9 (December 2012)");
    EXPECT_EQ(splash->cmdRejectTerms->text(), "&Reject Terms  (Exit Program)");
    // No main window exists until the terms are accepted.
    EXPECT_EQ(m_session->existingMainWindow(), nullptr);
    EXPECT_TRUE(state().ProgramLoading);
    EXPECT_EQ(state().AppPath, m_folder.path().toStdString());
    EXPECT_EQ(state().SimulationFileName, DEFAULT_SIMULATION_FILE_NAME);
    // The simulation folder is the working directory with a trailing slash.
    EXPECT_EQ(state().SimulationFolder, QDir::currentPath().toStdString() + "/");

    // In an empty folder, accepting reports both missing files, settings first.
    m_messages.expect("Default Program Settings Data File Not Found");
    m_messages.expect("Default Simulation Data File Not Found");
    QTest::mouseClick(splash->cmdAcceptTerms, Qt::LeftButton);

    shell::frmParent* window = m_session->existingMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(m_session->splash() && m_session->splash()->isVisible());
    EXPECT_EQ(window->size(), QSize(800, 600));
    ASSERT_NE(window->frontWorkWindow(), nullptr);
    EXPECT_EQ(window->frontWorkWindow()->key(), "Inputs");
    EXPECT_EQ(workWindowCount(), 1);
    for (const char* key : {"Inputs", "Feeds", "Ration", "Reports", "Help"})
        EXPECT_EQ(window->isButtonPressed(key), std::string(key) == "Inputs") << key;
    EXPECT_FALSE(state().ProgramLoading);
    // Nothing is written before exit.
    EXPECT_TRUE(programFolderFiles().isEmpty());

    // Settings defaults: the default simulation is saved at exit without a question.
    m_messages.expect("Exit Program?", MessageAnswer::Yes);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(m_session->programEnded());

    const QStringList settings = fileLines(m_folder.filePath("Kestrav Settings Data File"));
    // The settings file is 20 CRLF lines, with a header first and an end marker last.
    EXPECT_EQ(settings.size(), 20);
    EXPECT_EQ(settings.value(0), "Kestrav Settings File");
    EXPECT_EQ(settings.value(19), "Kestrav Settings File - END");
    EXPECT_TRUE(QFile::exists(m_folder.filePath(DEFAULT_SIMULATION_FILE_NAME)));
}

// Starts the program in the test folder and accepts the terms.
void startAndAccept(shell::ShellSession& session, const std::string& folder) {
    // ASSERT_* here returns only from this helper, so the calling test carries on past a failure
    // and may fail again later.
    ASSERT_TRUE(shell::Main(folder));
    ASSERT_NE(session.splash(), nullptr);
    session.splash()->cmdAcceptTerms->click();
    ASSERT_NE(session.existingMainWindow(), nullptr);
}

TEST_F(StartUpTest, ASecondStartReadsWhatTheFirstExitWrote) {
    m_messages.expect("Default Program Settings Data File Not Found");
    m_messages.expect("Default Simulation Data File Not Found");
    startAndAccept(*m_session, m_folder.path().toStdString());
    // Ration is put in front so the settings written at exit name it.
    m_session->existingMainWindow()->toolbarButton("Ration")->trigger();
    state().MilkProduction = 31.5f;
    state().MetricUnits = false;
    m_messages.expect("Exit Program?", MessageAnswer::Yes);
    ASSERT_TRUE(m_session->existingMainWindow()->close());

    // The state is reset, so the values checked after the restart can only come from the files.
    state() = SimulationState{};
    newSession();
    startAndAccept(*m_session, m_folder.path().toStdString()); // no message: both files are read

    EXPECT_EQ(m_session->existingMainWindow()->frontWorkWindow()->key(), "Ration");
    EXPECT_TRUE(m_session->existingMainWindow()->isButtonPressed("Ration"));
    EXPECT_EQ(state().MilkProduction, 31.5f);
    EXPECT_FALSE(state().MetricUnits);
    EXPECT_EQ(workWindowCount(), 1);
}

TEST_F(StartUpTest, TheSettingsNameTheFirstWorkWindow) {
    const std::pair<const char*, const char*> cases[] = {
        {"Reports", "Reports"}, {"Feed", "Inputs"}, // names no window
    };
    for (const auto& [currentForm, shown] : cases) {
        SCOPED_TRACE(currentForm);
        newSession();
        // Both files are written before start, so accepting shows no not-found message.
        SimulationState files = makeLactatingCow();
        files.CurrentForm = currentForm;
        SaveProgramSettings(files, m_folder.filePath("Kestrav Settings Data File").toStdString());
        SaveSimulationDataFile(files, m_folder.filePath(DEFAULT_SIMULATION_FILE_NAME).toStdString());

        startAndAccept(*m_session, m_folder.path().toStdString());

        EXPECT_EQ(m_session->existingMainWindow()->frontWorkWindow()->key(), shown);
        EXPECT_EQ(state().CurrentForm, shown);
        EXPECT_TRUE(m_session->existingMainWindow()->isButtonPressed(shown));
    }
}

TEST_F(StartUpTest, DeclinedDefaultsLeaveTheDefaultSimulationWhileTheSettingsAreWritten) {
    QFile old(m_folder.filePath(DEFAULT_SIMULATION_FILE_NAME));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The default simulation holds one line before exit; declining the save must leave it
    // unchanged while the settings are still written in full.
    old.write("kept as it was\r\n");
    old.close();

    shell::frmParent& window = openMainWindow("Feeds");
    state().AutoSaveDefaults = false;
    m_messages.expect("Exit Program?", MessageAnswer::Yes);
    m_messages.expect("Save Defaults Before Exiting?", MessageAnswer::No);
    EXPECT_TRUE(window.close());

    EXPECT_EQ(fileLines(m_folder.filePath(DEFAULT_SIMULATION_FILE_NAME)), QStringList{"kept as it was"});
    EXPECT_EQ(fileLines(m_folder.filePath("Kestrav Settings Data File")).size(), 20);
    // This is the question asked when AutoSaveDefaults is off.
    EXPECT_EQ(m_messages.shown().back().text,
              "'Auto-Save Default Data' is not enabled.  Would you like to update "
              "your default data before exiting the program?");
}

TEST_F(StartUpTest, RejectingTheTermsEndsTheProgramWithoutWritingAnything) {
    const std::pair<const char*, std::function<void(shell::frmSplash&)>> ways[] = {
        {"Reject button", [](shell::frmSplash& s) { QTest::mouseClick(s.cmdRejectTerms, Qt::LeftButton); }},
        {"close box", [](shell::frmSplash& s) { s.close(); }},
    };
    for (const auto& [name, reject] : ways) {
        SCOPED_TRACE(name);
        newSession();
        ASSERT_TRUE(shell::Main(m_folder.path().toStdString()));

        // Either the Reject button or the splash's close box ends the program the same way.
        reject(*m_session->splash());

        EXPECT_TRUE(m_session->programEnded());
        EXPECT_EQ(m_session->existingMainWindow(), nullptr);
        EXPECT_FALSE(m_session->splash()->isVisible());
        // Rejecting writes nothing to the folder.
        EXPECT_TRUE(programFolderFiles().isEmpty());
    }
}

TEST_F(StartUpTest, ANarrowScreenAsksFirst) {
    setScreenWidth(640);
    m_messages.expect("Screen Resolution Too Low", MessageAnswer::No);
    // No to the question makes Main return false before any splash exists.
    EXPECT_FALSE(shell::Main(m_folder.path().toStdString()));
    EXPECT_EQ(m_session->splash(), nullptr);
    EXPECT_EQ(m_messages.shown().back().text,
              "The Kestrav is designed for a minimum screen  resolution of 800x600.\r\n\r\n"
              "It is recommended that you close the program, increase your screen resolution, and run the "
              "program again.\r\n\r\nDo you wish to continue running the program?\r\n\r\n"
              "(Yes = Continue, No = Exit Program)");
    EXPECT_EQ(m_messages.shown().back().icon, MessageIcon::Question);
    EXPECT_EQ(state().AppPath, m_folder.path().toStdString()); // nothing was prepared

    // Yes lets start-up go on to the splash.
    m_messages.expect("Screen Resolution Too Low", MessageAnswer::Yes);
    EXPECT_TRUE(shell::Main(m_folder.path().toStdString()));
    EXPECT_NE(m_session->splash(), nullptr);
}

TEST_F(StartUpTest, AScreenExactly800PixelsWidePasses) {
    setScreenWidth(800);
    // The width check asks only for screens narrower than 800 pixels, so exactly 800 asks nothing.
    EXPECT_TRUE(shell::Main(m_folder.path().toStdString())); // an unexpected question would fail here
    EXPECT_NE(m_session->splash(), nullptr);
}

TEST_F(StartUpTest, TheSplashFitsTheScreenWithItsButtonsAndIsNotResizable) {
    struct Case {
        const char* name;
        QSize screen;
        bool textsWhole;
    };
    const Case cases[] = {{"640 x 480", {640, 480}, false}, {"1000 x 750", {1000, 750}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newSession();
        widgets::setScreenMetricsOverride(
            widgets::ScreenMetrics{c.screen.width(), c.screen.height(), 15, 15});
        // Only the narrow case triggers the resolution question; it is answered Yes so the splash
        // appears.
        if (c.screen.width() < 800) m_messages.expect("Screen Resolution Too Low", MessageAnswer::Yes);
        ASSERT_TRUE(shell::Main(m_folder.path().toStdString()));
        shell::frmSplash& splash = *m_session->splash();
        // Lets the splash lay itself out before it is measured.
        QCoreApplication::processEvents();

        EXPECT_LE(splash.height(), c.screen.height() - widgets::SCREEN_FRAME_ALLOWANCE_PX);
        EXPECT_LE(splash.width(), c.screen.width());
        // Equal minimum and maximum sizes make the splash fixed-size.
        EXPECT_EQ(splash.minimumSize(), splash.maximumSize());
        EXPECT_FALSE(splash.windowFlags() & Qt::WindowMaximizeButtonHint);
        for (QWidget* button :
             {static_cast<QWidget*>(splash.cmdAcceptTerms), static_cast<QWidget*>(splash.cmdRejectTerms)})
            EXPECT_TRUE(splash.rect().contains(QRect(button->mapTo(&splash, QPoint()), button->size())))
                << button->objectName().toStdString();
        // Each text shows whole where the screen has room for it.
        for (QPlainTextEdit* text : {splash.Text1, splash.Text2, splash.Text3, splash.Text4}) {
            // A scroll range of 0 means the text shows whole; on the small screen only the first
            // two texts must, and the others may scroll.
            if (c.textsWhole || text == splash.Text1 || text == splash.Text2) {
                EXPECT_EQ(text->verticalScrollBar()->maximum(), 0) << text->objectName().toStdString();
            }
        }
        for (QWidget* widget : splash.findChildren<QWidget*>())
            EXPECT_EQ(widget->font().family(), "Liberation Sans") << widget->objectName().toStdString();
    }
}

TEST_F(StartUpTest, AClickIntoATermsTextMovesTheFocusToAccept) {
    ASSERT_TRUE(shell::Main(m_folder.path().toStdString()));
    shell::frmSplash& splash = *m_session->splash();
    // The splash must be the active window for focus changes to take effect.
    QApplication::setActiveWindow(&splash);
    for (QPlainTextEdit* text : {splash.Text1, splash.Text2, splash.Text3, splash.Text4}) {
        SCOPED_TRACE(text->objectName().toStdString());
        // Focus starts on Reject each time, so the check shows that the click moved it to Accept.
        splash.cmdRejectTerms->setFocus();
        QTest::mouseClick(text->viewport(), Qt::LeftButton);
        EXPECT_TRUE(splash.cmdAcceptTerms->hasFocus());
    }
}

TEST_F(StartUpTest, SetDefaultSimulationMakesTheInputsWindowTheOnlyWorkWindow) {
    useRecordingWindows();
    shell::frmParent& window = openMainWindow("Ration");
    state().MilkProduction = 12;
    // A feed is added so the reset can be seen as NumFeeds returning to 0.
    state().appendFeed(FeedRecord{});
    takeLog();

    shell::SetDefaultSimulation();

    EXPECT_EQ(takeLog(), (Log{"Ration:Unload", "Inputs:Load"}));
    EXPECT_EQ(workWindowCount(), 1);
    EXPECT_TRUE(window.isButtonPressed("Inputs"));
    EXPECT_FALSE(window.isButtonPressed("Ration"));
    EXPECT_EQ(state().NumFeeds, 0);
    // Copies the live state and applies the factory defaults to it, so the comparison uses the
    // factory milk production.
    SimulationState factory = state();
    applyFactoryDefaultSimulation(factory);
    EXPECT_EQ(state().MilkProduction, factory.MilkProduction);
}

TEST_F(StartUpTest, SetDefaultSimulationAtStartUpOpensOnlyTheInputsWindow) {
    useRecordingWindows();
    state().CurrentForm = "Feeds";
    // With no main window yet, SetDefaultSimulation creates one and loads only the inputs window,
    // whatever CurrentForm says.
    shell::SetDefaultSimulation();
    EXPECT_EQ(takeLog(), (Log{"Inputs:Load"}));
    ASSERT_NE(m_session->existingMainWindow(), nullptr);
    EXPECT_TRUE(m_session->existingMainWindow()->isButtonPressed("Inputs"));
    EXPECT_FALSE(state().ProgramLoading);
}

TEST_F(StartUpTest, AppPathIsTheProgramFolderWhenItIsWritable) {
    // A writable program folder given with a trailing slash resolves to that folder without it.
    EXPECT_EQ(shell::resolveAppPath(m_folder.path().toStdString() + "/"), m_folder.path().toStdString());
    shell::prepareAppPath(m_folder.path().toStdString(), m_folder.path().toStdString() + "/");
    // Preparing a writable program folder creates nothing in it.
    EXPECT_TRUE(programFolderFiles().isEmpty());

    // Elsewhere the per-user data folder is used, with a "Simulation Files" folder of its own once
    // it is prepared.
    const std::string programFolder = m_folder.path().toStdString() + "/not-there";
    // A folder that does not exist resolves to a per-user data folder instead.
    const std::string userFolder = shell::resolveAppPath(programFolder);
    EXPECT_NE(userFolder, programFolder);
    EXPECT_TRUE(shell::isPerUserAppPath(userFolder, programFolder));
    shell::prepareAppPath(userFolder, programFolder);
    EXPECT_TRUE(QDir(QString::fromStdString(userFolder + "/Simulation Files")).exists());
}

// A system-wide install: the program folder cannot be written, and the per-user data folder (in a
// data home of the test's own) stands in for it.
class ReadOnlyInstallTest : public StartUpTest {
  protected:
    void SetUp() override {
        StartUpTest::SetUp();
        ASSERT_TRUE(m_dataHome.isValid());
        // The old value is kept so TearDown can put it back and later tests see their own data
        // home.
        m_previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", m_previousDataHome);
        StartUpTest::TearDown();
    }
    // This folder is never created, so it cannot be written.
    std::string programFolder() const { return m_folder.path().toStdString() + "/read-only install"; }
    QString userFolder() const { return m_dataHome.path() + "/Kestrav"; }

    QTemporaryDir m_dataHome;
    QByteArray m_previousDataHome;
};

TEST_F(ReadOnlyInstallTest, RejectingTheTermsCreatesNoFolder) {
    ASSERT_TRUE(shell::Main(programFolder()));
    // The per-user folder is chosen at Main, but nothing is created before the terms are accepted.
    EXPECT_EQ(state().AppPath, userFolder().toStdString());
    m_session->splash()->cmdRejectTerms->click();
    EXPECT_TRUE(m_session->programEnded());
    EXPECT_TRUE(QDir(m_dataHome.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(programFolderFiles().isEmpty());
}

TEST_F(ReadOnlyInstallTest, FileDialogsOpenInThePerUserSimulationFilesAndSaveAsSucceeds) {
    testing::ScriptedFileDialogs dialogs;
    m_messages.expect("Default Program Settings Data File Not Found");
    m_messages.expect("Default Simulation Data File Not Found");
    startAndAccept(*m_session, programFolder());
    shell::frmParent& window = *m_session->existingMainWindow();
    const QString simulationFiles = userFolder() + "/Simulation Files";
    EXPECT_TRUE(QDir(simulationFiles).exists());
    EXPECT_EQ(state().SimulationFolder, simulationFiles.toStdString() + "/");

    // The chosen name has no extension; saving adds ".orv".
    dialogs.choose((simulationFiles + "/cow").toStdString());
    m_messages.expect("Save File");
    window.mnuSaveSimulationAs_Click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // The save dialog opens in the per-user "Simulation Files" folder with a trailing slash, and
    // the load dialog below gets the same folder without it.
    EXPECT_EQ(dialogs.shown().back().initialFolder, simulationFiles.toStdString() + "/");
    EXPECT_TRUE(QFile::exists(simulationFiles + "/cow.orv"));

    dialogs.cancel();
    window.mnuLoadSimulation_Click();
    EXPECT_EQ(dialogs.shown().back().initialFolder, simulationFiles.toStdString());
}

} // namespace
} // namespace kestrav::testing
