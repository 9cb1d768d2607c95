// A batch run of generated simulation files (12 feeds each) into one results file. Besides the
// time, `rss_growth_kB` is how far the resident memory rose above its level at the first file
// while the run went on: it stays flat whatever the number of files.

#include "TwelveFeedCow.h"
#include "batch/RunBatchFiles.h"
#include "state/SimulationFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace kestrav;

namespace {

// Discards every message the batch run reports, so the run goes on without showing anything for
// skipped or faulty files.
class SilentSink : public FileMessageSink {
  public:
    void show(const FileMessage&) override {}
};

// The second field of /proc/self/statm is the resident size in pages; it is scaled to kilobytes by
// page size, so 1000 pages of 4096 bytes give 4000. If the file cannot be read, both fields stay 0
// and the result is 0.
long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A folder of `count` simulation files: 16 variants of the 12-feed cow (other weights and
// amounts), repeated.
class GeneratedFiles {
  public:
    // The process id and the count are both in the folder name, so two runs, or the two sizes of
    // one run, never share a folder.
    explicit GeneratedFiles(int count)
        : m_folder(std::filesystem::temp_directory_path() /
                   ("kestrav-bench-batch-" + std::to_string(::getpid()) + "-" + std::to_string(count))) {
        std::filesystem::create_directories(m_folder);
        std::vector<std::string> variants;
        // Each variant is saved to the same variant.orv and read back as bytes, so the files below
        // are byte copies of a save. v = 15 gives 747.5 kg, 47.5 kg milk and amounts × 1.0875; v =
        // 0 gives amounts × 0.9.
        for (int v = 0; v < 16; ++v) {
            SimulationState s = bench::lactatingCowWithTwelveFeeds();
            s.BodyWeight = 560 + 12.5f * static_cast<float>(v);
            s.MilkProduction = 25 + 1.5f * static_cast<float>(v);
            for (FeedRecord& f : s.Feeds)
                f.Amount *= 0.9f + 0.0125f * static_cast<float>(v);
            const std::string path = (m_folder / "variant.orv").string();
            SaveSimulationDataFile(s, path);
            variants.push_back(fileBytes(path));
        }
        for (int i = 0; i < count; ++i) {
            const std::string path = (m_folder / ("Cow " + std::to_string(i + 1) + ".orv")).string();
            // File i takes variant i mod 16, so "Cow 17" (i = 16) repeats variant 0.
            std::ofstream(path, std::ios::binary) << variants[static_cast<std::size_t>(i) % variants.size()];
            m_paths.push_back(path);
        }
    }
    // Removing the whole folder also removes the results file the run wrote into it.
    ~GeneratedFiles() { std::filesystem::remove_all(m_folder); }

    const std::vector<std::string>& paths() const { return m_paths; }
    std::string results() const { return (m_folder / "results.csv").string(); }

  private:
    std::filesystem::path m_folder;
    std::vector<std::string> m_paths;
};

void BM_RunBatchFiles(benchmark::State& bench) {
    const GeneratedFiles files(static_cast<int>(bench.range(0)));
    SimulationState user = bench::lactatingCowWithTwelveFeeds();
    user.MetricUnits = true;
    SilentSink sink;
    long growth = 0;
    for (auto _ : bench) {
        long start = 0;
        const batch::BatchOutcome outcome = batch::RunBatchFiles(
            user, files.paths(), files.results(), sink, [&](std::size_t done, std::size_t) {
                if (done == 1) start = residentKilobytes();
                if (done > 1) growth = std::max(growth, residentKilobytes() - start);
                return true;
            });
        // Every file must be written; any count short of the file count marks the benchmark as
        // failed.
        if (outcome.written != static_cast<int>(files.paths().size()))
            bench.SkipWithError("a file was skipped");
    }
    bench.counters["rss_growth_kB"] = static_cast<double>(growth);
    // An iteration-invariant rate multiplies the file count by the iterations and divides by the
    // elapsed time, giving files per second.
    bench.counters["files_per_s"] = benchmark::Counter(static_cast<double>(files.paths().size()),
                                                       benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RunBatchFiles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
