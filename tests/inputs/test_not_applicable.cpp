// "N/A" in a numeric box says the run has no use for its input as things stand: the animal type
// does not use it, or the run does not compute with it (no grazing, a gain the model computes). The
// field table says which, for every box, every animal type and every way a tab is filled.
#include "InputsFixture.h"

#include "inputs/InputControls.h"
#include "state/FieldBinder.h"
#include "state/Vocabulary.h"

namespace kestrav::testing {
namespace {

class NotApplicableTest : public InputsTest {
  protected:
    // Every numeric box of tab `tab` shows "N/A", and is disabled, exactly where the field table
    // says that a run of `s` has no use for its input. A box is hidden exactly from the types the
    // table hides it from, which do not use it.
    void expectNotApplicableAsTheTableSays(int tab, const SimulationState& s) {
        for (const inputs::InputControl& row : inputs::inputControls()) {
            if (row.tab != tab || row.kind != inputs::InputKind::NumericBox) continue;
            SCOPED_TRACE(row.name);
            const InputField& field = *row.field->input();
            const bool used = usesInput(s, field) && field.computedWhile.holdsFor(s);
            const bool hidden = box(row.name)->widget()->isHidden();
            EXPECT_EQ(hidden, field.hiddenFrom.contains(s.AnimalType));
            if (hidden) continue;
            EXPECT_EQ(text(row.name) == "N/A", !used) << text(row.name);
            if (!used) {
                EXPECT_FALSE(enabled(row.name));
            }
        }
    }
    // The tabs the type may open: a young calf has only its description.
    static std::vector<int> animalTabs(std::string_view type) {
        if (type == AnimalTypes::YoungCalf) return {1};
        return {1, 2, 3};
    }
};

// Each tab as its set-up fills it, with and without grazing and a model-computed gain, and the
// management tab again after a click on the other grazing option.
TEST_F(NotApplicableTest, EachTabShowsNAWhereTheFieldTableSaysTheRunHasNoUseForTheInput) {
    for (const std::string_view type : AnimalTypes::All) {
        for (const bool grazing : {false, true}) {
            for (const bool targetGain : {false, true}) {
                SCOPED_TRACE(std::string(type) + (grazing ? ", grazing" : "") +
                             (targetGain ? ", model-computed gain" : ""));
                useFactoryAnimal(std::string(type).c_str(), true);
                state().Grazing = grazing;
                state().UseTargetADG = targetGain;
                const SimulationState filled = state();
                openInputs(1);
                for (const int tab : animalTabs(type)) {
                    SCOPED_TRACE("tab " + std::to_string(tab));
                    clickTab(tab);
                    expectNotApplicableAsTheTableSays(tab, filled);
                }
                if (type != AnimalTypes::YoungCalf) {
                    SCOPED_TRACE("grazing option clicked");
                    SimulationState clicked = filled;
                    clicked.Grazing = !grazing;
                    click(grazing ? "optNoGrazing" : "optGrazing");
                    expectNotApplicableAsTheTableSays(3, clicked);
                }
                newSession();
            }
        }
    }
}

// The description tab as a change of animal type leaves it, and the other tabs as they are next
// filled for the new type.
TEST_F(NotApplicableTest, AChangeOfAnimalTypeShowsNAWhereTheFieldTableSays) {
    for (const std::string_view from : AnimalTypes::All) {
        for (const std::string_view to : AnimalTypes::All) {
            if (from == to) continue;
            SCOPED_TRACE(std::string(from) + " to " + std::string(to));
            useFactoryAnimal(std::string(from).c_str(), true);
            openInputs(1);
            if (!inputs::crossesYoungCalf(from, to))
                m_messages.expect("Confirm Animal Type Change", dialogs::MessageAnswer::Ok);
            ASSERT_NO_FATAL_FAILURE(chooseByKeys("cboAnimalType", std::string(to).c_str()));
            ASSERT_EQ(state().AnimalType, to);
            expectNotApplicableAsTheTableSays(1, state());
            for (const int tab : animalTabs(to)) {
                if (tab == 1) continue;
                SCOPED_TRACE("tab " + std::to_string(tab));
                clickTab(tab);
                expectNotApplicableAsTheTableSays(tab, state());
            }
            newSession();
        }
    }
}

} // namespace
} // namespace kestrav::testing
