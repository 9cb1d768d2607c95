/*
 * Works out the ration's protein supply from each feed's composition and amount. It resets nine
 * per-feed arrays, calls CalcFeedEnergyValues, then derives each feed's passage rate and splits
 * its crude protein into degradable and undegradable parts. Nine running totals are then summed
 * from those arrays. From the totals it derives microbial protein, diet TDN, the
 * net-to-metabolizable energy ratios and endogenous protein. It does nothing at all when there are
 * no feeds.
 */
#include "model/Checked.h"
#include "model/Model.h"
#include "state/Vocabulary.h"

namespace kestrav {

using checked::divide;
using checked::storeFloat;

namespace {

// Passage rate (%/h) by the feed's passage class, from the intake as % of body weight and the
// concentrate share of the intake (%); 0 for a class the table does not know.
float passageRate(const FeedRecord& f, float intakePctBW, float concentratePct) {
    // Unknown passage classes leave kp at 0. Example: a concentrate at 3 % of body weight in a 40
    // % concentrate ration gives 2.904 + 4.125 - 0.8 = 6.229.
    double kp = 0;
    if (f.ForageDescription == "Concentrate")
        kp = 2.904 + 1.375 * intakePctBW - 0.02 * concentratePct;
    else if (f.ForageDescription == "Dry")
        kp = 3.362 + 0.479 * intakePctBW - 0.017 * f.NDF + 0.007 * concentratePct;
    else if (f.ForageDescription == "Wet")
        kp = 3.054 + 0.614 * intakePctBW;
    // A negative rate is clamped to 0, so the degradable share below can never exceed the B
    // fraction.
    const float stored = storeFloat(kp);
    return stored < 0 ? 0.0f : stored;
}

} // namespace

void CalcProteinSupply(SimulationState& s) {
    if (s.NumFeeds == 0) return;
    ModelResults& r = s.Results;
    const int n = s.NumFeeds;
    // Every feed index 1..n is written below, so the arrays must first be sized to the current
    // feed count.
    for (PerFeedArray* a : {&r.FeedKp, &r.FeedDMIArr, &r.FeedTDNArr, &r.FeedTDNDiscArr, &r.FeedCPArr,
                            &r.FeedRUPArr, &r.FeedRDPArr, &r.FeedNDFArr, &r.FeedADFArr})
        a->reset(n);

    // Must run first: the energy ratios at the end of this procedure read the supplies it writes.
    CalcFeedEnergyValues(s);

    const float intakePctBW = s.BodyWeight > 0 ? storeFloat(divide(s.TotalDMI, s.BodyWeight) * 100) : 0.0f;
    float concentratePct = 0;
    if (s.TotalDMI > 0) {
        float concentrateDMI = 0;
        for (const FeedRecord& f : s.Feeds)
            if (f.ForageDescription == "Concentrate")
                concentrateDMI = storeFloat(static_cast<double>(concentrateDMI) + f.Amount);
        concentratePct = storeFloat(divide(concentrateDMI, s.TotalDMI) * 100);
    }

    for (int i = 1; i <= n; ++i) {
        const FeedRecord& f = s.feed(i);
        const double a = f.Amount, cp = f.CP;
        r.FeedDMIArr[i] = f.Amount;
        if (f.Category != FeedCategories::VitaminMineral) {
            // Vitamin/mineral feeds contribute no TDN and keep whatever the reset left.
            r.FeedTDNArr[i] = storeFloat(static_cast<double>(f.TDN) / 100 * a * 1000);
            r.FeedTDNDiscArr[i] = storeFloat(static_cast<double>(f.TDNp) / 100 * a * 1000);
        }
        r.FeedCPArr[i] = storeFloat(cp / 100 * a * 1000);

        const float kp = passageRate(f, intakePctBW, concentratePct);
        r.FeedKp[i] = kp;
        // Protein B is degraded in the proportion Kd / (Kp + Kd); A is degraded entirely. Without
        // passage or digestion rate everything passes undegraded.
        const double rateSum = static_cast<double>(kp) + f.Kd;
        // The test is on the stored float, so a sum that rounds to zero also counts as no
        // degradation.
        if (storeFloat(rateSum) <= 0) {
            r.FeedRDPArr[i] = 0;
        } else {
            // Example: CP 16 %, PrtB 50, PrtA 30, Kd 6, Kp 4, 10 kg gives 0.8 × 6 / 10 + 0.48 =
            // 0.96 kg.
            r.FeedRDPArr[i] =
                storeFloat(divide(cp / 100 * f.PrtB / 100 * a * f.Kd, rateSum) + cp / 100 * f.PrtA / 100 * a);
        }
        // CP is in g and RDP in kg; capping RDP at CP keeps RUP from going negative.
        if (storeFloat(1000.0 * r.FeedRDPArr[i]) > r.FeedCPArr[i])
            r.FeedRDPArr[i] = storeFloat(static_cast<double>(r.FeedCPArr[i]) / 1000);
        r.FeedRUPArr[i] = storeFloat((static_cast<double>(r.FeedCPArr[i]) - 1000.0 * r.FeedRDPArr[i]) / 1000);
        r.FeedNDFArr[i] = storeFloat(static_cast<double>(f.NDF) / 100 * a);
        r.FeedADFArr[i] = storeFloat(static_cast<double>(f.ADF) / 100 * a);
    }

    // The totals are cleared because the loop only adds to them.
    r.SumFeedDMI = 0;
    r.TotalTDN = 0;
    r.TotalTDNDisc = 0;
    r.CPSupply = 0;
    r.RUPSupply = 0;
    r.DigRUPSupply = 0;
    r.RDPSupply = 0;
    r.NDFIntake = 0;
    r.ADFIntake = 0;
    for (int i = 1; i <= n; ++i) {
        const auto add = [](float sum, float term) { return storeFloat(static_cast<double>(sum) + term); };
        r.SumFeedDMI = add(r.SumFeedDMI, r.FeedDMIArr[i]);
        r.TotalTDN = add(r.TotalTDN, r.FeedTDNArr[i]);
        r.TotalTDNDisc = add(r.TotalTDNDisc, r.FeedTDNDiscArr[i]);
        r.CPSupply = add(r.CPSupply, r.FeedCPArr[i]);
        r.RUPSupply = add(r.RUPSupply, r.FeedRUPArr[i]);
        r.DigRUPSupply =
            storeFloat(r.DigRUPSupply + static_cast<double>(s.feed(i).RUPDigest) / 100 * r.FeedRUPArr[i]);
        r.RDPSupply = add(r.RDPSupply, r.FeedRDPArr[i]);
        r.NDFIntake = add(r.NDFIntake, r.FeedNDFArr[i]);
        r.ADFIntake = add(r.ADFIntake, r.FeedADFArr[i]);
    }

    r.RUPDigestibility = r.RUPSupply > 0 ? storeFloat(divide(r.DigRUPSupply, r.RUPSupply)) : 0.0f;

    // Microbial protein is limited by the fermented energy or by the degradable protein.
    r.MCP = storeFloat(0.13 * r.TotalTDNDisc);
    // Both limits are in g: 850 g per kg of RDP.
    const float rdpLimited = storeFloat(0.85 * 1000 * r.RDPSupply);
    if (rdpLimited < r.MCP) r.MCP = rdpLimited;
    if (r.MCP < 0) r.MCP = 0;

    r.DietTDN = storeFloat(divide(static_cast<double>(r.TotalTDN) / 1000, s.TotalDMI));

    if (r.MESupply > 0) {
        r.NEgToME = storeFloat(divide(r.NEgSupply, r.MESupply));
        r.NElToME = storeFloat(divide(r.NElSupply, r.MESupply));
        r.NEmToME = storeFloat(divide(r.NEmSupply, r.MESupply));
    } else {
        r.NEgToME = 0;
        r.NElToME = 0;
        r.NEmToME = 0;
    }

    // Endogenous losses scale with the total intake, not with the sum of the feed amounts.
    r.EndogenousCP = storeFloat(11.8 * s.TotalDMI);
    r.MPEndogenous = storeFloat(0.4 * r.EndogenousCP);
    r.MPEndogenousReq = storeFloat(r.MPEndogenous / 0.67);
}

} // namespace kestrav
