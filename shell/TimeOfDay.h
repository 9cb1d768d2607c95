#pragma once

#include <functional>

namespace kestrav::shell {

// The time of day as a fraction of a day (0 at midnight, just under 1 before the next midnight),
// read by the periodic save. The system clock unless a test installs a source.
double timeOfDayNow();
// Installs `source` for every later timeOfDayNow; an empty function restores the system clock.
void setTimeOfDaySource(std::function<double()> source);

} // namespace kestrav::shell
