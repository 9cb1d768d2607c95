// The Maintenance Requirements section, on fixture results.
#include "SectionFixture.h"

namespace kestrav::testing {
namespace {

using Row = std::vector<std::string>;

// Sets up a non-grazing 650 kg lactating cow with maintenance results. Tests add grazing, switch
// to a heifer, or switch to English units.
class MaintenanceTest : public SectionTest {
  protected:
    MaintenanceTest() {
        m_state.BodyWeight = 650;
        m_state.Grazing = false;
        ModelResults& r = m_state.Results;
        // NEmCoef 0.08 prints as the basal requirement 0.080: per BW^0.75 for a cow and per
        // SBW^0.75 for a heifer.
        r.NEmCoef = 0.08f, r.CompFactor = 0.85f, r.AcclimFactor = 0, r.NEmActivity = 0;
        r.SurfaceArea = 6.71f, r.HeatProduction = 1.2f, r.LCT = -20, r.HeatStressFactor = 1;
        r.NEmBasal = 10.02f, r.NEmTotal = 10.5f, r.DietNEDensity = 1.54f, r.DietNEl = 1.6f, r.DietME = 2.5f;
        r.DMIMaintTotal = 8, r.MPScurf = 14, r.MPUrinary = 103.4f, r.MPFecal = 589, r.MPEndogenousReq = 176;
        // SBW is printed for a heifer only, not for a cow.
        r.MPMaint = 882.4f, r.SBW = 624;
    }
};

TEST_F(MaintenanceTest, CowInputsAndCalculation) {
    write(reports::PrintMaintenance);
    expectHas("Maintenance Requirements");
    expectHas("Major Inputs Used to Compute Maintenance Requirements");
    expectHas("Calculation of Maintenance Reqiurements");
    // Three rows, two columns; without grazing the second column is empty.
    EXPECT_EQ(rowOf("Animal Type :  Lactating Cow"), (Row{"Animal Type :  Lactating Cow"}));
    expectHas("Body Weight :  650 (kg)");
    expectHas("Grazing :  No");
    expectLacks("Shrunk Body Weight :  624 (kg)");
    expectHas("Basal Maintenance Requirement :  0.080 (Mcal/day/BW^0.75)");
    // The plain text of the factor keeps its blank: three blanks after the colon in all.
    expectHas("          Previous Plane of Nutrition Compensation Factor (Heifers Only) :   .85");
    expectHas("          Previous Temp Factor (Heifers Only) :  0.00 (Mcal/day/SBW^0.75)");
    expectHas("          Grazing Activity : 0.00 (Mcal/day)");
    expectHas("          Lower Critical Temperature :  -20.0 deg. C");
    expectHas("Heat Stress Adjustment Factor :  1.00");
    expectHas("Net Energy Requirement for Maintainence without Cold or Heat Stress :  10.02 (Mcal/day)");
    expectHas("Concentration of NEm in Diet :  1.54 (Mcal/kg DM)");
    expectHas("DMI Required for Maintenance :  8.00 (kg/day)");
    // The maintenance intake at the diet's ME density.
    expectHas("ME Required for Maintenance :  20.00 (Mcal/day)");
    expectHas("MP Required for Maintenance:  ");
    // MPUrinary 103.4 prints as 103, and MPMaint 882.4 as 882, in the metric "0" format.
    expectHas("          Urinary Requirement :  103 (g/day)");
    expectHas("          Total :  882 (g/day)");
    EXPECT_EQ(m_state.NumFormat, "0");
}

// Grazing fills the second column: the distance of 500 prints as 500.00 (m) beside the animal
// type, and the trip count follows.
TEST_F(MaintenanceTest, GrazingCowShowsTheWalk) {
    m_state.Grazing = true;
    m_state.Distance = 500;
    m_state.OneWayTrips = 4;
    write(reports::PrintMaintenance);
    EXPECT_EQ(rowOf("Animal Type :  Lactating Cow"),
              (Row{"Animal Type :  Lactating Cow", "Distance Between Pasture and Milking :  500.00 (m)"}));
    expectHas("Number of One-Way Trips :  4");
    expectHas("Grazing :  Yes");
}

// A heifer gets a column of weather inputs between the animal column and the diet column.
// PreviousTemperature 12.25 prints as 12.3, and DietNEg, never set, prints as 0.00.
TEST_F(MaintenanceTest, HeiferTableOfFourRowsAndThreeColumns) {
    m_state.AnimalType = AnimalTypes::ReplacementHeifer;
    m_state.Age = 15;
    m_state.BodyWeight = 400;
    m_state.CoatCondition = "Some Mud";
    m_state.PreviousTemperature = 12.25f;
    m_state.Temperature = -5;
    m_state.WindSpeed = 8;
    write(reports::PrintMaintenance);
    EXPECT_EQ(rowOf("Animal Type :  Replacement Heifer"),
              (Row{"Animal Type :  Replacement Heifer", "Previous Temperature :  12.3 deg C",
                   "Dry Matter Intake :  10.0 (kg)"}));
    EXPECT_EQ(rowOf("Age :   15 (months)"),
              (Row{"Age :   15 (months)", "Current Temperature :  -5.0 deg C", "Diet ME :  2.50 (Mcal/kg)"}));
    // Labelled NEm, the diet's NEl density is shown.
    EXPECT_EQ(rowOf("Body Weight :  400 (kg)"),
              (Row{"Body Weight :  400 (kg)", "Wind Speed :  8.00 (kph)", "Diet NEm :  1.60 (Mcal/kg)"}));
    EXPECT_EQ(rowOf("Coat Condition :  Some Mud"),
              (Row{"Coat Condition :  Some Mud", "Grazing :  No", "Diet NEg :  0.00 (Mcal/kg)"}));
    expectHas("Shrunk Body Weight :  624 (kg)");
    expectHas("Basal Maintenance Requirement :  0.080 (Mcal/day/SBW^0.75)");
}

// -20 °C prints as -4.0 °F for both the current temperature and the LCT, 10 kph as 6.21 mph, and
// the 8 kg maintenance intake as 17.64 lbs/day. The NEm concentration keeps Mcal/kg DM and ME
// keeps Mcal/day. MP converts through kg, so 103.4 g gives 0.228 lbs/day.
TEST_F(MaintenanceTest, EnglishUnits) {
    m_state.MetricUnits = false;
    m_state.AnimalType = AnimalTypes::ReplacementHeifer;
    m_state.Temperature = -20;
    m_state.WindSpeed = 10;
    write(reports::PrintMaintenance);
    expectHas("Body Weight :  1433 (lbs)");
    expectHas("Current Temperature :  -4.0 deg F");
    expectHas("Wind Speed :  6.21 (mph)");
    expectHas("Dry Matter Intake :  22.0 (lbs)");
    expectHas("Diet ME :  1.13 (Mcal/lbs)");
    expectHas("Shrunk Body Weight :  1376 (lbs)");
    expectHas("          Lower Critical Temperature :  -4.0 deg. F");
    expectHas("Concentration of NEm in Diet :  1.54 (Mcal/kg DM)");
    expectHas("DMI Required for Maintenance :  17.64 (lbs/day)");
    expectHas("ME Required for Maintenance :  20.00 (Mcal/day)");
    expectHas("          Urinary Requirement :  0.228 (lbs/day)");
    expectHas("          Total :  1.945 (lbs/day)");
    EXPECT_EQ(m_state.NumFormat, "0.000");
}

} // namespace
} // namespace kestrav::testing
