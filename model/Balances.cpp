/*
 * Fills the energy and metabolizable-protein rows of the balance table, then the RDP, RUP and
 * growth figures derived from them. CalcEnergyProteinBalance labels the six rows and runs cascade
 * once for energy and once for protein. In each cascade every use column is supplied with what the
 * columns before it left, so the difference row shows a running remainder. It reads supplies and
 * requirements already stored in ModelResults, and it stores every value through the checked
 * arithmetic.
 */
#include "model/AnimalKinds.h"
#include "model/Checked.h"
#include "model/Model.h"

#include <array>
#include <cstddef>

namespace kestrav {

namespace {

using namespace checked;

// The use columns of the table, in cascade order.
constexpr float BalanceRow::*USE_COLUMNS[] = {&BalanceRow::Maintenance, &BalanceRow::Pregnancy,
                                              &BalanceRow::Lactation, &BalanceRow::Growth};

// What each use of a column needs, in the order of USE_COLUMNS.
using Uses = std::array<float, 4>;

// Fills a supply row, a requirement row and their difference column by column: each column of the
// supply row holds what the uses before it left. Reserves of the difference row are never written.
void cascade(BalanceRow& supply, BalanceRow& required, BalanceRow& difference, double total,
             const Uses& use) {
    // Example: total 30 and uses {10, 5, 12, 0} give supplies 30, 20, 15 and 3, differences 20,
    // 15, 3 and 3, and supply Reserves 3.
    supply.Total = storeFloat(total);
    float left = supply.Total;
    for (std::size_t c = 0; c < use.size(); ++c) {
        float BalanceRow::*column = USE_COLUMNS[c];
        supply.*column = left;
        required.*column = use[c];
        difference.*column = storeFloat(static_cast<double>(supply.*column) - required.*column);
        // A shortfall carries on as a negative supply into every later column.
        left = difference.*column;
    }
    // The supply row's Reserves gets what growth left. The Total of the required and difference
    // rows is left for the caller.
    supply.Reserves = left;
}

void label(BalanceRow& row, const char* text, const char* units) {
    row.Label = text;
    row.Units = units;
}

} // namespace

void CalcEnergyProteinBalance(SimulationState& s) {
    ModelResults& r = s.Results;
    BalanceRow& energySupplied = r.BalanceTable[BalanceRows::EnergySupplied];
    BalanceRow& energyRequired = r.BalanceTable[BalanceRows::EnergyRequired];
    BalanceRow& energyBalance = r.BalanceTable[BalanceRows::EnergyBalance];
    BalanceRow& mpSupplied = r.BalanceTable[BalanceRows::ProteinSupplied];
    BalanceRow& mpRequired = r.BalanceTable[BalanceRows::ProteinRequired];
    BalanceRow& mpBalance = r.BalanceTable[BalanceRows::ProteinBalance];
    const bool heifer = isReplacementHeifer(s);

    // Heifers are balanced in ME, the cows in net energy.
    label(energySupplied, heifer ? "ME Supplied" : "NE Supplied", "Mcal/day");
    label(energyRequired, heifer ? "ME Required" : "NE Required", "Mcal/day");
    label(energyBalance, heifer ? "ME (Diet - Req.)" : "NE (Diet - Req.)", "Mcal/day");
    label(mpSupplied, "MP Diet", "g/day");
    label(mpRequired, "MP Required", "g/day");
    label(mpBalance, "MP (Diet - Req.)", "g/day");

    if (heifer) {
        // Maintenance is held as NEm and is turned into ME through NEmToME. A ratio of 0 gives a
        // maintenance of 0 instead of an error.
        const float maintenance = r.NEmToME > 0 ? storeFloat(divide(r.NEmTotal, r.NEmToME)) : 0.0f;
        // A heifer's growth takes all the ME that is left.
        cascade(energySupplied, energyRequired, energyBalance, r.MESupply, {maintenance, r.MEPreg, 0, 0});
        // Growth requires exactly what was supplied, even a negative remainder, so the growth
        // balance and the supplied reserves both come out 0.
        energyRequired.Growth = energySupplied.Growth;
        energyBalance.Growth = storeFloat(static_cast<double>(energySupplied.Growth) - energyRequired.Growth);
        energySupplied.Reserves = energyBalance.Growth;
    } else {
        cascade(energySupplied, energyRequired, energyBalance, r.NElSupply,
                {r.NEmTotal, r.NElPreg, r.NElLact, r.EBG > 0 ? r.NEGrowth : 0.0f});
    }
    // Reserve energy is a requirement only. It adds to the required Total but fills no supply
    // column.
    energyRequired.Reserves = r.ReserveEnergy;
    energyRequired.Total =
        storeFloat(static_cast<double>(energyRequired.Maintenance) + energyRequired.Pregnancy +
                   energyRequired.Lactation + energyRequired.Growth + energyRequired.Reserves);
    energyBalance.Total = storeFloat(static_cast<double>(energySupplied.Total) - energyRequired.Total);

    r.MPBact = storeFloat(0.64 * r.MCP);
    r.DigRUPOut = r.DigRUPSupply;

    // Growth protein follows age, not the animal type: a young animal's from its target gain.
    float mpGrowth = 0;
    // Example: REGrowth 5, TargetSWG 0.8 and EffMPGrowth 0.5 give (268 - 183.75) * 0.8 / 0.5 =
    // 134.8 g/day. If any guarded input is 0 or less, growth protein stays 0.
    if (s.Age <= s.AgeAtFirstCalving) {
        if (r.SWGFromRE > 0 && r.EffMPGrowth > 0 && r.TargetSWG > 0)
            mpGrowth = storeFloat(
                divide((268 - divide(29.4 * r.REGrowth, r.TargetSWG)) * r.TargetSWG, r.EffMPGrowth));
    } else if (r.EBG > 0) {
        // For an older animal, growth protein counts only while its empty body gain is positive.
        mpGrowth = r.MPGrowth;
    }
    // The RUP supply is scaled by 1000 to join the bacterial and endogenous MP in g/day.
    const double mpSupply = 1000.0 * r.DigRUPSupply + r.MPBact + r.MPEndogenous;
    cascade(mpSupplied, mpRequired, mpBalance, mpSupply, {r.MPMaint, r.MPPreg, r.MPLact, mpGrowth});
    // Unlike the energy Total, the protein Total has no reserves term.
    mpRequired.Total = storeFloat(static_cast<double>(mpRequired.Maintenance) + mpRequired.Pregnancy +
                                  mpRequired.Lactation + mpRequired.Growth);
    mpBalance.Total = storeFloat(static_cast<double>(mpSupplied.Total) - mpRequired.Total);

    r.PredictedDMIOut = r.PredictedDMI;
    r.ActualDMIOut = storeFloat(s.TotalDMI);
    r.DietCPFrac = s.TotalDMI > 0 ? storeFloat(divide(r.CPSupply, s.TotalDMI * 1000.0)) : 0.0f;
    if (r.CPSupply > 0) {
        r.RDPFracCP = storeFloat(divide(1000.0 * r.RDPSupply, r.CPSupply));
        // The RUP share is found by difference, as the CP that is not RDP.
        r.RUPFracCP = storeFloat(divide(r.CPSupply - 1000.0 * r.RDPSupply, r.CPSupply));
    } else {
        r.RDPFracCP = 0;
        r.RUPFracCP = 0;
    }
    r.RDPReq = storeFloat(0.15294 * r.TotalTDNDisc);
    r.RDPSupplyG = storeFloat(s.TotalDMI * 1000.0 * r.DietCPFrac * r.RDPFracCP);
    r.RDPBalance = storeFloat(static_cast<double>(r.RDPSupplyG) - r.RDPReq);
    r.RUPSupplyG = storeFloat(static_cast<double>(r.CPSupply) - r.RDPSupplyG);
    // RUPReq is the required MP not met by endogenous and bacterial MP, divided by digestibility,
    // and it is 0 when digestibility is 0.
    r.RUPReq = r.RUPDigestibility > 0
                   ? storeFloat(divide(mpRequired.Total - (static_cast<double>(r.MPEndogenous) + r.MPBact),
                                       r.RUPDigestibility))
                   : 0.0f;
    r.RUPBalance = storeFloat(static_cast<double>(r.RUPSupplyG) - r.RUPReq);

    // Example: NEAvailGain 3 and SWGFromRE 1 give 268 - 88.2 = 179.8.
    r.NPPerKgGain = r.SWGFromRE > 0 ? storeFloat(268 - divide(29.4 * r.NEAvailGain, r.SWGFromRE)) : 0.0f;
    // This is the MP left after maintenance, pregnancy and lactation. It is used instead of the
    // cascade's growth supply, so the growth requirement does not reduce it.
    const float mpLeftForGrowth =
        storeFloat(mpSupply - (static_cast<double>(r.MPPreg) + r.MPMaint + r.MPLact));
    r.MPAllowableADG =
        r.NPPerKgGain > 0
            ? storeFloat(
                  divide(divide(static_cast<double>(r.EffMPGrowth) * mpLeftForGrowth, r.NPPerKgGain), 0.96))
            : 0.0f;
    r.MPAllowableADGConc = storeFloat(r.ADGPreg / 1000.0 + r.MPAllowableADG);
}

} // namespace kestrav
