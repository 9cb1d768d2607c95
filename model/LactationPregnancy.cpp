#include "model/Checked.h"
#include "model/Model.h"

#include <algorithm>

namespace kestrav {

using checked::storeFloat;

namespace {

// Day of pregnancy from which the conceptus has requirements, and the last day the equations hold.
constexpr int16_t FIRST_PREGNANCY_REQUIREMENT_DAY = 190;
constexpr int16_t LAST_PREGNANCY_DAY = 279;

// The equations are for a calf of 45 kg at birth.
float birthWeightRatio(float calfBirthWeight) {
    return storeFloat(calfBirthWeight / 45.0);
}

float conceptusWeightOnDay(double day, double ratio) {
    return storeFloat((18 + 0.665 * (day - 190)) * ratio);
}

} // namespace

float conceptusWeight(int16_t daysPregnant, float calfBirthWeight) {
    if (daysPregnant < FIRST_PREGNANCY_REQUIREMENT_DAY) return 0;
    return conceptusWeightOnDay(std::min(daysPregnant, LAST_PREGNANCY_DAY),
                                birthWeightRatio(calfBirthWeight));
}

void CalcPregnancy(SimulationState& s) {
    ModelResults& r = s.Results;
    const float ratioToTypicalCalf = birthWeightRatio(s.CalfBirthWeight);
    if (s.DaysPregnant >= FIRST_PREGNANCY_REQUIREMENT_DAY) {
        if (s.DaysPregnant > LAST_PREGNANCY_DAY) s.DaysPregnant = LAST_PREGNANCY_DAY;
        const double d = s.DaysPregnant;
        const double ratio = ratioToTypicalCalf;
        r.ConceptusWeight = conceptusWeightOnDay(d, ratio);
        r.ADGPreg = storeFloat(665 * ratio);
        r.MEPreg = storeFloat(ratio * (0.00318 * d - 0.0352) / 0.14);
        r.MPPreg = storeFloat((0.69 * d - 69.2) * ratio / 0.33);
    } else {
        r.ConceptusWeight = 0;
        r.ADGPreg = 0;
        r.MEPreg = 0;
        r.MPPreg = 0;
    }
    r.NElPreg = storeFloat(0.64 * r.MEPreg);
}

void CalcLactation(SimulationState& s) {
    ModelResults& r = s.Results;
    const double milk = s.MilkProduction;
    if (s.MilkProduction == 0) {
        // NElMilk keeps the value of the last run with milk.
        r.NElPerKgMilk = 0;
        r.NElLact = 0;
        r.MilkProteinYield = 0;
        r.MilkFatYield = 0;
        r.MPLact = 0;
        r.FCM = 0;
        return;
    }
    // Milk protein is given as true protein; / 0.93 turns it back into crude protein. Without a
    // lactose content a typical lactose energy is used.
    const float lactoseEnergy = s.MilkLactose == 0 ? 0.192f : storeFloat(0.0395 * s.MilkLactose);
    r.NElPerKgMilk = storeFloat(0.0929 * s.MilkFat + 0.0547 * s.MilkTrueProtein / 0.93 + lactoseEnergy);
    r.NElMilk = storeFloat(static_cast<double>(r.NElPerKgMilk) * milk);
    r.NElLact = r.NElMilk;
    r.MilkProteinYield = storeFloat(s.MilkTrueProtein / 100.0 * milk);
    r.MilkFatYield = storeFloat(s.MilkFat / 100.0 * milk);
    r.MPLact = storeFloat(r.MilkProteinYield / 0.67 * 1000);
    r.FCM = storeFloat(s.MilkFat / 100.0 * 15 * milk + 0.4 * milk);
}

} // namespace kestrav
