#pragma once

#include "model/Model.h"
#include "state/SimulationState.h"
#include "support/StateBuilders.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// States for the requirement procedures (maintenance, growth, balances, reserves, summary), with
// the results of the earlier procedures of a run set by hand, and a way to check many results by
// name.
namespace kestrav::testing {

// A scalar result by its name in ModelResults.
inline double resultNamed(const ModelResults& r, const std::string& wanted) {
    double found = 0;
    bool seen = false;
    forEachResult(r, [&](const char* name, const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            if (wanted == name) {
                found = value;
                seen = true;
            }
        }
    });
    if (!seen) throw std::invalid_argument("no scalar result " + wanted);
    return found;
}

struct ExpectedResult {
    const char* name;
    float value; // exact: the stored float
};

// Every listed result equals its expectation exactly (results that are doubles as floats).
inline void expectResults(const ModelResults& r, const std::vector<ExpectedResult>& expected) {
    for (const ExpectedResult& e : expected)
        EXPECT_EQ(static_cast<float>(resultNamed(r, e.name)), e.value) << e.name;
}

// A 625 kg lactating cow (BW^0.75 = 125), condition score 3, 65 months old, in a clean dry coat at
// 20 degrees C, eating 20 kg DM that supply 50 Mcal ME, 36 NEm, 32 NEl and 24 NEg.
inline SimulationState maintenanceCow() {
    SimulationState s = makeLactatingCow();
    s.BodyWeight = 625;
    s.ConditionScore = 3;
    s.Age = 65;
    s.TotalDMI = 20;
    s.Temperature = 20;
    s.WindSpeed = 1;
    s.HairDepth = 0.25f;
    ModelResults& r = s.Results;
    r.SBW = 600;
    r.MESupply = 50;
    r.NEmSupply = 36;
    r.NElSupply = 32;
    r.NEgSupply = 24;
    r.MPBact = 1600;
    r.MPEndogenousReq = 100;
    r.NEmToME = 0.7f;
    return s;
}

// A 250 kg heifer of 8 months, condition score 3, raised at 0 degrees C, now at -25 in a wet coat
// with 1 cm of hair and a 20 km/h wind, eating 6 kg DM (15 Mcal ME, 9 NEm, 8 NEl, 5.4 NEg).
inline SimulationState coldHeifer() {
    SimulationState s = makeLactatingCow();
    s.AnimalType = "Replacement Heifer";
    s.BodyWeight = 250;
    s.ConditionScore = 3;
    s.Age = 8;
    s.DaysPregnant = 0;
    s.TotalDMI = 6;
    s.PreviousTemperature = 0;
    s.Temperature = -25;
    s.WindSpeed = 20;
    s.HairDepth = 1;
    s.CoatCondition = "Wet/Matted";
    ModelResults& r = s.Results;
    r.SBW = 240;
    r.MESupply = 15;
    r.NEmSupply = 9;
    r.NElSupply = 8;
    r.NEgSupply = 5.4f;
    r.MPBact = 500;
    r.MPEndogenousReq = 50;
    r.NEmToME = 0.6f;
    return s;
}

// A 250 kg heifer of 10 months (mature weight 650, first calving at 24 months, 12-month interval),
// not pregnant, with 2 Mcal of NEg left for gain out of 6 kg DM.
inline SimulationState growingHeifer() {
    SimulationState s = makeLactatingCow();
    s.AnimalType = "Replacement Heifer";
    s.Age = 10;
    s.BodyWeight = 250;
    s.MatureWeight = 650;
    s.AgeAtFirstCalving = 24;
    s.CalvingInterval = 12;
    s.DaysPregnant = 0;
    s.MilkProduction = 0;
    s.DesiredADG = 700;
    s.UseTargetADG = false;
    s.TotalDMI = 6;
    ModelResults& r = s.Results;
    r.SBW = 240;
    r.TargetADG = 0.5f;
    r.NEAvailGain = 2;
    r.NEmSupply = 9;
    r.NEgSupply = 5.4f;
    r.NEgToME = 0.45f;
    r.DMIMaintTotal = 4;
    r.DMILactating = 7; // not taken off for a heifer
    return s;
}

// A lactating cow past first calving whose ration supplies 40 Mcal NEl against 10 for maintenance,
// 3 for pregnancy, 22 for lactation and 2 for growth, and 2180 g MP (800 from digestible RUP,
// 1280 microbial, 100 endogenous) against 700, 100, 1000 and 150.
inline SimulationState balancedCow() {
    SimulationState s = makeLactatingCow();
    s.TotalDMI = 20;
    ModelResults& r = s.Results;
    r.NElSupply = 40;
    r.MESupply = 60;
    r.NEmTotal = 10;
    r.NElPreg = 3;
    r.NElLact = 22;
    r.NEGrowth = 2;
    r.EBG = 0.3f;
    r.MCP = 2000;
    r.DigRUPSupply = 0.8f;
    r.MPEndogenous = 100;
    r.MPMaint = 700;
    r.MPPreg = 100;
    r.MPLact = 1000;
    r.MPGrowth = 150;
    r.CPSupply = 3200;
    r.RDPSupply = 2;
    r.RUPDigestibility = 0.8f;
    r.TotalTDNDisc = 14000;
    r.SWGFromRE = 0.7;
    r.NEAvailGain = 3;
    r.EffMPGrowth = 0.5f;
    r.TargetSWG = 0.6f;
    r.REGrowth = 1.5f;
    r.ADGPreg = 150;
    r.PredictedDMI = 22;
    return s;
}

} // namespace kestrav::testing
