#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The breeds the program knows, described once: the inputs window's breed list, the mature weight
// that follows the breed, a lactating cow's typical milk and the calcium her milk takes all read
// this table. Names are compared exactly and case-sensitively.
namespace kestrav {

struct BreedRecord {
    std::string_view name;
    int16_t matureWeight;    // kg
    double milkFat;          // typical milk, %
    double milkTrueProtein;  // %
    double milkLactose;      // %
    double calciumPerKgMilk; // g of Ca a kg of milk takes
};

// The milk of a breed the table does not name takes this much calcium too.
inline constexpr double OTHER_BREED_CALCIUM_PER_KG_MILK = 1.37;

// In the order of the inputs window's breed list.
inline constexpr std::array<BreedRecord, 6> BREED_TABLE{{
    {"Ayrshire", 545, 3.7, 3.4, 4.85, OTHER_BREED_CALCIUM_PER_KG_MILK},
    {"Brown Swiss", 682, 3.6, 3.3, 4.85, OTHER_BREED_CALCIUM_PER_KG_MILK},
    {"Guernsey", 500, 4.2, 3.6, 4.85, OTHER_BREED_CALCIUM_PER_KG_MILK},
    {"Holstein", 682, 3.5, 3.2, 4.85, 1.22},
    {"Jersey", 454, 4.2, 3.6, 4.85, 1.45},
    {"Milking Shorthorn", 568, 3.6, 3.3, 4.75, 1.22},
}};

inline constexpr std::array<std::string_view, BREED_TABLE.size()> BREED_NAMES = [] {
    std::array<std::string_view, BREED_TABLE.size()> names{};
    for (std::size_t i = 0; i < BREED_TABLE.size(); ++i)
        names[i] = BREED_TABLE[i].name;
    return names;
}();

// The table's record of the breed named exactly `name`; null for any other text.
constexpr const BreedRecord* findBreed(std::string_view name) {
    for (const BreedRecord& breed : BREED_TABLE)
        if (breed.name == name) return &breed;
    return nullptr;
}

} // namespace kestrav
