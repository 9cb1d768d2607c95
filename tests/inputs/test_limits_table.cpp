// The window's limits are the field table's: every input, animal type and unit system.
#include "InputsFixture.h"

#include "common/NumberText.h"
#include "inputs/InputControls.h"
#include "model/Model.h"
#include "state/FieldBinder.h"
#include "support/ErrorOf.h"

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
        state().AppPath = m_folder.path().toStdString();
        state().MetricUnits = metric;
        openInputs(1);
        m_messages.expect("Confirm Animal Type Change", dialogs::MessageAnswer::Ok);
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

// Whatever a box takes, a run takes: every box's limits typed as the user types them, in both unit
// systems, are stored within what the check before a run holds the input to.
TEST_F(InputsTest, EachBoxsLimitsTypedInAreTakenByARun) {
    // A lactation number that does not fit the ages is noted as its box is left: not this test's.
    m_messages.m_onUnexpected = [](const dialogs::MessageRequest& m) {
        if (m.text.rfind("Note that your value for Lactation Number", 0) != 0)
            ADD_FAILURE() << "unexpected message box \"" << m.title << "\": " << m.text;
    };
    for (const char* type : {"Lactating Cow", "Dry Cow", "Replacement Heifer", "Young Calf"}) {
        for (const bool metric : {true, false}) {
            for (const bool highest : {false, true}) {
                for (int tab : {1, 2, 3}) {
                    if (tab > 1 && std::string_view(type) == "Young Calf") continue;
                    SCOPED_TRACE(std::string(type) + (metric ? ", metric, " : ", English, ") +
                                 (highest ? "highest" : "lowest") + ", tab " + std::to_string(tab));
                    useFactoryAnimal(type, metric);
                    state().Grazing = true;
                    openInputs(static_cast<int16_t>(tab));
                    std::string typed;
                    for (const inputs::InputControl& row : inputs::inputControls()) {
                        if (row.tab != tab || row.kind != inputs::InputKind::NumericBox) continue;
                        const InputField& field = *row.field->input();
                        if (!usesInput(state(), field) || !enabled(row.name)) continue;
                        const Range limits = *displayLimits(state(), field);
                        const std::string limit = generalText(highest ? limits.max : limits.min);
                        typeInto(row.name, limit.c_str());
                        typed += std::string(row.name) + " " + limit + "; ";
                    }
                    clickTab(0);
                    EXPECT_EQ(m_rangeMessages, std::vector<std::string>{});
                    EXPECT_EQ(errorDescriptionOf([this] { CheckInputs(state()); }), "") << typed;
                    newSession();
                }
            }
        }
    }
}

} // namespace
} // namespace kestrav::testing
