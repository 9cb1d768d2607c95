/*
 * Runs a list of simulation files through the model one by one and gathers one results line per
 * accepted file. loadAndRun() loads each file into a single working copy of the user's state: it
 * resets the results, reads the file and catches model faults. RunBatchFiles() then uses the feed
 * names, the load result and the model run to decide between writing the line and recording a skip
 * with its reason. The results file is created only after the first file has loaded, because its
 * header takes that file's feed names.
 */
#include "batch/RunBatchFiles.h"

#include "batch/BatchReader.h"
#include "batch/BatchResultsFile.h"
#include "common/RuntimeError.h"
#include "model/Model.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace kestrav::batch {

namespace {

constexpr const char* UNREADABLE = "the file cannot be read";
constexpr const char* OTHER_FEEDS = "its feeds differ from the first file's";
constexpr const char* NOT_FINITE = "a result is not a finite number";

std::vector<std::string> feedNames(const SimulationState& s) {
    std::vector<std::string> names;
    names.reserve(s.Feeds.size());
    for (const FeedRecord& feed : s.Feeds)
        names.push_back(feed.FeedName);
    return names;
}

bool sameFeeds(const SimulationState& s, const std::vector<std::string>& reference) {
    // The four-iterator form also requires the same number of feeds, so an extra or a missing feed
    // counts as different.
    return std::equal(s.Feeds.begin(), s.Feeds.end(), reference.begin(), reference.end(),
                      [](const FeedRecord& feed, const std::string& name) { return feed.FeedName == name; });
}

// One listed file loaded into `work` from fresh results and run through the model.
struct LoadedFile {
    bool readable = true;
    std::optional<RuntimeError> modelFault;
};

LoadedFile loadAndRun(SimulationState& work, const std::string& path, FileMessageSink& sink) {
    LoadedFile file;
    work.Results = ModelResults{};
    // The model runs even on an unreadable file, which by then holds the factory default
    // simulation.
    file.readable = LoadBatchSimulationDataFile(work, path, sink);
    try {
        RunComputations(work);
    } catch (const RuntimeError& fault) {
        file.modelFault = fault;
    }
    return file;
}

std::string faultReason(const RuntimeError& fault) {
    return "the model stopped with error " + std::to_string(fault.number()) + " (" + fault.description() +
           ")";
}

} // namespace

std::string simulationName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool sameFile(const std::string& a, const std::string& b) {
    // Only two existing paths can be one file: a results file written where a listed file is
    // missing destroys nothing.
    std::error_code ec;
    // With an error code, a path that is missing or cannot be checked gives false instead of
    // throwing.
    return std::filesystem::equivalent(a, b, ec);
}

BatchOutcome RunBatchFiles(const SimulationState& user, const std::vector<std::string>& BatchFiles,
                           const std::string& FileName, FileMessageSink& sink,
                           const BatchProgress& progress) {
    if (BatchFiles.empty()) throw RuntimeError(ErrorNumber::SubscriptOutOfRange);
    for (const std::string& path : BatchFiles)
        if (sameFile(path, FileName))
            throw RuntimeError(ErrorNumber::PermissionDenied,
                               "The results file is one of the listed simulation files");

    BatchOutcome outcome;
    const std::size_t total = BatchFiles.size();
    // With no callback the run never cancels.
    const auto goOn = [&](std::size_t done) { return !progress || progress(done, total); };
    if (!goOn(0)) {
        outcome.cancelled = true;
        return outcome;
    }

    SimulationState work = user;
    // The first file is loaded before the loop so its feed names can head the results file; the
    // loop reuses this load at k = 0.
    LoadedFile file = loadAndRun(work, BatchFiles.front(), sink);
    const bool metric = user.MetricUnits;
    const std::vector<std::string> reference = feedNames(work);
    BatchResultsFile results(FileName, reference, metric);

    for (std::size_t k = 0; k < total; ++k) {
        if (k > 0) {
            if (!goOn(k)) {
                outcome.cancelled = true;
                return outcome;
            }
            file = loadAndRun(work, BatchFiles[k], sink);
        }
        const std::string name = simulationName(BatchFiles[k]);
        std::string line;
        // The feed check comes first, so an unreadable file is reported as unreadable only when
        // its default feeds differ from the reference.
        if (!sameFeeds(work, reference))
            outcome.skipped.push_back({name, file.readable ? OTHER_FEEDS : UNREADABLE});
        else if (file.modelFault)
            outcome.skipped.push_back({name, faultReason(*file.modelFault)});
        else if ((line = resultsLine(name, work, metric)).empty())
            outcome.skipped.push_back({name, NOT_FINITE});
        else {
            results.writeLine(line);
            ++outcome.written;
        }
    }
    // The answer to this closing call is ignored, so a cancel after the last file no longer stops
    // the commit.
    goOn(total);
    if (outcome.written > 0) results.commit();
    return outcome;
}

} // namespace kestrav::batch
