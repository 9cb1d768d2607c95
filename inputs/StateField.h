#pragma once

#include "state/Units.h"

#include <optional>
#include <string_view>

// The state variable that a control of the inputs window shows: its member name in the state and,
// for quantities that change with the display units, which quantity it is (so the unit label and
// the factors come from one place). Scores, days, months, counts and percentages have none.
namespace kestrav::inputs {

struct StateField {
    std::string_view member;
    std::optional<Quantity> quantity;
};

namespace fields {
// Program settings tab.
inline constexpr StateField Comments{"Comments", {}};
inline constexpr StateField MetricUnits{"MetricUnits", {}};
inline constexpr StateField DryMatterBasis{"DryMatterBasis", {}};
inline constexpr StateField ReportHeaders{"ReportHeaders", {}};
inline constexpr StateField ReportFooters{"ReportFooters", {}};
inline constexpr StateField SumRes{"SumRes", {}};
inline constexpr StateField DefaultSumRes{"DefaultSumRes", {}};
inline constexpr StateField DefaultZoom{"DefaultZoom", {}};
// Animal description tab.
inline constexpr StateField AnimalType{"AnimalType", {}};
inline constexpr StateField Age{"Age", {}};
inline constexpr StateField BodyWeight{"BodyWeight", Quantity::Weight};
inline constexpr StateField DaysPregnant{"DaysPregnant", {}};
inline constexpr StateField ConditionScore{"ConditionScore", {}};
inline constexpr StateField DaysInMilk{"DaysInMilk", {}};
inline constexpr StateField LactationNumber{"LactationNumber", {}};
inline constexpr StateField AgeAtFirstCalving{"AgeAtFirstCalving", {}};
inline constexpr StateField CalvingInterval{"CalvingInterval", {}};
inline constexpr StateField DesiredADG{"DesiredADG", Quantity::DailyGain};
inline constexpr StateField UseTargetADG{"UseTargetADG", {}};
inline constexpr StateField CalfBodyWeight{"CalfBodyWeight", Quantity::Weight};
inline constexpr StateField CalfTemperature{"CalfTemperature", Quantity::Temperature};
// Production tab.
inline constexpr StateField MatureWeight{"MatureWeight", Quantity::Weight};
inline constexpr StateField MWFromBreed{"MWFromBreed", {}};
inline constexpr StateField Breed{"Breed", {}};
inline constexpr StateField CalfBirthWeight{"CalfBirthWeight", Quantity::Weight};
inline constexpr StateField CBWFromMW{"CBWFromMW", {}};
inline constexpr StateField MilkProduction{"MilkProduction", Quantity::DailyAmount};
inline constexpr StateField MilkFat{"MilkFat", {}};
inline constexpr StateField MilkTrueProtein{"MilkTrueProtein", {}};
inline constexpr StateField MilkLactose{"MilkLactose", {}};
inline constexpr StateField TrueProteinBasis{"TrueProteinBasis", {}};
// Management and environment tab.
inline constexpr StateField Temperature{"Temperature", Quantity::Temperature};
inline constexpr StateField PreviousTemperature{"PreviousTemperature", Quantity::Temperature};
inline constexpr StateField WindSpeed{"WindSpeed", Quantity::WindSpeed};
inline constexpr StateField HairDepth{"HairDepth", Quantity::HairDepth};
inline constexpr StateField NightCooling{"NightCooling", {}};
inline constexpr StateField Grazing{"Grazing", {}};
inline constexpr StateField Topography{"Topography", {}};
inline constexpr StateField Distance{"Distance", Quantity::Distance};
inline constexpr StateField OneWayTrips{"OneWayTrips", {}};
inline constexpr StateField CoatCondition{"CoatCondition", {}};
inline constexpr StateField HeatStress{"HeatStress", {}};
} // namespace fields

} // namespace kestrav::inputs
