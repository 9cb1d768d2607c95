/*
 * Drives the batch utility window, frmBatchOps, through the ShellTest fixture. Message boxes are
 * answered by m_messages and file dialogs by m_dialogs, both in the order the test scripts them. A
 * folder chosen with DirList_Change or in the tree fills FileList with its .orv files, and cmdAdd
 * appends the selected ones to lstSelectedFiles. cmdRemove and cmdRemoveAll act after a confirming
 * question. cmdRun asks for a results path in a save dialog, runs the batch and reports the
 * outcome in a message. The tests read the results back with parseCsv and check the window's list,
 * its visibility and its result.
 */
#include "BatchFixtures.h"
#include "batch/frmBatchOps.h"
#include "dialogs/FileDialogs.h"
#include "shell/ShellFixture.h"

#include "batch/FolderTree.h"
#include "support/ScriptedFileDialogs.h"
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace kestrav;
using namespace kestrav::testing;
using batch::frmBatchOps;
using dialogs::MessageAnswer;

namespace {

constexpr const char* REMOVAL = "Confirm Removal of File(s) From List";

class BatchWindowTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        state().MetricUnits = true;
        // The test folder as the simulation folder also makes it the save dialog's starting
        // folder.
        state().SimulationFolder = m_files.file("");
        // Any file dialog the test did not script fails the test.
        m_dialogs.m_onUnexpected = [](const dialogs::FileDialogRequest&) {
            ADD_FAILURE() << "unexpected dialog";
        };
    }

    // A window showing the test folder, past its welcome.
    std::unique_ptr<frmBatchOps> openWindow(QWidget* parent = nullptr) {
        auto window = std::make_unique<frmBatchOps>(parent);
        // The window is never shown here, so the welcome, which comes on show, does not appear.
        window->DirList_Change(QString::fromStdString(m_files.file("")));
        return window;
    }

    // Selects the rows of `names` in `list` and nothing else.
    static void select(QListWidget* list, const std::vector<QString>& names) {
        list->clearSelection();
        for (const QString& name : names) {
            const auto found = list->findItems(name, Qt::MatchExactly);
            // Exactly one row must match; an ASSERT ends only this helper, but the failure is
            // still recorded.
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            found.front()->setSelected(true);
        }
    }

    static std::vector<std::string> listed(const QListWidget* list) {
        std::vector<std::string> items;
        for (int row = 0; row < list->count(); ++row)
            items.push_back(list->item(row)->text().toStdString());
        return items;
    }

    // The simulation `name` in the test folder, with the hay and silage ration.
    std::string cow(const std::string& name) { return savedSimulation(m_files, name, hayAndSilageCow()); }

    std::string results() const { return m_files.file("results.csv"); }
    std::size_t resultLines() const {
        const auto rows = parseCsv(fileBytes(results()));
        // Four leading rows (the title, two empty rows, the header) carry no data.
        return rows.size() < 4 ? 0 : rows.size() - 4;
    }

    TempFolder m_files;
    kestrav::testing::ScriptedFileDialogs m_dialogs;
};

TEST_F(BatchWindowTest, WelcomesOncePerOpeningAndNamesItsControls) {
    m_messages.expect("Welcome to the Batch File Utility!");
    frmBatchOps window;
    window.show();
    // The welcome comes through the event loop after show, so events run until the scripted answer
    // has been used.
    processEventsUntil([&] { return m_messages.pending() == 0; });
    window.hide();
    window.show();
    QCoreApplication::processEvents();
    // Hiding and showing again brings no second welcome: it appears once per window object.
    ASSERT_EQ(m_messages.shown().size(), 1u);
    const dialogs::MessageRequest& welcome = m_messages.shown()[0];
    EXPECT_EQ(welcome.icon, MessageIcon::Information);
    EXPECT_EQ(welcome.text,
              "To use the Batch File Utility, use the Drive, Directory and File list-boxes to find\r\n"
              "the Orv Davur Simulation Data Files you wish to run in your batch.  Select these files\r\n"
              "then add them to the Selected Files list using the 'Add Selected File(s) To List'\r\n"
              "button.  Once all of the files to be run have been added, press 'Run Batch Files' to\r\n"
              "run the batch.");
    EXPECT_TRUE(window.isModal());
    EXPECT_EQ(window.windowTitle(), "Batch File Utility");

    const std::pair<QWidget*, const char*> named[] = {
        {window.cmdAdd, "Add Selected File(s) To List"},
        {window.cmdRemove, "Remove Selected File(s) From list"},
        {window.cmdRemoveAll, "Remove All Files From List"},
        {window.cmdRun, "Run Batch Files"},
        {window.cmdReturn, "Return"},
        {window.lstSelectedFiles, "Selected Files"},
        {window.DirList, "Folders"},
        {window.FileList, "Simulation Files (*.orv)"},
    };
    for (const auto& [widget, name] : named) {
        EXPECT_EQ(widget->accessibleName().toStdString(), name);
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // Button texts match their accessible names once the "&" mnemonics are removed.
            EXPECT_EQ(button->text().remove('&').toStdString(), name);
        }
    }
    EXPECT_EQ(window.lblSelectedFiles->text().remove('&'), "Selected Files");
}

TEST_F(BatchWindowTest, FileListShowsSimulationFilesOfTheFolderSortedAndFallsBackHome) {
    // Only regular files ending in .orv, in any case, are listed, sorted without regard to case:
    // notes.txt, x.orv.bak and the folder sub.orv stay out.
    for (const char* name : {"b.ORV", "a.orv", "notes.txt", "C.Orv", "x.orv.bak"})
        writeBytes(m_files.file(name), "x");
    std::filesystem::create_directories(m_files.file("sub.orv"));
    auto window = openWindow();
    EXPECT_EQ(listed(window->FileList), (std::vector<std::string>{"a.orv", "b.ORV", "C.Orv"}));
    EXPECT_EQ(window->DirList->currentFolder(), window->currentFolder());
    // file("") ends in a separator, so parent_path gives the folder without its trailing slash.
    EXPECT_EQ(window->currentFolder().toStdString(),
              std::filesystem::path(m_files.file("")).parent_path().string());

    // Choosing a folder in the tree shows its files.
    std::filesystem::create_directories(m_files.file("herd"));
    writeBytes(m_files.file("herd/Cow.orv"), "x");
    QTreeWidgetItem* shown = window->DirList->currentItem();
    // The folder was made after the window opened; the tree shows it once the item is expanded.
    window->DirList->expandItem(shown);
    QTreeWidgetItem* herd = nullptr;
    for (int i = 0; i < shown->childCount(); ++i)
        if (shown->child(i)->text(0) == "herd") herd = shown->child(i);
    ASSERT_NE(herd, nullptr);
    window->DirList->setCurrentItem(herd);
    EXPECT_EQ(window->currentFolder().toStdString(), m_files.file("herd"));
    EXPECT_EQ(listed(window->FileList), std::vector<std::string>{"Cow.orv"});

    window->DirList_Change(QString::fromStdString(m_files.file("no such folder")));
    // A folder that does not exist falls back to the home folder, in the window and in the tree
    // alike.
    EXPECT_EQ(window->currentFolder(), QDir::homePath());
    EXPECT_EQ(window->DirList->currentFolder(), QDir::homePath());
}

TEST_F(BatchWindowTest, SameSelectionAddedTwiceListsEveryFileTwiceAndRunsTwoLinesEach) {
    cow("A.orv");
    cow("B.orv");
    cow("C.orv");
    auto window = openWindow();
    select(window->FileList, {"A.orv", "C.orv"});
    window->cmdAdd->click();
    // A second Add appends the same selection again: duplicates are kept, in order.
    window->cmdAdd->click();
    const std::string a = m_files.file("A.orv"), c = m_files.file("C.orv");
    EXPECT_EQ(listed(window->lstSelectedFiles), (std::vector<std::string>{a, c, a, c}));
    EXPECT_EQ(window->batchFiles(), (std::vector<std::string>{a, c, a, c}));
    EXPECT_EQ(window->BatchFileCount(), 4);
    // After Add, FileList has no current item.
    EXPECT_FALSE(window->FileList->currentIndex().isValid());

    m_dialogs.choose(results());
    m_messages.expect("Batch Files Run");
    window->cmdRun->click();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    const auto rows = parseCsv(fileBytes(results()));
    // Eight rows: four leading rows plus four lines, with A and C alternating.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[4], rows[6]);
    EXPECT_EQ(rows[5], rows[7]);
    EXPECT_EQ(rows[4][0], "A.orv");
    EXPECT_EQ(rows[5][0], "C.orv");
    EXPECT_EQ(m_messages.shown().back().text,
              "Your batch files have been run and the comma-delimited text file, created.\r\r"
              "Lines written: 4\rFiles skipped: 0");

    const dialogs::FileDialogRequest& asked = m_dialogs.shown().at(0);
    EXPECT_EQ(asked.kind, dialogs::FileDialogKind::Save);
    // Filters are label and pattern pairs separated by "|"; index 2 picks the CSV filter, counting
    // from one.
    EXPECT_EQ(asked.filter, "All Files (*.*)|*.*|Comma Delimited Text Files(*.CSV)|*.CSV");
    EXPECT_EQ(asked.filterIndex, 2);
    EXPECT_EQ(asked.initialFolder, state().SimulationFolder);
}

TEST_F(BatchWindowTest, RemovingAskedEntriesKeepsTheOthersInOrder) {
    cow("A.orv");
    cow("B.orv");
    cow("C.orv");
    auto window = openWindow();
    select(window->FileList, {"A.orv", "B.orv", "C.orv"});
    window->cmdAdd->click();
    const std::string c = m_files.file("C.orv");

    // Nothing selected: the question, and nothing changes.
    window->lstSelectedFiles->clearSelection();
    // With nothing selected the question still comes, and Ok removes nothing.
    m_messages.expect(REMOVAL, MessageAnswer::Ok);
    window->cmdRemove->click();
    EXPECT_EQ(window->BatchFileCount(), 3);
    EXPECT_EQ(m_messages.shown().back().text,
              "Are you sure you want to remove these files from your batch list?");
    EXPECT_EQ(m_messages.shown().back().buttons, dialogs::MessageButtons::OkCancel);
    EXPECT_EQ(m_messages.shown().back().icon, MessageIcon::Question);

    select(window->lstSelectedFiles,
           {QString::fromStdString(m_files.file("A.orv")), QString::fromStdString(m_files.file("B.orv"))});
    // Cancel keeps both selected entries; the Ok that follows removes A and B and keeps C.
    m_messages.expect(REMOVAL, MessageAnswer::Cancel);
    window->cmdRemove->click();
    EXPECT_EQ(window->BatchFileCount(), 3);
    m_messages.expect(REMOVAL, MessageAnswer::Ok);
    window->cmdRemove->click();
    EXPECT_EQ(listed(window->lstSelectedFiles), std::vector<std::string>{c});
    EXPECT_EQ(window->batchFiles(), std::vector<std::string>{c});

    m_dialogs.choose(results());
    m_messages.expect("Batch Files Run");
    window->cmdRun->click();
    EXPECT_EQ(parseCsv(fileBytes(results())).at(4).at(0), "C.orv");
    EXPECT_EQ(resultLines(), 1u);
}

TEST_F(BatchWindowTest, RemoveAllEmptiesTheListAfterTheQuestion) {
    cow("A.orv");
    auto window = openWindow();
    select(window->FileList, {"A.orv"});
    window->cmdAdd->click();
    m_messages.expect(REMOVAL, MessageAnswer::Cancel);
    window->cmdRemoveAll->click();
    EXPECT_EQ(window->BatchFileCount(), 1);
    // A question closed without an answer (Escape) is the last button: Cancel.
    std::vector<std::string> stray;
    // The unscripted question is recorded, not answered, and it must leave the list as it was.
    m_messages.m_onUnexpected = [&](const dialogs::MessageRequest& m) { stray.push_back(m.title); };
    window->cmdRemoveAll->click();
    EXPECT_EQ(stray, std::vector<std::string>{REMOVAL});
    EXPECT_EQ(window->BatchFileCount(), 1);
    m_messages.expect(REMOVAL, MessageAnswer::Ok);
    window->cmdRemoveAll->click();
    EXPECT_EQ(m_messages.shown().back().text,
              "Are you sure you want to remove all of files from your batch list?");
    EXPECT_EQ(window->BatchFileCount(), 0);
    EXPECT_EQ(window->lstSelectedFiles->count(), 0);
}

TEST_F(BatchWindowTest, EmptyListIsRefusedBeforeTheSaveDialog) {
    auto window = openWindow();
    window->show();
    m_messages.expect("Welcome to the Batch File Utility!");
    processEventsUntil([&] { return m_messages.pending() == 0; });
    m_messages.expect("No Files To Run");
    // An empty list is refused before any save dialog, and the window stays open.
    window->cmdRun->click();
    EXPECT_TRUE(m_dialogs.shown().empty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(std::filesystem::exists(results()));
}

TEST_F(BatchWindowTest, AFaultInACommandIsReportedAndTheWindowGoesOn) {
    auto window = openWindow();
    window->show();
    m_messages.expect("Welcome to the Batch File Utility!");
    processEventsUntil([&] { return m_messages.pending() == 0; });
    // The fault is raised when the No Files To Run message comes. The window reports it as error 5
    // and keeps working, as the next click shows.
    failInBox("No Files To Run", "list lost");
    QTest::mouseClick(window->cmdRun, Qt::LeftButton);
    EXPECT_EQ(m_messages.shown().back().title, "Error");
    EXPECT_EQ(m_messages.shown().back().text, "Error Number :   5\rError Description :  list lost\r");
    EXPECT_TRUE(window->isVisible());

    m_messages.expect("No Files To Run");
    QTest::mouseClick(window->cmdRun, Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(BatchWindowTest, CancelledSaveDialogKeepsTheWindowAndItsList) {
    cow("A.orv");
    auto window = openWindow();
    window->show();
    m_messages.expect("Welcome to the Batch File Utility!");
    processEventsUntil([&] { return m_messages.pending() == 0; });
    select(window->FileList, {"A.orv"});
    window->cmdAdd->click();
    // The cancelled save dialog brings no message beyond the welcome and no results file.
    m_dialogs.cancel();
    window->cmdRun->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->BatchFileCount(), 1);
    EXPECT_EQ(m_messages.shown().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(results()));
}

// A listed file is refused as the results file; an existing file is replaced only after a Yes.
TEST_F(BatchWindowTest, ResultsFileChoiceIsCheckedBeforeTheRun) {
    const std::string a = cow("A.orv");
    writeBytes(results(), "old");
    auto window = openWindow();
    select(window->FileList, {"A.orv"});
    window->cmdAdd->click();

    // One Run click goes through three save dialogs. A listed file brings Invalid Results File,
    // and the dialog asks again. An existing file answered No brings it back once more, and a
    // cancel ends the click with the old file whole.
    m_dialogs.choose(a);
    m_messages.expect("Invalid Results File");
    m_dialogs.choose(results());
    m_messages.expect("Confirm Save As", MessageAnswer::No);
    m_dialogs.cancel();
    window->cmdRun->click();
    EXPECT_EQ(fileBytes(results()), "old");
    EXPECT_EQ(fileBytes(a).rfind("Orv Davur Cattle Simulation Data File\r\n", 0), 0u);

    // Yes to replacing the existing file lets the run write over it.
    m_dialogs.choose(results());
    m_messages.expect("Confirm Save As", MessageAnswer::Yes);
    m_messages.expect("Batch Files Run");
    window->cmdRun->click();
    EXPECT_EQ(resultLines(), 1u);
}

// Failures keep the window with its list: a results file that cannot be written, and a run that
// wrote no line.
TEST_F(BatchWindowTest, FailedRunsAreReportedAndKeepTheWindow) {
    SimulationState weightless = hayAndSilageCow();
    weightless.BodyWeight = 0;
    savedSimulation(m_files, "Weightless.orv", weightless);
    cow("A.orv");
    auto window = openWindow();
    select(window->FileList, {"A.orv"});
    window->cmdAdd->click();

    // A results path in a missing folder is reported as error 76, and the window is not accepted.
    m_dialogs.choose(m_files.file("no folder/results.csv"));
    m_messages.expect("Error Running Batch Files");
    window->cmdRun->click();
    EXPECT_EQ(m_messages.shown().back().text, "Error Number :   76\rError Description :  Path not found\r");
    EXPECT_NE(window->result(), QDialog::Accepted);

    m_messages.expect(REMOVAL, MessageAnswer::Ok);
    window->cmdRemoveAll->click();
    select(window->FileList, {"Weightless.orv"});
    window->cmdAdd->click();
    m_dialogs.choose(results());
    m_messages.expect("Error Running Batch Files");
    // With only a faulting file, nothing is written. The Critical message lists each skipped file,
    // indented four spaces, with its reason, and the results file is not created.
    window->cmdRun->click();
    EXPECT_EQ(m_messages.shown().back().icon, MessageIcon::Critical);
    EXPECT_EQ(
        m_messages.shown().back().text,
        "None of the files in your batch list could be written to the results file, so it has not been "
        "created.\r\rLines written: 0\rFiles skipped: 1\r"
        "    Weightless.orv: the model stopped with error 5 (Body Weight is 0 kg; it must be between 227 "
        "and 1364 kg.)");
    EXPECT_FALSE(std::filesystem::exists(results()));
    EXPECT_EQ(window->BatchFileCount(), 1);
    EXPECT_NE(window->result(), QDialog::Accepted);
}

// The front work window stores its controls before the run and shows the user's simulation after
// it; a file that cannot be read changes neither the simulation nor the window in front.
TEST_F(BatchWindowTest, FrontWindowIsClosedBeforeAndReopenedAfterTheRun) {
    useRecordingWindows();
    shell::frmParent& main = openMainWindow(shell::RATION_KEY);
    state().SimulationFileName = "Mine.orv";
    const SimulationState before = state();
    cow("A.orv");
    writeBytes(m_files.file("Bad.orv"), "bad");
    auto window = openWindow(&main);
    select(window->FileList, {"A.orv", "Bad.orv"});
    window->cmdAdd->click();
    // The log is emptied so that only the run's own Unload and Load entries remain.
    takeLog();
    m_dialogs.choose(results());
    m_messages.expect("Corrupted File");
    m_messages.expect("Batch Files Run");
    window->cmdRun->click();
    // The Ration window is unloaded once before the run and loaded once after it, though Bad.orv
    // could not be read.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"Ration:Unload", "Ration:Load"}));
    EXPECT_TRUE(state() == before);
    ASSERT_NE(main.frontWorkWindow(), nullptr);
    EXPECT_EQ(main.frontWorkWindow()->key(), shell::RATION_KEY);
}

// Cancel in the progress dialog stops the run: no results file, and the window stays.
TEST_F(BatchWindowTest, CancelledRunWritesNoResultsFile) {
    cow("A.orv");
    writeBytes(m_files.file("Bad.orv"), "bad");
    auto window = openWindow();
    select(window->FileList, {"A.orv", "Bad.orv"});
    window->cmdAdd->click();
    window->cmdAdd->click();
    // The unreadable file's message comes in the middle of the run: the user cancels then.
    m_messages.m_onUnexpected = [&](const dialogs::MessageRequest& m) {
        EXPECT_EQ(m.title, "Corrupted File");
        auto* progress = window->findChild<QProgressDialog*>();
        ASSERT_NE(progress, nullptr);
        progress->cancel();
    };
    m_dialogs.choose(results());
    m_messages.expect("Batch Run Cancelled");
    window->cmdRun->click();
    EXPECT_EQ(m_messages.shownTitles(), (std::vector<std::string>{"Corrupted File", "Batch Run Cancelled"}));
    EXPECT_FALSE(std::filesystem::exists(results()));
    // Only A.orv and Bad.orv remain: no results file and no temporary file.
    EXPECT_EQ(m_files.entryCount(), 2u);
    EXPECT_EQ(window->BatchFileCount(), 4);
    EXPECT_NE(window->result(), QDialog::Accepted);
}

TEST_F(BatchWindowTest, AResultsNameIsUsedAsTyped) {
    cow("A.orv");
    auto window = openWindow();
    select(window->FileList, {"A.orv"});
    window->cmdAdd->click();
    // A name without an extension is kept as typed; no .csv is added.
    m_dialogs.choose(m_files.file("results"));
    m_messages.expect("Batch Files Run");
    window->cmdRun->click();
    EXPECT_TRUE(std::filesystem::exists(m_files.file("results")));
    EXPECT_FALSE(std::filesystem::exists(m_files.file("results.csv")));
}

// A click on a folder leaves that folder under the pointer, highlighted, with its files listed.
TEST_F(BatchWindowTest, AClickedFolderStaysHighlightedWhereItWasClicked) {
    // Forty folders make the tree long enough to scroll.
    for (int i = 0; i < 40; ++i)
        std::filesystem::create_directories(m_files.file("herd " + std::to_string(100 + i)));
    writeBytes(m_files.file("herd 130/Cow.orv"), "x");
    auto window = openWindow();
    m_messages.expect("Welcome to the Batch File Utility!");
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(processEventsUntil([&] { return m_messages.pending() == 0; }));
    QCoreApplication::processEvents();

    batch::FolderTree* tree = window->DirList;
    QTreeWidgetItem* shown = tree->currentItem();
    tree->expandItem(shown);
    QTreeWidgetItem* herd = nullptr;
    for (int i = 0; i < shown->childCount(); ++i)
        if (shown->child(i)->text(0) == "herd 130") herd = shown->child(i);
    ASSERT_NE(herd, nullptr);
    // Scrolled to the bottom edge, the item would move away from the pointer if the click scrolled
    // the tree.
    tree->scrollToItem(herd, QAbstractItemView::PositionAtBottom);
    // Deep in a long path the item is wider than the view: the click goes to its visible part.
    const QRect visible = tree->visualItemRect(herd).intersected(tree->viewport()->rect());
    ASSERT_FALSE(visible.isEmpty());
    // The click lands at most 10 pixels into the item's visible part.
    const QPoint at(visible.left() + std::min(10, visible.width() / 2), visible.center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();

    // The same item is still under the pointer, so the click did not scroll the tree.
    EXPECT_EQ(tree->itemAt(at), herd);
    EXPECT_EQ(tree->currentItem(), herd);
    EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{herd});
    EXPECT_EQ(window->currentFolder().toStdString(), m_files.file("herd 130"));
    EXPECT_EQ(listed(window->FileList), std::vector<std::string>{"Cow.orv"});
}

// After the utility closes, whatever happened in it, the main window has the keyboard again.
TEST_F(BatchWindowTest, TheMainWindowIsActiveAgainAfterARunWithARemoval) {
    useRecordingWindows();
    // With the batch window registered, the menu item opens an frmBatchOps.
    batch::registerBatchWindow();
    shell::frmParent& main = openMainWindow(shell::RATION_KEY);
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    cow("A.orv");
    cow("B.orv");
    m_messages.expect("Welcome to the Batch File Utility!");
    m_messages.expect(REMOVAL, MessageAnswer::Ok);
    m_messages.expect("Batch Files Run");
    m_dialogs.choose(results());
    bool ran = false;
    // Runs inside the utility's own event loop, once the welcome is over.
    std::function<void()> useUtility = [&] {
        auto* window = qobject_cast<frmBatchOps*>(QApplication::activeModalWidget());
        // The check is repeated every 10 ms until the modal utility is up and the welcome has used
        // its scripted answer, leaving 2 of 3 pending.
        if (!window || m_messages.pending() == 3) {
            QTimer::singleShot(10, &main, useUtility);
            return;
        }
        window->DirList_Change(QString::fromStdString(m_files.file("")));
        select(window->FileList, {"A.orv", "B.orv"});
        window->cmdAdd->click();
        select(window->lstSelectedFiles, {QString::fromStdString(m_files.file("A.orv"))});
        window->cmdRemove->click();
        window->cmdRun->click();
        ran = true;
    };
    QTimer::singleShot(0, &main, useUtility);
    // trigger() returns only when the modal utility closes, so useUtility runs inside its event
    // loop.
    main.mnuBatchOps->trigger();
    // Clearing the registration keeps later tests from opening the utility through it.
    shell::registerBatchUtility({});
    ASSERT_TRUE(ran);
    EXPECT_EQ(resultLines(), 1u);
    // The main window must become active again once the utility has closed.
    EXPECT_TRUE(processEventsUntil([&] { return QApplication::activeWindow() == &main; }));
    EXPECT_EQ(main.frontWorkWindow()->key(), shell::RATION_KEY);
}

TEST_F(BatchWindowTest, MenuItemOpensANewWindowEachTime) {
    batch::registerBatchWindow();
    std::unique_ptr<QDialog> first(shell::createBatchUtility(nullptr));
    // Each call makes a new window, owned here by its unique_ptr.
    std::unique_ptr<QDialog> second(shell::createBatchUtility(nullptr));
    ASSERT_NE(qobject_cast<frmBatchOps*>(first.get()), nullptr);
    EXPECT_NE(first.get(), second.get());
    shell::registerBatchUtility({});
}

} // namespace
