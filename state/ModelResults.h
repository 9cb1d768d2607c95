#pragma once

#include "state/OneBasedArray.h"

#include <string>
#include <type_traits>

namespace kestrav {

// Tables are numbered as the model numbers them: MineralTable 1..18, BalanceTable 1..6, the
// condition-score tables 1..9 (nine-point score), per-feed arrays 1..NumFeeds. All of them are
// OneBasedArray / FeedArray, whose operator[] takes that number directly and raises error 9 outside
// the range.

// One mineral or vitamin of MineralTable. Daily amounts are g/day for records 1-7, mg/day for 8-14,
// 1000 IU/day for 16-17 and IU/day for 18; record 15 holds nothing.
struct MineralRecord {
    std::string Name;  // "Ca" ... "Vit E"
    std::string Units; // "(g/d)", "(mg/d)", "(1000 IU/kg)" or "(IU/kg)"
    float Fecal = 0;   // maintenance: fecal loss
    float Urinary = 0; // maintenance: urinary loss
    float Sweat = 0;   // maintenance: sweat loss
    float MiscMaint = 0;
    float Maintenance = 0; // Fecal + Urinary + Sweat + MiscMaint
    float Pregnancy = 0;
    float Lactation = 0;
    float Growth = 0;
    float TotalRequired = 0;      // absorbed basis for the minerals of the types other than young calf
    float DietSupplied = 0;       // eaten with the ration
    float AbsorbableSupplied = 0; // the part of DietSupplied that can be absorbed
    float Balance = 0;            // AbsorbableSupplied - TotalRequired
    float DietDensity = 0; // per kg DM: fraction (1-7), mg (8-14), 1000 IU (16-17), IU (18); 0 without intake
    float DesiredDensity = 0; // young calf only (kept otherwise): % DM (1-7), mg/kg, 1000 IU/kg, IU/kg

    bool operator==(const MineralRecord&) const = default;
};

// One row of BalanceTable: rows 1-3 energy (NE, or ME for a replacement heifer) supplied, required,
// supplied - required, Mcal/day; rows 4-6 the same for MP, g/day. Supply rows cascade over the
// columns: each column holds what the uses of the columns before it left.
struct BalanceRow {
    std::string Label; // e.g. "NE Supplied"
    std::string Units; // "Mcal/day" or "g/day"
    float Total = 0;
    float Maintenance = 0;
    float Pregnancy = 0;
    float Lactation = 0;
    float Growth = 0;
    float Reserves = 0; // never written in rows 3, 5 and 6

    bool operator==(const BalanceRow&) const = default;
};

using PerFeedArray = FeedArray<255>;        // NumFeeds is a byte
using ScoreTable = OneBasedArray<float, 9>; // indexed by the nine-point condition score
using MineralTableArray = OneBasedArray<MineralRecord, 18>;
using BalanceTableArray = OneBasedArray<BalanceRow, 6>;

// What a run of the nutrition model writes back: requirements, supply, balances, intake and the
// allowable production. Windows, reports and the batch run read it. A value a run does not reach
// keeps the previous run's value; everything is 0 (empty) before the first run except the two
// stress factors, which start at 1 (no effect).
//
// Adding a result: declare it in its group here and list it once in forEachResult below.
struct ModelResults {
    // --- Feed energy values (CalcFeedEnergyValues) ---
    float DMINonCalf = 0;     // kg DM/day of the feeds that are not calf feeds
    float NFCIntake = 0;      // kg/day non-fibre carbohydrate from those feeds
    float IntakeLevel = 0;    // TDN eaten as a multiple of maintenance TDN
    float DiscountFactor = 0; // energy discount for the intake level, fraction (1 = none)
    float DietEE = 0;         // % ether extract of the non-calf feeds' DM
    float MESupply = 0;       // Mcal/day ME supplied by all feeds
    float NEmSupply = 0;      // Mcal/day; for a young calf from the non-calf feeds only
    float NElSupply = 0;      // Mcal/day
    float NEgSupply = 0;      // Mcal/day; for a young calf from the non-calf feeds only
    float DietNEDensity = 0;  // Mcal/kg DM NE density for maintenance intake (NEm heifer, NEl others)

    // --- Protein supply (CalcProteinSupply) ---
    PerFeedArray FeedKp;         // %/h passage rate
    PerFeedArray FeedDMIArr;     // kg DM/day, the feed's Amount
    PerFeedArray FeedTDNArr;     // g/day TDN at maintenance value; 0 for "Vitamin/Mineral" feeds
    PerFeedArray FeedTDNDiscArr; // g/day TDN at discounted value
    PerFeedArray FeedCPArr;      // g/day crude protein
    PerFeedArray FeedRUPArr;     // kg/day rumen-undegradable protein
    PerFeedArray FeedRDPArr;     // kg/day rumen-degradable protein
    PerFeedArray FeedNDFArr;     // kg/day NDF
    PerFeedArray FeedADFArr;     // kg/day ADF
    float SumFeedDMI = 0;        // kg/day, sum of FeedDMIArr
    float TotalTDN = 0;          // g/day, sum of FeedTDNArr
    float TotalTDNDisc = 0;      // g/day, sum of FeedTDNDiscArr
    float CPSupply = 0;          // g/day
    float RUPSupply = 0;         // kg/day
    float DigRUPSupply = 0;      // kg/day digestible RUP
    float RUPDigestibility = 0;  // fraction, DigRUPSupply / RUPSupply; 0 without RUP
    float RDPSupply = 0;         // kg/day
    float NDFIntake = 0;         // kg/day
    float ADFIntake = 0;         // kg/day
    float MCP = 0;               // g/day microbial crude protein
    float DietTDN = 0;           // undiscounted TDN, fraction of DM
    float NEgToME = 0;           // NEgSupply / MESupply
    float NElToME = 0;           // NElSupply / MESupply
    float NEmToME = 0;           // NEmSupply / MESupply
    float EndogenousCP = 0;      // g/day
    float MPEndogenous = 0;      // g/day MP from endogenous CP
    float MPEndogenousReq = 0;   // g/day endogenous MP covered as maintenance

    // --- Amino acid supply (CalcAminoAcids), g/day unless said otherwise ---
    float TEAAFlow = 0; // total essential amino acids to the duodenum
    float ArgFlow = 0, HisFlow = 0, IleFlow = 0, LeuFlow = 0, LysFlow = 0; // duodenal flows
    float MetFlow = 0, PheFlow = 0, ThrFlow = 0, ValFlow = 0;
    float DigArgFlow = 0, DigHisFlow = 0, DigIleFlow = 0, DigLeuFlow = 0, DigLysFlow = 0; // digestible
    float DigMetFlow = 0, DigPheFlow = 0, DigThrFlow = 0, DigValFlow = 0;
    float ArgPctMP = 0, HisPctMP = 0, IlePctMP = 0, LeuPctMP = 0,
          LysPctMP = 0; // % of MP supply; 0 without MP
    float MetPctMP = 0, PhePctMP = 0, ThrPctMP = 0, ValPctMP = 0;
    float MPBact = 0;    // MP from microbial protein (also rewritten by the balances)
    float DigRUPOut = 0; // kg/day, copy of DigRUPSupply (also rewritten by the balances)

    // --- Maintenance (CalcMaintenance) ---
    float NEmCoef = 0;            // Mcal/day per kg^0.75 basal coefficient
    float BCS9 = 0;               // condition score on the nine-point scale
    float CompFactor = 0;         // previous plane of nutrition factor (1 except heifers)
    float AcclimFactor = 0;       // Mcal/day per kg^0.75 previous temperature term (0 except heifers)
    float NEmActivity = 0;        // Mcal/day grazing and walking; 0 when not grazing
    float NEmBasal = 0;           // Mcal/day without cold or heat stress
    float DMIForMaint = 0;        // kg/day covering NEmBasal
    float NEForGain = 0;          // Mcal/day NEg from intake above DMIForMaint
    float RetainedEnergy = 0;     // Mcal/day
    float MEIntake = 0;           // Mcal/day, copy of MESupply
    float SurfaceArea = 0;        // m2
    float HeatProduction = 0;     // Mcal/m2/day
    float AgeDays = 0;            // days
    float MudFactor = 1;          // coat factor of external insulation
    float TissueInsulation = 0;   // insulation units
    float ExternalInsulation = 0; // insulation units
    float TotalInsulation = 0;    // Tissue + External
    float LCT = 0;                // degrees C lower critical temperature
    float MEColdStress = 0;       // Mcal/day; 0 above LCT
    float NEmColdStress = 0;      // Mcal/day
    float HeatStressFactor = 1;   // panting multiplier: 1, 1.07 or 1.18
    float NEmTotal = 0;           // Mcal/day with cold and heat stress
    float DMIMaintTotal = 0;      // kg/day for maintenance
    float DMIPreg = 0;            // kg/day for pregnancy
    float NEAvailGain = 0;        // Mcal/day, not below 0
    float MPScurf = 0;            // g/day
    float MPUrinary = 0;          // g/day
    float MPFecal = 0;            // g/day
    float MPMaint = 0;            // g/day
    float MEMaint = 0;            // Mcal/day; young calf: CalfNEm / CalfKm

    // --- Target weights (CalcTargetWeights) ---
    float SBW = 0; // kg shrunk body weight
    float TgtAgeBreeding = 0, TgtAgeCalving1 = 0, TgtAgeCalving2 = 0, TgtAgeCalving3 = 0; // months
    float TgtWtBreeding = 0, TgtWtCalving1 = 0, TgtWtCalving2 = 0, TgtWtCalving3 = 0;     // kg
    float TgtADGBreeding = 0, TgtADGCalving1 = 0, TgtADGCalving2 = 0, TgtADGCalving3 = 0; // kg/day
    float HeiferADGBreeding = 0; // kg/day gain to first breeding shown for a heifer
    float TargetADG = 0;         // kg/day

    // --- Growth (CalcGrowth) ---
    float SRWScale = 0;               // standard reference weight / mature shrunk weight
    float EQSBW = 0;                  // kg equivalent shrunk body weight
    double SWGFromRE = 0;             // kg/day shrunk gain NEAvailGain supports
    float EnergyAllowableADG = 0;     // kg/day without conceptus
    float EnergyAllowableADGConc = 0; // kg/day with conceptus
    float TargetSWG = 0;              // kg/day target shrunk weight gain
    float EQEBW = 0;                  // kg equivalent empty body weight
    float EBG = 0;                    // kg/day empty body gain
    float REGrowth = 0;               // Mcal/day retained energy of the target gain
    float NEGrowth = 0;               // Mcal/day dietary NE for the target gain
    float NPGrowth = 0;               // g/day net protein in the target gain
    float EffMPGrowth = 0;            // fraction
    float MPGrowth = 0;               // g/day
    float ReserveGain = 0;            // kg/day, always 0
    float ReserveEnergy = 0;          // Mcal/day, always 0
    float DMIForGrowth = 0;           // kg/day left for growth
    float MEGrowth = 0;               // Mcal/day

    // --- Intake prediction (PredictDMI) ---
    float DMITempFactor = 0;  // heifer temperature factor (1.16 cold .. 0.65 hot)
    float DMIMudFactor = 0;   // heifer coat factor, 1 once run
    float HeiferDMIConst = 0; // Mcal/kg
    float NEmaForDMI = 0;     // Mcal/kg DM divisor, at least 0.95
    float DMIHeifer = 0;      // kg/day
    float DMILactating = 0;   // kg/day (read by growth for every type)
    float DMIDryCow = 0;      // kg/day
    float PredictedDMI = 0;   // kg/day by the animal type's equation

    // --- Pregnancy (CalcPregnancy); all 0 before day 190 ---
    float ConceptusWeight = 0; // kg
    float ADGPreg = 0;         // g/day conceptus gain
    float MEPreg = 0;          // Mcal/day
    float NElPreg = 0;         // Mcal/day
    float MPPreg = 0;          // g/day

    // --- Lactation (CalcLactation); all 0 without milk ---
    float NElPerKgMilk = 0;     // Mcal NEl/kg milk
    float NElMilk = 0;          // Mcal/day in the day's milk
    float NElLact = 0;          // Mcal/day
    float MilkProteinYield = 0; // kg/day true protein
    float MilkFatYield = 0;     // kg/day
    float MPLact = 0;           // g/day
    float FCM = 0;              // kg/day 4% fat-corrected milk

    // --- Minerals and vitamins (CalcMineralsVitamins) ---
    MineralTableArray MineralTable; // 1 Ca .. 14 Zn, 15 empty, 16 Vit A, 17 Vit D, 18 Vit E

    // --- Energy and protein balances (CalcEnergyProteinBalance) ---
    BalanceTableArray BalanceTable;
    float PredictedDMIOut = 0;    // kg DM/day, copy of PredictedDMI
    float ActualDMIOut = 0;       // kg DM/day, copy of TotalDMI
    float DietCPFrac = 0;         // CP, fraction of DM
    float RDPFracCP = 0;          // fraction of CP
    float RUPFracCP = 0;          // fraction of CP
    float RDPReq = 0;             // g/day
    float RDPSupplyG = 0;         // g/day
    float RDPBalance = 0;         // g/day supplied - required
    float RUPReq = 0;             // g/day
    float RUPSupplyG = 0;         // g/day
    float RUPBalance = 0;         // g/day supplied - required
    float NPPerKgGain = 0;        // g net protein per kg shrunk gain
    float MPAllowableADG = 0;     // kg/day without conceptus
    float MPAllowableADGConc = 0; // kg/day with conceptus

    // --- Body reserves (CalcBodyReserves), tables by nine-point score ---
    ScoreTable BCSRelEBW;      // empty body weight relative to score 5 (constants)
    ScoreTable BCSEBW;         // kg
    ScoreTable BCSFatFrac;     // fraction of empty body
    ScoreTable BCSFat;         // kg
    ScoreTable BCSProteinFrac; // fraction of empty body
    ScoreTable BCSProtein;     // kg
    ScoreTable BCSEnergy;      // Mcal
    float EBWAtBCS5 = 0;       // kg
    float EnergyLoseCS = 0;    // Mcal released by losing one score; 1000000 = cannot lose one
    float EnergyGainCS = 0;    // Mcal stored by gaining one score; 1000000 = cannot gain one
    float NElFromCSLoss = 0;   // Mcal
    float NElForCSGain = 0;    // Mcal
    float NElCSChange = 0;     // Mcal, whichever applies to the energy balance
    float DaysToChangeCS = 0;  // days; negative when losing; 0 for a heifer

    // --- Diet summary (CalcSummary) ---
    std::string CSChangeText;    // sentence on the days to change one condition score
    float DietNDF = 0;           // fraction of DM
    float DietADF = 0;           // fraction of DM
    float ForageNDFIntake = 0;   // kg/day
    float DietME = 0;            // Mcal/kg DM
    float DietNEl = 0;           // Mcal/kg DM
    float DietNEg = 0;           // Mcal/kg DM
    float BWChange = 0;          // kg/day the NE balance implies
    float MPForBWGain = 0;       // g/day
    float MPFromBWLoss = 0;      // g/day
    float RUPForBWGain = 0;      // g/day
    float RUPFromBWLoss = 0;     // g/day
    float TargetADGOut = 0;      // kg/day without conceptus
    float TargetADGConc = 0;     // kg/day with conceptus
    float NElAllowableMilk = 0;  // kg/day
    float MPAllowableMilk = 0;   // kg/day
    float EnergyReqPerKgDMI = 0; // Mcal/kg predicted DMI; 0 when that is not positive
    float MPReqPerKgDMI = 0;     // g/kg
    float CaReqPerKgDMI = 0;     // g/kg absorbed
    float PReqPerKgDMI = 0;      // g/kg absorbed
    float DCAD = 0;              // mEq/kg DM

    // --- Young calf (CalcYoungCalf) ---
    float CalfMilkDMI = 0;              // kg DM/day from "Calf Feed - Milk" feeds
    float CalfStarterDMI = 0;           // kg DM/day from all other feeds
    float CalfDietCP = 0;               // % DM
    float CalfDietDCP = 0;              // % DM digestible CP
    float CalfKm = 0;                   // efficiency of ME for maintenance
    float CalfKg = 0;                   // efficiency of ME for gain
    float CalfDietNEm = 0;              // Mcal/kg DM
    float CalfDietME = 0;               // Mcal/kg DM
    float CalfDietNEg = 0;              // Mcal/kg DM
    float CalfColdFactor = 0;           // fractional increase of maintenance; 0 when warm
    float CalfNEm = 0;                  // Mcal/day with cold
    float CalfDMIMaint = 0;             // kg DM/day; 0 when the NEm density is 0
    float CalfDMIGain = 0;              // kg DM/day, may be negative
    float CalfNEGain = 0;               // Mcal/day
    float CalfMEGain = 0;               // Mcal/day
    float CalfADGRaw = 0;               // kg/day; -9999 = no energy for gain
    float CalfEnergyAllowableGain = 0;  // kg/day, CalfADGRaw when above 0
    float CalfNPGain = 0;               // kg/day
    float CalfEUN = 0;                  // g N/day endogenous urinary
    float CalfMFN = 0;                  // g N/day metabolic fecal
    float CalfBV = 0;                   // biological value, fraction
    float CalfADPMaint = 0;             // g/day
    float CalfADPGain = 0;              // g/day
    float CalfCPMaint = 0;              // g/day
    float CalfCPGain = 0;               // g/day
    float CalfDPBalance = 0;            // g/day
    float CalfCPBalance = 0;            // g/day
    float CalfProteinAllowableGain = 0; // g/day
    float CalfFatIntake = 0;            // kg/day
    float CalfDietFat = 0;              // fraction of DM

    bool operator==(const ModelResults&) const = default;
};

// Calls visit(name, field) for each field of a record, in declared order.
template <class Record, class Visit>
requires std::is_same_v<std::remove_const_t<Record>, MineralRecord>
void forEachField(Record& r, Visit&& visit) {
    visit("Name", r.Name);
    visit("Units", r.Units);
    visit("Fecal", r.Fecal);
    visit("Urinary", r.Urinary);
    visit("Sweat", r.Sweat);
    visit("MiscMaint", r.MiscMaint);
    visit("Maintenance", r.Maintenance);
    visit("Pregnancy", r.Pregnancy);
    visit("Lactation", r.Lactation);
    visit("Growth", r.Growth);
    visit("TotalRequired", r.TotalRequired);
    visit("DietSupplied", r.DietSupplied);
    visit("AbsorbableSupplied", r.AbsorbableSupplied);
    visit("Balance", r.Balance);
    visit("DietDensity", r.DietDensity);
    visit("DesiredDensity", r.DesiredDensity);
}

template <class Record, class Visit>
requires std::is_same_v<std::remove_const_t<Record>, BalanceRow>
void forEachField(Record& r, Visit&& visit) {
    visit("Label", r.Label);
    visit("Units", r.Units);
    visit("Total", r.Total);
    visit("Maintenance", r.Maintenance);
    visit("Pregnancy", r.Pregnancy);
    visit("Lactation", r.Lactation);
    visit("Growth", r.Growth);
    visit("Reserves", r.Reserves);
}

// Calls visit(name, member) for every result, each listed once under its own name. The member is
// a float, a double, a std::string, a PerFeedArray, a ScoreTable, a MineralTableArray or a
// BalanceTableArray. Tools (the results dump, the batch file) and tests walk the results with it.
template <class Results, class Visit>
requires std::is_same_v<std::remove_const_t<Results>, ModelResults>
void forEachResult(Results& r, Visit&& visit) {
#define KESTRAV_RESULT(name) visit(#name, r.name)
    // Feed energy values
    KESTRAV_RESULT(DMINonCalf);
    KESTRAV_RESULT(NFCIntake);
    KESTRAV_RESULT(IntakeLevel);
    KESTRAV_RESULT(DiscountFactor);
    KESTRAV_RESULT(DietEE);
    KESTRAV_RESULT(MESupply);
    KESTRAV_RESULT(NEmSupply);
    KESTRAV_RESULT(NElSupply);
    KESTRAV_RESULT(NEgSupply);
    KESTRAV_RESULT(DietNEDensity);
    // Protein supply
    KESTRAV_RESULT(FeedKp);
    KESTRAV_RESULT(FeedDMIArr);
    KESTRAV_RESULT(FeedTDNArr);
    KESTRAV_RESULT(FeedTDNDiscArr);
    KESTRAV_RESULT(FeedCPArr);
    KESTRAV_RESULT(FeedRUPArr);
    KESTRAV_RESULT(FeedRDPArr);
    KESTRAV_RESULT(FeedNDFArr);
    KESTRAV_RESULT(FeedADFArr);
    KESTRAV_RESULT(SumFeedDMI);
    KESTRAV_RESULT(TotalTDN);
    KESTRAV_RESULT(TotalTDNDisc);
    KESTRAV_RESULT(CPSupply);
    KESTRAV_RESULT(RUPSupply);
    KESTRAV_RESULT(DigRUPSupply);
    KESTRAV_RESULT(RUPDigestibility);
    KESTRAV_RESULT(RDPSupply);
    KESTRAV_RESULT(NDFIntake);
    KESTRAV_RESULT(ADFIntake);
    KESTRAV_RESULT(MCP);
    KESTRAV_RESULT(DietTDN);
    KESTRAV_RESULT(NEgToME);
    KESTRAV_RESULT(NElToME);
    KESTRAV_RESULT(NEmToME);
    KESTRAV_RESULT(EndogenousCP);
    KESTRAV_RESULT(MPEndogenous);
    KESTRAV_RESULT(MPEndogenousReq);
    // Amino acid supply
    KESTRAV_RESULT(TEAAFlow);
    KESTRAV_RESULT(ArgFlow);
    KESTRAV_RESULT(HisFlow);
    KESTRAV_RESULT(IleFlow);
    KESTRAV_RESULT(LeuFlow);
    KESTRAV_RESULT(LysFlow);
    KESTRAV_RESULT(MetFlow);
    KESTRAV_RESULT(PheFlow);
    KESTRAV_RESULT(ThrFlow);
    KESTRAV_RESULT(ValFlow);
    KESTRAV_RESULT(DigArgFlow);
    KESTRAV_RESULT(DigHisFlow);
    KESTRAV_RESULT(DigIleFlow);
    KESTRAV_RESULT(DigLeuFlow);
    KESTRAV_RESULT(DigLysFlow);
    KESTRAV_RESULT(DigMetFlow);
    KESTRAV_RESULT(DigPheFlow);
    KESTRAV_RESULT(DigThrFlow);
    KESTRAV_RESULT(DigValFlow);
    KESTRAV_RESULT(ArgPctMP);
    KESTRAV_RESULT(HisPctMP);
    KESTRAV_RESULT(IlePctMP);
    KESTRAV_RESULT(LeuPctMP);
    KESTRAV_RESULT(LysPctMP);
    KESTRAV_RESULT(MetPctMP);
    KESTRAV_RESULT(PhePctMP);
    KESTRAV_RESULT(ThrPctMP);
    KESTRAV_RESULT(ValPctMP);
    KESTRAV_RESULT(MPBact);
    KESTRAV_RESULT(DigRUPOut);
    // Maintenance
    KESTRAV_RESULT(NEmCoef);
    KESTRAV_RESULT(BCS9);
    KESTRAV_RESULT(CompFactor);
    KESTRAV_RESULT(AcclimFactor);
    KESTRAV_RESULT(NEmActivity);
    KESTRAV_RESULT(NEmBasal);
    KESTRAV_RESULT(DMIForMaint);
    KESTRAV_RESULT(NEForGain);
    KESTRAV_RESULT(RetainedEnergy);
    KESTRAV_RESULT(MEIntake);
    KESTRAV_RESULT(SurfaceArea);
    KESTRAV_RESULT(HeatProduction);
    KESTRAV_RESULT(AgeDays);
    KESTRAV_RESULT(MudFactor);
    KESTRAV_RESULT(TissueInsulation);
    KESTRAV_RESULT(ExternalInsulation);
    KESTRAV_RESULT(TotalInsulation);
    KESTRAV_RESULT(LCT);
    KESTRAV_RESULT(MEColdStress);
    KESTRAV_RESULT(NEmColdStress);
    KESTRAV_RESULT(HeatStressFactor);
    KESTRAV_RESULT(NEmTotal);
    KESTRAV_RESULT(DMIMaintTotal);
    KESTRAV_RESULT(DMIPreg);
    KESTRAV_RESULT(NEAvailGain);
    KESTRAV_RESULT(MPScurf);
    KESTRAV_RESULT(MPUrinary);
    KESTRAV_RESULT(MPFecal);
    KESTRAV_RESULT(MPMaint);
    KESTRAV_RESULT(MEMaint);
    // Target weights
    KESTRAV_RESULT(SBW);
    KESTRAV_RESULT(TgtAgeBreeding);
    KESTRAV_RESULT(TgtAgeCalving1);
    KESTRAV_RESULT(TgtAgeCalving2);
    KESTRAV_RESULT(TgtAgeCalving3);
    KESTRAV_RESULT(TgtWtBreeding);
    KESTRAV_RESULT(TgtWtCalving1);
    KESTRAV_RESULT(TgtWtCalving2);
    KESTRAV_RESULT(TgtWtCalving3);
    KESTRAV_RESULT(TgtADGBreeding);
    KESTRAV_RESULT(TgtADGCalving1);
    KESTRAV_RESULT(TgtADGCalving2);
    KESTRAV_RESULT(TgtADGCalving3);
    KESTRAV_RESULT(HeiferADGBreeding);
    KESTRAV_RESULT(TargetADG);
    // Growth
    KESTRAV_RESULT(SRWScale);
    KESTRAV_RESULT(EQSBW);
    KESTRAV_RESULT(SWGFromRE);
    KESTRAV_RESULT(EnergyAllowableADG);
    KESTRAV_RESULT(EnergyAllowableADGConc);
    KESTRAV_RESULT(TargetSWG);
    KESTRAV_RESULT(EQEBW);
    KESTRAV_RESULT(EBG);
    KESTRAV_RESULT(REGrowth);
    KESTRAV_RESULT(NEGrowth);
    KESTRAV_RESULT(NPGrowth);
    KESTRAV_RESULT(EffMPGrowth);
    KESTRAV_RESULT(MPGrowth);
    KESTRAV_RESULT(ReserveGain);
    KESTRAV_RESULT(ReserveEnergy);
    KESTRAV_RESULT(DMIForGrowth);
    KESTRAV_RESULT(MEGrowth);
    // Intake prediction
    KESTRAV_RESULT(DMITempFactor);
    KESTRAV_RESULT(DMIMudFactor);
    KESTRAV_RESULT(HeiferDMIConst);
    KESTRAV_RESULT(NEmaForDMI);
    KESTRAV_RESULT(DMIHeifer);
    KESTRAV_RESULT(DMILactating);
    KESTRAV_RESULT(DMIDryCow);
    KESTRAV_RESULT(PredictedDMI);
    // Pregnancy
    KESTRAV_RESULT(ConceptusWeight);
    KESTRAV_RESULT(ADGPreg);
    KESTRAV_RESULT(MEPreg);
    KESTRAV_RESULT(NElPreg);
    KESTRAV_RESULT(MPPreg);
    // Lactation
    KESTRAV_RESULT(NElPerKgMilk);
    KESTRAV_RESULT(NElMilk);
    KESTRAV_RESULT(NElLact);
    KESTRAV_RESULT(MilkProteinYield);
    KESTRAV_RESULT(MilkFatYield);
    KESTRAV_RESULT(MPLact);
    KESTRAV_RESULT(FCM);
    // Minerals and vitamins
    KESTRAV_RESULT(MineralTable);
    // Energy and protein balances
    KESTRAV_RESULT(BalanceTable);
    KESTRAV_RESULT(PredictedDMIOut);
    KESTRAV_RESULT(ActualDMIOut);
    KESTRAV_RESULT(DietCPFrac);
    KESTRAV_RESULT(RDPFracCP);
    KESTRAV_RESULT(RUPFracCP);
    KESTRAV_RESULT(RDPReq);
    KESTRAV_RESULT(RDPSupplyG);
    KESTRAV_RESULT(RDPBalance);
    KESTRAV_RESULT(RUPReq);
    KESTRAV_RESULT(RUPSupplyG);
    KESTRAV_RESULT(RUPBalance);
    KESTRAV_RESULT(NPPerKgGain);
    KESTRAV_RESULT(MPAllowableADG);
    KESTRAV_RESULT(MPAllowableADGConc);
    // Body reserves
    KESTRAV_RESULT(BCSRelEBW);
    KESTRAV_RESULT(BCSEBW);
    KESTRAV_RESULT(BCSFatFrac);
    KESTRAV_RESULT(BCSFat);
    KESTRAV_RESULT(BCSProteinFrac);
    KESTRAV_RESULT(BCSProtein);
    KESTRAV_RESULT(BCSEnergy);
    KESTRAV_RESULT(EBWAtBCS5);
    KESTRAV_RESULT(EnergyLoseCS);
    KESTRAV_RESULT(EnergyGainCS);
    KESTRAV_RESULT(NElFromCSLoss);
    KESTRAV_RESULT(NElForCSGain);
    KESTRAV_RESULT(NElCSChange);
    KESTRAV_RESULT(DaysToChangeCS);
    // Diet summary
    KESTRAV_RESULT(CSChangeText);
    KESTRAV_RESULT(DietNDF);
    KESTRAV_RESULT(DietADF);
    KESTRAV_RESULT(ForageNDFIntake);
    KESTRAV_RESULT(DietME);
    KESTRAV_RESULT(DietNEl);
    KESTRAV_RESULT(DietNEg);
    KESTRAV_RESULT(BWChange);
    KESTRAV_RESULT(MPForBWGain);
    KESTRAV_RESULT(MPFromBWLoss);
    KESTRAV_RESULT(RUPForBWGain);
    KESTRAV_RESULT(RUPFromBWLoss);
    KESTRAV_RESULT(TargetADGOut);
    KESTRAV_RESULT(TargetADGConc);
    KESTRAV_RESULT(NElAllowableMilk);
    KESTRAV_RESULT(MPAllowableMilk);
    KESTRAV_RESULT(EnergyReqPerKgDMI);
    KESTRAV_RESULT(MPReqPerKgDMI);
    KESTRAV_RESULT(CaReqPerKgDMI);
    KESTRAV_RESULT(PReqPerKgDMI);
    KESTRAV_RESULT(DCAD);
    // Young calf
    KESTRAV_RESULT(CalfMilkDMI);
    KESTRAV_RESULT(CalfStarterDMI);
    KESTRAV_RESULT(CalfDietCP);
    KESTRAV_RESULT(CalfDietDCP);
    KESTRAV_RESULT(CalfKm);
    KESTRAV_RESULT(CalfKg);
    KESTRAV_RESULT(CalfDietNEm);
    KESTRAV_RESULT(CalfDietME);
    KESTRAV_RESULT(CalfDietNEg);
    KESTRAV_RESULT(CalfColdFactor);
    KESTRAV_RESULT(CalfNEm);
    KESTRAV_RESULT(CalfDMIMaint);
    KESTRAV_RESULT(CalfDMIGain);
    KESTRAV_RESULT(CalfNEGain);
    KESTRAV_RESULT(CalfMEGain);
    KESTRAV_RESULT(CalfADGRaw);
    KESTRAV_RESULT(CalfEnergyAllowableGain);
    KESTRAV_RESULT(CalfNPGain);
    KESTRAV_RESULT(CalfEUN);
    KESTRAV_RESULT(CalfMFN);
    KESTRAV_RESULT(CalfBV);
    KESTRAV_RESULT(CalfADPMaint);
    KESTRAV_RESULT(CalfADPGain);
    KESTRAV_RESULT(CalfCPMaint);
    KESTRAV_RESULT(CalfCPGain);
    KESTRAV_RESULT(CalfDPBalance);
    KESTRAV_RESULT(CalfCPBalance);
    KESTRAV_RESULT(CalfProteinAllowableGain);
    KESTRAV_RESULT(CalfFatIntake);
    KESTRAV_RESULT(CalfDietFat);
#undef KESTRAV_RESULT
}

} // namespace kestrav
