#pragma once

#include "state/Vocabulary.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kestrav {

// A set of animal types, one bit for each type of AnimalTypes::All. A text that names no animal
// type is in no set.
class AnimalTypeSet {
  public:
    constexpr AnimalTypeSet() = default;

    // The set of `type` alone; empty for a text that names no animal type.
    static constexpr AnimalTypeSet of(std::string_view type) {
        for (std::size_t i = 0; i < AnimalTypes::All.size(); ++i)
            if (AnimalTypes::All[i] == type) return AnimalTypeSet(static_cast<std::uint8_t>(1u << i));
        return {};
    }

    constexpr bool contains(std::string_view type) const { return !(*this & of(type)).empty(); }
    constexpr bool empty() const { return m_bits == 0; }

    constexpr AnimalTypeSet operator|(AnimalTypeSet other) const {
        return AnimalTypeSet(static_cast<std::uint8_t>(m_bits | other.m_bits));
    }
    constexpr AnimalTypeSet operator&(AnimalTypeSet other) const {
        return AnimalTypeSet(static_cast<std::uint8_t>(m_bits & other.m_bits));
    }
    constexpr bool operator==(const AnimalTypeSet&) const = default;

  private:
    constexpr explicit AnimalTypeSet(std::uint8_t bits) : m_bits(bits) {}

    std::uint8_t m_bits = 0;
};

namespace AnimalTypeSets {
inline constexpr AnimalTypeSet LACTATING_COW = AnimalTypeSet::of(AnimalTypes::LactatingCow);
inline constexpr AnimalTypeSet DRY_COW = AnimalTypeSet::of(AnimalTypes::DryCow);
inline constexpr AnimalTypeSet REPLACEMENT_HEIFER = AnimalTypeSet::of(AnimalTypes::ReplacementHeifer);
inline constexpr AnimalTypeSet YOUNG_CALF = AnimalTypeSet::of(AnimalTypes::YoungCalf);
inline constexpr AnimalTypeSet COWS = LACTATING_COW | DRY_COW;
// Every type but the young calf, whose model is a model of its own.
inline constexpr AnimalTypeSet GROWN = COWS | REPLACEMENT_HEIFER;
inline constexpr AnimalTypeSet ALL = GROWN | YOUNG_CALF;
} // namespace AnimalTypeSets

} // namespace kestrav
