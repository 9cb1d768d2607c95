#pragma once

#include "state/OneBasedArray.h"

#include <string>
#include <type_traits>

namespace kestrav {

// Each record's fields are listed once, as X(type, name, initial value) with a comment giving the
// unit and meaning; the struct declares them and forEachField / forEachResult visit them from that
// one list.
#define KESTRAV_DECLARE_FIELD(type, name, initial) type name = initial;
#define KESTRAV_VISIT_FIELD(type, name, initial) visit(#name, r.name);

// Tables are numbered as the model numbers them: MineralTable 1..18, BalanceTable 1..6, the
// condition-score tables 1..9 (nine-point score), per-feed arrays 1..NumFeeds. All of them are
// OneBasedArray / FeedArray, whose operator[] takes that number directly and raises error 9 outside
// the range.

// One mineral or vitamin of MineralTable. Daily amounts are g/day for records 1-7, mg/day for 8-14,
// 1000 IU/day for 16-17 and IU/day for 18; record 15 holds nothing.
// clang-format off
#define KESTRAV_MINERAL_RECORD_FIELDS(X)                                                                                   \
    X(std::string, Name, {})        /* "Ca" ... "Vit E" */                                                                 \
    X(std::string, Units, {})       /* "(g/d)", "(mg/d)", "(1000 IU/kg)" or "(IU/kg)" */                                   \
    X(float, Fecal, 0)              /* maintenance: fecal loss */                                                          \
    X(float, Urinary, 0)            /* maintenance: urinary loss */                                                        \
    X(float, Sweat, 0)              /* maintenance: sweat loss */                                                          \
    X(float, MiscMaint, 0)                                                                                                 \
    X(float, Maintenance, 0)        /* Fecal + Urinary + Sweat + MiscMaint */                                              \
    X(float, Pregnancy, 0)                                                                                                 \
    X(float, Lactation, 0)                                                                                                 \
    X(float, Growth, 0)                                                                                                    \
    X(float, TotalRequired, 0)      /* absorbed basis for the minerals of the types other than young calf */               \
    X(float, DietSupplied, 0)       /* eaten with the ration */                                                            \
    X(float, AbsorbableSupplied, 0) /* the part of DietSupplied that can be absorbed */                                    \
    X(float, Balance, 0)            /* AbsorbableSupplied - TotalRequired */                                               \
    X(float, DietDensity, 0)        /* per kg DM: fraction (1-7), mg (8-14), 1000 IU (16-17), IU (18); 0 without intake */ \
    X(float, DesiredDensity, 0)     /* young calf only (kept otherwise): % DM (1-7), mg/kg, 1000 IU/kg, IU/kg */
// clang-format on

struct MineralRecord {
    KESTRAV_MINERAL_RECORD_FIELDS(KESTRAV_DECLARE_FIELD)

    bool operator==(const MineralRecord&) const = default;
};

// One row of BalanceTable: rows 1-3 energy (NE, or ME for a replacement heifer) supplied, required,
// supplied - required, Mcal/day; rows 4-6 the same for MP, g/day. Supply rows cascade over the
// columns: each column holds what the uses of the columns before it left.
// clang-format off
#define KESTRAV_BALANCE_ROW_FIELDS(X)                                \
    X(std::string, Label, {}) /* e.g. "NE Supplied" */               \
    X(std::string, Units, {}) /* "Mcal/day" or "g/day" */            \
    X(float, Total, 0)                                               \
    X(float, Maintenance, 0)                                         \
    X(float, Pregnancy, 0)                                           \
    X(float, Lactation, 0)                                           \
    X(float, Growth, 0)                                              \
    X(float, Reserves, 0)     /* never written in rows 3, 5 and 6 */
// clang-format on

struct BalanceRow {
    KESTRAV_BALANCE_ROW_FIELDS(KESTRAV_DECLARE_FIELD)

    bool operator==(const BalanceRow&) const = default;
};

// MineralTable's records by number; record 15 holds no nutrient.
namespace Minerals {
enum Number : int { Ca = 1, P, Mg, Cl, K, Na, S, Co, Cu, I, Fe, Mn, Se, Zn, Empty, VitA, VitD, VitE };
} // namespace Minerals

// BalanceTable's rows by number: energy (NE, or ME for a replacement heifer), then MP.
namespace BalanceRows {
enum Number : int {
    EnergySupplied = 1,
    EnergyRequired,
    EnergyBalance,
    ProteinSupplied,
    ProteinRequired,
    ProteinBalance
};
} // namespace BalanceRows

using PerFeedArray = FeedArray<255>;        // NumFeeds is a byte
using ScoreTable = OneBasedArray<float, 9>; // indexed by the nine-point condition score
using MineralTableArray = OneBasedArray<MineralRecord, 18>;
using BalanceTableArray = OneBasedArray<BalanceRow, 6>;

// What a run of the nutrition model writes back: requirements, supply, balances, intake and the
// allowable production. Windows, reports and the batch run read it. A value a run does not reach
// keeps the previous run's value; everything is 0 (empty) before the first run except the two
// stress factors, which start at 1 (no effect).
//
// Adding a result is one line in its group below.
// clang-format off
#define KESTRAV_MODEL_RESULTS(X)                                                                                       \
    /* --- Feed energy values (CalcFeedEnergyValues) --- */                                                            \
    X(float, DMINonCalf, 0)                /* kg DM/day of the feeds that are not calf feeds */                        \
    X(float, NFCIntake, 0)                 /* kg/day non-fibre carbohydrate from those feeds */                        \
    X(float, IntakeLevel, 0)               /* TDN eaten as a multiple of maintenance TDN */                            \
    X(float, DiscountFactor, 0)            /* energy discount for the intake level, fraction (1 = none) */             \
    X(float, DietEE, 0)                    /* % ether extract of the non-calf feeds' DM */                             \
    X(float, MESupply, 0)                  /* Mcal/day ME supplied by all feeds */                                     \
    X(float, NEmSupply, 0)                 /* Mcal/day; for a young calf from the non-calf feeds only */               \
    X(float, NElSupply, 0)                 /* Mcal/day */                                                              \
    X(float, NEgSupply, 0)                 /* Mcal/day; for a young calf from the non-calf feeds only */               \
    X(float, DietNEDensity, 0)             /* Mcal/kg DM NE density for maintenance intake (NEm heifer, NEl others) */ \
    /* --- Protein supply (CalcProteinSupply) --- */                                                                   \
    X(PerFeedArray, FeedKp, {})            /* %/h passage rate */                                                      \
    X(PerFeedArray, FeedDMIArr, {})        /* kg DM/day, the feed's Amount */                                          \
    X(PerFeedArray, FeedTDNArr, {})        /* g/day TDN at maintenance value; 0 for "Vitamin/Mineral" feeds */         \
    X(PerFeedArray, FeedTDNDiscArr, {})    /* g/day TDN at discounted value */                                         \
    X(PerFeedArray, FeedCPArr, {})         /* g/day crude protein */                                                   \
    X(PerFeedArray, FeedRUPArr, {})        /* kg/day rumen-undegradable protein */                                     \
    X(PerFeedArray, FeedRDPArr, {})        /* kg/day rumen-degradable protein */                                       \
    X(PerFeedArray, FeedNDFArr, {})        /* kg/day NDF */                                                            \
    X(PerFeedArray, FeedADFArr, {})        /* kg/day ADF */                                                            \
    X(float, SumFeedDMI, 0)                /* kg/day, sum of FeedDMIArr */                                             \
    X(float, TotalTDN, 0)                  /* g/day, sum of FeedTDNArr */                                              \
    X(float, TotalTDNDisc, 0)              /* g/day, sum of FeedTDNDiscArr */                                          \
    X(float, CPSupply, 0)                  /* g/day */                                                                 \
    X(float, RUPSupply, 0)                 /* kg/day */                                                                \
    X(float, DigRUPSupply, 0)              /* kg/day digestible RUP */                                                 \
    X(float, RUPDigestibility, 0)          /* fraction, DigRUPSupply / RUPSupply; 0 without RUP */                     \
    X(float, RDPSupply, 0)                 /* kg/day */                                                                \
    X(float, NDFIntake, 0)                 /* kg/day */                                                                \
    X(float, ADFIntake, 0)                 /* kg/day */                                                                \
    X(float, MCP, 0)                       /* g/day microbial crude protein */                                         \
    X(float, DietTDN, 0)                   /* undiscounted TDN, fraction of DM */                                      \
    X(float, NEgToME, 0)                   /* NEgSupply / MESupply */                                                  \
    X(float, NElToME, 0)                   /* NElSupply / MESupply */                                                  \
    X(float, NEmToME, 0)                   /* NEmSupply / MESupply */                                                  \
    X(float, EndogenousCP, 0)              /* g/day */                                                                 \
    X(float, MPEndogenous, 0)              /* g/day MP from endogenous CP */                                           \
    X(float, MPEndogenousReq, 0)           /* g/day endogenous MP covered as maintenance */                            \
    /* --- Amino acid supply (CalcAminoAcids), g/day unless said otherwise --- */                                      \
    X(float, TEAAFlow, 0)                  /* total essential amino acids to the duodenum */                           \
    X(float, ArgFlow, 0)                   /* duodenal flows */                                                        \
    X(float, HisFlow, 0)                                                                                               \
    X(float, IleFlow, 0)                                                                                               \
    X(float, LeuFlow, 0)                                                                                               \
    X(float, LysFlow, 0)                                                                                               \
    X(float, MetFlow, 0)                                                                                               \
    X(float, PheFlow, 0)                                                                                               \
    X(float, ThrFlow, 0)                                                                                               \
    X(float, ValFlow, 0)                                                                                               \
    X(float, DigArgFlow, 0)                /* digestible */                                                            \
    X(float, DigHisFlow, 0)                                                                                            \
    X(float, DigIleFlow, 0)                                                                                            \
    X(float, DigLeuFlow, 0)                                                                                            \
    X(float, DigLysFlow, 0)                                                                                            \
    X(float, DigMetFlow, 0)                                                                                            \
    X(float, DigPheFlow, 0)                                                                                            \
    X(float, DigThrFlow, 0)                                                                                            \
    X(float, DigValFlow, 0)                                                                                            \
    X(float, ArgPctMP, 0)                  /* % of MP supply; 0 without MP */                                          \
    X(float, HisPctMP, 0)                                                                                              \
    X(float, IlePctMP, 0)                                                                                              \
    X(float, LeuPctMP, 0)                                                                                              \
    X(float, LysPctMP, 0)                                                                                              \
    X(float, MetPctMP, 0)                                                                                              \
    X(float, PhePctMP, 0)                                                                                              \
    X(float, ThrPctMP, 0)                                                                                              \
    X(float, ValPctMP, 0)                                                                                              \
    X(float, MPBact, 0)                    /* MP from microbial protein (also rewritten by the balances) */            \
    X(float, DigRUPOut, 0)                 /* kg/day, copy of DigRUPSupply (also rewritten by the balances) */         \
    /* --- Maintenance (CalcMaintenance) --- */                                                                        \
    X(float, NEmCoef, 0)                   /* Mcal/day per kg^0.75 basal coefficient */                                \
    X(float, BCS9, 0)                      /* condition score on the nine-point scale */                               \
    X(float, CompFactor, 0)                /* previous plane of nutrition factor (1 except heifers) */                 \
    X(float, AcclimFactor, 0)              /* Mcal/day per kg^0.75 previous temperature term (0 except heifers) */     \
    X(float, NEmActivity, 0)               /* Mcal/day grazing and walking; 0 when not grazing */                      \
    X(float, NEmBasal, 0)                  /* Mcal/day without cold or heat stress */                                  \
    X(float, DMIForMaint, 0)               /* kg/day covering NEmBasal */                                              \
    X(float, NEForGain, 0)                 /* Mcal/day NEg from intake above DMIForMaint */                            \
    X(float, RetainedEnergy, 0)            /* Mcal/day */                                                              \
    X(float, MEIntake, 0)                  /* Mcal/day, copy of MESupply */                                            \
    X(float, SurfaceArea, 0)               /* m2 */                                                                    \
    X(float, HeatProduction, 0)            /* Mcal/m2/day */                                                           \
    X(float, AgeDays, 0)                   /* days */                                                                  \
    X(float, MudFactor, 1)                 /* coat factor of external insulation */                                    \
    X(float, TissueInsulation, 0)          /* insulation units */                                                      \
    X(float, ExternalInsulation, 0)        /* insulation units */                                                      \
    X(float, TotalInsulation, 0)           /* Tissue + External */                                                     \
    X(float, LCT, 0)                       /* degrees C lower critical temperature */                                  \
    X(float, MEColdStress, 0)              /* Mcal/day; 0 above LCT */                                                 \
    X(float, NEmColdStress, 0)             /* Mcal/day */                                                              \
    X(float, HeatStressFactor, 1)          /* panting multiplier: 1, 1.07 or 1.18 */                                   \
    X(float, NEmTotal, 0)                  /* Mcal/day with cold and heat stress */                                    \
    X(float, DMIMaintTotal, 0)             /* kg/day for maintenance */                                                \
    X(float, DMIPreg, 0)                   /* kg/day for pregnancy */                                                  \
    X(float, NEAvailGain, 0)               /* Mcal/day, not below 0 */                                                 \
    X(float, MPScurf, 0)                   /* g/day */                                                                 \
    X(float, MPUrinary, 0)                 /* g/day */                                                                 \
    X(float, MPFecal, 0)                   /* g/day */                                                                 \
    X(float, MPMaint, 0)                   /* g/day */                                                                 \
    X(float, MEMaint, 0)                   /* Mcal/day; young calf: CalfNEm / CalfKm */                                \
    /* --- Target weights (CalcTargetWeights) --- */                                                                   \
    X(float, SBW, 0)                       /* kg shrunk body weight */                                                 \
    X(float, TgtAgeBreeding, 0)            /* months */                                                                \
    X(float, TgtAgeCalving1, 0)                                                                                        \
    X(float, TgtAgeCalving2, 0)                                                                                        \
    X(float, TgtAgeCalving3, 0)                                                                                        \
    X(float, TgtWtBreeding, 0)             /* kg */                                                                    \
    X(float, TgtWtCalving1, 0)                                                                                         \
    X(float, TgtWtCalving2, 0)                                                                                         \
    X(float, TgtWtCalving3, 0)                                                                                         \
    X(float, TgtADGBreeding, 0)            /* kg/day */                                                                \
    X(float, TgtADGCalving1, 0)                                                                                        \
    X(float, TgtADGCalving2, 0)                                                                                        \
    X(float, TgtADGCalving3, 0)                                                                                        \
    X(float, HeiferADGBreeding, 0)         /* kg/day gain to first breeding shown for a heifer */                      \
    X(float, TargetADG, 0)                 /* kg/day */                                                                \
    /* --- Growth (CalcGrowth) --- */                                                                                  \
    X(float, SRWScale, 0)                  /* standard reference weight / mature shrunk weight */                      \
    X(float, EQSBW, 0)                     /* kg equivalent shrunk body weight */                                      \
    X(double, SWGFromRE, 0)                /* kg/day shrunk gain NEAvailGain supports */                               \
    X(float, EnergyAllowableADG, 0)        /* kg/day without conceptus */                                              \
    X(float, EnergyAllowableADGConc, 0)    /* kg/day with conceptus */                                                 \
    X(float, TargetSWG, 0)                 /* kg/day target shrunk weight gain */                                      \
    X(float, EQEBW, 0)                     /* kg equivalent empty body weight */                                       \
    X(float, EBG, 0)                       /* kg/day empty body gain */                                                \
    X(float, REGrowth, 0)                  /* Mcal/day retained energy of the target gain */                           \
    X(float, NEGrowth, 0)                  /* Mcal/day dietary NE for the target gain */                               \
    X(float, NPGrowth, 0)                  /* g/day net protein in the target gain */                                  \
    X(float, EffMPGrowth, 0)               /* fraction */                                                              \
    X(float, MPGrowth, 0)                  /* g/day */                                                                 \
    X(float, ReserveGain, 0)               /* kg/day, always 0 */                                                      \
    X(float, ReserveEnergy, 0)             /* Mcal/day, always 0 */                                                    \
    X(float, DMIForGrowth, 0)              /* kg/day left for growth */                                                \
    X(float, MEGrowth, 0)                  /* Mcal/day */                                                              \
    /* --- Intake prediction (PredictDMI) --- */                                                                       \
    X(float, DMITempFactor, 0)             /* heifer temperature factor (1.16 cold .. 0.65 hot) */                     \
    X(float, DMIMudFactor, 0)              /* heifer coat factor, 1 once run */                                        \
    X(float, HeiferDMIConst, 0)            /* Mcal/kg */                                                               \
    X(float, NEmaForDMI, 0)                /* Mcal/kg DM divisor, at least 0.95 */                                     \
    X(float, DMIHeifer, 0)                 /* kg/day */                                                                \
    X(float, DMILactating, 0)              /* kg/day (read by growth for every type) */                                \
    X(float, DMIDryCow, 0)                 /* kg/day */                                                                \
    X(float, PredictedDMI, 0)              /* kg/day by the animal type's equation */                                  \
    /* --- Pregnancy (CalcPregnancy); all 0 before day 190 --- */                                                      \
    X(float, ConceptusWeight, 0)           /* kg */                                                                    \
    X(float, ADGPreg, 0)                   /* g/day conceptus gain */                                                  \
    X(float, MEPreg, 0)                    /* Mcal/day */                                                              \
    X(float, NElPreg, 0)                   /* Mcal/day */                                                              \
    X(float, MPPreg, 0)                    /* g/day */                                                                 \
    /* --- Lactation (CalcLactation); all 0 without milk --- */                                                        \
    X(float, NElPerKgMilk, 0)              /* Mcal NEl/kg milk */                                                      \
    X(float, NElMilk, 0)                   /* Mcal/day in the day's milk */                                            \
    X(float, NElLact, 0)                   /* Mcal/day */                                                              \
    X(float, MilkProteinYield, 0)          /* kg/day true protein */                                                   \
    X(float, MilkFatYield, 0)              /* kg/day */                                                                \
    X(float, MPLact, 0)                    /* g/day */                                                                 \
    X(float, FCM, 0)                       /* kg/day 4% fat-corrected milk */                                          \
    /* --- Minerals and vitamins (CalcMineralsVitamins) --- */                                                         \
    X(MineralTableArray, MineralTable, {}) /* 1 Ca .. 14 Zn, 15 empty, 16 Vit A, 17 Vit D, 18 Vit E */                 \
    /* --- Energy and protein balances (CalcEnergyProteinBalance) --- */                                               \
    X(BalanceTableArray, BalanceTable, {})                                                                             \
    X(float, PredictedDMIOut, 0)           /* kg DM/day, copy of PredictedDMI */                                       \
    X(float, ActualDMIOut, 0)              /* kg DM/day, copy of TotalDMI */                                           \
    X(float, DietCPFrac, 0)                /* CP, fraction of DM */                                                    \
    X(float, RDPFracCP, 0)                 /* fraction of CP */                                                        \
    X(float, RUPFracCP, 0)                 /* fraction of CP */                                                        \
    X(float, RDPReq, 0)                    /* g/day */                                                                 \
    X(float, RDPSupplyG, 0)                /* g/day */                                                                 \
    X(float, RDPBalance, 0)                /* g/day supplied - required */                                             \
    X(float, RUPReq, 0)                    /* g/day */                                                                 \
    X(float, RUPSupplyG, 0)                /* g/day */                                                                 \
    X(float, RUPBalance, 0)                /* g/day supplied - required */                                             \
    X(float, NPPerKgGain, 0)               /* g net protein per kg shrunk gain */                                      \
    X(float, MPAllowableADG, 0)            /* kg/day without conceptus */                                              \
    X(float, MPAllowableADGConc, 0)        /* kg/day with conceptus */                                                 \
    /* --- Body reserves (CalcBodyReserves), tables by nine-point score --- */                                         \
    X(ScoreTable, BCSRelEBW, {})           /* empty body weight relative to score 5 (constants) */                     \
    X(ScoreTable, BCSEBW, {})              /* kg */                                                                    \
    X(ScoreTable, BCSFatFrac, {})          /* fraction of empty body */                                                \
    X(ScoreTable, BCSFat, {})              /* kg */                                                                    \
    X(ScoreTable, BCSProteinFrac, {})      /* fraction of empty body */                                                \
    X(ScoreTable, BCSProtein, {})          /* kg */                                                                    \
    X(ScoreTable, BCSEnergy, {})           /* Mcal */                                                                  \
    X(float, EBWAtBCS5, 0)                 /* kg */                                                                    \
    X(float, EnergyLoseCS, 0)              /* Mcal released by losing one score; 1000000 = cannot lose one */          \
    X(float, EnergyGainCS, 0)              /* Mcal stored by gaining one score; 1000000 = cannot gain one */           \
    X(float, NElFromCSLoss, 0)             /* Mcal */                                                                  \
    X(float, NElForCSGain, 0)              /* Mcal */                                                                  \
    X(float, NElCSChange, 0)               /* Mcal, whichever applies to the energy balance */                         \
    X(float, DaysToChangeCS, 0)            /* days; negative when losing; 0 for a heifer */                            \
    /* --- Diet summary (CalcSummary) --- */                                                                           \
    X(std::string, CSChangeText, {})       /* sentence on the days to change one condition score */                    \
    X(float, DietNDF, 0)                   /* fraction of DM */                                                        \
    X(float, DietADF, 0)                   /* fraction of DM */                                                        \
    X(float, ForageNDFIntake, 0)           /* kg/day */                                                                \
    X(float, DietME, 0)                    /* Mcal/kg DM */                                                            \
    X(float, DietNEl, 0)                   /* Mcal/kg DM */                                                            \
    X(float, DietNEg, 0)                   /* Mcal/kg DM */                                                            \
    X(float, BWChange, 0)                  /* kg/day the NE balance implies */                                         \
    X(float, MPForBWGain, 0)               /* g/day */                                                                 \
    X(float, MPFromBWLoss, 0)              /* g/day */                                                                 \
    X(float, RUPForBWGain, 0)              /* g/day */                                                                 \
    X(float, RUPFromBWLoss, 0)             /* g/day */                                                                 \
    X(float, TargetADGOut, 0)              /* kg/day without conceptus */                                              \
    X(float, TargetADGConc, 0)             /* kg/day with conceptus */                                                 \
    X(float, NElAllowableMilk, 0)          /* kg/day */                                                                \
    X(float, MPAllowableMilk, 0)           /* kg/day */                                                                \
    X(float, EnergyReqPerKgDMI, 0)         /* Mcal/kg predicted DMI; 0 when that is not positive */                    \
    X(float, MPReqPerKgDMI, 0)             /* g/kg */                                                                  \
    X(float, CaReqPerKgDMI, 0)             /* g/kg absorbed */                                                         \
    X(float, PReqPerKgDMI, 0)              /* g/kg absorbed */                                                         \
    X(float, DCAD, 0)                      /* mEq/kg DM */                                                             \
    X(double, NElBalance, 0)               /* Mcal/day NElSupply less maintenance, pregnancy, milk and growth */       \
    X(double, MEBalance, 0)                /* Mcal/day MESupply less maintenance, pregnancy and growth */              \
    X(double, MPBalance, 0)                /* g/day MP from RUP, microbes and endogenous protein less the four uses */ \
    X(double, RDPShareOfDM, 0)             /* % DM rumen-degradable protein of the ration; 0 without intake */         \
    /* --- Young calf (CalcYoungCalf) --- */                                                                           \
    X(float, CalfMilkDMI, 0)               /* kg DM/day from "Calf Feed - Milk" feeds */                               \
    X(float, CalfStarterDMI, 0)            /* kg DM/day from all other feeds */                                        \
    X(float, CalfDietCP, 0)                /* % DM */                                                                  \
    X(float, CalfDietDCP, 0)               /* % DM digestible CP */                                                    \
    X(float, CalfKm, 0)                    /* efficiency of ME for maintenance */                                      \
    X(float, CalfKg, 0)                    /* efficiency of ME for gain */                                             \
    X(float, CalfDietNEm, 0)               /* Mcal/kg DM */                                                            \
    X(float, CalfDietME, 0)                /* Mcal/kg DM */                                                            \
    X(float, CalfDietNEg, 0)               /* Mcal/kg DM */                                                            \
    X(float, CalfColdFactor, 0)            /* fractional increase of maintenance; 0 when warm */                       \
    X(float, CalfNEm, 0)                   /* Mcal/day with cold */                                                    \
    X(float, CalfDMIMaint, 0)              /* kg DM/day; 0 when the NEm density is 0 */                                \
    X(float, CalfDMIGain, 0)               /* kg DM/day, may be negative */                                            \
    X(float, CalfNEGain, 0)                /* Mcal/day */                                                              \
    X(float, CalfMEGain, 0)                /* Mcal/day */                                                              \
    X(float, CalfADGRaw, 0)                /* kg/day; -9999 = no energy for gain */                                    \
    X(float, CalfEnergyAllowableGain, 0)   /* kg/day, CalfADGRaw when above 0 */                                       \
    X(float, CalfNPGain, 0)                /* kg/day */                                                                \
    X(float, CalfEUN, 0)                   /* g N/day endogenous urinary */                                            \
    X(float, CalfMFN, 0)                   /* g N/day metabolic fecal */                                               \
    X(float, CalfBV, 0)                    /* biological value, fraction */                                            \
    X(float, CalfADPMaint, 0)              /* g/day */                                                                 \
    X(float, CalfADPGain, 0)               /* g/day */                                                                 \
    X(float, CalfCPMaint, 0)               /* g/day */                                                                 \
    X(float, CalfCPGain, 0)                /* g/day */                                                                 \
    X(float, CalfDPBalance, 0)             /* g/day */                                                                 \
    X(float, CalfCPBalance, 0)             /* g/day */                                                                 \
    X(float, CalfProteinAllowableGain, 0)  /* g/day */                                                                 \
    X(float, CalfFatIntake, 0)             /* kg/day */                                                                \
    X(float, CalfDietFat, 0)               /* fraction of DM */
// clang-format on

struct ModelResults {
    KESTRAV_MODEL_RESULTS(KESTRAV_DECLARE_FIELD)

    bool operator==(const ModelResults&) const = default;
};

// Calls visit(name, field) for each field of a record, in declared order.
template <class Record, class Visit>
requires std::is_same_v<std::remove_const_t<Record>, MineralRecord>
void forEachField(Record& r, Visit&& visit) {
    KESTRAV_MINERAL_RECORD_FIELDS(KESTRAV_VISIT_FIELD)
}

template <class Record, class Visit>
requires std::is_same_v<std::remove_const_t<Record>, BalanceRow>
void forEachField(Record& r, Visit&& visit) {
    KESTRAV_BALANCE_ROW_FIELDS(KESTRAV_VISIT_FIELD)
}

// Calls visit(name, member) for every result, in declared order, each under its own name. The
// member is a float, a double, a std::string, a PerFeedArray, a ScoreTable, a MineralTableArray or
// a BalanceTableArray. Tools (the results dump, the batch file) and tests walk the results with it.
template <class Results, class Visit>
requires std::is_same_v<std::remove_const_t<Results>, ModelResults>
void forEachResult(Results& r, Visit&& visit) {
    KESTRAV_MODEL_RESULTS(KESTRAV_VISIT_FIELD)
}

#undef KESTRAV_DECLARE_FIELD
#undef KESTRAV_VISIT_FIELD

} // namespace kestrav
