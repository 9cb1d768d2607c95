#pragma once

#include "state/SimulationState.h"

#include <cstdint>
#include <string>

namespace kestrav {

// Runs the nutrition model once over `s` and overwrites the results it reaches in s.Results (and
// the inputs a run rewrites: DaysPregnant, the feeds' energy values). A fault (RuntimeError 5, 6,
// 9 or 11) abandons the run and leaves all of these as they were. A young calf's run also sets
// TotalDMI to the sum of the amounts, which the state keeps it at anyway.
void RunComputations(SimulationState& s);

// Refuses (RuntimeError 5, naming the value and what it must be) a text that names no animal
// type, an animal input that the run computes with (INPUT_FIELDS: usedBy, alsoComputedFor,
// computedWhile) outside its limits in the inputs window, a breed that BREED_TABLE does not name
// where the run takes the mature weight from it (a grown animal without one stored), a stored
// mature weight its box shows as 0, a body weight that once shrunk does not exceed the conceptus it
// carries, a feed value that a run reads outside its edit limits in the composition grid
// (FEED_FIELDS), and a feed's amount or the total intake outside what the ration window takes (0
// to MAX_TOTAL_INTAKE); runs first in every run.
void CheckInputs(const SimulationState& s);

// The topic procedures, in the order a run calls them. Each reads the state and the results of
// the procedures before it and writes its own results into s.Results.
void CalcPregnancy(SimulationState& s);
void CalcLactation(SimulationState& s);
void CalcTargetWeights(SimulationState& s);
void CalcProteinSupply(SimulationState& s); // begins with CalcFeedEnergyValues
void CalcAminoAcids(SimulationState& s);
void PredictDMI(SimulationState& s);
void CalcMaintenance(SimulationState& s);
void CalcGrowth(SimulationState& s);
void CalcMineralsVitamins(SimulationState& s);
void CalcEnergyProteinBalance(SimulationState& s);
void CalcBodyReserves(SimulationState& s);
void CalcSummary(SimulationState& s);
void CalcYoungCalf(SimulationState& s); // calls CalcFeedEnergyValues itself

// Per-feed energy values and ration energy supply; called by CalcProteinSupply and CalcYoungCalf.
void CalcFeedEnergyValues(SimulationState& s);

// The conceptus weight in kg that CalcPregnancy works out for a cow `daysPregnant` days pregnant
// (counted up to day 279) with a calf of `calfBirthWeight` kg at birth: 0 before day 190.
float conceptusWeight(int16_t daysPregnant, float calfBirthWeight);

// Mature weight of a breed in kg; 0 for a breed the table does not know. Also used by the inputs.
int16_t MatureWeightByBreed(const std::string& breed);
// Calf birth weight in kg from s.MatureWeight.
float CalfBirthWeightFromMW(const SimulationState& s);

} // namespace kestrav
