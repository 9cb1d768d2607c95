/*
 * Predicts daily dry matter intake from the animal inputs and the energy supplies already in the
 * results. It fills the heifer, lactating-cow and dry-cow estimates and their factors, then copies
 * the one for the animal type into PredictedDMI. NEmSupply or NElSupply must be set before the
 * call, and a young calf's PredictedDMI is left as it was.
 */
#include "model/Checked.h"
#include "model/Model.h"
#include "state/Vocabulary.h"

namespace kestrav {

using checked::divide;
using checked::exponential;
using checked::power;
using checked::storeFloat;

namespace {

// Factor of the heifer intake equation for the ambient temperature (degrees C). A temperature of
// exactly 35 counts as above 35.
float temperatureFactor(float temperature, bool nightCooling) {
    // Bands are tested from the coldest up, so each return covers the span from the limit before
    // it: 10 degrees gives 1.03.
    if (temperature < -15) return 1.16f;
    if (temperature < -5) return 1.07f;
    if (temperature < 5) return 1.05f;
    if (temperature < 15) return 1.03f;
    if (temperature < 25) return 1.0f;
    if (temperature < 35) return 0.9f;
    return nightCooling ? 0.9f : 0.65f;
}

} // namespace

void PredictDMI(SimulationState& s) {
    ModelResults& r = s.Results;
    const double bw = s.BodyWeight;
    const double d = s.DaysPregnant;
    const bool isHeifer = s.AnimalType == AnimalTypes::ReplacementHeifer;

    r.DMIMudFactor = 1;
    r.DMITempFactor = temperatureFactor(s.Temperature, s.NightCooling);
    // Heifers of 12 months or younger take the larger constant.
    r.HeiferDMIConst = s.Age <= 12 ? 0.1128f : 0.0869f;
    r.DietNEDensity =
        s.TotalDMI > 0 ? storeFloat(divide(isHeifer ? r.NEmSupply : r.NElSupply, s.TotalDMI)) : 0.0f;
    // A thin diet is divided by 0.95 instead: a density of 0.8 divides by 0.95.
    r.NEmaForDMI = r.DietNEDensity < 1 ? 0.95f : r.DietNEDensity;

    // From day 259 a pregnancy curve replaces the energy equation: at day 280 the exponential is
    // 1, so intake is 1.02% of body weight.
    if (s.DaysPregnant >= 259) {
        r.DMIHeifer = storeFloat((1.71 - 0.69 * exponential(0.35 * (d - 280))) / 100 * bw);
    } else {
        // The energy density is floored only where it divides.
        const double density = r.DietNEDensity;
        r.DMIHeifer = storeFloat(
            divide(power(bw, 0.75) * (0.2435 * density - 0.0466 * power(density, 2) - r.HeiferDMIConst),
                   r.NEmaForDMI) *
            r.DMITempFactor * r.DMIMudFactor);
    }
    // Intake falls by 0.25% a day over the weeks before late pregnancy.
    if (s.DaysPregnant > 210 && s.DaysPregnant < 259)
        r.DMIHeifer = storeFloat(r.DMIHeifer * (1 + 0.0025 * (210 - d)));

    // Weeks in milk are stored as a float before the exponential uses them.
    const float weeksInMilk = storeFloat(s.DaysInMilk / 7.0);
    r.DMILactating = storeFloat((0.372 * r.FCM + 0.0968 * power(bw, 0.75) - 0.293) *
                                (1 - exponential(-0.192 * (weeksInMilk + 3.67))));
    r.DMIDryCow = storeFloat((1.97 - 0.75 * exponential(0.16 * (d - 280))) / 100 * bw);

    if (s.AnimalType == AnimalTypes::LactatingCow)
        r.PredictedDMI = r.DMILactating;
    else if (s.AnimalType == AnimalTypes::DryCow)
        r.PredictedDMI = r.DMIDryCow;
    else if (isHeifer)
        r.PredictedDMI = r.DMIHeifer;
}

} // namespace kestrav
