// The window's limits are the field table's: every input, animal type and unit system.
#include "InputsFixture.h"

#include "inputs/InputControls.h"
#include "state/FieldBinder.h"

namespace kestrav::testing {
namespace {

TEST_F(InputsTest, EveryBoxTakesItsLimitsUnitAndDecimalsFromTheFieldTable) {
    for (const char* type : {"Lactating Cow", "Dry Cow", "Replacement Heifer", "Young Calf"}) {
        for (const bool metric : {true, false}) {
            SCOPED_TRACE(std::string(type) + (metric ? ", metric" : ", English"));
            useFactoryAnimal(type, metric);
            state().Grazing = true;
            openInputs(1);
            for (int tab : {1, 2, 3}) {
                if (tab > 1 && state().AnimalType == "Young Calf") continue;
                clickTab(tab);
                for (const inputs::InputControl& row : inputs::inputControls()) {
                    if (row.tab != tab || row.kind != inputs::InputKind::NumericBox) continue;
                    const InputField& field = *row.field->input();
                    if (!usesInput(state(), field)) continue;
                    SCOPED_TRACE(row.name);
                    const std::optional<Range> limits = displayLimits(state(), field);
                    // The table holds limits for every input an animal uses.
                    ASSERT_TRUE(limits.has_value());
                    EXPECT_FLOAT_EQ(box(row.name)->MinValue(), limits->min);
                    EXPECT_FLOAT_EQ(box(row.name)->MaxValue(), limits->max);
                    EXPECT_EQ(box(row.name)->Units().toStdString(), displayUnit(state(), field));
                    if (!displayPattern(state(), field).empty()) {
                        EXPECT_EQ(box(row.name)->DecFormat().toStdString(), displayPattern(state(), field));
                    }
                }
            }
            newSession();
        }
    }
}

// A change to a replacement heifer leaves the gain limit of the table's type change rows until the
// tab is filled again.
TEST_F(InputsTest, ATypeChangeTakesTheTablesTypeChangeLimits) {
    for (const bool metric : {true, false}) {
        SCOPED_TRACE(metric ? "metric" : "English");
        state() = makeLactatingCow();
        state().AppPath = folder.path().toStdString();
        state().MetricUnits = metric;
        openInputs(1);
        messages.expect("Confirm Animal Type Change", dialogs::MessageAnswer::Ok);
        choose("cboAnimalType", "Replacement Heifer");
        const InputField& gain = inputField(&SimulationState::DesiredADG);
        EXPECT_FLOAT_EQ(box("txtDesiredADG")->MaxValue(),
                        displayLimits(state(), gain, LimitsFor::TypeChange)->max);
        clickTab(0);
        clickTab(1);
        EXPECT_FLOAT_EQ(box("txtDesiredADG")->MaxValue(), displayLimits(state(), gain)->max);
        newSession();
    }
}

} // namespace
} // namespace kestrav::testing
