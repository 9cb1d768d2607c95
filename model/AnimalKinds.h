#pragma once

#include "state/SimulationState.h"
#include "state/Vocabulary.h"

// Branches of the model on the animal type (exact, case-sensitive comparisons).
namespace kestrav {

// Heifers are modelled in ME and on shrunk weight where the cows use NEl and live weight.
inline bool isReplacementHeifer(const SimulationState& s) {
    return s.AnimalType == AnimalTypes::ReplacementHeifer;
}

} // namespace kestrav
