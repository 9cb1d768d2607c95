#pragma once

#include "state/FileMessages.h"
#include "state/SimulationState.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace kestrav::batch {

// A listed file that got no line, and why.
struct BatchSkip {
    std::string file; // the simulation name: the file name with its extension
    std::string reason;
};

struct BatchOutcome {
    int written = 0; // lines written
    std::vector<BatchSkip> skipped;
    bool cancelled = false; // the run stopped on request; no results file was written
};

// Told how many listed files are done out of how many, before each file and once at the end;
// returning false cancels the run.
using BatchProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Runs every file of `BatchFiles` (full paths, in list order) through the model and writes one
// line per file whose feeds match the first file's, in name and order, into the results file
// `FileName`; units as `user.MetricUnits` says. The files are loaded into a working copy of
// `user`, each from freshly initialised model results, so the user's simulation is untouched.
// Files that cannot be read are reported through `sink` and stand in as the factory default
// simulation. The results file replaces an old one only when at least one line was written.
//
// Raises RuntimeError 9 for an empty list, 70 when `FileName` is one of the listed files, and the
// error of a results file that cannot be written (the old file then stays whole).
BatchOutcome RunBatchFiles(const SimulationState& user, const std::vector<std::string>& BatchFiles,
                           const std::string& FileName, FileMessageSink& sink,
                           const BatchProgress& progress = {});

// The simulation name of a listed path: its last component ("/herds/Cow 1.orv" gives "Cow 1.orv").
std::string simulationName(const std::string& path);

// True when `a` and `b` name the same existing file (also through links or "..").
bool sameFile(const std::string& a, const std::string& b);

} // namespace kestrav::batch
