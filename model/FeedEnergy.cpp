#include "model/Checked.h"
#include "model/FeedEnergyEquations.h"
#include "model/Model.h"
#include "state/Vocabulary.h"

namespace kestrav {

using checked::divide;
using checked::exponential;
using checked::power;
using checked::storeFloat;

namespace {

// Diet TDN (% DM) at or above which the intake discount applies.
constexpr float DISCOUNT_TDN_THRESHOLD = 60;
// Ether extract (% DM) from which the fat terms of the ME and NEl equations apply.
constexpr float FAT_TERM_EE = 3;

bool isOrdinaryFeed(const FeedRecord& f) {
    return !categoryMentionsCalfFeed(f.Category);
}

// TDN and DE at maintenance intake of an ordinary feed, from its composition, with the NFC
// digestibility stored in the record first.
void computeFeedTdnDe(FeedRecord& f) {
    f.NFCDigest = NFC_DIGESTIBILITY;
    const FeedTdnDe values = feedTdnDe(f, WithoutDigestibleNdf::OwnRows);
    f.TDN = values.TDN;
    f.DE = values.DE;
}

// Energy values at production intake of one feed (calf feeds included, from their stored DE and
// fat), floored at 0.
void computeFeedNetEnergy(FeedRecord& f, float discountFactor, bool isHeifer, bool isYoungCalf) {
    const double ee = f.Fat;
    f.DEp = storeFloat(static_cast<double>(discountFactor) * f.DE);

    const bool fatTerm = f.Fat >= FAT_TERM_EE;
    // The 0.82 rows use the undiscounted DE.
    if (isHeifer || (isYoungCalf && !fatTerm))
        f.MEp = storeFloat(0.82 * f.DE);
    else if (fatTerm)
        f.MEp = storeFloat(1.01 * f.DEp - 0.45 + 0.0046 * (ee - 3));
    else
        f.MEp = storeFloat(1.01 * f.DEp - 0.45);
    const double mep = f.MEp;
    if (fatTerm)
        f.NElp = storeFloat(0.703 * mep - 0.19 + (0.097 * mep + 0.19) / 97 * (ee - 3));
    else
        f.NElp = storeFloat(0.703 * mep - 0.19);

    if (f.Category != FeedCategories::Fat) {
        f.ME1x = storeFloat(0.82 * f.DE);
        const double me = f.ME1x;
        f.NEg = storeFloat(1.42 * me - 0.174 * power(me, 2) + 0.0122 * power(me, 3) - 1.65);
        if (f.NEg < 0) f.NEg = 0;
        f.NEm = storeFloat(1.37 * me - 0.138 * power(me, 2) + 0.0105 * power(me, 3) - 1.12);
    } else {
        // A fat keeps its previous ME1x.
        f.MEp = f.DEp;
        f.NElp = storeFloat(0.8 * f.DEp);
        f.NEm = storeFloat(0.8 * f.DEp);
        f.NEg = storeFloat(0.55 * f.MEp);
    }
    if (f.MEp < 0) f.MEp = 0;
    if (f.NElp < 0) f.NElp = 0;
    if (f.NEm < 0) f.NEm = 0;
    if (f.NEg < 0) f.NEg = 0;
}

// Fatty acids (% of the feed's DM) that the fat correction of the diet TDN counts.
double fattyAcids(const FeedRecord& f) {
    const double ee = f.Fat;
    if (f.Category != FeedCategories::Fat) return ee - 1;
    if (f.EnergyEqClass == "Fat") return (ee - 10) * f.FatDigest + 10;
    return static_cast<double>(f.FatDigest) * ee;
}

// Discount of TDN and DE for an intake above maintenance, from the diet's TDN (% DM) and the
// discount D in TDN units. Below 60% TDN nothing is discounted; the discount never takes the diet
// below 60%.
float discountFactorFor(float tdnPct, float discount) {
    float factor = 1;
    if (tdnPct < DISCOUNT_TDN_THRESHOLD) {
        factor = 1;
    } else if (tdnPct == DISCOUNT_TDN_THRESHOLD ||
               storeFloat(static_cast<double>(tdnPct) - discount) >= DISCOUNT_TDN_THRESHOLD) {
        factor = storeFloat(divide(static_cast<double>(tdnPct) - discount, tdnPct));
    } else {
        factor = storeFloat(divide(60, tdnPct));
    }
    return factor < 0 ? 1.0f : factor;
}

} // namespace

FeedTdnDe feedTdnDe(const FeedRecord& f, WithoutDigestibleNdf rows) {
    const double ndf = f.NDF, cp = f.CP, ndfip = f.NDFIP, adfip = f.ADFIP, ee = f.Fat, ash = f.Ash;
    const double paf = f.PAF;
    const double nfcDigest = NFC_DIGESTIBILITY;
    const float tdNFC = storeFloat((100 - ndf - cp - ee - ash + ndfip) * nfcDigest * paf);

    float tdCP = 0;
    if (f.CP > 0) {
        if (f.EnergyEqClass == "Forage")
            tdCP = storeFloat(cp * exponential(divide(-1.2 * adfip, cp)));
        else if (f.Category == FeedCategories::AnimalProtein)
            tdCP = storeFloat(f.CPDigest * cp);
        else
            tdCP = storeFloat((1 - divide(0.4 * adfip, cp)) * cp);
    }
    const float tdFA = f.Fat >= 1 ? storeFloat(2.25 * (ee - 1)) : 0.0f;
    const float tdNDF = f.NDF > f.NDFIP ? storeFloat(f.NDFDigest * ndf) : 0.0f;

    double tdn = 0;
    double de = 0;
    if (f.Category == FeedCategories::Fat) {
        const double fatDigest = f.FatDigest;
        if (f.EnergyEqClass == "Fatty Acid") {
            tdn = 2.25 * fatDigest * ee;
            de = 0.094 * fatDigest * ee;
        } else {
            tdn = 2.25 * (ee - 10) * fatDigest + 10;
            de = 0.094 * (ee - 10) * fatDigest + 0.43;
        }
    } else if (f.Category == FeedCategories::AnimalProtein) {
        // NFC by difference, without NDF or PAF; the fat term is not floored at EE = 1.
        tdn = f.CPDigest * cp + 2.25 * (ee - 1) + (100 - cp - ash - ee) * nfcDigest - 7;
        de = 0.042 * tdNFC + 0.056 * tdCP + 0.094 * tdFA / 2.25 - 0.3;
    } else if (tdNDF > 0 || rows == WithoutDigestibleNdf::GeneralRow) {
        tdn = static_cast<double>(tdNFC) + tdCP + tdFA + tdNDF - 7;
        de = 0.042 * (static_cast<double>(tdNFC) + tdNDF) + 0.056 * tdCP + 0.094 * tdFA / 2.25 - 0.3;
    } else if (f.CP > 0) {
        // Without digestible NDF the CP term is the concentrate one whatever the class.
        tdn = nfcDigest * paf * (100 - cp - ee - ash) + (1 - divide(0.4 * adfip, cp)) * cp + 2.25 * (ee - 1) -
              7;
        de = 0.042 * nfcDigest * paf * (100 - cp - ee - ash) + 0.056 * (1 - divide(0.4 * adfip, cp)) * cp +
             0.094 * (ee - 1) - 0.3;
    } else {
        tdn = nfcDigest * paf * (100 - ee - ash) + 2.25 * (ee - 1) - 7;
        de = 0.042 * nfcDigest * paf * (100 - ee - ash) + 0.094 * (ee - 1) - 0.3;
    }
    if (f.Category == FeedCategories::VitaminMineral) return {};
    return {storeFloat(tdn), storeFloat(de)};
}

void CalcFeedEnergyValues(SimulationState& s) {
    ModelResults& r = s.Results;
    r.MESupply = 0;
    r.NElSupply = 0;
    r.NEgSupply = 0;
    r.NEmSupply = 0;
    if (s.NumFeeds == 0) return;

    const bool isYoungCalf = s.AnimalType == AnimalTypes::YoungCalf;
    const bool isHeifer = s.AnimalType == AnimalTypes::ReplacementHeifer;

    r.DMINonCalf = 0;
    for (const FeedRecord& f : s.Feeds)
        if (isOrdinaryFeed(f)) r.DMINonCalf = storeFloat(static_cast<double>(r.DMINonCalf) + f.Amount);
    if (isYoungCalf && r.DMINonCalf == 0) return;

    r.NFCIntake = 0;

    // TDN and ether extract eaten with the ordinary feeds, kg/day; the ether extract is held in
    // DietEE until it becomes a percentage below.
    float tdnKg = 0;
    r.DietEE = 0;
    for (FeedRecord& f : s.Feeds) {
        if (!isOrdinaryFeed(f)) continue;
        computeFeedTdnDe(f);
        const double a = f.Amount;
        r.NFCIntake = storeFloat(r.NFCIntake + (100.0 - f.NDF - f.CP - f.Fat - f.Ash + f.NDFIP) / 100 * a);
        tdnKg = storeFloat(tdnKg + static_cast<double>(f.TDN) / 100 * a);
        r.DietEE = storeFloat(r.DietEE + static_cast<double>(f.Fat) / 100 * a);
    }

    // A heifer's shrunk weight; a calf's run never reads the grown animals' body weight.
    const float weight = isYoungCalf ? s.CalfBodyWeight
                         : isHeifer  ? storeFloat(0.96 * s.BodyWeight)
                                     : s.BodyWeight;
    r.IntakeLevel = storeFloat(divide(tdnKg, 0.035 * power(weight, 0.75)));

    const bool hasOrdinaryIntake = r.DMINonCalf > 0;
    float tdnPct = hasOrdinaryIntake ? storeFloat(divide(tdnKg, r.DMINonCalf) * 100) : 0.0f;
    const float eeKg = r.DietEE;
    const float eePct = hasOrdinaryIntake ? storeFloat(divide(eeKg, r.DMINonCalf) * 100) : 0.0f;

    // Fatty acids of all feeds, calf feeds included, % of the total intake.
    float faPct = 0;
    if (s.TotalDMI > 0) {
        for (const FeedRecord& f : s.Feeds)
            faPct = storeFloat(faPct + fattyAcids(f) * f.Amount);
        faPct = storeFloat(divide(faPct, s.TotalDMI));
    }

    if (hasOrdinaryIntake && storeFloat(divide(eeKg, r.DMINonCalf)) > 0.03f) {
        tdnPct = storeFloat(
            divide(tdnPct - divide(2.25 * (eePct - 3.0) * faPct, eePct), (100 - (eePct - 3.0)) / 100));
    }

    float discount = storeFloat((0.18 * tdnPct - 10.3) * (static_cast<double>(r.IntakeLevel) - 1));
    if (discount < 0) discount = 0;
    r.DiscountFactor = discountFactorFor(tdnPct, discount);

    for (FeedRecord& f : s.Feeds)
        if (isOrdinaryFeed(f)) f.TDNp = storeFloat(static_cast<double>(r.DiscountFactor) * f.TDN);

    r.DietEE = hasOrdinaryIntake ? storeFloat(divide(eeKg, r.DMINonCalf) * 100) : 0.0f;

    for (FeedRecord& f : s.Feeds) {
        computeFeedNetEnergy(f, r.DiscountFactor, isHeifer, isYoungCalf);
        const double a = f.Amount;
        r.MESupply = storeFloat(r.MESupply + a * f.MEp);
        r.NElSupply = storeFloat(r.NElSupply + a * f.NElp);
        r.NEgSupply = storeFloat(r.NEgSupply + a * f.NEg);
        r.NEmSupply = storeFloat(r.NEmSupply + a * f.NEm);
    }

    if (hasOrdinaryIntake)
        r.DietNEDensity = storeFloat(divide(isHeifer ? r.NEmSupply : r.NElSupply, r.DMINonCalf));
    else
        r.DietNEDensity = 0;
}

} // namespace kestrav
