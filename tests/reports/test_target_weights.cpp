// The Target Weights and ADG section, on fixture results.
#include "SectionFixture.h"

namespace kestrav::testing {
namespace {

// Sets target ages in months, target weights in kilograms and target gains in kilograms a day on
// the fixture results. Each test then varies only the animal, the units or single targets.
class TargetWeightsTest : public SectionTest {
  protected:
    TargetWeightsTest() {
        ModelResults& r = m_state.Results;
        r.TgtAgeBreeding = 15, r.TgtAgeCalving1 = 24, r.TgtAgeCalving2 = 36, r.TgtAgeCalving3 = 48;
        // 357.5 kg is rounded half to even, to 358 kg. The 789 lbs expected for 1st Breeding is
        // reached from 358 kg, not from 357.5.
        r.TgtWtBreeding = 357.5f, // halves to even: 358 kg
            r.TgtWtCalving1 = 533, r.TgtWtCalving2 = 598, r.TgtWtCalving3 = 650;
        r.HeiferADGBreeding = 0.8f, r.TgtADGCalving1 = 0.6f, r.TgtADGCalving2 = 0.75f,
        r.TgtADGCalving3 = 0.754f;
        // This figure appears only when the animal is a bred replacement heifer.
        r.ConceptusWeight = 50;
    }

    // Sets the three inputs that decide which gain rows apply and whether the conceptus lines
    // print.
    void asHeifer(float age, int16_t daysPregnant) {
        m_state.AnimalType = std::string(AnimalTypes::ReplacementHeifer);
        m_state.Age = age;
        m_state.DaysPregnant = daysPregnant;
    }
    // A row that does not have exactly a label and one gain cell yields a text naming its cell
    // count, so a failed check shows what was there instead of indexing out of range.
    std::string gainOf(const std::string& stage) const {
        const std::vector<std::string> row = rowOf(stage);
        return row.size() == 2 ? row[1] : "(row has " + std::to_string(row.size()) + " cells)";
    }
};

TEST_F(TargetWeightsTest, EnglishWeightsAndGainsInPounds) {
    m_state.MetricUnits = false;
    write(reports::PrintTargetWeights);
    expectHas("Body Weight :  1433 (lbs)");
    expectHas("Mature Weight :  1433 (lbs)");
    expectHas("Age :   65 (months)");
    expectHas("Days Pregnant :  122 days");
    expectHas("Age at First Calving :   24 (months)");
    // 0.75 and 0.754 both reach the hundredth 0.75 before the factor: 1.65 lbs/day.
    EXPECT_EQ(gainOf("1st Calving To 2nd Calving"), "1.65");
    EXPECT_EQ(gainOf("2nd Calving To 3rd Calving"), "1.65");
    // The header row of the gain table has two cells, with the unit named in the heading. Stage
    // rows have three cells: the label, the age as months to two decimals with days, and the
    // weight.
    EXPECT_EQ(rowOf("Animal Stage"),
              (std::vector<std::string>{"Animal Stage", "Average Daily Gain (lbs/day)"}));
    EXPECT_EQ(rowOf("1st Breeding"), (std::vector<std::string>{"1st Breeding", "15.00  (456 days)", "789"}));
    // Writing the section leaves the unit label set for the chosen units.
    EXPECT_EQ(m_state.UnitLabel, " (lbs)");
}

TEST_F(TargetWeightsTest, GainRowsWithoutAGainReadNotApplicable) {
    const struct {
        const char* name;
        std::string_view type;
        float age;
        int16_t daysPregnant;
        float heiferGain; // the model's gain to first breeding: 0 but for a heifer before breeding age
        const char* toBreeding;
        const char* toCalving;
    } cases[] = {
        {"open heifer", AnimalTypes::ReplacementHeifer, 12, 0, 0.8f, "0.80", "N/A"},
        {"bred heifer", AnimalTypes::ReplacementHeifer, 20, 100, 0, "N/A", "0.60"},
        {"pregnant past the calving age", AnimalTypes::ReplacementHeifer, 30, 100, 0, "N/A", "N/A"},
        {"pregnant at the calving age", AnimalTypes::ReplacementHeifer, 24, 100, 0, "N/A", "N/A"},
        {"open cow", AnimalTypes::DryCow, 50, 0, 0, "0.00", "N/A"},
    };
    // Each case sets the animal from scratch and writes the whole section again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        asHeifer(c.age, c.daysPregnant);
        // Replaces the heifer type set by asHeifer, for the dry cow case.
        m_state.AnimalType = std::string(c.type);
        // The model's gain to breeding is set per case. Zero prints "N/A" for a heifer, but "0.00"
        // for the open cow.
        m_state.Results.HeiferADGBreeding = c.heiferGain;
        write(reports::PrintTargetWeights);
        EXPECT_EQ(gainOf(" To 1st Breeding"), c.toBreeding);
        EXPECT_EQ(gainOf("To 1st Calving"), c.toCalving);
    }
}

TEST_F(TargetWeightsTest, ZeroTargetsLeaveTheirCellsEmpty) {
    m_state.Results.TgtAgeCalving3 = 0;
    // Below half a kilogram, so the weight rounds to 0 and its cell is dropped like a zero age.
    m_state.Results.TgtWtCalving3 = 0.4f; // the nearest whole kilogram is 0
    write(reports::PrintTargetWeights);
    EXPECT_EQ(rowOf("3rd Calving"), (std::vector<std::string>{"3rd Calving"}));
    // The 2nd calving row is untouched by the zeroed 3rd calving targets.
    EXPECT_EQ(rowOf("2nd Calving"), (std::vector<std::string>{"2nd Calving", "36.00  (1094 days)", "598"}));
}

TEST_F(TargetWeightsTest, OnlyABredHeiferGetsTheConceptusLines) {
    write(reports::PrintTargetWeights);
    expectLacks("Conceptus Weight :  50 (kg)");
    expectLacks("Bred heifer weight is assumed to include conceptus.");
    // The multiplier sentence wraps at the margin.
    expectHas("Target Weights are computed from Mature Weight.  The multipliers are 55%, 82%, 92% & 100% for "
              "first");
    expectHas("pregnancy and first, second and third calving, respectively.");

    // Bred heifer: 20 months old and 100 days pregnant, which is the case that adds the conceptus
    // lines.
    asHeifer(20, 100);
    write(reports::PrintTargetWeights);
    expectHas("Conceptus Weight :  50 (kg)");
    expectHas("Bred heifer weight is assumed to include conceptus.");
    EXPECT_EQ(m_state.UnitLabel, " (kg)");
}

} // namespace
} // namespace kestrav::testing
