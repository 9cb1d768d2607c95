// Saving and loading a simulation file of a 12-feed ration.
#include "state/Defaults.h"
#include "state/SimulationFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace kestrav;

namespace {

// Discards every file message, so a load shows nothing while it is timed.
class SilentSink : public FileMessageSink {
  public:
    void show(const FileMessage&) override {}
};

// Builds a default state with twelve concentrate feeds. Only the name, TDN and amount vary: feed 1
// has TDN 80.3 and amount 1.75, feed 12 has TDN 91.3 and amount 4.5. The comment holds CR LF line
// breaks, including an empty line.
SimulationState twelveFeedRation() {
    SimulationState s;
    SetDefaultProgramSettings(s);
    applyFactoryDefaultSimulation(s);
    s.Comments = "Twelve-feed ration\r\n\r\nFor the spring group.";
    for (int i = 1; i <= 12; ++i) {
        FeedRecord f;
        f.FeedName = "Feed " + std::to_string(i);
        f.Category = "Energy Source";
        f.IFN = "4-02-935";
        f.EnergyEqClass = "Concentrate";
        f.ForageDescription = "Concentrate";
        f.PAF = 1.04f;
        f.TDN = 79.3f + static_cast<float>(i);
        f.DE = 3.49f;
        f.DM = 88.1f;
        f.NDF = 9.5f;
        f.ADF = 3.4f;
        f.Lignin = 0.9f;
        f.CP = 9.4f;
        f.Ca = 0.04f;
        f.P = 0.3f;
        f.Met = 2.1f;
        f.Lys = 2.8f;
        f.Amount = 1.5f + 0.25f * static_cast<float>(i);
        s.appendFeed(f);
    }
    return s;
}

// A temporary folder named after the process id, so two benchmark processes never share it. It is
// removed with its contents on destruction.
struct Folder {
    Folder()
        : m_path(std::filesystem::temp_directory_path() / ("kestrav-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_path);
    }
    ~Folder() { std::filesystem::remove_all(m_path); }
    std::string file(const std::string& name) const { return (m_path / name).string(); }
    std::filesystem::path m_path;
};

// Includes the safe writer's flush to disk and rename.
void BM_SaveSimulationDataFile(benchmark::State& bench) {
    // Each iteration saves to the same file name and overwrites the file from the previous
    // iteration.
    const Folder folder;
    const SimulationState s = twelveFeedRation();
    for (auto _ : bench)
        SaveSimulationDataFile(s, folder.file("ration.orv"));
}
BENCHMARK(BM_SaveSimulationDataFile)->Unit(benchmark::kMicrosecond);

void BM_LoadSimulationDataFile(benchmark::State& bench) {
    const Folder folder;
    // The file is written once, before the loop, so only loading is timed. Every iteration loads
    // into the same state s.
    SaveSimulationDataFile(twelveFeedRation(), folder.file("ration.orv"));
    SimulationState s;
    SilentSink sink;
    for (auto _ : bench)
        if (!LoadSimulationDataFile(s, folder.file("ration.orv"), sink)) bench.SkipWithError("load failed");
}
BENCHMARK(BM_LoadSimulationDataFile)->Unit(benchmark::kMicrosecond);

// The reading alone, from bytes already in memory.
void BM_LoadSimulationDataText(benchmark::State& bench) {
    const Folder folder;
    SaveSimulationDataFile(twelveFeedRation(), folder.file("ration.orv"));
    // The file is read in binary mode, so its CR LF bytes reach the parser unchanged, exactly as
    // the file reader would see them.
    std::ifstream in(folder.file("ration.orv"), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    SimulationState s;
    SilentSink sink;
    for (auto _ : bench)
        if (!LoadSimulationDataText(s, text, sink)) bench.SkipWithError("load failed");
}
BENCHMARK(BM_LoadSimulationDataText)->Unit(benchmark::kMicrosecond);

} // namespace
