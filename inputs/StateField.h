#pragma once

#include "state/InputFields.h"

#include <optional>
#include <string_view>

// The state variable that a control of the inputs window shows. An animal input points at its row
// of the state's field table (member, unit quantity, display pattern, limits), through which the
// field binder converts it; a program setting or a simulation text, which have no row, is named.
namespace kestrav::inputs {

struct StateField {
    const InputField* input = nullptr;
    std::string_view setting = {}; // when there is no input row

    constexpr std::string_view name() const { return input ? input->name : setting; }
    constexpr std::optional<Quantity> quantity() const { return input ? input->quantity : std::nullopt; }
};

namespace fields {
using S = SimulationState;
constexpr StateField input(const InputField& row) {
    return {&row};
}
constexpr StateField setting(std::string_view name) {
    return {nullptr, name};
}
// Program settings tab.
inline constexpr StateField Comments = setting("Comments");
inline constexpr StateField MetricUnits = setting("MetricUnits");
inline constexpr StateField DryMatterBasis = setting("DryMatterBasis");
inline constexpr StateField ReportHeaders = setting("ReportHeaders");
inline constexpr StateField ReportFooters = setting("ReportFooters");
inline constexpr StateField SumRes = setting("SumRes");
inline constexpr StateField DefaultSumRes = setting("DefaultSumRes");
inline constexpr StateField DefaultZoom = setting("DefaultZoom");
inline constexpr StateField TrueProteinBasis = setting("TrueProteinBasis");
// The animal inputs.
inline constexpr StateField AnimalType = input(inputField(&S::AnimalType));
inline constexpr StateField Age = input(inputField(&S::Age));
inline constexpr StateField BodyWeight = input(inputField(&S::BodyWeight));
inline constexpr StateField DaysPregnant = input(inputField(&S::DaysPregnant));
inline constexpr StateField ConditionScore = input(inputField(&S::ConditionScore));
inline constexpr StateField DaysInMilk = input(inputField(&S::DaysInMilk));
inline constexpr StateField LactationNumber = input(inputField(&S::LactationNumber));
inline constexpr StateField AgeAtFirstCalving = input(inputField(&S::AgeAtFirstCalving));
inline constexpr StateField CalvingInterval = input(inputField(&S::CalvingInterval));
inline constexpr StateField DesiredADG = input(inputField(&S::DesiredADG));
inline constexpr StateField UseTargetADG = input(inputField(&S::UseTargetADG));
inline constexpr StateField CalfBodyWeight = input(inputField(&S::CalfBodyWeight));
inline constexpr StateField CalfTemperature = input(inputField(&S::CalfTemperature));
inline constexpr StateField MatureWeight = input(inputField(&S::MatureWeight));
inline constexpr StateField MWFromBreed = input(inputField(&S::MWFromBreed));
inline constexpr StateField Breed = input(inputField(&S::Breed));
inline constexpr StateField CalfBirthWeight = input(inputField(&S::CalfBirthWeight));
inline constexpr StateField CBWFromMW = input(inputField(&S::CBWFromMW));
inline constexpr StateField MilkProduction = input(inputField(&S::MilkProduction));
inline constexpr StateField MilkFat = input(inputField(&S::MilkFat));
inline constexpr StateField MilkTrueProtein = input(inputField(&S::MilkTrueProtein));
inline constexpr StateField MilkLactose = input(inputField(&S::MilkLactose));
inline constexpr StateField Temperature = input(inputField(&S::Temperature));
inline constexpr StateField PreviousTemperature = input(inputField(&S::PreviousTemperature));
inline constexpr StateField WindSpeed = input(inputField(&S::WindSpeed));
inline constexpr StateField HairDepth = input(inputField(&S::HairDepth));
inline constexpr StateField NightCooling = input(inputField(&S::NightCooling));
inline constexpr StateField Grazing = input(inputField(&S::Grazing));
inline constexpr StateField Topography = input(inputField(&S::Topography));
inline constexpr StateField Distance = input(inputField(&S::Distance));
inline constexpr StateField OneWayTrips = input(inputField(&S::OneWayTrips));
inline constexpr StateField CoatCondition = input(inputField(&S::CoatCondition));
inline constexpr StateField HeatStress = input(inputField(&S::HeatStress));
} // namespace fields

} // namespace kestrav::inputs
