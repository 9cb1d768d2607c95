// The report frame: set-up, header and footer texts, zoom, section dispatch, room check and the
// orientation protocol, on a recording document.
#include "model/Model.h"
#include "reports/ReportFrame.h"
#include "reports/ReportSections.h"
#include "reports/ReportStamp.h"
#include "state/Defaults.h"
#include "state/SimulationFile.h"

#include "support/FileTestSupport.h"

#include "support/StateBuilders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kestrav;
using kestrav::testing::makeLactatingCow;
using kestrav::testing::RecordingSink;

namespace {

// A fixed clock value makes every date and time text in these tests reproducible.
const QDateTime FIXED_NOW(QDate(2026, 12, 14), QTime(15, 27, 5));

// The cow report list in the order the frame writes sections; the ticks below index it, for
// example 0 is the summary, 2 the amino acid supply and 10 the minerals.
const std::vector<std::string> COW_LIST = {
    "Summary Report",         "Energy and Protein Supply", "Duodenal Amino Acid Supply",
    "Dry Matter Intake",      "Maintenance Requirements",  "Growth Requirements",
    "Target Weights and ADG", "Pregnancy Requirements",    "Lactation Requirements",
    "Reserves Requirements",  "Mineral Requirements"};

// Every item starts unticked and then the listed indices are ticked; each index must lie within
// texts.
std::vector<reports::ReportListItem> listWithTicks(const std::vector<std::string>& texts,
                                                   std::vector<int> ticked) {
    std::vector<reports::ReportListItem> items;
    for (const std::string& text : texts)
        items.push_back({text, false});
    for (int i : ticked)
        items[std::size_t(i)].ticked = true;
    return items;
}

// The frame is declared last, so the document, state and preview zoom it is built over already
// exist when it is constructed.
struct FrameFixture : ::testing::Test {
    SimulationState state = makeLactatingCow();
    reportengine::ReportDocument doc;
    reportengine::PreviewZoom previewZoom;
    reports::ReportFrame frame{doc, state, &previewZoom};

    FrameFixture() {
        // The injected clock replaces the real time for every stamp the frame makes.
        frame.setClock([] { return FIXED_NOW; });
    }

    std::vector<std::string> texts(const reportengine::ReportStamp& stamp) {
        // Only the text of each of the three stamp parts is compared.
        return {stamp[0].text, stamp[1].text, stamp[2].text};
    }
    // Writes blank lines until the write position is at least `y`.
    void moveDownTo(double y) {
        // Each blank line advances the write position by one line height, so the loop stops at the
        // first position at or past y.
        while (doc.CurrentY() < y)
            doc.AppendText("\r\n");
    }
};

TEST_F(FrameFixture, SetUpStartsAnEmptyDocumentWithTheReportSettings) {
    // The font size is changed beforehand, so the check for 12 shows that SetUpPrinter resets it.
    doc.setFontSize(7);
    frame.SetUpPrinter();
    EXPECT_EQ(doc.DocName(), "Kestrav - Report");
    EXPECT_EQ(doc.FontName(), "Times New Roman");
    EXPECT_EQ(doc.FontSize(), 12);
    EXPECT_EQ(doc.HeaderFont().name, "Times New Roman");
    EXPECT_EQ(doc.HeaderFont().size, 8);
    EXPECT_DOUBLE_EQ(doc.MarginLeft(), 720);
    EXPECT_DOUBLE_EQ(doc.MarginRight(), 720);
    EXPECT_DOUBLE_EQ(doc.MarginTop(), 1080);
    EXPECT_DOUBLE_EQ(doc.MarginBottom(), reportengine::DEFAULT_MARGIN_BOTTOM);
    EXPECT_DOUBLE_EQ(doc.HeaderMargin(), 360);
    EXPECT_DOUBLE_EQ(doc.FooterMargin(), 360);
    EXPECT_EQ(doc.Header()[0].text, "Non-Empty");
    EXPECT_TRUE(doc.isOpen());
    // After set-up the document is open and has nothing written yet.
    EXPECT_TRUE(frame.documentIsEmpty());
}

TEST_F(FrameFixture, DefaultZoomGivesTheModeAndAClampedPercentage) {
    const struct {
        const char* setting;
        reportengine::ZoomMode mode;
        // Recognised mode names parse as 100, and so do empty, unparsable, non-positive and very
        // large percentages.
        int parsed; // percentage as the setting reads
        // The preview clamps the parsed value between 10 and 400, so 8 and 7 show as 10 and 1000
        // shows as 400.
        int shown;  // percentage the preview uses
    } cases[] = {
        {"Page Width", reportengine::ZoomMode::PageWidth, 100, 100},
        {"Thumbnail", reportengine::ZoomMode::Thumbnail, 100, 100},
        {"Two Pages", reportengine::ZoomMode::TwoPages, 100, 100},
        {"Whole Page", reportengine::ZoomMode::WholePage, 100, 100},
        {"75%", reportengine::ZoomMode::Percentage, 75, 75},
        {"400%", reportengine::ZoomMode::Percentage, 400, 400},
        {"", reportengine::ZoomMode::Percentage, 100, 100},
        {"abc%", reportengine::ZoomMode::Percentage, 100, 100},
        {"%", reportengine::ZoomMode::Percentage, 100, 100},
        {"0%", reportengine::ZoomMode::Percentage, 100, 100},
        {"-20%", reportengine::ZoomMode::Percentage, 100, 100},
        {"99999%", reportengine::ZoomMode::Percentage, 100, 100},
        {"7.5%", reportengine::ZoomMode::Percentage, 8, 10},
        {"75", reportengine::ZoomMode::Percentage, 7, 10},
        {"1000%", reportengine::ZoomMode::Percentage, 1000, 400},
        {"page width", reportengine::ZoomMode::Percentage, 100, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        const reports::ZoomSetting zoom = reports::zoomFromSetting(c.setting);
        EXPECT_EQ(zoom.mode, c.mode);
        EXPECT_EQ(zoom.percent, c.parsed);
        state.DefaultZoom = c.setting;
        // The preview zoom is reset to 100 before each case, so the value seen afterwards comes
        // from this setting and not from the previous case.
        previewZoom.setZoom(100);
        frame.SetUpPrinter();
        EXPECT_EQ(previewZoom.zoomMode(), c.mode);
        EXPECT_EQ(previewZoom.Zoom(), c.shown);
    }
}

TEST_F(FrameFixture, HeaderAndFooterItemsGiveTheirTexts) {
    state.SimulationFileName = "Herd A.orv";
    const struct {
        const char* item;
        const char* text;
    } cases[] = {
        {"General Date", "12/14/2026 3:27:05 PM"},
        {"Long Date", "Monday, December 14, 2026"},
        {"Medium Date", "14-Dec-26"},
        {"Short Date", "14-Dec-26"},
        {"Long Time", "3:27:05 PM"},
        {"Short Time", "3:27 PM"},
        {"24 Hr Time (15:27)", "15:27"},
        {"24 Hr Time", "15:27"},
        {"Simulation File Name", "Herd A"},
        {"", ""},
        {"Smith Farm", "Smith Farm"},
        {"long date", "long date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const reportengine::ReportStampPart part =
            reports::stampPartForItem(c.item, state.SimulationFileName, FIXED_NOW);
        EXPECT_EQ(part.text, c.text);
        EXPECT_FALSE(part.pageNumber);
    }
    // Only the page number item returns a "%d" pattern with the page-number flag set; the per-page
    // number is filled in when pages are stamped.
    EXPECT_EQ(reports::stampPartForItem("Page Number", "", FIXED_NOW),
              (reportengine::ReportStampPart{"Page %d", true}));
}

TEST_F(FrameFixture, ShortFileNameDropsTheLastFourCharactersOnlyWhenItHoldsOrv) {
    const struct {
        const char* name;
        const char* shortName;
    } cases[] = {{"Herd A.orv", "Herd A"},
                 {"HERD.ORV", "HERD.ORV"},
                 {"a.orv.txt", "a.orv"},
                 {"plain", "plain"},
                 {"", ""},
                 {"Hérd.orv", "Hérd"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reports::shortSimulationName(c.name), c.shortName);
    }
}

TEST_F(FrameFixture, HeaderWithOnlyACentreItemAndUserTextsThatLookLikeCodes) {
    state.ReportHeaders = {"", "Long Date", ""};
    // The user texts contain a "%d" and markup to show that they pass through literally; only the
    // page number part is treated as a pattern.
    state.ReportFooters = {"100%d farm | <b>x</b>", "Page Number", "Simulation File Name"};
    state.SimulationFileName = "Herd A.orv";
    frame.SetUpPrinter();
    // An empty selection still gives one page, which carries the header and footer.
    frame.PrintSelectedSections({});
    EXPECT_EQ(texts(doc.Header()), (std::vector<std::string>{"", "Monday, December 14, 2026", ""}));
    EXPECT_EQ(texts(doc.Footer()), (std::vector<std::string>{"100%d farm | <b>x</b>", "Page %d", "Herd A"}));

    ASSERT_EQ(doc.pages().size(), 1u);
    std::vector<std::string> stamped;
    for (const reportengine::ReportTextItem& item : doc.pages()[0].texts)
        stamped.push_back(item.text);
    // Empty header parts stamp nothing, so the page holds one header text and three footer texts.
    // Only the page number part has 1 put in for "%d".
    EXPECT_EQ(stamped, (std::vector<std::string>{"Monday, December 14, 2026", "100%d farm | <b>x</b>",
                                                 "Page 1", "Herd A"}));
}

TEST_F(FrameFixture, TickedSectionsAreWrittenInListOrderAndRemembered) {
    std::vector<std::string> written;
    const auto record = [&](reports::ReportSection section, const char* name) {
        // Each writer records its name instead of printing, so the test sees only the order in
        // which sections are dispatched.
        frame.setSectionWriter(section, [&written, name] { written.push_back(name); });
    };
    record(reports::ReportSection::SummaryReport, "summary");
    record(reports::ReportSection::AminoAcidSupply, "amino");
    record(reports::ReportSection::Minerals, "minerals");
    record(reports::ReportSection::DMI, "dmi");

    // The ticks are given as 10, 2 and 0, but sections are written in list order. The selection
    // stores one bit per ticked index: 1 + 4 + 1024 = 1029.
    frame.GenerateReport(listWithTicks(COW_LIST, {10, 2, 0}));
    EXPECT_EQ(written, (std::vector<std::string>{"summary", "amino", "minerals"}));
    EXPECT_EQ(state.ReportSelection, 1029);
    EXPECT_FALSE(state.ReportListWasCalf);
    // GenerateReport finishes the document, so it is closed afterwards.
    EXPECT_FALSE(doc.isOpen()) << "the document is finished";

    written.clear();
    frame.GenerateReport(listWithTicks(COW_LIST, {}));
    EXPECT_TRUE(written.empty());
    // An empty selection writes nothing and stores 0.
    EXPECT_EQ(state.ReportSelection, 0);

    // An item that names no section writes nothing but counts in the selection.
    state.AnimalType = "Young Calf";
    frame.GenerateReport(
        listWithTicks({"Calf Requirements", "No Such Section", "Dry Matter Intake"}, {1, 2}));
    EXPECT_EQ(written, (std::vector<std::string>{"dmi"}));
    EXPECT_EQ(state.ReportSelection, 6);
    EXPECT_TRUE(state.ReportListWasCalf);
}

// Each list item ticked alone prints the section of that title, through the real section writers.
TEST(ReportFrameSections, EveryListItemPrintsItsSection) {
    const struct {
        const char* simulation;
        const char* item;
        const char* title;
    } cases[] = {
        {"lactating-cow", "Summary Report", "Summary Report"},
        {"lactating-cow", "Energy and Protein Supply", "Energy and Protein Supply"},
        {"lactating-cow", "Duodenal Amino Acid Supply", "Duodenal Amino Acid Supply"},
        {"lactating-cow", "Dry Matter Intake", "Dry Matter Intake"},
        {"lactating-cow", "Maintenance Requirements", "Maintenance Requirements"},
        {"replacement-heifer", "Growth Requirements", "Growth Requirements"},
        {"lactating-cow", "Target Weights and ADG", "Target Weights and Average Daily Gain"},
        {"lactating-cow", "Pregnancy Requirements", "Pregnancy Requirements"},
        {"lactating-cow", "Lactation Requirements", "Lactation Requirements"},
        {"lactating-cow", "Reserves Requirements", "Reserves Requirements"},
        {"lactating-cow", "Mineral Requirements", "Mineral Requirements"},
        {"young-calf", "Calf Requirements", "Calf Requirements"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        SimulationState s;
        SetDefaultProgramSettings(s);
        RecordingSink sink;
        // Each case loads a sample simulation of the matching animal type from the model data
        // directory and runs the model, so real section writers have results to print.
        ASSERT_TRUE(LoadSimulationDataFile(s, std::string(MODEL_DATA_DIR "/") + c.simulation + ".orv", sink));
        RunComputations(s);
        reportengine::ReportDocument doc;
        reports::ReportFrame frame(doc, s);
        reports::installSectionWriters(frame);
        frame.GenerateReport({{c.item, true}});
        std::vector<std::string> body;
        for (const reportengine::ReportPage& page : doc.pages())
            for (const reportengine::ReportTextItem& item : page.texts)
                if (item.role == reportengine::ReportItemRole::Body && !item.text.empty())
                    body.push_back(item.text);
        ASSERT_FALSE(body.empty());
        // The item text and the printed title can differ, as with the target weights section.
        EXPECT_EQ(body.front(), c.title);
    }
}

TEST_F(FrameFixture, AnItemTextNamesASectionOnlyExactly) {
    EXPECT_EQ(reports::sectionForItem("Summary Report"), reports::ReportSection::SummaryReport);
    // Matching is exact: a change of case or a trailing blank names no section.
    EXPECT_EQ(reports::sectionForItem("summary report"), std::nullopt);
    EXPECT_EQ(reports::sectionForItem("Summary Report "), std::nullopt);
}

TEST_F(FrameFixture, RoomCheckShrinksTheFontOnlyUntilTheSamplesFit) {
    frame.SetUpPrinter();
    // The usable line width is the page width less the two side margins of 720 that SetUpPrinter
    // sets.
    const double line = doc.PageWidth() - 720 - 720;
    const auto total = [&](const std::vector<std::string>& samples) {
        double sum = 0;
        for (const std::string& s : samples)
            sum += doc.TextWidth(s);
        return sum;
    };

    const std::vector<std::string> fitting = {std::string(75, ' '), std::string(75, ' ')};
    // Samples that already fit leave the font at the size SetUpPrinter chose.
    frame.EnsureRoom(0, fitting, false);
    EXPECT_EQ(doc.FontSize(), 12);

    // Twelve columns of 23 blanks and a long name: too wide at 12 points, fits a little smaller.
    std::vector<std::string> wide(11, std::string(23, ' '));
    wide.insert(wide.begin(), "A rather long feed name for the table     ");
    ASSERT_GT(total(wide), line);
    // The font shrinks one point at a time, so it ends at the largest size at which the samples
    // fit; the next check confirms that one point more would be too wide.
    frame.EnsureRoom(0, wide, false);
    const float reached = doc.FontSize();
    EXPECT_LT(reached, 12);
    EXPECT_LE(total(wide), line);
    doc.setFontSize(reached + 1);
    EXPECT_GT(total(wide), line) << "one point larger would not fit";

    // Samples that fit at no size stop at the smallest size.
    frame.SetUpPrinter();
    frame.EnsureRoom(0, {std::string(2000, 'W')}, false);
    EXPECT_EQ(doc.FontSize(), reportengine::MIN_FONT_SIZE);
}

TEST_F(FrameFixture, RoomCheckAddsBlankLinesOrBeginsAPage) {
    frame.SetUpPrinter();
    const double h = doc.TextHeight("A");

    // Near the top: nothing is written.
    frame.EnsureRoom(15, true);
    // The position is still at the top margin, so even a request for blank lines writes nothing.
    EXPECT_DOUBLE_EQ(doc.CurrentY(), 1080);
    doc.AppendText("text\r\n");
    moveDownTo(5 * h + 1);
    double y = doc.CurrentY();
    frame.EnsureRoom(15, false);
    EXPECT_DOUBLE_EQ(doc.CurrentY(), y) << "no blank lines unless asked";

    // Further down: five line breaks.
    frame.EnsureRoom(15, true);
    EXPECT_NEAR(doc.CurrentY(), y + 5 * h, 1e-6);
    EXPECT_EQ(doc.CurrentPage(), 1);

    // 20 line heights (15 + 5) measured from the bottom edge of the paper, not the margin.
    const double limit = doc.PageHeight() - 20 * h;
    moveDownTo(limit - 2 * h);
    y = doc.CurrentY();
    ASSERT_LE(y, limit + 1);
    frame.EnsureRoom(15, false);
    EXPECT_EQ(doc.CurrentPage(), 1);
    // Three more line breaks move the position past the limit, so the next check begins page 2 at
    // the top margin.
    doc.AppendText("\r\n\r\n\r\n");
    ASSERT_GT(doc.CurrentY(), limit + 1);
    frame.EnsureRoom(15, true);
    EXPECT_EQ(doc.CurrentPage(), 2);
    EXPECT_DOUBLE_EQ(doc.CurrentY(), 1080);
}

TEST_F(FrameFixture, RoomCheckNeverLeavesAnUntouchedPageBehind) {
    frame.SetUpPrinter();
    doc.setOrientation(reportengine::ORIENTATION_LANDSCAPE);
    doc.AppendText("first page\r\n");
    doc.NewPage();
    // More lines than a landscape page holds: breaking again would only add a blank page.
    frame.EnsureRoom(60, true);
    EXPECT_EQ(doc.CurrentPage(), 2);
    EXPECT_DOUBLE_EQ(doc.CurrentY(), 1080);
}

// --- Orientation between sections ---

struct OrientationFixture : FrameFixture {
    OrientationFixture() {
        // Portrait sections restore the user's orientation before their room check; the landscape
        // section brackets its output between BeginLandscape and EndLandscape.
        const auto portraitSection = [this](const char* title) {
            return [this, title] {
                frame.RestoreUserOrientation();
                frame.EnsureRoom(15, true);
                doc.AppendText(std::string(title) + "\r\n\r\n");
            };
        };
        frame.setSectionWriter(reports::ReportSection::SummaryReport, portraitSection("Summary Report"));
        frame.setSectionWriter(reports::ReportSection::DMI, portraitSection("Dry Matter Intake"));
        frame.setSectionWriter(reports::ReportSection::EnergyProteinSupply, [this] {
            frame.RestoreUserOrientation();
            frame.BeginLandscape();
            frame.EnsureRoom(15, true);
            doc.AppendText("Energy and Protein Supply\r\n\r\n");
            frame.EndLandscape();
        });
        // A page number footer lets the tests below check that stamps survive a document restart.
        state.ReportFooters = {"", "Page Number", ""};
    }

    // Orientation and first body line of every page.
    std::vector<std::pair<int, std::string>> pageSummary() {
        // Pages without a body item are listed with an empty text.
        std::vector<std::pair<int, std::string>> pages;
        for (const reportengine::ReportPage& page : doc.pages()) {
            std::string first;
            for (const reportengine::ReportTextItem& item : page.texts)
                if (item.role == reportengine::ReportItemRole::Body) {
                    first = item.text;
                    break;
                }
            pages.push_back({page.orientation, first});
        }
        return pages;
    }
};

TEST_F(OrientationFixture, PortraitReportGivesTheLandscapeSectionPagesOfItsOwn) {
    doc.setOrientation(reportengine::ORIENTATION_PORTRAIT);
    // Each section gets its own page, and the orientation numbers change as the landscape section
    // begins and ends.
    frame.GenerateReport(listWithTicks(COW_LIST, {0, 1, 3}));
    using P = std::pair<int, std::string>;
    EXPECT_EQ(
        pageSummary(),
        (std::vector<P>{{0, "Summary Report"}, {1, "Energy and Protein Supply"}, {0, "Dry Matter Intake"}}));
    // The restore flag is cleared once the report is done.
    EXPECT_FALSE(frame.RestoreOrientation);
}

TEST_F(OrientationFixture, LandscapeSectionFirstReplacesTheEmptyPortraitDocument) {
    doc.setOrientation(reportengine::ORIENTATION_PORTRAIT);
    frame.GenerateReport(listWithTicks(COW_LIST, {1, 3}));
    using P = std::pair<int, std::string>;
    // The landscape section comes first, so the empty portrait document is restarted instead of
    // left as a blank first page.
    EXPECT_EQ(pageSummary(), (std::vector<P>{{1, "Energy and Protein Supply"}, {0, "Dry Matter Intake"}}));
    // The restarted document keeps the header and footer set before it.
    bool numbered = false;
    for (const reportengine::ReportTextItem& item : doc.pages()[0].texts)
        numbered = numbered || item.text == "Page 1";
    EXPECT_TRUE(numbered);
}

TEST_F(OrientationFixture, LandscapeReportStaysLandscape) {
    doc.setOrientation(reportengine::ORIENTATION_LANDSCAPE);
    frame.GenerateReport(listWithTicks(COW_LIST, {0, 1, 3}));
    EXPECT_EQ(frame.UserOrientation, reportengine::ORIENTATION_LANDSCAPE);
    // When the user already chose landscape, the landscape section causes no orientation break, so
    // all three sections share one page.
    ASSERT_EQ(doc.pages().size(), 1u) << "no page break for the orientation";
    EXPECT_EQ(doc.pages()[0].orientation, reportengine::ORIENTATION_LANDSCAPE);
    EXPECT_FALSE(frame.RestoreOrientation);
}

} // namespace
