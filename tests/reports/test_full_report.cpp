// Whole reports of the test simulations: every section of each animal type's list after a model run.
#include "SectionFixture.h"

#include "model/Model.h"
#include "reports/ReportList.h"
#include "state/SimulationFile.h"

#include "support/FileTestSupport.h"

#include <regex>

namespace kestrav::testing {
namespace {

// Loads a test simulation file and runs the model on it before a report is written.
class FullReportTest : public SectionTest {
  protected:
    void load(const std::string& name) {
        RecordingSink sink;
        // The load must succeed and leave the sink without any message, so any message from a data
        // file fails the test.
        ASSERT_TRUE(LoadSimulationDataFile(m_state, std::string(MODEL_DATA_DIR "/") + name + ".orv", sink));
        ASSERT_TRUE(sink.m_messages.empty());
        // RunComputations fills in the results that the sections print.
        RunComputations(m_state);
    }

    // The section title a list item prints.
    static std::string titleOf(const std::string& item) {
        // This is the only list item whose printed title differs from its list text.
        return item == "Target Weights and ADG" ? "Target Weights and Average Daily Gain" : item;
    }
};

TEST_F(FullReportTest, EverySectionPrintsInListOrderForEachAnimalType) {
    reports::installSectionWriters(m_frame);
    // Each of the four files is reported in metric and in English units, with every item of its
    // animal type's list ticked and the document starting in portrait.
    for (const char* name : {"lactating-cow", "dry-cow", "replacement-heifer", "young-calf"}) {
        for (const bool metric : {true, false}) {
            SCOPED_TRACE(std::string(name) + (metric ? " metric" : " English"));
            load(name);
            m_state.MetricUnits = metric;
            std::vector<reports::ReportListItem> items;
            for (const std::string& text : reports::reportComponents(m_state.AnimalType))
                items.push_back({text, true});
            m_doc.setOrientation(reportengine::ORIENTATION_PORTRAIT);
            m_frame.GenerateReport(items);

            const std::vector<std::string> all = texts();
            auto from = all.begin();
            for (const reports::ReportListItem& item : items) {
                // Each title is searched for from the previous title's position, so the titles
                // must appear in list order.
                const auto title = std::find(from, all.end(), titleOf(item.text));
                ASSERT_NE(title, all.end()) << titleOf(item.text);
                from = title;
            }
            // A whole word nan or inf, in any case, would show a value that could not be computed.
            const std::regex notANumber(R"(\b(nan|inf)\b)", std::regex::icase);
            for (const std::string& text : all)
                EXPECT_FALSE(std::regex_search(text, notANumber)) << text;
            // Only the supply tables are on landscape pages, and a report never begins with an empty page.
            const std::string pages = orientations();
            // A landscape page followed by a portrait one is expected for every type except the
            // young calf.
            EXPECT_EQ(pages.find("LP") == std::string::npos, m_state.AnimalType == AnimalTypes::YoungCalf)
                << pages;
            for (const reportengine::ReportPage& page : m_doc.pages())
                EXPECT_FALSE(page.texts.empty());
        }
    }
}

} // namespace
} // namespace kestrav::testing
