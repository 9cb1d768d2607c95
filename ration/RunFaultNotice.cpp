#include "ration/RunFaultNotice.h"

#include "state/InputFields.h"

#include <algorithm>

namespace kestrav::ration {

namespace {

// The same run: the animal inputs, the ration and the units its messages are written in.
bool sameRun(const SimulationState& a, const SimulationState& b) {
    return a.MetricUnits == b.MetricUnits && a.TotalDMI == b.TotalDMI && a.NumFeeds == b.NumFeeds &&
           a.Feeds == b.Feeds &&
           std::all_of(INPUT_FIELDS.begin(), INPUT_FIELDS.end(),
                       [&](const InputField& field) { return sameMember(a, b, field.member); });
}

} // namespace

bool RunFaultNotice::isNews(const std::string& text, const SimulationState& s) {
    if (m_simulation && text == m_text && sameRun(*m_simulation, s)) return false;
    m_text = text;
    m_simulation = s;
    return true;
}

void RunFaultNotice::forget() {
    m_text.clear();
    m_simulation.reset();
}

} // namespace kestrav::ration
