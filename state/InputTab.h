#pragma once

#include <cstdint>

namespace kestrav {

// The tabs of the inputs window, by their index in the tab control (CurrentInputTab).
enum class InputTab : int16_t { ProgramSettings = 0, AnimalDescription = 1, Production = 2, Management = 3 };

} // namespace kestrav
