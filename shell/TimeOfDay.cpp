/*
 * Gives the time of day as a fraction of a day, from the system clock or from a test's source.
 */
#include "shell/TimeOfDay.h"

#include <QTime>

namespace kestrav::shell {

namespace {
std::function<double()> g_source;
constexpr double MILLISECONDS_PER_DAY = 86400000.0;
} // namespace

double timeOfDayNow() {
    if (g_source) return g_source();
    // Noon is 43200000 ms, which gives 0.5.
    return QTime::currentTime().msecsSinceStartOfDay() / MILLISECONDS_PER_DAY;
}

void setTimeOfDaySource(std::function<double()> source) {
    g_source = std::move(source);
}

} // namespace kestrav::shell
