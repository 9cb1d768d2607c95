#include "model/Checked.h"
#include "model/Model.h"
#include "state/Vocabulary.h"

namespace kestrav {

using checked::divide;
using checked::exponential;
using checked::naturalLog;
using checked::power;
using checked::storeFloat;

namespace {

// The sentinel of CalfADGRaw: the diet leaves no energy for gain.
constexpr float NO_ENERGY_FOR_GAIN = -9999;

// Increase of the maintenance requirement for cold, by temperature (degrees C) and age (months).
// Each band includes its upper bound; calves older than two months tolerate more cold.
float calfColdFactor(float temperature, float age) {
    struct Band {
        float above;       // lower bound, exclusive
        float youngFactor; // age 2 months or less
        float olderFactor; // above 2 months
    };
    static constexpr Band BANDS[] = {
        {15, 0, 0},          {10, 0.13f, 0},      {5, 0.27f, 0},       {0, 0.4f, 0.13f},
        {-5, 0.54f, 0.27f},  {-10, 0.68f, 0.4f},  {-15, 0.86f, 0.54f}, {-20, 0.94f, 0.68f},
        {-25, 1.08f, 0.81f}, {-30, 1.21f, 0.94f},
    };
    const bool young = age <= 2;
    for (const Band& band : BANDS)
        if (temperature > band.above) return young ? band.youngFactor : band.olderFactor;
    return young ? 1.34f : 1.07f;
}

// Protein sums of the day's ration, kg/day (energy: Mcal/day).
struct CalfRationSums {
    double cpAll = 0;        // Ct: crude protein of all feeds
    double digestibleCP = 0; // Dt: digestible crude protein of all feeds
    double cpMilk = 0;       // Cm: crude protein of the milk feeds
    double cpOther = 0;      // Co: crude protein of all other feeds
    double calfFeedNEm = 0;  // Nm
    double calfFeedNEg = 0;  // Ng
    double calfFeedME = 0;   // Me
    double calfFeedFat = 0;  // F
};

// Splits the intake into milk and everything else and sums protein, energy and fat. Ordinary
// feeds get the calf protein fields the reports and the file show: their CP, 75 % digestible.
CalfRationSums sumCalfRation(SimulationState& s) {
    ModelResults& r = s.Results;
    CalfRationSums sums;
    for (int f = 1; f <= s.NumFeeds; ++f) {
        FeedRecord& feed = s.feed(f);
        const double a = feed.Amount;
        if (!isCalfFeedCategory(feed.Category)) {
            r.CalfStarterDMI = storeFloat(r.CalfStarterDMI + a);
            feed.cCP = feed.CP;
            feed.cDigestibleCP = storeFloat(0.75 * feed.CP);
            sums.cpAll += feed.CP / 100.0 * a;
            sums.digestibleCP += 0.75 * feed.CP / 100 * a;
            sums.cpOther += feed.CP / 100.0 * a;
            continue;
        }
        sums.calfFeedNEm += feed.cNEm * a;
        sums.calfFeedNEg += feed.cNEg * a;
        sums.calfFeedME += feed.cME * a;
        sums.cpAll += feed.cCP / 100.0 * a;
        sums.digestibleCP += feed.cDigestibleCP / 100.0 * a;
        sums.calfFeedFat += feed.cEE / 100.0 * a;
        if (feed.Category == FeedCategories::CalfMilk) {
            r.CalfMilkDMI = storeFloat(r.CalfMilkDMI + a);
            sums.cpMilk += feed.cCP / 100.0 * a;
        } else {
            r.CalfStarterDMI = storeFloat(r.CalfStarterDMI + a);
            sums.cpOther += feed.cCP / 100.0 * a;
        }
    }
    return sums;
}

// ME-weighted efficiencies of ME use for maintenance (CalfKm) and gain (CalfKg), and the NEm and
// NEg of the ordinary feeds. Feeds without ME carry no weight.
void weighEfficiencies(SimulationState& s) {
    ModelResults& r = s.Results;
    r.CalfKm = r.CalfKg = r.NEmSupply = r.NEgSupply = 0;
    double meWeight = 0; // W, Mcal/day
    for (int f = 1; f <= s.NumFeeds; ++f) {
        const FeedRecord& feed = s.feed(f);
        const double a = feed.Amount;
        if (!isCalfFeedCategory(feed.Category)) {
            if (feed.MEp == 0) continue;
            const double me = feed.MEp;
            r.CalfKm = storeFloat(r.CalfKm + me * a * 0.75);
            r.CalfKg = storeFloat(r.CalfKg + me * a * 0.57);
            r.NEmSupply = storeFloat(r.NEmSupply + me * a * 0.75);
            r.NEgSupply = storeFloat(r.NEgSupply + me * a * 0.57);
            meWeight += me * a;
        } else if (feed.cME != 0) {
            const double me = feed.cME;
            r.CalfKm = storeFloat(r.CalfKm + me * a * 0.86);
            r.CalfKg = storeFloat(r.CalfKg + me * a * 0.69);
            meWeight += me * a;
        }
    }
    if (meWeight > 0) {
        r.CalfKm = storeFloat(r.CalfKm / meWeight);
        r.CalfKg = storeFloat(r.CalfKg / meWeight);
    } else {
        r.CalfKm = r.CalfKg = 0;
    }
}

// Protein requirements and balances (g/day) of the gain energy allows, with the gain the
// digestible protein allows.
void calfProtein(SimulationState& s, const CalfRationSums& sums) {
    ModelResults& r = s.Results;
    const double cm = sums.cpMilk;
    const double co = sums.cpOther;
    const double ct = sums.cpAll;

    // Both are 32-bit values, held in doubles so that what uses them is evaluated in double.
    const double dp = storeFloat((0.93 * cm + 0.75 * co) * 1000); // digestible protein supplied, g/day
    const double ratio = cm + co > 0 ? storeFloat(dp / ((cm + co) * 1000)) : 1.0; // digestible share of CP

    r.CalfEUN = storeFloat(0.2 * power(s.CalfBodyWeight, 0.75));
    r.CalfMFN = storeFloat(3.3 * r.CalfStarterDMI + 1.9 * r.CalfMilkDMI);
    r.CalfBV = ct > 0 ? storeFloat(0.8 * cm / ct + 0.7 * co / ct) : 1;
    if (r.CalfBV <= 0) r.CalfBV = 1;

    r.CalfADPMaint =
        storeFloat(((static_cast<double>(r.CalfMFN) + r.CalfEUN) * (1.0 / r.CalfBV) - r.CalfMFN) * 6.25);
    r.CalfCPMaint = ratio > 0 ? storeFloat(r.CalfADPMaint / ratio) : 0;
    r.CalfADPGain = storeFloat(r.CalfNPGain * 1000.0 / r.CalfBV);
    r.CalfCPGain = ratio > 0 ? storeFloat(r.CalfADPGain / ratio) : 0;
    r.CalfDPBalance = storeFloat(dp - r.CalfADPMaint - r.CalfADPGain);
    r.CalfCPBalance = storeFloat(ct * 1000 - r.CalfCPMaint - r.CalfCPGain);
    r.CalfProteinAllowableGain = storeFloat((dp - r.CalfADPMaint) * r.CalfBV / 0.188);
}

} // namespace

void CalcYoungCalf(SimulationState& s) {
    ModelResults& r = s.Results;
    r.CalfMilkDMI = r.CalfStarterDMI = r.CalfDietNEm = r.CalfDietME = r.CalfDietNEg = 0;
    if (s.NumFeeds == 0) return;

    s.TotalDMI = s.amountsTotal();
    if (s.TotalDMI == 0) return;

    CalcFeedEnergyValues(s);

    const CalfRationSums sums = sumCalfRation(s);
    const double dmi = s.TotalDMI;
    if (dmi > 0) {
        r.CalfDietCP = storeFloat(sums.cpAll / dmi * 100);
        r.CalfDietDCP = storeFloat(sums.digestibleCP / dmi * 100);
    } else {
        r.CalfDietCP = r.CalfDietDCP = 0;
    }

    r.CalfNEm = storeFloat(0.086 * power(s.CalfBodyWeight, 0.75)); // thermoneutral, Mcal/day

    weighEfficiencies(s);
    if (dmi > 0) {
        r.CalfDietNEm = storeFloat((static_cast<double>(r.NEmSupply) + sums.calfFeedNEm) / dmi);
        r.CalfDietNEg = storeFloat((static_cast<double>(r.NEgSupply) + sums.calfFeedNEg) / dmi);
        r.CalfDietME = storeFloat((static_cast<double>(r.MESupply) + sums.calfFeedME) / dmi);
    }

    r.CalfColdFactor = calfColdFactor(s.CalfTemperature, s.Age);
    r.CalfNEm = storeFloat((1 + static_cast<double>(r.CalfColdFactor)) * r.CalfNEm);
    r.MEMaint = r.CalfKm != 0 ? storeFloat(static_cast<double>(r.CalfNEm) / r.CalfKm) : 0;
    r.CalfDMIMaint = r.CalfDietNEm != 0 ? storeFloat(static_cast<double>(r.CalfNEm) / r.CalfDietNEm) : 0;
    r.CalfDMIGain = storeFloat(dmi - r.CalfDMIMaint);
    r.CalfNEGain = storeFloat(static_cast<double>(r.CalfDMIGain) * r.CalfDietNEg);
    r.CalfMEGain = r.CalfKg != 0 ? storeFloat(static_cast<double>(r.CalfNEGain) / r.CalfKg) : 0;

    // Gain (kg/day) from the retained energy; a calf weight of 0 is a division by zero here.
    if (r.CalfNEGain > 0) {
        const double scaled = divide(1.19 * r.CalfNEGain, 0.69 * power(s.CalfBodyWeight, 0.355));
        r.CalfADGRaw = storeFloat(exponential(0.8333 * naturalLog(scaled)));
    } else {
        r.CalfADGRaw = NO_ENERGY_FOR_GAIN;
    }
    r.CalfEnergyAllowableGain = r.CalfADGRaw > 0 ? r.CalfADGRaw : 0;
    r.CalfNPGain = storeFloat(0.188 * r.CalfEnergyAllowableGain);

    calfProtein(s, sums);

    r.CalfFatIntake = storeFloat(r.DietEE / 100.0 * r.DMINonCalf + sums.calfFeedFat);
    r.CalfDietFat = dmi > 0 ? storeFloat(r.CalfFatIntake / dmi) : 0;
}

} // namespace kestrav
