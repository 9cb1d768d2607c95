#include "model/Checked.h"
#include "model/Model.h"

#include <array>
#include <string_view>

namespace kestrav {

namespace {

struct BreedWeight {
    std::string_view breed;
    int16_t matureWeight; // kg
};

constexpr std::array<BreedWeight, 6> MATURE_WEIGHTS{{
    {"Ayrshire", 545},
    {"Brown Swiss", 682},
    {"Guernsey", 500},
    {"Holstein", 682},
    {"Jersey", 454},
    {"Milking Shorthorn", 568},
}};

} // namespace

int16_t MatureWeightByBreed(const std::string& breed) {
    for (const BreedWeight& b : MATURE_WEIGHTS)
        if (b.breed == breed) return b.matureWeight;
    return 0;
}

float CalfBirthWeightFromMW(const SimulationState& s) {
    return checked::storeFloat(s.MatureWeight * 0.06275);
}

} // namespace kestrav
