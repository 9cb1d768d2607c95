#pragma once

#include "state/SimulationState.h"

#include <optional>
#include <string>

namespace kestrav::ration {

// The ration window runs the model each time it is filled (every opening) and read back (every
// save, load and exit). A simulation that a run refuses (a hand-edited file, say) would show the
// same message each time: the fault is shown once for a simulation, and again only when the
// simulation or the fault has changed since. One notice serves every ration window of a program
// run.
class RunFaultNotice {
  public:
    // Whether the fault `text` of a run of `s` is to be shown; it is remembered as shown.
    bool isNews(const std::string& text, const SimulationState& s);
    // A run has gone through: the next fault is news, whatever it is.
    void forget();

  private:
    std::string m_text;
    // The simulation the fault was shown for.
    std::optional<SimulationState> m_simulation;
};

} // namespace kestrav::ration
