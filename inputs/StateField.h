#pragma once

#include "state/InputFields.h"

#include <optional>
#include <string_view>

// The state variable that a control of the inputs window shows, by its member name. An animal
// input has its row of the state's field table (member, unit quantity, display pattern, limits),
// through which the field binder converts it; a program setting or a simulation text has none.
namespace kestrav::inputs {

struct StateField {
    std::string_view name;

    // The row of the state's field table; nullptr for a program setting or a simulation text.
    constexpr const InputField* input() const {
        for (const InputField& field : INPUT_FIELDS)
            if (field.name == name) return &field;
        return nullptr;
    }
    constexpr std::optional<Quantity> quantity() const {
        const InputField* field = input();
        return field ? field->quantity : std::nullopt;
    }
};

namespace fields {
// Program settings tab.
inline constexpr StateField Comments{"Comments"};
inline constexpr StateField MetricUnits{"MetricUnits"};
inline constexpr StateField DryMatterBasis{"DryMatterBasis"};
inline constexpr StateField ReportHeaders{"ReportHeaders"};
inline constexpr StateField ReportFooters{"ReportFooters"};
inline constexpr StateField SumRes{"SumRes"};
inline constexpr StateField DefaultSumRes{"DefaultSumRes"};
inline constexpr StateField DefaultZoom{"DefaultZoom"};
inline constexpr StateField TrueProteinBasis{"TrueProteinBasis"};
// The animal inputs, named as in the state's field table.
inline constexpr StateField AnimalType{"AnimalType"};
inline constexpr StateField Age{"Age"};
inline constexpr StateField BodyWeight{"BodyWeight"};
inline constexpr StateField DaysPregnant{"DaysPregnant"};
inline constexpr StateField ConditionScore{"ConditionScore"};
inline constexpr StateField DaysInMilk{"DaysInMilk"};
inline constexpr StateField LactationNumber{"LactationNumber"};
inline constexpr StateField AgeAtFirstCalving{"AgeAtFirstCalving"};
inline constexpr StateField CalvingInterval{"CalvingInterval"};
inline constexpr StateField DesiredADG{"DesiredADG"};
inline constexpr StateField UseTargetADG{"UseTargetADG"};
inline constexpr StateField CalfBodyWeight{"CalfBodyWeight"};
inline constexpr StateField CalfTemperature{"CalfTemperature"};
inline constexpr StateField MatureWeight{"MatureWeight"};
inline constexpr StateField MWFromBreed{"MWFromBreed"};
inline constexpr StateField Breed{"Breed"};
inline constexpr StateField CalfBirthWeight{"CalfBirthWeight"};
inline constexpr StateField CBWFromMW{"CBWFromMW"};
inline constexpr StateField MilkProduction{"MilkProduction"};
inline constexpr StateField MilkFat{"MilkFat"};
inline constexpr StateField MilkTrueProtein{"MilkTrueProtein"};
inline constexpr StateField MilkLactose{"MilkLactose"};
inline constexpr StateField Temperature{"Temperature"};
inline constexpr StateField PreviousTemperature{"PreviousTemperature"};
inline constexpr StateField WindSpeed{"WindSpeed"};
inline constexpr StateField HairDepth{"HairDepth"};
inline constexpr StateField NightCooling{"NightCooling"};
inline constexpr StateField Grazing{"Grazing"};
inline constexpr StateField Topography{"Topography"};
inline constexpr StateField Distance{"Distance"};
inline constexpr StateField OneWayTrips{"OneWayTrips"};
inline constexpr StateField CoatCondition{"CoatCondition"};
inline constexpr StateField HeatStress{"HeatStress"};
} // namespace fields

} // namespace kestrav::inputs
