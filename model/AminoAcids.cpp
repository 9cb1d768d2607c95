#include "model/Checked.h"
#include "model/Model.h"

#include <array>
#include <cstddef>

namespace kestrav {

using checked::divide;
using checked::storeFloat;

namespace {

// One essential amino acid: its content in the feeds (% CP), the regression of its share (%) of
// the essential amino acid flow on its share X of the RUP amino acids and the RUP share P of
// duodenal protein, and where its results go.
struct AminoAcid {
    float FeedRecord::*content;
    double intercept, perX, perP;
    float ModelResults::*flow;
    float ModelResults::*digestibleFlow;
    float ModelResults::*pctMP;
};

constexpr std::array<AminoAcid, 9> AMINO_ACIDS{{
    {&FeedRecord::Arg, 7.31, 0.251, 0, &ModelResults::ArgFlow, &ModelResults::DigArgFlow,
     &ModelResults::ArgPctMP},
    {&FeedRecord::His, 2.07, 0.393, 0.0122, &ModelResults::HisFlow, &ModelResults::DigHisFlow,
     &ModelResults::HisPctMP},
    {&FeedRecord::Ile, 7.59, 0.391, -0.0123, &ModelResults::IleFlow, &ModelResults::DigIleFlow,
     &ModelResults::IlePctMP},
    {&FeedRecord::Leu, 8.53, 0.41, 0.0746, &ModelResults::LeuFlow, &ModelResults::DigLeuFlow,
     &ModelResults::LeuPctMP},
    {&FeedRecord::Lys, 13.66, 0.3276, -0.07497, &ModelResults::LysFlow, &ModelResults::DigLysFlow,
     &ModelResults::LysPctMP},
    {&FeedRecord::Met, 2.9, 0.391, -0.00742, &ModelResults::MetFlow, &ModelResults::DigMetFlow,
     &ModelResults::MetPctMP},
    {&FeedRecord::Phe, 7.32, 0.244, 0.029, &ModelResults::PheFlow, &ModelResults::DigPheFlow,
     &ModelResults::PhePctMP},
    {&FeedRecord::Thr, 7.55, 0.45, -0.0212, &ModelResults::ThrFlow, &ModelResults::DigThrFlow,
     &ModelResults::ThrPctMP},
    {&FeedRecord::Val, 8.68, 0.314, 0, &ModelResults::ValFlow, &ModelResults::DigValFlow,
     &ModelResults::ValPctMP},
}};

// Index of tryptophan in the RUP sums: it counts towards the total only.
constexpr std::size_t TRP = AMINO_ACIDS.size();

} // namespace

void CalcAminoAcids(SimulationState& s) {
    if (s.NumFeeds == 0) return;
    ModelResults& r = s.Results;
    const double t = s.TotalDMI;

    // g/day of each amino acid carried by the RUP of the ration, and its digestible part; the nine
    // in table order, then tryptophan.
    std::array<float, TRP + 1> aaRUP{};
    std::array<float, TRP + 1> digAaRUP{};
    for (int i = 1; i <= s.NumFeeds; ++i) {
        const FeedRecord& f = s.feed(i);
        if (!(f.Amount > 0 && f.CP > 0 && r.FeedCPArr[i] > 0)) continue;
        // Evaluated in the order the product is written, so that its rounding is reproducible.
        const double rupPerPct =
            1000.0 * r.FeedRUPArr[i] / r.FeedCPArr[i] * (divide(f.Amount, t) * f.CP / 100);
        for (std::size_t a = 0; a <= TRP; ++a) {
            const double content = a == TRP ? f.Trp : f.*AMINO_ACIDS[a].content;
            const double carried = rupPerPct * content / 100 * t * 1000;
            aaRUP[a] = storeFloat(aaRUP[a] + carried);
            digAaRUP[a] = storeFloat(digAaRUP[a] + carried * f.RUPDigest / 100);
        }
    }

    float totalRupAA = 0;
    for (const float amount : aaRUP)
        totalRupAA = storeFloat(static_cast<double>(totalRupAA) + amount);

    const double duodenalCP = 1000.0 * r.RUPSupply + r.EndogenousCP + r.MCP;
    const float rupPct =
        storeFloat(duodenalCP) > 0 ? storeFloat(1000.0 * r.RUPSupply / duodenalCP * 100) : 0.0f;

    r.TEAAFlow = storeFloat(0.863 * totalRupAA + 30.9 + 0.433 * r.MCP);

    for (std::size_t a = 0; a < AMINO_ACIDS.size(); ++a) {
        const AminoAcid& aa = AMINO_ACIDS[a];
        const float x = totalRupAA > 0 ? storeFloat(divide(aaRUP[a], totalRupAA) * 100) : 0.0f;
        const float share = storeFloat(aa.intercept + aa.perX * x + aa.perP * rupPct);
        const float flow = storeFloat(static_cast<double>(share) / 100 * r.TEAAFlow);
        r.*aa.flow = flow;
        // The RUP-origin part is digested as the RUP is; the rest, microbial and endogenous, at 80%.
        const float fromRup = storeFloat(0.863 * aaRUP[a]);
        const float digFromRup = aaRUP[a] > 0 ? storeFloat(divide(digAaRUP[a], aaRUP[a]) * fromRup) : 0.0f;
        r.*aa.digestibleFlow = storeFloat(digFromRup + 0.8 * (static_cast<double>(flow) - fromRup));
    }

    r.DigRUPOut = r.DigRUPSupply;
    r.MPBact = storeFloat(0.64 * r.MCP);

    const float mpSupply = storeFloat(1000.0 * r.DigRUPOut + r.MPBact + r.MPEndogenous);
    for (const AminoAcid& aa : AMINO_ACIDS)
        r.*aa.pctMP = mpSupply > 0 ? storeFloat(divide(r.*aa.digestibleFlow, mpSupply) * 100) : 0.0f;
}

} // namespace kestrav
