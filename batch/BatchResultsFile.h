#pragma once

#include "common/SafeFileWriter.h"
#include "state/SimulationState.h"

#include <string>
#include <vector>

namespace kestrav::batch {

inline constexpr const char* RESULTS_TITLE = "ORV VEDOD BATCH FILE UTILITY OUTPUT";

// A text field of the results file: in double quotes, embedded quotes doubled. A field that begins
// with "=", "+", "-" or "@" gets a leading apostrophe inside the quotes, so a spreadsheet shows it
// as text instead of evaluating it as a formula.
std::string csvText(const std::string& text);

// The header: one field per column, the feed columns named after `feedNames`; units from
// `metric`.
std::string resultsHeader(const std::vector<std::string>& feedNames, bool metric);

// The line of the simulation in `s`, run through the model, named `simulationName`. Empty when a
// number of it is not finite (such a line is never written).
std::string resultsLine(const std::string& simulationName, const SimulationState& s, bool metric);

// The results file: the quoted title, two empty lines and the header, then one line per accepted
// simulation. Written through a temporary file that commit() renames over `path`, so a failed or
// abandoned run leaves any old file whole.
class BatchResultsFile {
  public:
    BatchResultsFile(const std::string& path, const std::vector<std::string>& feedNames, bool metric);

    void writeLine(const std::string& line) { m_out.writeLine(line); }
    void commit() { m_out.commit(); }

  private:
    SafeFileStream m_out;
};

} // namespace kestrav::batch
