#include "model/AnimalKinds.h"
#include "model/Checked.h"
#include "model/Model.h"

namespace kestrav {

namespace {

using namespace checked;

constexpr double DAYS_PER_MONTH = 30.4;

// Daily gain to put on `weightToGain` kg in `monthsLeft` months; 0 when no time is left (the time
// tested as stored in a float), so a target already passed asks for no gain.
float gainToTarget(double weightToGain, double monthsLeft) {
    if (!(static_cast<float>(monthsLeft) > 0)) return 0;
    return storeFloat(divide(weightToGain, monthsLeft * DAYS_PER_MONTH));
}

// The target gain of a cow by the stage of life it is in; 0 before the breeding age.
float cowTargetGain(float age, const ModelResults& r) {
    if (age >= r.TgtAgeCalving3) return 0;
    if (age >= r.TgtAgeCalving2) return r.TgtADGCalving3;
    if (age >= r.TgtAgeCalving1 && age < r.TgtAgeCalving2) return r.TgtADGCalving2;
    if (age >= r.TgtAgeBreeding && age < r.TgtAgeCalving1) return r.TgtADGCalving1;
    return 0;
}

} // namespace

void CalcTargetWeights(SimulationState& s) {
    ModelResults& r = s.Results;
    const bool heifer = isReplacementHeifer(s);
    const double mw = s.MatureWeight;
    const double bw = s.BodyWeight;

    r.SBW = storeFloat(0.96 * bw);

    r.TgtAgeCalving1 = storeFloat(s.AgeAtFirstCalving);
    r.TgtAgeCalving2 = storeFloat(static_cast<double>(s.AgeAtFirstCalving) + s.CalvingInterval);
    r.TgtAgeCalving3 = storeFloat(static_cast<double>(r.TgtAgeCalving2) + s.CalvingInterval);
    r.TgtAgeBreeding = storeFloat(s.AgeAtFirstCalving - 280 / DAYS_PER_MONTH); // bred 280 days before calving

    r.TgtWtBreeding = storeFloat(0.55 * mw);
    r.TgtWtCalving1 = storeFloat(0.82 * mw);
    r.TgtWtCalving2 = storeFloat(0.92 * mw);
    r.TgtWtCalving3 = storeFloat(s.MatureWeight);

    r.TgtADGBreeding = gainToTarget(r.TgtWtBreeding - bw, static_cast<double>(r.TgtAgeBreeding) - s.Age);
    r.TgtADGCalving1 = gainToTarget(r.TgtWtCalving1 - (bw - r.ConceptusWeight),
                                    static_cast<double>(r.TgtAgeCalving1) - s.Age);
    r.TgtADGCalving2 =
        gainToTarget(static_cast<double>(r.TgtWtCalving2) - r.TgtWtCalving1, s.CalvingInterval);
    r.TgtADGCalving3 =
        gainToTarget(static_cast<double>(r.TgtWtCalving3) - r.TgtWtCalving2, s.CalvingInterval);

    r.HeiferADGBreeding =
        heifer && s.Age < r.TgtAgeBreeding && r.TgtADGBreeding > 0 ? r.TgtADGBreeding : 0.0f;

    if (heifer)
        r.TargetADG = s.DaysPregnant > 0 ? r.TgtADGCalving1 : r.TgtADGBreeding;
    else
        r.TargetADG = cowTargetGain(s.Age, r);
    if (r.TargetADG < 0) r.TargetADG = 0;
}

void CalcGrowth(SimulationState& s) {
    ModelResults& r = s.Results;
    const bool heifer = isReplacementHeifer(s);

    // An unknown breed without a stored mature weight leaves 0 here, which a run refuses beforehand;
    // called alone, the division below reports it.
    const double matureWeight = s.MatureWeight > 0 ? s.MatureWeight : MatureWeightByBreed(s.Breed);
    r.SRWScale = storeFloat(divide(478, 0.96 * matureWeight));
    r.EQSBW = storeFloat((static_cast<double>(r.SBW) - r.ConceptusWeight) * r.SRWScale);

    r.SWGFromRE = storeDouble(13.91 * power(r.NEAvailGain, 0.9116) * power(r.EQSBW, -0.6837));
    r.EnergyAllowableADG = storeFloat(r.SWGFromRE / 0.96);

    // DesiredADG is in g/day: the gain in kg/day is a real division.
    const double targetGain = s.UseTargetADG ? r.TargetADG : s.DesiredADG / 1000.0;
    r.TargetSWG = storeFloat(0.96 * targetGain);
    r.ReserveGain = 0;
    r.EQEBW = storeFloat(0.891 * r.EQSBW);
    r.EBG = storeFloat(0.956 * r.TargetSWG);

    const double conceptusGain = r.ADGPreg / 1000.0;
    r.EnergyAllowableADGConc = s.Age < s.AgeAtFirstCalving ? storeFloat(conceptusGain + r.EnergyAllowableADG)
                                                           : storeFloat(conceptusGain + r.EBG / 0.956);

    r.REGrowth = storeFloat(0.0635 * power(r.EQEBW, 0.75) * power(r.EBG, 1.097));
    if (r.NEgSupply <= 0)
        r.NEGrowth = 0;
    else
        r.NEGrowth = heifer ? r.REGrowth
                            : storeFloat(divide(static_cast<double>(r.REGrowth) * r.NEmSupply, r.NEgSupply));

    r.NPGrowth =
        r.TargetSWG == 0 ? 0.0f : storeFloat((268 - divide(29.4 * r.REGrowth, r.TargetSWG)) * r.TargetSWG);
    r.EffMPGrowth = r.EQSBW <= 478 ? storeFloat((83.4 - 0.114 * r.EQSBW) / 100) : 0.28908f;
    r.MPGrowth = storeFloat(divide(r.NPGrowth, r.EffMPGrowth));
    r.ReserveEnergy = 0;

    double forGrowth = static_cast<double>(s.TotalDMI) - r.DMIMaintTotal - r.DMIPreg;
    if (!heifer) forGrowth -= r.DMILactating; // the cows' predicted intake covers lactation
    r.DMIForGrowth = storeFloat(forGrowth);
    r.MEGrowth = r.NEgToME > 0 ? storeFloat(divide(r.NEGrowth, r.NEgToME)) : 0.0f;
}

} // namespace kestrav
