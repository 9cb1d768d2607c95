#pragma once

#include <QColor>

#include <cstdint>

namespace duvex {

inline constexpr uint32_t SYSTEM_COLOR_WINDOW = 0x80000005;
inline constexpr uint32_t SYSTEM_COLOR_WINDOW_TEXT = 0x80000008;

// The colour of a colour value: 0x00BBGGRR, or 0x800000NN for the system colour NN taken from the
// application's palette.
QColor colorOfValue(uint32_t value);

} // namespace duvex
