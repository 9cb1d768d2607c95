/*
 * Drives the main window's file commands (Save, Save As, Save As Default, Load, New, periodic
 * auto-save and auto-save on exit) and checks the files written, the shared simulation state, the
 * caption and the boxes and dialogs shown. File dialogs are scripted: each choose or cancel is
 * consumed by the next dialog in order, and a dialog with nothing queued fails the test. Message
 * boxes are queued the same way through m_messages.expect, by title with an optional answer. The
 * clock reads m_now as a fraction of a day, so periodic saving is driven by setting m_now and
 * calling AutoSaveTimer_Timer directly. Recording work windows append "form:method" entries to
 * m_log.
 */
#include "ShellFixture.h"

#include "dialogs/FileDialogs.h"
#include "shell/StartUp.h"
#include "shell/TimeOfDay.h"
#include "state/SimulationFile.h"
#include "support/ScriptedFileDialogs.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrav::testing {
namespace {

using dialogs::FileDialogKind;
using dialogs::MessageAnswer;
using shell::frmParent;

// Scripted file dialogs (an unexpected dialog fails the test), a fake clock, recording work windows
// and a folder F for simulation files.
class FileCommandsTest : public ShellTest {
  protected:
    // The unexpected-dialog handler reports the dialog's first folder to identify it;
    // m_simulationFolder ends in '/', so inF can append a bare name.
    void SetUp() override {
        ShellTest::SetUp();
        m_dialogs.m_onUnexpected = [](const dialogs::FileDialogRequest& r) {
            ADD_FAILURE() << "unexpected file dialog, first folder " << r.initialFolder;
        };
        shell::setTimeOfDaySource([this] { return m_now; });
        useRecordingWindows();
        ASSERT_TRUE(QDir(m_folder.path()).mkpath("F"));
        m_simulationFolder = m_folder.path().toStdString() + "/F/";
    }
    void TearDown() override {
        // An empty source replaces the lambda that captures this before the fixture goes away.
        shell::setTimeOfDaySource({});
        ShellTest::TearDown();
    }

    // takeLog drops what opening the window recorded, so m_log afterwards holds only what the
    // command under test did.
    frmParent& openOn(const std::string& currentForm) {
        frmParent& window = openMainWindow(currentForm);
        takeLog();
        return window;
    }
    // A simulation that was loaded from (or saved as) F/<name>.orv.
    void bindTo(const std::string& name) {
        state().SimulationFolder = m_simulationFolder;
        state().SimulationFileName = name;
    }
    std::string inF(const std::string& name) const { return m_simulationFolder + name; }
    static bool exists(const std::string& path) { return QFile::exists(QString::fromStdString(path)); }
    // The body weight a simulation file holds.
    static float bodyWeightIn(const std::string& path) {
        SimulationState read;
        dialogs::MessageBoxFileSink sink;
        EXPECT_TRUE(LoadSimulationDataFile(read, path, sink));
        return read.BodyWeight;
    }

    testing::ScriptedFileDialogs m_dialogs;
    // Midday on the fraction-of-a-day clock.
    double m_now = 0.5;
    std::string m_simulationFolder;
};

// The chosen name is typed without an extension: the file written is cow.orv, no file named plain
// cow appears, and the state and caption take "cow".
TEST_F(FileCommandsTest, SaveAsWritesTheChosenNameWithItsExtensionAndTakesTheName) {
    frmParent& window = openOn("Ration");
    bindTo("old");
    state().BodyWeight = 612;
    m_dialogs.choose(inF("cow"));
    m_messages.expect("Save File");

    window.mnuSaveSimulationAs_Click();

    ASSERT_EQ(m_dialogs.shown().size(), 1u);
    const dialogs::FileDialogRequest& asked = m_dialogs.shown()[0];
    EXPECT_EQ(asked.kind, FileDialogKind::Save);
    EXPECT_EQ(asked.initialFolder, m_simulationFolder);
    EXPECT_EQ(asked.proposedName, "old");
    EXPECT_EQ(asked.filter, "All Files (*.*)|*.*|Kestrav Data Files (*.orv)|*.orv");
    EXPECT_EQ(asked.filterIndex, 2);
    EXPECT_TRUE(asked.askBeforeReplacing);
    // Before writing, the front Ration window is asked to put its fields into the state, and
    // nothing else is recorded.
    EXPECT_EQ(m_log, (std::vector<std::string>{"Ration:RetrieveRation"}));
    EXPECT_FALSE(exists(inF("cow")));
    EXPECT_FLOAT_EQ(bodyWeightIn(inF("cow.orv")), 612);
    EXPECT_EQ(m_messages.shown().at(0).text, "Simulation Data File Saved");
    EXPECT_EQ(state().SimulationFolder, m_simulationFolder);
    EXPECT_EQ(state().SimulationFileName, "cow");
    EXPECT_EQ(window.windowTitle(), "Orv Lactorum v. 1.1.9 - cow");

    // A later Save writes back into the same file.
    state().BodyWeight = 640;
    // The name taken by Save As is reused without a dialog; none is queued here, so a dialog would
    // fail the test.
    window.mnuSaveSimulation_Click();
    EXPECT_FLOAT_EQ(bodyWeightIn(inF("cow.orv")), 640);
}

// The question about replacing a file names the file that is written, with its ".orv"; No offers
// the dialog again.
TEST_F(FileCommandsTest, SaveAsAsksAboutReplacingTheFileWithItsExtension) {
    frmParent& window = openOn("Reports");
    bindTo("old");
    state().BodyWeight = 500;
    m_messages.expect("Save File");
    m_dialogs.choose(inF("cow"));
    window.mnuSaveSimulationAs_Click();
    ASSERT_TRUE(exists(inF("cow.orv")));

    state().BodyWeight = 700;
    m_dialogs.choose(inF("cow"));
    // No to the replace question reopens the dialog, which the queued cancel then closes, so the
    // file keeps weight 500.
    m_messages.expect("Confirm Save As", MessageAnswer::No);
    m_dialogs.cancel();
    window.mnuSaveSimulationAs_Click();
    EXPECT_NE(m_messages.shown().back().text.find("cow.orv already exists."), std::string::npos);
    EXPECT_FLOAT_EQ(bodyWeightIn(inF("cow.orv")), 500);

    // The third round answers Yes, so weight 700 replaces the 500.
    m_dialogs.choose(inF("cow"));
    m_messages.expect("Confirm Save As", MessageAnswer::Yes);
    m_messages.expect("Save File");
    window.mnuSaveSimulationAs_Click();
    EXPECT_FLOAT_EQ(bodyWeightIn(inF("cow.orv")), 700);
}

// The default simulation name sends Save to defaultSimulationPath; F stays empty and no "Save
// File" box appears.
TEST_F(FileCommandsTest, SaveOfTheDefaultSimulationWritesTheDefaultFileWhateverTheFolder) {
    frmParent& window = openOn("Inputs");
    state().SimulationFolder = m_simulationFolder;
    state().SimulationFileName = DEFAULT_SIMULATION_FILE_NAME;
    state().BodyWeight = 655;

    window.mnuSaveSimulation_Click();

    // On the Inputs form the commit is RetrieveProgramSettings rather than a ration retrieve.
    EXPECT_EQ(m_log, (std::vector<std::string>{"Inputs:RetrieveProgramSettings"}));
    EXPECT_FLOAT_EQ(bodyWeightIn(shell::defaultSimulationPath()), 655);
    EXPECT_TRUE(QDir(QString::fromStdString(m_simulationFolder)).isEmpty());
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(FileCommandsTest, SaveFailuresAreReportedWithTheSaveTexts) {
    frmParent& window = openOn("Feeds");
    // The folder does not exist, so every save below fails on its path.
    state().SimulationFolder = m_folder.path().toStdString() + "/missing/";
    state().SimulationFileName = "cow";

    m_messages.expect("Error Saving File");
    window.mnuSaveSimulation_Click();
    EXPECT_EQ(m_messages.shown().back().text,
              "Error Number :   76\rError Description :  Path not found\r\rCannot Save Data File.");
    EXPECT_EQ(m_messages.shown().back().icon, MessageIcon::Critical);

    // Save As: folder, name and caption stay.
    m_dialogs.choose(m_folder.path().toStdString() + "/missing/calf");
    m_messages.expect("Error Saving File");
    window.mnuSaveSimulationAs_Click();
    EXPECT_EQ(state().SimulationFileName, "cow");
    // A failed Save As keeps the previous name, and the caption keeps the text it had before the
    // command.
    EXPECT_EQ(window.windowTitle(), "Orv Lactorum v. 1.1.9 - Default Simulation");

    // Save As Default speaks with the same words.
    const std::string appPath = state().AppPath;
    // Pointing AppPath at a missing folder makes the default file unwritable; the real path is
    // restored before the assertion so that later steps use it.
    state().AppPath = m_folder.path().toStdString() + "/missing";
    m_messages.expect("Error Saving File");
    window.mnuSaveAsDefault_Click();
    state().AppPath = appPath;
    EXPECT_EQ(m_messages.shown().back().text,
              "Error Number :   76\rError Description :  Path not found\r\rCannot Save Data File.");
}

TEST_F(FileCommandsTest, SaveOverAReadOnlyFileIsRefusedWithTheSaveTexts) {
    frmParent& window = openOn("Feeds");
    bindTo("cow");
    state().BodyWeight = 612;
    // A first save creates cow.orv with weight 612 before its write bits are removed.
    window.mnuSaveSimulation_Click();
    QFile::setPermissions(QString::fromStdString(inF("cow.orv")),
                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // The unprivileged user reaches the folder and may write a temporary file there.
    const auto everyone = QFileDevice::Permissions(0x7777);
    QFile::setPermissions(m_folder.path(), everyone);
    QFile::setPermissions(QString::fromStdString(m_simulationFolder), everyone);
    // A non-empty reason means the unprivileged user cannot reach F, and the test skips rather
    // than fails.
    if (const std::string why = whyUnprivilegedCannotReach(m_simulationFolder); !why.empty())
        GTEST_SKIP() << why;

    // The lambda's result returns as the exit code: 0 when the save ended in the permission-denied
    // text, 1 otherwise.
    const int code = exitCodeAsUnprivilegedUser([&] {
        state().BodyWeight = 700;
        m_messages.expect("Error Saving File");
        window.mnuSaveSimulation_Click();
        const std::string refused =
            "Error Number :   70\rError Description :  Permission denied\r\rCannot Save Data File.";
        return m_messages.shown().empty() || m_messages.shown().back().text != refused ? 1 : 0;
    });
    EXPECT_EQ(code, 0) << "the save was not refused with the save texts";
    // Back in the test, the file still holds the first save's weight.
    EXPECT_FLOAT_EQ(bodyWeightIn(inF("cow.orv")), 612);
}

// Save As onto a symbolic link writes the link's target and keeps the link; onto a FIFO it is
// refused and the FIFO stays. A new file gets 0666 less the umask; a replaced one keeps its mode.
TEST_F(FileCommandsTest, SaveAsWritesThroughALinkAndRefusesAFifo) {
    // Masking keeps only the permission bits, so modes compare as plain octal numbers.
    const auto modeOf = [](const std::string& path) {
        return static_cast<unsigned>(std::filesystem::status(path).permissions() &
                                     std::filesystem::perms::mask);
    };
    frmParent& window = openOn("Reports");
    bindTo("old");
    ASSERT_TRUE(QDir(m_folder.path()).mkpath("F/herd"));
    const std::string target = inF("herd/real.orv");
    state().BodyWeight = 500;
    SaveSimulationDataFile(state(), target);
    std::filesystem::permissions(target, static_cast<std::filesystem::perms>(0664));
    // The link target is relative, so it resolves from F to F/herd/real.orv.
    std::filesystem::create_symlink("herd/real.orv", inF("link.orv"));
    // With umask 077, a new file would get 0600, so a 0664 result below shows that a replaced file
    // keeps its mode.
    const mode_t savedUmask = ::umask(077);

    state().BodyWeight = 700;
    m_dialogs.choose(inF("link"));
    m_messages.expect("Confirm Save As", MessageAnswer::Yes);
    m_messages.expect("Save File");
    window.mnuSaveSimulationAs_Click();
    EXPECT_TRUE(std::filesystem::is_symlink(inF("link.orv")));
    EXPECT_FLOAT_EQ(bodyWeightIn(target), 700);
    EXPECT_EQ(modeOf(target), 0664u);
    // The simulation takes the link's name, not the target's.
    EXPECT_EQ(window.windowTitle(), "Orv Lactorum v. 1.1.9 - link");

    ASSERT_EQ(::mkfifo(inF("pipe.orv").c_str(), 0644), 0);
    m_dialogs.choose(inF("pipe"));
    m_messages.expect("Confirm Save As", MessageAnswer::Yes);
    m_messages.expect("Error Saving File");
    // The FIFO is refused after the replace question is answered Yes, with the access-error text.
    window.mnuSaveSimulationAs_Click();
    EXPECT_EQ(m_messages.shown().back().text,
              "Error Number :   75\rError Description :  Path/File access error\r\rCannot Save Data File.");
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(inF("pipe.orv"))));
    // The failed save leaves the name from the previous successful Save As.
    EXPECT_EQ(state().SimulationFileName, "link");

    m_dialogs.choose(inF("private"));
    m_messages.expect("Save File");
    window.mnuSaveSimulationAs_Click();
    // 0666 less umask 077 gives 0600.
    EXPECT_EQ(modeOf(inF("private.orv")), 0600u);
    ::umask(savedUmask);
    // The listing includes hidden and system entries, so a leftover temporary file would show up
    // here.
    EXPECT_EQ(QDir(QString::fromStdString(m_simulationFolder))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              (QStringList{"herd", "link.orv", "pipe.orv", "private.orv"}));
}

TEST_F(FileCommandsTest, LoadReadsTheFileAndReopensTheWorkWindow) {
    struct Case {
        const char* currentForm;
        const char* reopened;
    };
    // Feeds and Ration come back after a load; Reports is replaced by Inputs.
    const Case cases[] = {{"Feeds", "Feeds"}, {"Ration", "Ration"}, {"Reports", "Inputs"}};
    state().BodyWeight = 580;
    SaveSimulationDataFile(state(), inF("heifer.orv"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currentForm);
        // Each case starts from a fresh session, and weight 1 makes the loaded 580 visible.
        state().ProgramLoading = true;
        newSession();
        state().BodyWeight = 1;
        frmParent& window = openOn(c.currentForm);
        // Here the path is chosen with its extension, yet the name taken is "heifer".
        m_dialogs.choose(inF("heifer.orv"));

        window.mnuLoadSimulation_Click();

        const dialogs::FileDialogRequest& asked = m_dialogs.shown().back();
        EXPECT_EQ(asked.kind, FileDialogKind::Open);
        // The open dialog starts in AppPath's "Simulation Files" folder, not in the folder the
        // simulation is bound to.
        EXPECT_EQ(asked.initialFolder, state().AppPath + "/Simulation Files");
        EXPECT_EQ(asked.filterIndex, 2);
        EXPECT_TRUE(asked.fileMustExist);
        EXPECT_FLOAT_EQ(state().BodyWeight, 580);
        EXPECT_EQ(state().SimulationFileName, "heifer");
        EXPECT_EQ(state().SimulationFolder, m_simulationFolder);
        ASSERT_NE(window.frontWorkWindow(), nullptr);
        EXPECT_EQ(window.frontWorkWindow()->key(), c.reopened);
        // The open work window is unloaded before anything else happens.
        EXPECT_EQ(m_log.front(), std::string(c.currentForm) + ":Unload");
        EXPECT_EQ(window.windowTitle(), "Orv Lactorum v. 1.1.9 - heifer");
    }
}

TEST_F(FileCommandsTest, LoadOfADamagedFileInstallsTheDefaultSimulation) {
    frmParent& window = openOn("Ration");
    state().BodyWeight = 1;
    QFile damaged(QString::fromStdString(inF("damaged.orv")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a simulation\r\n");
    damaged.close();
    m_dialogs.choose(inF("damaged.orv"));
    m_messages.expect("Corrupted File");

    window.mnuLoadSimulation_Click();

    // The expected values are built the same way as the factory default, starting from program
    // defaults.
    SimulationState factory;
    SetDefaultProgramSettings(factory);
    applyFactoryDefaultSimulation(factory);
    EXPECT_FLOAT_EQ(state().BodyWeight, factory.BodyWeight);
    ASSERT_NE(window.frontWorkWindow(), nullptr);
    EXPECT_EQ(window.frontWorkWindow()->key(), "Inputs");
    EXPECT_EQ(workWindowCount(), 1);
    // The factory default is bound to no file: the caption names none.
    EXPECT_EQ(state().SimulationFileName, "");
    EXPECT_EQ(window.windowTitle(), "Orv Lactorum v. 1.1.9 - Untitled");
}

TEST_F(FileCommandsTest, NothingWritesOverAFileThatFailedToLoad) {
    frmParent& window = openOn("Inputs");
    // A valid first line followed by a broken one, so loading stops early with an "Error" box
    // instead of "Corrupted File".
    const QByteArray damagedBytes = "Orv Davur Cattle Simulation Data File\r\nbroken\r\n";
    QFile damaged(QString::fromStdString(inF("damaged.orv")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(damagedBytes);
    damaged.close();
    const auto damagedFileNow = [&] {
        QFile file(QString::fromStdString(inF("damaged.orv")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    m_now = 0.30;
    // Switches periodic saving on at 0.30; the tick at 0.40 comes 0.10 of a day later, well past
    // the interval.
    window.mnuPeriodicAutoSave_Click();
    m_dialogs.choose(inF("damaged.orv"));
    m_messages.expect("Error"); // the file ends early

    window.mnuLoadSimulation_Click();

    // The periodic save waits for a name.
    m_now = 0.40;
    window.AutoSaveTimer_Timer();
    // A simulation that failed to load holds no name, so the tick neither writes the damaged file
    // nor opens a dialog.
    EXPECT_EQ(damagedFileNow(), damagedBytes);
    EXPECT_EQ(m_dialogs.shown().size(), 1u);

    // Save asks for a name, in the folder the file came from; cancelling writes nothing.
    m_dialogs.cancel();
    window.mnuSaveSimulation_Click();
    ASSERT_EQ(m_dialogs.shown().size(), 2u);
    EXPECT_EQ(m_dialogs.shown().back().kind, FileDialogKind::Save);
    // The folder comes from the failed load, while the proposed name is empty.
    EXPECT_EQ(m_dialogs.shown().back().initialFolder, m_simulationFolder);
    EXPECT_EQ(m_dialogs.shown().back().proposedName, "");
    EXPECT_EQ(damagedFileNow(), damagedBytes);
    EXPECT_EQ(QDir(QString::fromStdString(m_simulationFolder)).entryList(QDir::Files),
              QStringList{"damaged.orv"});

    // Once named, Save and the periodic save write the new name.
    m_dialogs.choose(inF("fresh"));
    m_messages.expect("Save File");
    window.mnuSaveSimulation_Click();
    EXPECT_EQ(state().SimulationFileName, "fresh");
    EXPECT_EQ(window.windowTitle(), "Orv Lactorum v. 1.1.9 - fresh");
    // Removing fresh.orv means only the timer tick below can recreate it.
    QFile::remove(QString::fromStdString(inF("fresh.orv")));
    m_now = 0.41;
    window.AutoSaveTimer_Timer();
    EXPECT_TRUE(exists(inF("fresh.orv")));
    EXPECT_EQ(damagedFileNow(), damagedBytes);
}

TEST_F(FileCommandsTest, LoadOfANameShorterThanItsExtensionChangesNothing) {
    frmParent& window = openOn("Feeds");
    bindTo("kept");
    state().BodyWeight = 590;
    // "a.b" is three characters, shorter than ".orv", so the name cannot be split and the load
    // ends with error 5.
    m_dialogs.choose(inF("a.b"));
    m_messages.expect("Error Loading Input File");

    window.mnuLoadSimulation_Click();

    EXPECT_EQ(m_messages.shown().back().text,
              "Error Number :   5\rError Description :  Invalid procedure call or argument\r");
    EXPECT_EQ(state().SimulationFileName, "kept");
    EXPECT_FLOAT_EQ(state().BodyWeight, 590);
    // No work window was unloaded or committed.
    EXPECT_TRUE(m_log.empty());

    // A cancelled dialog ends the command quietly.
    m_dialogs.cancel();
    window.mnuLoadSimulation_Click();
    EXPECT_EQ(state().SimulationFileName, "kept");
}

TEST_F(FileCommandsTest, NewAsksWhetherToSaveFirst) {
    struct Case {
        const char* name;
        MessageAnswer answer;
        bool defaultSimulation;
        std::optional<std::string> dialogAnswer; // chosen in F; empty string cancels
        bool replaced;
        const char* fileNameAfter;
        const char* written; // in F, or the default file
    };
    // Only a Cancel answer, or a Yes whose dialog is cancelled, leaves the simulation in place; a
    // typed name with or without ".orv" writes the same calf.orv.
    const Case cases[] = {
        {"Cancel", MessageAnswer::Cancel, false, std::nullopt, false, "cow", nullptr},
        {"No", MessageAnswer::No, false, std::nullopt, true, "", nullptr},
        {"Yes, default", MessageAnswer::Yes, true, std::nullopt, true, "", "default"},
        {"Yes, typed without extension", MessageAnswer::Yes, false, "calf", true, "", "calf.orv"},
        {"Yes, typed with extension", MessageAnswer::Yes, false, "calf.orv", true, "", "calf.orv"},
        {"Yes, dialog cancelled", MessageAnswer::Yes, false, "", false, "cow", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files from earlier cases are removed so that the existence checks below see only this
        // case.
        QFile::remove(QString::fromStdString(inF("calf.orv")));
        QFile::remove(QString::fromStdString(shell::defaultSimulationPath()));
        state().ProgramLoading = true;
        newSession();
        frmParent& window = openOn("Ration");
        if (c.defaultSimulation)
            state().SimulationFileName = DEFAULT_SIMULATION_FILE_NAME;
        else
            bindTo("cow");
        // The caption is set to show the current name so an unchanged caption can be recognised.
        window.setCaptionSuffix(" - " + state().SimulationFileName);
        const QString caption = window.windowTitle();
        state().BodyWeight = 777;
        // The question is found by position among the boxes shown in this case.
        const std::size_t before = m_messages.shown().size();
        m_messages.expect("Create New Simulation?", c.answer);
        if (c.dialogAnswer) {
            if (c.dialogAnswer->empty()) {
                m_dialogs.cancel();
            } else {
                m_dialogs.choose(inF(*c.dialogAnswer));
                m_messages.expect("Save File");
            }
        }

        window.mnuNewSimulation_Click();

        const dialogs::MessageRequest& question = m_messages.shown().at(before);
        EXPECT_EQ(question.text,
                  "Creating a new simulation will totally replace the current simulation data!\r\r"
                  "Do you wish to save the current simulation first?");
        EXPECT_EQ(question.buttons, dialogs::MessageButtons::YesNoCancel);
        EXPECT_EQ(question.icon, MessageIcon::Question);
        // Replacement is detected by the weight no longer being 777.
        EXPECT_EQ(state().BodyWeight != 777, c.replaced);
        // The new simulation is untitled; the folder is the one last saved in.
        EXPECT_EQ(state().SimulationFileName, c.fileNameAfter);
        EXPECT_EQ(window.windowTitle(), c.replaced ? "Orv Lactorum v. 1.1.9 - Untitled" : caption);
        if (!c.defaultSimulation) {
            EXPECT_EQ(state().SimulationFolder, m_simulationFolder);
        }
        if (c.replaced) {
            ASSERT_NE(window.frontWorkWindow(), nullptr);
            EXPECT_EQ(window.frontWorkWindow()->key(), "Inputs");
        }
        // Maps the table's written entry to a path: none, the default file, or a name in F.
        const std::string written = !c.written                            ? ""
                                    : std::string(c.written) == "default" ? shell::defaultSimulationPath()
                                                                          : inF(c.written);
        if (!written.empty()) {
            EXPECT_FLOAT_EQ(bodyWeightIn(written), 777);
        }
        EXPECT_EQ(exists(inF("calf.orv")), written == inF("calf.orv"));
    }
}

// New, answered No, leaves the simulation untitled: Ctrl+S then asks for a name and the file the
// simulation came from keeps its bytes, as does the default file after a new default simulation.
TEST_F(FileCommandsTest, SaveAfterNewAsksForANameAndKeepsTheOldFile) {
    const auto bytesOf = [](const std::string& path) {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const bool defaultSimulation : {false, true}) {
        SCOPED_TRACE(defaultSimulation ? "default simulation" : "cow.orv");
        state().ProgramLoading = true;
        newSession();
        frmParent& window = openOn("Inputs");
        window.show();
        // Keyboard shortcuts reach the window only once it is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        state().BodyWeight = 612;
        if (defaultSimulation) {
            state().SimulationFolder = m_simulationFolder;
            state().SimulationFileName = DEFAULT_SIMULATION_FILE_NAME;
        } else {
            bindTo("cow");
        }
        // The first Ctrl+S writes the old file so its bytes can be compared later.
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        const std::string old = defaultSimulation ? shell::defaultSimulationPath() : inF("cow.orv");
        const QByteArray oldBytes = bytesOf(old);
        ASSERT_FALSE(oldBytes.isEmpty());

        // File, New Simulation, No.
        m_messages.expect("Create New Simulation?", MessageAnswer::No);
        // Alt+F opens the File menu, which is waited for before N selects New.
        QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
        ASSERT_TRUE(processEventsUntil([&] { return window.mnuFile->isVisible(); }));
        QTest::keyClick(window.mnuFile, Qt::Key_N);
        // The command runs from the menu's event handling, so the test waits for the weight to
        // change.
        ASSERT_TRUE(processEventsUntil([&] { return state().BodyWeight != 612; }));
        EXPECT_EQ(window.windowTitle(), "Orv Lactorum v. 1.1.9 - Untitled");

        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const std::size_t dialogsBefore = m_dialogs.shown().size();
        m_dialogs.cancel();
        // The untitled simulation makes Ctrl+S ask for a name; the queued cancel ends it without
        // writing.
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(m_dialogs.shown().size(), dialogsBefore + 1);
        EXPECT_EQ(m_dialogs.shown().back().kind, FileDialogKind::Save);
        EXPECT_EQ(m_dialogs.shown().back().proposedName, "");
        EXPECT_EQ(bytesOf(old), oldBytes);
        window.hide();
    }
}

TEST_F(FileCommandsTest, PeriodicSaveRunsOnTheFirstTickAfterTheIntervalAcrossMidnight) {
    struct Case {
        const char* name;
        double switchedOn;
        double tickWithoutSave;
        double tickWithSave;
    };
    // The save threshold lies between 0.0059 and 0.0061 of a day; across midnight 0.998 to 0.0039
    // is 0.0059 and to 0.0042 is 0.0062, so the clock wraps at 1.
    const Case cases[] = {
        {"within a day", 0.40, 0.40 + 0.0059, 0.40 + 0.0061},
        {"across midnight", 0.998, 0.0039, 0.0042},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state().ProgramLoading = true;
        newSession();
        frmParent& window = openOn("Inputs");
        bindTo("cow");
        m_now = c.switchedOn;
        window.mnuPeriodicAutoSave_Click();
        ASSERT_NE(window.AutoSaveTimer, nullptr);
        EXPECT_TRUE(window.AutoSaveTimer->isActive());
        // The timer fires every 30000 ms; whether a tick saves depends on clock time elapsed, not
        // on the tick count.
        EXPECT_EQ(window.AutoSaveTimer->interval(), 30000);
        EXPECT_TRUE(window.mnuPeriodicAutoSave->isChecked());
        EXPECT_TRUE(state().PeriodicAutoSave);

        m_now = c.tickWithoutSave;
        window.AutoSaveTimer_Timer();
        EXPECT_FALSE(exists(inF("cow.orv")));
        m_now = c.tickWithSave;
        window.AutoSaveTimer_Timer();
        EXPECT_TRUE(exists(inF("cow.orv")));
        // The save records the tick's time as the last auto-save time.
        EXPECT_DOUBLE_EQ(*state().LastAutoSaveTime, c.tickWithSave);
        QFile::remove(QString::fromStdString(inF("cow.orv")));

        // A second click switches periodic saving off again.
        window.mnuPeriodicAutoSave_Click();
        EXPECT_FALSE(window.AutoSaveTimer->isActive());
        EXPECT_FALSE(window.mnuPeriodicAutoSave->isChecked());
        EXPECT_FALSE(state().PeriodicAutoSave);
    }
}

TEST_F(FileCommandsTest, OpeningWithPeriodicSavingOnStartsTheTimer) {
    state().PeriodicAutoSave = true;
    m_now = 0.25;
    frmParent& window = openOn("Inputs");
    ASSERT_NE(window.AutoSaveTimer, nullptr);
    EXPECT_TRUE(window.AutoSaveTimer->isActive());
    // Opening with periodic saving on stamps the opening time as the last save.
    EXPECT_DOUBLE_EQ(*state().LastAutoSaveTime, 0.25);
}

// Answers every box with OK and, while the first is open, lets the timer tick again, as the event
// loop of a real box would.
class TickingMessageBoxes : public dialogs::MessageBoxes {
  public:
    // Installs itself as the box handler in the constructor and removes itself with nullptr in the
    // destructor.
    explicit TickingMessageBoxes(frmParent& window) : m_window(window) { dialogs::installMessageBoxes(this); }
    ~TickingMessageBoxes() override { dialogs::installMessageBoxes(nullptr); }
    dialogs::MessageAnswer show(const dialogs::MessageRequest& request) override {
        m_shown.push_back(request);
        // Only the first box re-enters the timer handler, standing in for a tick that arrives
        // while the box is open.
        if (m_shown.size() == 1) m_window.AutoSaveTimer_Timer();
        return MessageAnswer::Ok;
    }
    std::vector<dialogs::MessageRequest> m_shown;

  private:
    frmParent& m_window;
};

TEST_F(FileCommandsTest, AFailingPeriodicSaveReportsOnceAndRetriesAfterTheInterval) {
    frmParent& window = openOn("Feeds");
    state().SimulationFolder = m_folder.path().toStdString() + "/missing/";
    state().SimulationFileName = "cow";
    m_now = 0.2;
    window.mnuPeriodicAutoSave_Click();
    {
        TickingMessageBoxes boxes(window);
        m_now = 0.21;
        // Elapsed 0.01 since 0.2, so a save runs, fails and shows its box; the nested tick shows
        // none.
        window.AutoSaveTimer_Timer();
        m_now = 0.2101; // the next tick
        // The tick just after the failure shows no box, so the failure counts as a save for
        // timing.
        window.AutoSaveTimer_Timer();
        ASSERT_EQ(boxes.m_shown.size(), 1u);
        EXPECT_EQ(boxes.m_shown[0].title, "Error Saving File");
        // 0.2162 is 0.0062 after the failure at 0.21, past the interval, so the save is retried
        // and a second box appears.
        m_now = 0.2162;
        window.AutoSaveTimer_Timer();
        EXPECT_EQ(boxes.m_shown.size(), 2u);
    }
    // The destructor left no handler installed, so the fixture's handler is put back.
    dialogs::installMessageBoxes(&m_messages);
}

TEST_F(FileCommandsTest, AutoSaveOnExitTogglesTheDefaultItem) {
    state().AutoSaveDefaults = false;
    frmParent& window = openOn("Feeds");
    window.mnuAutoSave_Click();
    EXPECT_TRUE(state().AutoSaveDefaults);
    EXPECT_TRUE(window.mnuAutoSave->isChecked());
    // Save As Default is disabled while auto-save on exit is on, and enabled when it is off.
    EXPECT_FALSE(window.mnuSaveAsDefault->isEnabled());
    window.mnuAutoSave_Click();
    EXPECT_FALSE(state().AutoSaveDefaults);
    EXPECT_FALSE(window.mnuAutoSave->isChecked());
    EXPECT_TRUE(window.mnuSaveAsDefault->isEnabled());

    // Save As Default writes the default file without committing the front window.
    state().BodyWeight = 601;
    window.mnuSaveAsDefault_Click();
    // No work window is asked to commit its fields before the default file is written.
    EXPECT_TRUE(m_log.empty());
    EXPECT_FLOAT_EQ(bodyWeightIn(shell::defaultSimulationPath()), 601);
}

} // namespace
} // namespace kestrav::testing
