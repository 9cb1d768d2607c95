// The reports window through its real widgets, offscreen, with scripted message boxes and a printer
// that only records what it was given.
#include "dialogs/FileDialogs.h"
#include "help/HelpContext.h"
#include "help/HelpIdentifiers.h"
#include "reportengine/ReportPreview.h"
#include "reportengine/ReportRenderer.h"
#include "reports/ReportSections.h"
#include "reports/frmReports.h"
#include "state/SimulationFile.h"
#include "state/Vocabulary.h"

#include "shell/ShellFixture.h"
#include "support/ScriptedFileDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <set>
#include <stdexcept>

namespace kestrav::testing {
namespace {

class ReportsWindowTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        reports::registerReportsWindow();
        loadSimulation("lactating-cow");
        // Each print appends the orientation of every page in the document it was handed, one
        // inner vector per print. It returns m_printSucceeds, so a test can fail a print without
        // touching the window.
        reportengine::ReportPreview::setPrintSeam([this](const reportengine::ReportDocument& doc, QPrinter&) {
            std::vector<int> orientations;
            for (const reportengine::ReportPage& page : doc.pages())
                orientations.push_back(page.orientation);
            m_printed.push_back(orientations);
            return m_printSucceeds;
        });
        // A machine without a printer prints to a file, which each print asks for: so here too.
        reportengine::ReportPreview::printer().setOutputFormat(QPrinter::PdfFormat);
        // Any file dialog that m_files has not been told to choose or cancel fails the test. This
        // catches a command that asks for a file it should not ask for.
        m_files.m_onUnexpected = [](const dialogs::FileDialogRequest&) {
            ADD_FAILURE() << "unexpected file dialog";
        };
        // Printer Setup first records the orientation the printer had when the dialog opened. It
        // then either cancels, returning false with the printer untouched, or applies
        // m_dialogChoice, which is landscape unless a test changes it.
        reportengine::ReportPreview::setPrinterDialogSeam([this](QPrinter& printer, QWidget*) {
            m_dialogOpenedWith.push_back(printer.pageLayout().orientation());
            if (!m_acceptDialog) return false;
            printer.setPageOrientation(m_dialogChoice);
            return true;
        });
    }
    // Both seams are cleared and the printer is forgotten, so the PDF format and any orientation
    // set in one test are not left for the next.
    void TearDown() override {
        reportengine::ReportPreview::setPrintSeam({});
        reportengine::ReportPreview::setPrinterDialogSeam({});
        reportengine::ReportPreview::forgetPrinter();
        ShellTest::TearDown();
    }

    // The test simulation of a type: the young calf's own, or the cow's with the type changed.
    void useAnimalType(std::string_view type) {
        // Only the young calf has a simulation of its own. The dry cow and the heifer reuse the
        // cow's data, and AnimalType is overwritten after loading so the file's own type does not
        // win.
        loadSimulation(type == AnimalTypes::YoungCalf ? "young-calf" : "lactating-cow");
        state().AnimalType = std::string(type);
        if (type == AnimalTypes::ReplacementHeifer) state().Age = 18; // a heifer's age
    }

    // Loads a .orv file from the model data folder into the shared state. ASSERT_TRUE inside a
    // void helper returns only from this helper, so the calling test carries on after a failed
    // load.
    void loadSimulation(const char* name) {
        dialogs::MessageBoxFileSink sink;
        const std::string path = std::string(MODEL_DATA_DIR "/") + name + ".orv";
        ASSERT_TRUE(LoadSimulationDataFile(state(), path, sink));
    }

    // Goes through the main window's Reports command, as a user would, and returns the front work
    // window cast to the reports window.
    reports::frmReports& openReports() {
        shell::frmParent& main = openMainWindow("Reports");
        auto* window = dynamic_cast<reports::frmReports*>(main.frontWorkWindow());
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Print Report, with the file it asks for chosen.
    void printReport(reports::frmReports& w) {
        // The file dialog that printing opens is answered before the click, with a name in the
        // fixture's folder. Without it, the unexpected-dialog handler would fail the test.
        m_files.choose(m_folder.filePath(QStringLiteral("printed.pdf")).toStdString());
        QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
    }

    // Texts of the list rows, in list order, taken from the window's own list items.
    static std::vector<std::string> listTexts(const reports::frmReports& w) {
        std::vector<std::string> texts;
        for (const reports::ReportListItem& item : w.reportListItems())
            texts.push_back(item.text);
        return texts;
    }
    // Indexes of the ticked rows in list order, e.g. {0, 2, 10} after ticking rows 10, 2 and 0.
    static std::vector<int> ticked(const reports::frmReports& w) {
        std::vector<int> found;
        const auto items = w.reportListItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].ticked) found.push_back(int(i));
        return found;
    }
    // Ticks rows through the QListWidget items themselves, so the window sees the change the way
    // it sees a click.
    static void tick(reports::frmReports& w, std::initializer_list<int> rows) {
        for (int row : rows)
            w.lstReportComponents->item(row)->setCheckState(Qt::Checked);
    }
    // The orientation each page of the preview's current document was built with, first page
    // first.
    static std::vector<int> pageOrientations(const reports::frmReports& w) {
        std::vector<int> found;
        for (const reportengine::ReportPage& page : w.vp->document().pages())
            found.push_back(page.orientation);
        return found;
    }

    testing::ScriptedFileDialogs m_files;
    // One entry per call of the print seam, holding that print's page orientations; its size
    // counts the prints.
    std::vector<std::vector<int>> m_printed;
    // The printer's orientation each time Printer Setup opened its dialog.
    std::vector<QPageLayout::Orientation> m_dialogOpenedWith;
    // Return value of the default print seam; false makes the window see a failed print.
    bool m_printSucceeds = true;
    bool m_acceptDialog = true;
    QPageLayout::Orientation m_dialogChoice = QPageLayout::Landscape;
};

// The nine sections every type but the calf shares, in list order. The cows add Reserves and
// Mineral Requirements; the heifer adds only Minerals.
const std::vector<std::string> ADULT_LIST = {
    "Summary Report",         "Energy and Protein Supply", "Duodenal Amino Acid Supply",
    "Dry Matter Intake",      "Maintenance Requirements",  "Growth Requirements",
    "Target Weights and ADG", "Pregnancy Requirements",    "Lactation Requirements"};

TEST_F(ReportsWindowTest, EachAnimalTypeListsItsSections) {
    std::vector<std::string> cow = ADULT_LIST;
    cow.insert(cow.end(), {"Reserves Requirements", "Mineral Requirements"});
    std::vector<std::string> heifer = ADULT_LIST;
    heifer.push_back("Mineral Requirements");
    const struct {
        std::string_view type;
        std::vector<std::string> list;
    } cases[] = {{AnimalTypes::LactatingCow, cow},
                 {AnimalTypes::DryCow, cow},
                 {AnimalTypes::ReplacementHeifer, heifer},
                 {AnimalTypes::YoungCalf, {"Calf Requirements", "Mineral Requirements"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type));
        useAnimalType(c.type);
        // A new session after each type change makes the window open afresh and build its list for
        // that type.
        newSession();
        reports::frmReports& w = openReports();
        EXPECT_EQ(listTexts(w), c.list);
        EXPECT_EQ(state().CurrentForm, "Reports");
        // Opening only lists the sections; the preview stays hidden until a report is viewed.
        EXPECT_TRUE(w.vp->isHidden());
    }
}

// ReportSelection holds the ticks as bits by list position: rows 0, 2 and 10 give 1 + 4 + 1024 =
// 1029. So the cow's bit 9 (Reserves) lands on the heifer's row 9 (Minerals). A selection made on
// the other side of the calf divide is dropped, and the stored selection is reset to 0.
TEST_F(ReportsWindowTest, TicksComeBackByPositionAndAreForgottenAcrossTheCalfDivide) {
    const struct {
        const char* name;
        std::string_view type;
        int32_t selection;
        bool wasCalf;
        std::vector<int> ticked;
        int32_t selectionAfter;
    } cases[] = {
        {"cow ticks on the cow list", AnimalTypes::LactatingCow, 1029, false, {0, 2, 10}, 1029},
        {"reserves comes back as minerals", AnimalTypes::ReplacementHeifer, 512, false, {9}, 512},
        {"cow minerals ticks all ten heifer items",
         AnimalTypes::ReplacementHeifer,
         1024,
         false,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         1024},
        {"calf ticks on a dry cow", AnimalTypes::DryCow, 3, true, {}, 0},
        {"dry cow ticks on a calf", AnimalTypes::YoungCalf, 3, false, {}, 0},
        {"calf ticks on a calf", AnimalTypes::YoungCalf, 2, true, {1}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useAnimalType(c.type);
        state().ReportSelection = c.selection;
        // ReportListWasCalf tells the window which kind of list the stored bits were made on.
        state().ReportListWasCalf = c.wasCalf;
        newSession();
        reports::frmReports& w = openReports();
        EXPECT_EQ(ticked(w), c.ticked);
        EXPECT_EQ(state().ReportSelection, c.selectionAfter);
    }
}

TEST_F(ReportsWindowTest, AReportRemembersTheTicksInListOrder) {
    reports::frmReports& w = openReports();
    // Ticked out of order on purpose: the stored value must be the same 1029 as ticking rows 0, 2
    // and 10.
    tick(w, {10, 2, 0});
    // The selection is stored when a report is built, here by View Report.
    QTest::mouseClick(w.cmdPrintPreview, Qt::LeftButton);
    EXPECT_EQ(state().ReportSelection, 1029);
    EXPECT_FALSE(state().ReportListWasCalf);
    EXPECT_FALSE(w.vp->isHidden());
    EXPECT_FALSE(w.vp->document().pages().empty());
}

TEST_F(ReportsWindowTest, ReportsAreRefusedWithoutARationOrWithoutTicks) {
    const struct {
        const char* name;
        float totalDMI;
        int feeds; // -1: keep the loaded ration
        bool tickOne;
        const char* title;
        MessageIcon icon;
        const char* text;
    } cases[] = {
        {"no intake", 0, -1, true, "No Ration Specified", MessageIcon::Critical,
         "Your animal must have a ration before reports can be generated."},
        {"intake but no feeds", 20, 0, true, "No Ration Specified", MessageIcon::Critical,
         "Your animal must have a ration before reports can be generated."},
        {"nothing ticked", 20, -1, false, "Error", MessageIcon::Information,
         "You have not selected any report components to view."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadSimulation("lactating-cow");
        newSession();
        reports::frmReports& w = openReports();
        // The ration is changed after opening, because opening runs the model; the check under
        // test happens at the click.
        state().TotalDMI = c.totalDMI;
        // resetFeeds(0) leaves a positive intake with no feeds, which must be refused as well.
        if (c.feeds == 0) state().resetFeeds(0);
        if (c.tickOne) tick(w, {0});
        // View Report and Print Report both make the same check before building anything.
        for (QPushButton* command : {w.cmdPrintPreview, w.cmdPrint}) {
            SCOPED_TRACE(command->objectName().toStdString());
            m_messages.expect(c.title);
            QTest::mouseClick(command, Qt::LeftButton);
            ASSERT_FALSE(m_messages.shown().empty());
            EXPECT_EQ(m_messages.shown().back().icon, c.icon);
            EXPECT_EQ(m_messages.shown().back().text, c.text);
            EXPECT_TRUE(w.vp->document().pages().empty()) << "the document is not touched";
            EXPECT_TRUE(w.vp->isHidden());
            // A refused command leaves no override cursor behind.
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        }
        // In no case did either command reach the printer.
        EXPECT_TRUE(m_printed.empty());
    }
}

TEST_F(ReportsWindowTest, TheOrientationChosenInPrinterSetupServesEveryLaterPrint) {
    reports::frmReports& w = openReports();
    tick(w, {0, 3});
    // With no preview showing, setup only records the chosen orientation, landscape from
    // m_dialogChoice.
    QTest::mouseClick(w.cmdPrinterSetup, Qt::LeftButton);
    // The dialog opened once, on the portrait default.
    EXPECT_EQ(m_dialogOpenedWith, std::vector<QPageLayout::Orientation>{QPageLayout::Portrait});
    EXPECT_EQ(w.frame().UserOrientation, reportengine::ORIENTATION_LANDSCAPE);
    EXPECT_TRUE(w.vp->document().pages().empty()) << "no preview shown: only the orientation is recorded";

    QTest::mouseClick(w.cmdPrintPreview, Qt::LeftButton);
    // Every previewed page follows the recorded orientation.
    EXPECT_EQ(pageOrientations(w), std::vector<int>(w.vp->pageCount(), reportengine::ORIENTATION_LANDSCAPE));

    // Two prints in a row both stay landscape, so printing does not reset the orientation.
    for (int print = 0; print < 2; ++print) {
        printReport(w);
        ASSERT_EQ(m_printed.size(), std::size_t(print + 1));
        EXPECT_EQ(m_printed.back(),
                  std::vector<int>(m_printed.back().size(), reportengine::ORIENTATION_LANDSCAPE));
    }
    QTest::mouseClick(w.cmdPrintPreview, Qt::LeftButton);
    EXPECT_EQ(pageOrientations(w), std::vector<int>(w.vp->pageCount(), reportengine::ORIENTATION_LANDSCAPE));
    EXPECT_EQ(w.frame().UserOrientation, reportengine::ORIENTATION_LANDSCAPE);
}

TEST_F(ReportsWindowTest, PrinterSetupWhilePreviewingRebuildsAPreviewOnTheSamePage) {
    reports::frmReports& w = openReports();
    tick(w, {0, 2, 3, 6});
    QTest::mouseClick(w.cmdPrintPreview, Qt::LeftButton);
    ASSERT_GE(w.vp->pageCount(), 3);
    // The page shown before setup is noted so that the rebuild can return to it.
    w.vp->setPreviewPage(3);
    // A print in between must not make the setup print again.
    printReport(w);
    ASSERT_EQ(m_printed.size(), 1u);

    // Portrait this time, so the rebuild really changes the pages.
    m_dialogChoice = QPageLayout::Portrait;
    w.vp->setPreviewPage(3);
    QTest::mouseClick(w.cmdPrinterSetup, Qt::LeftButton);
    // Setup while previewing rebuilds the preview but prints nothing.
    EXPECT_EQ(m_printed.size(), 1u);
    EXPECT_TRUE(w.vp->document().Preview());
    EXPECT_FALSE(w.vp->isHidden());
    EXPECT_EQ(w.vp->PreviewPage(), 3);

    // Fewer pages after the rebuild: the noted page is clamped to the last one.
    w.lstReportComponents->item(0)->setCheckState(Qt::Unchecked);
    w.lstReportComponents->item(6)->setCheckState(Qt::Unchecked);
    // Unticking rows 0 and 6 shortens the document, so page 3 may no longer exist.
    w.vp->setPreviewPage(3);
    QTest::mouseClick(w.cmdPrinterSetup, Qt::LeftButton);
    EXPECT_EQ(w.vp->PreviewPage(), w.vp->pageCount());

    // A cancelled dialog changes nothing.
    m_acceptDialog = false;
    QTest::mouseClick(w.cmdPrinterSetup, Qt::LeftButton);
    // Still portrait from the last accepted setup.
    EXPECT_EQ(w.frame().UserOrientation, reportengine::ORIENTATION_PORTRAIT);
}

TEST_F(ReportsWindowTest, AFailedBuildIsAbandonedReportedAndRestoresTheCursor) {
    reports::frmReports& w = openReports();
    tick(w, {0, 3});
    QTest::mouseClick(w.cmdPrintPreview, Qt::LeftButton);
    ASSERT_FALSE(w.vp->isHidden());

    bool waitCursorWhileBuilding = false;
    // The DMI section's writer is replaced by one that notes the cursor and then throws, so the
    // build fails midway. Row 3, ticked above, is Dry Matter Intake in ADULT_LIST.
    w.frame().setSectionWriter(reports::ReportSection::DMI, [&] {
        const QCursor* cursor = QApplication::overrideCursor();
        waitCursorWhileBuilding = cursor && cursor->shape() == Qt::WaitCursor;
        throw RuntimeError(ErrorNumber::Overflow);
    });
    for (QPushButton* command : {w.cmdPrintPreview, w.cmdPrint}) {
        SCOPED_TRACE(command->objectName().toStdString());
        waitCursorWhileBuilding = false;
        // Print Report opens the file dialog, so an answer is scripted for it here.
        if (command == w.cmdPrint)
            m_files.choose(m_folder.filePath(QStringLiteral("printed.pdf")).toStdString());
        m_messages.expect("Error");
        QTest::mouseClick(command, Qt::LeftButton);
        EXPECT_TRUE(waitCursorWhileBuilding);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(m_messages.shown().back().icon, MessageIcon::Critical);
        EXPECT_EQ(m_messages.shown().back().text,
                  "Error Number :   6\rError Description :  Overflow\r\rThe report was not built.");
        // A failed build also drops the earlier preview: the document is empty and closed, and the
        // viewer is hidden.
        EXPECT_TRUE(w.vp->document().pages().empty());
        EXPECT_FALSE(w.vp->document().isOpen());
        EXPECT_TRUE(w.vp->isHidden());
    }
    // The failing build never reached the print seam.
    EXPECT_TRUE(m_printed.empty());
}

TEST_F(ReportsWindowTest, AFaultInACommandIsReportedAndTheWindowGoesOn) {
    reports::frmReports& w = openReports();
    // The dialog throws a standard exception. The window reports it as error number 5 with the
    // exception's text.
    reportengine::ReportPreview::setPrinterDialogSeam(
        [](QPrinter&, QWidget*) -> bool { throw std::runtime_error("no printer"); });
    m_messages.expect("Error");
    QTest::mouseClick(w.cmdPrinterSetup, Qt::LeftButton);
    EXPECT_EQ(m_messages.shown().back().text, "Error Number :   5\rError Description :  no printer\r");

    // The window goes on; a fault after the print is reported as well.
    tick(w, {3});
    QTest::mouseClick(w.cmdPrintPreview, Qt::LeftButton);
    EXPECT_FALSE(w.vp->isHidden());
    // The print fails and failInBox is armed for the Error box. The report that follows carries
    // "printer jammed" as error 5, and the preview stays.
    m_printSucceeds = false;
    failInBox("Error", "printer jammed");
    printReport(w);
    EXPECT_EQ(m_messages.shown().back().text, "Error Number :   5\rError Description :  printer jammed\r");
    EXPECT_FALSE(w.vp->isHidden());
}

TEST_F(ReportsWindowTest, AFailedPrintIsReportedAndThePreviewStays) {
    reports::frmReports& w = openReports();
    tick(w, {3});
    QTest::mouseClick(w.cmdPrintPreview, Qt::LeftButton);
    m_printSucceeds = false;
    m_messages.expect("Error");
    printReport(w);
    // The seam was called once. This failure is reported by the window's own message, not by an
    // exception.
    EXPECT_EQ(m_printed.size(), 1u);
    EXPECT_EQ(m_messages.shown().back().icon, MessageIcon::Critical);
    EXPECT_EQ(m_messages.shown().back().text,
              "The report could not be printed.  Check the printer and try again.");
    EXPECT_FALSE(w.vp->isHidden());
    // Ticking only row 3 gives a one-page report.
    EXPECT_EQ(w.vp->pageCount(), 1);
    EXPECT_FALSE(w.vp->placedPages().empty()) << "the pages are on screen";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A print that works leaves the preview showing the printed pages.
    m_printSucceeds = true;
    printReport(w);
    EXPECT_EQ(m_printed.size(), 2u);
    EXPECT_FALSE(w.vp->isHidden());
    EXPECT_EQ(w.vp->pageCount(), 1);
}

// Extracts a PDF's text with the tool named by PDFTOTEXT_TOOL; "-" sends the text to standard
// output. A tool that fails to start leaves the output empty.
QString pdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral(PDFTOTEXT_TOOL), {path, QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The printer fails once; the printer set-up then chooses a PDF file, which the next print writes
// where the user said.
TEST_F(ReportsWindowTest, AfterAFailedPrintPrinterSetupChoosesAFileAndTheNextPrintWritesIt) {
    // The folder and file name give the file dialog its starting folder and the proposed name "Cow
    // 1.pdf".
    state().SimulationFolder = m_folder.path().toStdString() + "/";
    state().SimulationFileName = "Cow 1";
    reports::frmReports& w = openReports();
    tick(w, {0, 3});
    QTest::mouseClick(w.cmdPrintPreview, Qt::LeftButton);

    // This seam fails the first print and renders every later one into the printer, so a real PDF
    // reaches disk. The size check comes first, so the first call never renders.
    reportengine::ReportPreview::setPrintSeam(
        [this](const reportengine::ReportDocument& doc, QPrinter& printer) {
            m_printed.emplace_back();
            return m_printed.size() > 1 && reportengine::renderReportDocument(doc, printer);
        });
    m_messages.expect("Error");
    // The first print uses printReport's scripted file and then fails.
    printReport(w);
    EXPECT_FALSE(w.vp->isHidden()) << "the preview survives the failure";

    // The setup dialog switches the printer to PDF output and accepts.
    reportengine::ReportPreview::setPrinterDialogSeam([](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        return true;
    });
    QTest::mouseClick(w.cmdPrinterSetup, Qt::LeftButton);

    const QString pdf = m_folder.filePath(QStringLiteral("Cow 1 report.pdf"));
    // chopped(4) drops ".pdf" from the chosen name, so the file check below proves that the window
    // adds it back.
    m_files.choose(QString(pdf).chopped(4).toStdString());
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
    // Two file dialogs in all: the failed print's and this one.
    ASSERT_EQ(m_files.shown().size(), 2u);
    EXPECT_EQ(m_files.shown().back().initialFolder, state().SimulationFolder);
    EXPECT_EQ(m_files.shown().back().proposedName, "Cow 1.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf)) << "the chosen name with \".pdf\" added";
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Dry Matter Intake"))) << text.toStdString();
    EXPECT_FALSE(w.vp->isHidden());
    EXPECT_EQ(m_printed.size(), 2u);

    // Cancelling the file dialog prints nothing.
    m_files.cancel();
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(m_printed.size(), 2u);
}

// While Printer Setup or a message box of the window is open, a window switch arrives from the menu,
// a function key or the toolbar: it is refused, and the command goes on with its window.
TEST_F(ReportsWindowTest, ASwitchWhileADialogIsOpenIsRefused) {
    reports::frmReports& w = openReports();
    shell::frmParent& main = m_session->mainWindow();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Each route to another window is sent twice: once from inside the Printer Setup dialog and
    // once from inside a message box.
    for (const auto& [name, send] : windowSwitches(main)) {
        SCOPED_TRACE(name);
        tick(w, {3});
        QTest::mouseClick(w.cmdPrintPreview, Qt::LeftButton);
        // send is copied into the seam, which outlives this iteration's structured binding.
        reportengine::ReportPreview::setPrinterDialogSeam([&, send = send](QPrinter& printer, QWidget*) {
            send();
            printer.setPageOrientation(QPageLayout::Landscape);
            return true;
        });
        QTest::mouseClick(w.cmdPrinterSetup, Qt::LeftButton);
        ASSERT_EQ(main.frontWorkWindow(), &w);
        EXPECT_EQ(w.frame().UserOrientation, reportengine::ORIENTATION_LANDSCAPE);
        EXPECT_EQ(pageOrientations(w),
                  std::vector<int>(w.vp->pageCount(), reportengine::ORIENTATION_LANDSCAPE));
        EXPECT_FALSE(w.vp->isHidden());

        // Unticking the only ticked row makes View Report show the nothing-ticked Error box; the
        // switch is sent while that box is open.
        w.lstReportComponents->item(3)->setCheckState(Qt::Unchecked);
        m_messages.m_whileOpen = [&, send = send](const dialogs::MessageRequest&) { send(); };
        m_messages.expect("Error");
        QTest::mouseClick(w.cmdPrintPreview, Qt::LeftButton);
        // Cleared so that later boxes send no switches.
        m_messages.m_whileOpen = nullptr;
        ASSERT_EQ(main.frontWorkWindow(), &w);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(state().CurrentForm, "Reports");
    }
}

TEST_F(ReportsWindowTest, PreviewPagesByButtonsPageBoxAndKeys) {
    reports::frmReports& w = openReports();
    // Paging is disabled before any preview exists.
    EXPECT_FALSE(w.cmdNextPage->isEnabled());
    tick(w, {0, 2, 3, 6});
    QTest::mouseClick(w.cmdPrintPreview, Qt::LeftButton);
    const int pages = w.vp->pageCount();
    ASSERT_GE(pages, 3);
    EXPECT_EQ(w.lblPageCount->text().toStdString(), "of " + std::to_string(pages));
    // A screen reader reads the count shown.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.lblPageCount)->text(QAccessible::Name),
              w.lblPageCount->text());
    // Page 1 is shown, so Previous Page is disabled.
    EXPECT_FALSE(w.cmdPreviousPage->isEnabled());

    QTest::mouseClick(w.cmdNextPage, Qt::LeftButton);
    EXPECT_EQ(w.vp->PreviewPage(), 2);
    EXPECT_EQ(w.txtPage->value(), 2);
    // Setting the page box moves the preview directly.
    w.txtPage->setValue(3);
    EXPECT_EQ(w.vp->PreviewPage(), 3);
    QTest::keyClick(w.vp, Qt::Key_PageUp);
    EXPECT_EQ(w.vp->PreviewPage(), 2);
    // End goes to the last page, where Next Page is disabled.
    QTest::keyClick(w.vp, Qt::Key_End);
    EXPECT_EQ(w.txtPage->value(), pages);
    EXPECT_FALSE(w.cmdNextPage->isEnabled());
    QTest::mouseClick(w.cmdPreviousPage, Qt::LeftButton);
    EXPECT_EQ(w.vp->PreviewPage(), pages - 1);

    // Each button has an access key of its own, so Alt+V is View Report's on every page.
    std::set<QChar> keys;
    for (const QPushButton* b : w.findChildren<QPushButton*>()) {
        // The access key is the character after "&", and buttons without one are skipped. Keys are
        // compared in lowercase, so "V" and "v" clash.
        const qsizetype amp = b->text().indexOf(u'&');
        if (amp < 0) continue;
        // insert reports false for a key already taken, which fails with the button's text.
        EXPECT_TRUE(keys.insert(b->text().at(amp + 1).toLower()).second) << b->text().toStdString();
    }
}

TEST_F(ReportsWindowTest, ResizingHidesThePreviewAndKeepsItsHeightAboveZero) {
    reports::frmReports& w = openReports();
    tick(w, {3});
    QTest::mouseClick(w.cmdPrintPreview, Qt::LeftButton);
    ASSERT_FALSE(w.vp->isHidden());
    const int bottomGap = w.height() - (w.vp->y() + w.vp->height());
    EXPECT_NEAR(bottomGap, 20, 2) << "300 twips at 15 twips a pixel";

    // Any resize hides the preview, and the 20-pixel bottom margin is kept.
    w.resize(w.width() - 10, w.height() - 40);
    EXPECT_TRUE(w.vp->isHidden());
    EXPECT_EQ(w.height() - (w.vp->y() + w.vp->height()), 20);
    // A height of 5 is less than the margin; the preview's height is held at 0 rather than going
    // negative.
    w.resize(w.width(), 5);
    EXPECT_EQ(w.vp->height(), 0);
    // View Report shows the preview again after the resizes.
    QTest::mouseClick(w.cmdPrintPreview, Qt::LeftButton);
    EXPECT_FALSE(w.vp->isHidden());
}

TEST_F(ReportsWindowTest, OpeningRunsTheModelAndReportsAFault) {
    // Results are cleared, so a positive predicted DMI proves that opening ran the model.
    state().Results = ModelResults{};
    openReports();
    EXPECT_GT(state().Results.PredictedDMI, 0);

    // No mature weight and a breed the model does not know: the run is refused by name.
    state().MatureWeight = 0;
    state().Breed = "Unknown";
    state().Results = ModelResults{};
    newSession();
    m_messages.expect("Error");
    openReports();
    EXPECT_EQ(m_messages.shown().back().icon, MessageIcon::Critical);
    EXPECT_NE(m_messages.shown().back().text.find("Animal Breed is Unknown; it must be "), std::string::npos);
    // Despite the fault, the window opens, becomes the current form, and leaves no cursor behind.
    EXPECT_EQ(state().CurrentForm, "Reports");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ReportsWindowTest, ControlsCarryTheirNamesAndHelpIdentifiers) {
    reports::frmReports& w = openReports();
    const struct {
        QWidget* control;
        const char* name;
        int help;
    } cases[] = {
        {w.lblReportComponents, "Report Components", help::id::REPORT_COMPONENTS_LABEL},
        {w.lstReportComponents, "Report Components", help::id::REPORT_COMPONENTS_LIST},
        {w.cmdPrintPreview, "View Report", help::id::REPORT_VIEW},
        {w.cmdPrint, "Print Report", help::id::REPORT_PRINT},
        {w.cmdPrinterSetup, "Printer Setup", help::id::REPORT_PRINTER_SETUP},
        {w.txtPage, "Page", 0},
        {w.cmdPreviousPage, "Previous Page", 0},
        {w.cmdNextPage, "Next Page", 0},
        {w.vp, "Report Preview", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What a screen reader hears: a label is read as its text.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(c.control)->text(QAccessible::Name).toStdString(),
                  c.name);
        // The paging controls and the viewer are expected to carry 0.
        EXPECT_EQ(help::helpIdentifier(c.control), c.help);
    }
    // The marks give Alt+V, Alt+P and Alt+S, which are among the keys checked for clashes in the
    // paging test.
    EXPECT_EQ(w.cmdPrintPreview->text(), "&View Report");
    EXPECT_EQ(w.cmdPrint->text(), "&Print Report");
    EXPECT_EQ(w.cmdPrinterSetup->text(), "Printer &Setup");
}

// Shift+F1 shows the topic of the control with the focus, as What's This shows it.
TEST_F(ReportsWindowTest, TheWhatsThisKeyShowsTheFocusedControlsTopic) {
    frmReports& w = openReports();
    // Only the four controls with topics of their own are checked; the ones carrying 0 above are
    // left out.
    expectWhatsThisKeyShowsTheirTopics({
        {w.lstReportComponents, help::id::REPORT_COMPONENTS_LIST},
        {w.cmdPrintPreview, help::id::REPORT_VIEW},
        {w.cmdPrint, help::id::REPORT_PRINT},
        {w.cmdPrinterSetup, help::id::REPORT_PRINTER_SETUP},
    });
}

} // namespace
} // namespace kestrav::testing
