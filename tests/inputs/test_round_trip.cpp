#include "InputsFixture.h"

#include "state/FieldBinder.h"
#include "state/InputFields.h"

#include <cmath>
#include <variant>

namespace kestrav::testing {
namespace {

// A number input's stored value; nullopt for a text or a flag.
std::optional<double> numberOf(const SimulationState& s, const InputField& field) {
    return std::visit(
        [&]<typename T>(T SimulationState::*member) -> std::optional<double> {
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
                return static_cast<double>(s.*member);
            else
                return std::nullopt;
        },
        field.member);
}

// Half the last shown decimal of the field, in stored units: the most a shown value may move the
// stored one.
double roundingOf(const SimulationState& s, const InputField& field) {
    const std::string_view pattern = displayPattern(s, field);
    if (pattern.empty()) return 1e-6;
    const auto point = pattern.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    double step = 0.5 * std::pow(10.0, -decimals);
    if (field.quantity == Quantity::Temperature)
        step *= s.MetricUnits ? 1.0 : 5.0 / 9.0;
    else if (field.quantity)
        step *= factorBack(*field.quantity, s.MetricUnits);
    return step * 1.0001 + 1e-6;
}

// Every tab visited and left unedited, in both unit systems, changes no stored value beyond the
// rounding of what the boxes show and the inputs the animal type does not use.
TEST_F(InputsTest, VisitingEveryTabLeavesEachFactoryAnimalAsItWas) {
    for (const char* type : {"Lactating Cow", "Dry Cow", "Replacement Heifer", "Young Calf"}) {
        for (const bool metric : {true, false}) {
            SCOPED_TRACE(std::string(type) + (metric ? ", metric" : ", English"));
            useFactoryAnimal(type, metric);
            state().DefaultZoom = "100%";
            state().ReportHeaders = {"Page Number", "", "Herd 7"};
            state().Comments = "Line one\r\nLine two";
            // What the description tab stores for a type that does not use an input is part of its rules.
            SimulationState before = state();
            if (before.AnimalType != "Lactating Cow" && before.AnimalType != "Young Calf")
                before.DaysInMilk = before.LactationNumber = 0;
            if (before.AnimalType != "Replacement Heifer" && before.AnimalType != "Young Calf") {
                before.DesiredADG = 0;
                before.UseTargetADG = false;
            }
            openInputs(0);
            for (int tab : {1, 2, 3, 0})
                clickTab(tab);
            clickTab(1);
            for (const InputField& field : INPUT_FIELDS) {
                SCOPED_TRACE(std::string(field.name));
                const auto was = numberOf(before, field);
                if (was)
                    EXPECT_NEAR(*numberOf(state(), field), *was, roundingOf(before, field));
                else
                    EXPECT_EQ(fileText(state(), field.member), fileText(before, field.member));
            }
            EXPECT_EQ(state().MetricUnits, metric);
            EXPECT_EQ(state().DryMatterBasis, before.DryMatterBasis);
            EXPECT_EQ(state().Comments, before.Comments);
            EXPECT_EQ(state().ReportHeaders, before.ReportHeaders);
            EXPECT_EQ(state().ReportFooters, before.ReportFooters);
            EXPECT_EQ(state().DefaultZoom, "100%");
            EXPECT_TRUE(m_rangeMessages.empty());
            newSession();
        }
    }
}

} // namespace
} // namespace kestrav::testing
