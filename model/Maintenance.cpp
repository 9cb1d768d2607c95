#include "model/AnimalKinds.h"
#include "model/Checked.h"
#include "model/Model.h"

namespace kestrav {

namespace {

using namespace checked;

// Mcal/day for grazing and walking; 0 in the barn.
double activityEnergy(const SimulationState& s, bool heifer) {
    if (!s.Grazing) return 0;
    const double bw = s.BodyWeight;
    // Heifers have one fixed allowance: distance and trips are not asked for them.
    float activity = heifer ? storeFloat(0.0009 * bw + 0.0016 * bw)
                            : storeFloat(s.Distance / 1000.0 * s.OneWayTrips * 0.00045 * bw + 0.0012 * bw);
    if (s.Topography == "Hilly") activity = storeFloat(activity + 0.006 * bw);
    return activity;
}

// Insulation of the tissue by age in days and nine-point condition score.
double tissueInsulation(float ageDays, float bcs9) {
    if (ageDays <= 30) return 2.5;
    if (ageDays < 183) return 6.5;
    if (ageDays < 363) return 5.1875 + 0.3125 * bcs9;
    return 5.25 + 0.75 * bcs9;
}

// Coat factor; nullptr for a text outside the list, which keeps the previous factor.
const float* mudFactorOf(const std::string& coat) {
    static const float CLEAN = 1.0f, SOME_MUD = 0.8f, WET = 0.5f, COVERED = 0.2f;
    if (coat == "Clean/Dry") return &CLEAN;
    if (coat == "Some Mud") return &SOME_MUD;
    if (coat == "Wet/Matted") return &WET;
    if (coat == "Covered with Snow/Mud") return &COVERED;
    return nullptr;
}

// Panting multiplier at 30 degrees C or more; an unknown panting text keeps the previous factor.
float heatStressFactor(const SimulationState& s, float previous) {
    if (s.Temperature < 30 || s.HeatStress == "None") return 1.0f;
    if (s.HeatStress == "Rapid/Shallow") return 1.07f;
    if (s.HeatStress == "Open Mouth") return 1.18f;
    return previous;
}

} // namespace

void CalcMaintenance(SimulationState& s) {
    ModelResults& r = s.Results;
    const bool heifer = isReplacementHeifer(s);
    const bool cow = s.AnimalType == AnimalTypes::LactatingCow || s.AnimalType == AnimalTypes::DryCow;
    const double t = s.TotalDMI;
    const double bwLessConceptus = static_cast<double>(s.BodyWeight) - r.ConceptusWeight;

    r.NEmCoef = cow ? 0.08f : 0.086f;
    r.BCS9 = storeFloat(2.0 * (s.ConditionScore - 1.0) + 1);
    if (heifer) {
        r.CompFactor = storeFloat(0.8 + 0.05 * (r.BCS9 - 1.0));
        r.AcclimFactor = storeFloat(0.0007 * (20 - static_cast<double>(s.PreviousTemperature)));
    } else {
        r.CompFactor = 1;
        r.AcclimFactor = 0;
    }
    r.NEmActivity = storeFloat(activityEnergy(s, heifer));

    // Heifers are scaled on shrunk weight and pay the acclimation term on top of the coefficient.
    if (heifer)
        r.NEmBasal = storeFloat(power(static_cast<double>(r.SBW) - r.ConceptusWeight, 0.75) *
                                    (static_cast<double>(r.CompFactor) * r.NEmCoef + r.AcclimFactor) +
                                r.NEmActivity);
    else
        r.NEmBasal = storeFloat(power(bwLessConceptus, 0.75) * r.CompFactor * r.NEmCoef + r.NEmActivity);

    r.DietNEDensity = t > 0 ? storeFloat(divide(heifer ? r.NEmSupply : r.NElSupply, t)) : 0.0f;
    r.DMIForMaint = r.DietNEDensity > 0 ? storeFloat(divide(r.NEmBasal, r.DietNEDensity)) : 0.0f;
    r.NEForGain = t > 0 ? storeFloat(divide((t - r.DMIForMaint) * r.NEgSupply, t)) : 0.0f;
    if (heifer)
        r.RetainedEnergy = r.NEForGain;
    else
        r.RetainedEnergy = t > 0 ? storeFloat(divide(0.65 * (t - r.DMIForMaint) * r.NElSupply, t)) : 0.0f;

    // Cold stress: heat lost through the insulation below the lower critical temperature.
    r.MEIntake = r.MESupply;
    r.SurfaceArea = storeFloat(0.09 * power(r.SBW, 0.67));
    r.HeatProduction =
        r.SurfaceArea > 0
            ? storeFloat(divide(static_cast<double>(r.MEIntake) - r.RetainedEnergy, r.SurfaceArea))
            : 0.0f;
    r.AgeDays = storeFloat(s.Age * 30.4);
    r.TissueInsulation = storeFloat(tissueInsulation(r.AgeDays, r.BCS9));
    if (const float* mud = mudFactorOf(s.CoatCondition)) r.MudFactor = *mud;
    r.ExternalInsulation = storeFloat((7.36 - 0.296 * s.WindSpeed + 2.55 * s.HairDepth) * r.MudFactor * 0.8);
    if (r.ExternalInsulation < 0) r.ExternalInsulation = 0;
    r.TotalInsulation = storeFloat(static_cast<double>(r.ExternalInsulation) + r.TissueInsulation);
    r.LCT = storeFloat(39 - static_cast<double>(r.TotalInsulation) * r.HeatProduction * 0.85);
    r.MEColdStress = r.LCT > s.Temperature
                         ? storeFloat(divide((static_cast<double>(r.LCT) - s.Temperature) * r.SurfaceArea,
                                             r.TotalInsulation))
                         : 0.0f;
    r.NEmColdStress = r.MESupply > 0 && t > 0
                          ? storeFloat(divide(r.DietNEDensity, divide(r.MESupply, t)) * r.MEColdStress)
                          : 0.0f;

    r.HeatStressFactor = heatStressFactor(s, r.HeatStressFactor);
    r.NEmTotal = storeFloat((static_cast<double>(r.NEmColdStress) + r.NEmBasal) * r.HeatStressFactor);
    r.DMIMaintTotal = r.DietNEDensity > 0 ? storeFloat(divide(r.NEmTotal, r.DietNEDensity)) : 0.0f;
    r.DMIPreg = s.DaysPregnant > 0 && r.MESupply > 0 && t > 0
                    ? storeFloat(divide(r.MEPreg, divide(r.MESupply, t)))
                    : 0.0f;
    r.NEAvailGain = t > 0 ? storeFloat(divide((t - r.DMIMaintTotal - r.DMIPreg) * r.NEgSupply, t)) : 0.0f;
    if (r.NEAvailGain < 0) r.NEAvailGain = 0;

    // Protein for maintenance is scaled on live weight for every type, heifers included.
    r.MPScurf = storeFloat(0.3 * power(bwLessConceptus, 0.6));
    r.MPUrinary = storeFloat(4.1 * power(bwLessConceptus, 0.5));
    r.MPFecal = storeFloat(t * 1000 * 0.03 - 0.5 * (r.MPBact / 0.8 - r.MPBact));
    r.MPMaint = storeFloat(static_cast<double>(r.MPScurf) + r.MPUrinary + r.MPFecal + r.MPEndogenousReq);
    r.MEMaint = r.NEmToME > 0 ? storeFloat(divide(r.NEmTotal, r.NEmToME)) : 0.0f;
}

} // namespace kestrav
