// The balances and the degradable protein share the model stores are the ones the summary panel
// and the Summary Report show, after a model run of each cow's test simulation.
#include "SectionFixture.h"

#include "model/Model.h"
#include "ration/SummaryItems.h"
#include "reports/SectionWriting.h"
#include "state/SimulationFile.h"

#include "support/FileTestSupport.h"

#include <cstdlib>
#include <string_view>

namespace kestrav::testing {
namespace {

// The number a shown text holds after `label`, e.g. -2.7 in "NEl Balance :  -2.7 (Mcal/day)".
double shownNumber(const std::string& text, std::string_view label = {}) {
    EXPECT_EQ(text.substr(0, label.size()), label) << text;
    return std::strtod(text.c_str() + std::min(label.size(), text.size()), nullptr);
}

// A value shown with `decimals` decimals is the stored value, rounded.
void expectShows(double shown, double stored, int decimals, const char* what) {
    EXPECT_NEAR(shown, stored, 0.5 * std::pow(10.0, -decimals) + 1e-9) << what;
}

class StoredBalances : public SectionTest {
  protected:
    void run(const std::string& name) {
        RecordingSink sink;
        ASSERT_TRUE(LoadSimulationDataFile(m_state, std::string(MODEL_DATA_DIR "/") + name + ".orv", sink));
        RunComputations(m_state);
        m_state.MetricUnits = true;
    }
    std::string panelLine(std::string_view item) const { return ration::GetSummaryItemText(m_state, item); }
};

TEST_F(StoredBalances, AreWhatThePanelAndTheSummaryReportShow) {
    for (const char* name : {"lactating-cow", "dry-cow", "replacement-heifer"}) {
        SCOPED_TRACE(name);
        run(name);
        const ModelResults& r = m_state.Results;
        // The test simulations leave every one of them away from zero.
        for (const double stored : {r.NElBalance, r.MEBalance, r.MPBalance, r.RDPShareOfDM})
            EXPECT_GT(std::fabs(stored), 1.0);

        expectShows(shownNumber(panelLine("NEl Balance"), "NEl Balance :  "), r.NElBalance, 1, "panel NEl");
        expectShows(shownNumber(panelLine("ME Balance"), "ME Balance :  "), r.MEBalance, 1, "panel ME");
        expectShows(shownNumber(panelLine("MP Balance"), "MP Balance :  "), r.MPBalance, 0, "panel MP");
        expectShows(shownNumber(panelLine("Diet Protein Degradability"), "CP - RDP :  "), r.RDPShareOfDM, 1,
                    "panel CP - RDP");

        write(reports::PrintSummaryReport);
        const std::vector<std::string> balance = rowOf("Balance");
        ASSERT_GE(balance.size(), 3u) << dump();
        const double energy = reports::onMetabolizableEnergyBasis(m_state) ? r.MEBalance : r.NElBalance;
        expectShows(shownNumber(balance[1]), energy, 1, "report energy");
        expectShows(shownNumber(balance[2]), r.MPBalance, 0, "report MP");
        const std::vector<std::string> all = texts();
        const auto rdp = std::find_if(all.begin(), all.end(),
                                      [](const std::string& t) { return t.starts_with("CP - RDP :  "); });
        ASSERT_NE(rdp, all.end()) << dump();
        expectShows(shownNumber(*rdp, "CP - RDP :  "), r.RDPShareOfDM, 1, "report CP - RDP");
    }
}

} // namespace
} // namespace kestrav::testing
