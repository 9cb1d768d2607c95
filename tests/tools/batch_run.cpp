// batch-run [--english] OUT.csv FILE.orv ...: runs the listed simulation files through the batch run
// into the results file OUT.csv, as the batch utility does, without a window. Units are metric
// unless --english is given. The readers' messages and the skipped files go to standard error.
// Exit status 0 when at least one line was written, 1 otherwise, 2 for wrong arguments.

#include "StderrSink.h"
#include "ToolArguments.h"
#include "batch/RunBatchFiles.h"
#include "common/RuntimeError.h"
#include "state/Defaults.h"

#include <iostream>
#include <string>
#include <vector>

using namespace kestrav;
using kestrav::tools::StderrSink;

int main(int argc, char** argv) {
    const auto parsed = tools::parseToolArguments(argc, argv, {{"--english"}, {}, 2});
    if (!parsed) {
        std::cerr << "usage: batch-run [--english] OUT.csv FILE.orv ...\n";
        return 2;
    }
    const std::vector<std::string>& args = parsed->operands;
    const bool metric = !parsed->has("--english");
    SimulationState user;
    SetDefaultProgramSettings(user);
    applyFactoryDefaultSimulation(user);
    user.MetricUnits = metric;
    const std::vector<std::string> files(args.begin() + 1, args.end());
    StderrSink sink;
    try {
        const batch::BatchOutcome outcome = batch::RunBatchFiles(user, files, args.front(), sink);
        for (const batch::BatchSkip& skip : outcome.skipped)
            std::cerr << "skipped " << skip.file << ": " << skip.reason << "\n";
        std::cerr << outcome.written << " written, " << outcome.skipped.size() << " skipped\n";
        return outcome.written > 0 ? 0 : 1;
    } catch (const RuntimeError& error) {
        std::cerr << "Error " << error.number() << ": " << error.description() << "\n";
        return 1;
    }
}
