#include "model/AnimalKinds.h"
#include "model/Checked.h"
#include "model/Model.h"

#include <cmath>
#include <string>

namespace kestrav {

namespace {

using namespace checked;

// The sentence on the days to change one condition score; the direction comes from the whole
// energy balance. Beyond 305 days (a lactation) the number is not shown.
std::string conditionScoreSentence(float days, float energyBalance) {
    const std::string lead =
        energyBalance < 0 ? "Days to lose one condition score :  " : "Days to gain one condition score :  ";
    const float d = std::fabs(days);
    if (d > 305) return lead + "> 305";
    // Whole days, halves to even, with the blank a positive number prints in place of its sign.
    return lead + " " + std::to_string(static_cast<long>(std::nearbyint(d)));
}

// Mcal NEl per kg of weight lost or gained by a cow.
constexpr double NEL_PER_KG_LOST = 4.92;
constexpr double NEL_PER_KG_GAINED_LACTATING = 5.12;
constexpr double NEL_PER_KG_GAINED_DRY = 6.4;

} // namespace

void CalcSummary(SimulationState& s) {
    ModelResults& r = s.Results;
    const bool heifer = isReplacementHeifer(s);
    const double t = s.TotalDMI;

    r.CSChangeText =
        heifer ? "No changes in condition score for heifers."
               : conditionScoreSentence(r.DaysToChangeCS, r.BalanceTable[BalanceRows::EnergyBalance].Total);

    r.DietNDF = t > 0 ? storeFloat(divide(r.NDFIntake, t)) : 0.0f;
    r.DietADF = t > 0 ? storeFloat(divide(r.ADFIntake, t)) : 0.0f;

    // Forage is what the energy equations treat as forage, whatever the feed's category.
    r.ForageNDFIntake = 0;
    for (int i = 1; i <= s.NumFeeds; ++i) {
        const FeedRecord& feed = s.feed(i);
        if (feed.EnergyEqClass == "Forage")
            r.ForageNDFIntake = storeFloat(r.ForageNDFIntake + feed.NDF / 100.0 * feed.Amount);
    }

    r.DietME = t > 0 ? storeFloat(divide(r.MESupply, t)) : 0.0f;
    r.DietNEl = t > 0 ? storeFloat(divide(r.NElSupply, t)) : 0.0f;
    r.DietNEg = t > 0 ? storeFloat(divide(r.NEgSupply, t)) : 0.0f;

    // The balances the summary panel and the reports show, worked once here.
    r.NElBalance =
        storeDouble(r.NElSupply - (static_cast<double>(r.NElPreg) + r.NEmTotal + r.NElLact + r.NEGrowth));
    r.MEBalance = storeDouble(r.MESupply - (static_cast<double>(r.MEPreg) + r.MEMaint + r.MEGrowth));
    // MP from undegraded protein (kg/day, hence x 1000), microbes and endogenous protein.
    const double mpSupply = 1000.0 * r.DigRUPOut + r.MPBact + r.MPEndogenous;
    r.MPBalance = storeDouble(mpSupply - (static_cast<double>(r.MPPreg) + r.MPMaint + r.MPLact + r.MPGrowth));
    r.RDPShareOfDM = t > 0 ? storeDouble(divide(r.CPSupply, t * 1000.0) * (r.RDPFracCP * 100.0)) : 0.0;

    // Net energy balance of a cow; heifers are balanced in ME and show no weight change here.
    const float e = heifer ? 0.0f : storeFloat(r.NElBalance);
    if (s.AnimalType == AnimalTypes::LactatingCow)
        r.BWChange = storeFloat(e / (e < 0 ? NEL_PER_KG_LOST : NEL_PER_KG_GAINED_LACTATING));
    else if (s.AnimalType == AnimalTypes::DryCow)
        r.BWChange = storeFloat(e / (e < 0 ? NEL_PER_KG_LOST : NEL_PER_KG_GAINED_DRY));
    else
        r.BWChange = 0;

    if (e > 0) {
        r.MPForBWGain = storeFloat(static_cast<double>(r.NPPerKgGain) * r.BWChange / 0.492);
        r.RUPForBWGain =
            r.RUPDigestibility > 0 ? storeFloat(divide(r.MPForBWGain, r.RUPDigestibility)) : 0.0f;
        r.MPFromBWLoss = 0;
        r.RUPFromBWLoss = 0;
    } else {
        r.MPFromBWLoss = storeFloat(-static_cast<double>(r.BWChange) * r.NPPerKgGain * 0.67);
        r.RUPFromBWLoss =
            r.RUPDigestibility > 0 ? storeFloat(divide(r.MPFromBWLoss, r.RUPDigestibility)) : 0.0f;
        r.MPForBWGain = 0;
        r.RUPForBWGain = 0;
    }

    r.TargetADGOut = r.TargetADG;
    r.TargetADGConc = storeFloat(r.ADGPreg / 1000.0 + r.TargetADG);

    // Milk the ration allows: the tests leave growth out, the quotients take it off.
    if (s.MilkProduction > 0) {
        const double nelLeft = static_cast<double>(r.NElSupply) - r.NEmTotal - r.NElPreg;
        r.NElAllowableMilk = nelLeft > 0 && r.NElLact > 0
                                 ? storeFloat(divide(nelLeft - r.NEGrowth, r.NElLact) * s.MilkProduction)
                                 : 0.0f;
        const double mpLeft = mpSupply - r.MPMaint - r.MPPreg;
        r.MPAllowableMilk = mpLeft > 0 && r.MPLact > 0
                                ? storeFloat(divide(mpLeft - r.MPGrowth, r.MPLact) * s.MilkProduction)
                                : 0.0f;
    } else {
        r.NElAllowableMilk = 0;
        r.MPAllowableMilk = 0;
    }

    const double dmi = r.PredictedDMI;
    if (dmi > 0) {
        // A heifer is fed on ME until the last three weeks before calving.
        if (heifer && s.DaysPregnant <= 259)
            r.EnergyReqPerKgDMI =
                storeFloat(divide(static_cast<double>(r.MEPreg) + r.MEMaint + r.MEGrowth, dmi));
        else
            r.EnergyReqPerKgDMI =
                storeFloat(divide(static_cast<double>(r.NElPreg) + r.NEmTotal + r.NElLact + r.NEGrowth, dmi));
        r.MPReqPerKgDMI =
            storeFloat(divide(static_cast<double>(r.MPPreg) + r.MPMaint + r.MPLact + r.MPGrowth, dmi));
        r.CaReqPerKgDMI = storeFloat(divide(r.MineralTable[Minerals::Ca].TotalRequired, dmi));
        r.PReqPerKgDMI = storeFloat(divide(r.MineralTable[Minerals::P].TotalRequired, dmi));
    } else {
        r.EnergyReqPerKgDMI = 0;
        r.MPReqPerKgDMI = 0;
        r.CaReqPerKgDMI = 0;
        r.PReqPerKgDMI = 0;
    }

    // mEq/kg DM from the ions in % of diet dry matter.
    const auto percent = [&r](int record) { return 100.0 * r.MineralTable[record].DietDensity; };
    // The cation-anion difference of the ration's sodium, potassium, sulfur and chloride.
    r.DCAD = storeFloat((435 * percent(Minerals::Na) + 256 * percent(Minerals::K)) -
                        (624 * percent(Minerals::S) + 282 * percent(Minerals::Cl)));
}

} // namespace kestrav
