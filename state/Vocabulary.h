#pragma once

#include <array>
#include <string>
#include <string_view>

// The fixed texts every subsystem compares with, exactly and case-sensitively.
namespace kestrav {

namespace AnimalTypes {
inline constexpr std::string_view LactatingCow = "Lactating Cow";
inline constexpr std::string_view DryCow = "Dry Cow";
inline constexpr std::string_view ReplacementHeifer = "Replacement Heifer";
inline constexpr std::string_view YoungCalf = "Young Calf";
inline constexpr std::array<std::string_view, 4> All = {LactatingCow, DryCow, ReplacementHeifer, YoungCalf};
} // namespace AnimalTypes

namespace FeedCategories {
inline constexpr std::string_view GrassLegumeForage = "Grass/Legume Forage";
inline constexpr std::string_view GrainCropForage = "Grain Crop Forage";
inline constexpr std::string_view EnergySource = "Energy Source";
inline constexpr std::string_view Fat = "Fat";
inline constexpr std::string_view PlantProtein = "Plant Protein";
inline constexpr std::string_view AnimalProtein = "Animal Protein";
inline constexpr std::string_view ByProductOther = "By-Product/Other";
inline constexpr std::string_view VitaminMineral = "Vitamin/Mineral";
inline constexpr std::string_view CalfMilk = "Calf Feed - Milk";
inline constexpr std::string_view CalfStarter = "Calf Feed - Starter";
inline constexpr std::string_view CalfVitaminMineral = "Calf Feed - Vitamin/Mineral";
// In the order the feed selection dialog lists them.
inline constexpr std::array<std::string_view, 11> All = {
    GrassLegumeForage, GrainCropForage, EnergySource, Fat,         PlantProtein,      AnimalProtein,
    ByProductOther,    VitaminMineral,  CalfMilk,     CalfStarter, CalfVitaminMineral};
} // namespace FeedCategories

// A calf feed by its exact category name (the selection dialog, the calf model, the feeds window).
bool isCalfFeedCategory(std::string_view category);
// A calf feed by the text its category contains (the feed energy and mineral model steps). For
// the categories the program offers, both tests agree.
bool categoryMentionsCalfFeed(std::string_view category);

bool isAnimalType(std::string_view text);

} // namespace kestrav
