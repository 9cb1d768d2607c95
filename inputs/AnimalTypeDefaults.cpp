/*
 * Resets a simulation's animal inputs to the defaults of a new animal type, and builds the
 * confirmation asked before that change. applyAnimalTypeDefaults finds the type's row in a
 * constant table and copies it field by field into SimulationState, adding fixed values for inputs
 * the table has no column for. typeChangeQuestion chooses its warning by whether the change
 * crosses the Young Calf boundary and whether any feeds are listed.
 */
#include "inputs/AnimalTypeDefaults.h"

#include "state/Vocabulary.h"

namespace kestrav::inputs {

namespace {

// One row per animal type, matched on `type`; each field takes the name of the SimulationState
// input it overwrites.
struct TypeDefaults {
    std::string_view type;
    float Age;
    float BodyWeight;
    int16_t DaysPregnant;
    float ConditionScore;
    int16_t DaysInMilk;
    uint8_t LactationNumber;
    float AgeAtFirstCalving;
    float CalvingInterval;
    float CalfBodyWeight;
    float CalfTemperature;
    float MatureWeight;
    float CalfBirthWeight;
    float MilkProduction;
    float MilkFat;
    float MilkTrueProtein;
    float MilkLactose;
    float Temperature;
    float PreviousTemperature;
    float WindSpeed;
    float HairDepth;
};

// clang-format off
constexpr TypeDefaults DEFAULTS[] = {
    //                                Age  BW   DP   CS DIM LN AFC CI CBW CT  MW   CBiW Milk Fat  Prot Lac  T   PT  Wind Hair
    {AnimalTypes::LactatingCow,      54, 650, 100, 3, 160, 3, 24, 12, 0,  0,  650, 43, 40,  3.5f, 3.0f, 4.8f, 20, 20, 1, 0.5f},
    {AnimalTypes::DryCow,            58, 650, 220, 3, 0,   3, 24, 12, 0,  0,  650, 43, 0,   0,    0,    0,    20, 20, 1, 0.5f},
    {AnimalTypes::ReplacementHeifer, 18, 420, 90,  3, 0,   0, 24, 12, 0,  0,  650, 43, 0,   0,    0,    0,    20, 20, 1, 0.5f},
    {AnimalTypes::YoungCalf,         0,  0,   0,   0, 0,   0, 0,  0,  60, 20, 0,   0,  0,   0,    0,    0,    0,  0,  0, 0},
};
// clang-format on

} // namespace

void applyAnimalTypeDefaults(SimulationState& s, std::string_view newType) {
    const TypeDefaults* d = nullptr;
    for (const TypeDefaults& row : DEFAULTS)
        if (row.type == newType) d = &row;
    // An unknown type matches no row and leaves the state entirely unchanged.
    if (!d) return;
    s.Age = d->Age;
    s.BodyWeight = d->BodyWeight;
    s.DaysPregnant = d->DaysPregnant;
    s.ConditionScore = d->ConditionScore;
    s.DaysInMilk = d->DaysInMilk;
    s.LactationNumber = d->LactationNumber;
    s.AgeAtFirstCalving = d->AgeAtFirstCalving;
    s.CalvingInterval = d->CalvingInterval;
    // Only a change to Replacement Heifer clears the desired gain and the target-gain switch;
    // every other type, Young Calf included, leaves both as they were.
    if (newType == AnimalTypes::ReplacementHeifer) {
        s.DesiredADG = 0;
        s.UseTargetADG = false;
    }
    s.CalfBodyWeight = d->CalfBodyWeight;
    s.CalfTemperature = d->CalfTemperature;
    s.MatureWeight = d->MatureWeight;
    // Breed, grazing, trips, topography, coat, heat stress and night cooling have no table column,
    // so every type gets the same values.
    s.Breed = "Holstein";
    s.CalfBirthWeight = d->CalfBirthWeight;
    s.MilkProduction = d->MilkProduction;
    s.MilkFat = d->MilkFat;
    s.MilkTrueProtein = d->MilkTrueProtein;
    s.MilkLactose = d->MilkLactose;
    s.Temperature = d->Temperature;
    s.PreviousTemperature = d->PreviousTemperature;
    s.WindSpeed = d->WindSpeed;
    s.Grazing = false;
    s.Distance = 0;
    s.OneWayTrips = 0;
    s.Topography = "Flat";
    s.CoatCondition = "Clean/Dry";
    s.HeatStress = "None";
    s.HairDepth = d->HairDepth;
    s.NightCooling = false;
}

bool crossesYoungCalf(std::string_view oldType, std::string_view newType) {
    // True when exactly one side is Young Calf: Lactating Cow to Young Calf crosses; Dry Cow to
    // Replacement Heifer does not, nor does Young Calf to Young Calf.
    return (oldType == AnimalTypes::YoungCalf) != (newType == AnimalTypes::YoungCalf);
}

TypeChangeQuestion typeChangeQuestion(std::string_view oldType, std::string_view newType, int numFeeds) {
    // On one side of the boundary, the generic warning with the critical icon is asked whatever
    // the feed count.
    if (!crossesYoungCalf(oldType, newType))
        return {"Confirm Animal Type Change",
                "Warning :  Changing Animal Types will replace your current settings with default values.\r\n"
                "Do yo wish to continue?",
                true};
    // Crossing with no feeds leaves nothing to clear, so the empty title means the change goes
    // ahead unasked.
    if (numFeeds <= 0) return {};
    if (newType == AnimalTypes::YoungCalf)
        return {"Confirm Setting Animal Type = 'Young Calf'",
                "Switching to a Young Calf animal type will automatically clear your feed list.\r\n\r\n"
                "Do you wish to continue?",
                false};
    // Leaving Young Calf puts the new type in the title, e.g. "Confirm Setting Animal Type to =
    // 'Dry Cow'".
    return {"Confirm Setting Animal Type to = '" + std::string(newType) + "'",
            "Switching to a non-calf animal type will automatically clear your feed list.\r\n\r\n"
            "Do you wish to continue?",
            false};
}

} // namespace kestrav::inputs
