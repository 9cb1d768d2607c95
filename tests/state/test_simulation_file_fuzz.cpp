// Drives the simulation file reader with damaged files: whatever the bytes, it ends in a loaded
// state or in one reported error with the factory default simulation, and never crashes or hangs.
#include "common/LineReader.h"
#include "state/SimulationFile.h"
#include "support/FileTestSupport.h"
#include "support/StateBuilders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

// KESTRAV_FUZZ_ITERATIONS and KESTRAV_FUZZ_SEED override the defaults, e.g. for a longer run.
unsigned long fromEnvironment(const char* name, unsigned long fallback) {
    // A value that is set but holds no leading digits parses to 0 through strtoul in base 10, so
    // it is not ignored in favour of the fallback.
    const char* value = std::getenv(name);
    return value ? std::strtoul(value, nullptr, 10) : fallback;
}

// Valid files to start from: the factory default and a ration with comments.
std::vector<std::vector<std::string>> seedFiles() {
    // TempFolder names its folder after the running test, so this helper can only be called from
    // inside a test body.
    TempFolder folder;
    std::vector<std::vector<std::string>> files;
    SimulationState cow = makeLactatingCow();
    SaveSimulationDataFile(cow, folder.file("a.orv"));
    // The saved file is read back and split into lines, so the mutator works on the reader's own
    // format rather than on a hand-written copy.
    files.push_back(splitLines(fileBytes(folder.file("a.orv"))));

    // Fractional values and a set Kd make the feed lines carry decimals, which the number-text
    // mutations can then damage.
    FeedRecord hay = makeFeed("Alfalfa hay", "Grass/Legume Forage", 8.5f);
    hay.DM = 89.5f;
    hay.CP = 19.2f;
    hay.NDF = 41.7f;
    FeedRecord corn = makeFeed("Corn grain", "Energy Source", 6.25f);
    corn.DM = 88;
    corn.Kd = 4.9f;
    SimulationState ration = withFeeds(makeLactatingCow(), {hay, corn});
    // CR LF pairs and an empty line inside the comments make the comment block span several file
    // lines, one of them blank.
    ration.Comments = "Spring ration\r\n\r\nCheck the silage";
    SaveSimulationDataFile(ration, folder.file("b.orv"));
    files.push_back(splitLines(fileBytes(folder.file("b.orv"))));
    return files;
}

// Replacement lines for a value: non-finite and overflowing float texts, integers at or just past
// the 8, 16 and 32 bit limits, empty and malformed numbers, and two texts in the form of whole
// file lines.
const char* const HOSTILE_TEXTS[] = {
    "NaN",
    "nan",
    "-nan",
    "inf",
    "-Infinity",
    "1.#QNAN",
    "1E+400",
    "-1E+39",
    "3.5E+38",
    "99999999999999999999",
    "4294967296",
    "65536",
    "32768",
    "-32769",
    "256",
    "255",
    "-1",
    "1e-400",
    "",
    " ",
    "True",
    "0x10",
    "1,5",
    "1.2.3",
    "--1",
    "+",
    "E5",
    ".",
    "** End of Comments **",
    "Orv Davur Cattle Simulation Data File - END",
};

// Every choice comes from one mt19937 seeded once, so the seed in the trace and the input number
// rebuild a failing input exactly.
class Mutator {
  public:
    explicit Mutator(unsigned long seed) : m_rng(seed) {}

    // The lines are taken by value, so the seed files stay intact; one to three line edits are
    // made, the lines are joined with CR LF, and one time in four (pick(0, 3) == 0) the bytes are
    // damaged as well.
    std::string mutate(std::vector<std::string> lines) {
        std::string bytes;
        const int count = pick(1, 3);
        for (int i = 0; i < count; ++i)
            mutateLines(lines);
        bytes = crlfLines(lines);
        if (pick(0, 3) == 0) mutateBytes(bytes);
        return bytes;
    }

  private:
    // Both bounds are inclusive, so pick(0, 6) has seven outcomes.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    // A position in 0..size-1; every caller returns early on an empty vector or string, so this
    // range is never empty.
    std::size_t index(std::size_t size) {
        return static_cast<std::size_t>(pick(0, static_cast<int>(size) - 1));
    }

    // 300 characters, either all decimal digits or any byte from 1 to 255, each kind with even
    // odds.
    std::string longLine() {
        std::string line(300, '0');
        const bool digits = pick(0, 1) == 0;
        for (char& c : line)
            c = static_cast<char>(digits ? '0' + pick(0, 9) : pick(1, 255));
        return line;
    }

    void mutateLines(std::vector<std::string>& lines) {
        if (lines.empty()) return;
        // Seven edits: replace with a hostile text, insert a long line, delete, duplicate, swap,
        // rewrite the feed count, or (case 6) overwrite with a long line.
        switch (pick(0, 6)) {
        case 0:
            lines[index(lines.size())] = HOSTILE_TEXTS[index(std::size(HOSTILE_TEXTS))];
            break;
        case 1:
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index(lines.size())), longLine());
            break;
        case 2:
            // Deleting can empty the list; the next mutateLines call then returns at once.
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index(lines.size())));
            break;
        case 3: {
            const std::size_t i = index(lines.size());
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), lines[i]);
            break;
        }
        case 4:
            // The two positions are drawn separately and may coincide, in which case nothing
            // changes.
            std::swap(lines[index(lines.size())], lines[index(lines.size())]);
            break;
        case 5: {
            // The feed count is the line before the first feed name or the total.
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (lines[i] == " 0 " || lines[i] == " 2 ") {
                    // Only the first line that is exactly " 0 " or " 2 " (the counts of the two
                    // seed files) changes; for example " 2 " may become " 256 " or " -3 ". If an
                    // earlier edit removed that line, nothing happens here.
                    lines[i] = " " + std::to_string(pick(-5, 300)) + " ";
                    break;
                }
            break;
        }
        default:
            lines[index(lines.size())] = longLine();
        }
    }

    void mutateBytes(std::string& bytes) {
        if (bytes.empty()) return;
        switch (pick(0, 2)) {
        case 0:
            // The new length is below the old one, so the file always ends early, possibly with no
            // bytes left.
            bytes.resize(index(bytes.size()));
            break;
        case 1:
            for (int flips = pick(1, 8); flips > 0; --flips)
                bytes[index(bytes.size())] ^= static_cast<char>(1 << pick(0, 7));
            break;
        default:
            // The literal holds CR, LF and NUL before its terminator, so pick(0, 2) selects one of
            // those three.
            bytes[index(bytes.size())] = "\r\n\0"[pick(0, 2)];
        }
    }

    std::mt19937 m_rng;
};

TEST(SimulationFileFuzz, DamagedFilesLoadOrReportOneError) {
    const unsigned long iterations = fromEnvironment("KESTRAV_FUZZ_ITERATIONS", 100000);
    const unsigned long seed = fromEnvironment("KESTRAV_FUZZ_SEED", 20261214);
    // The seed is added to every failure message, so a run started with another KESTRAV_FUZZ_SEED
    // can be reproduced.
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<std::vector<std::string>> seeds = seedFiles();
    // The titles a failed load may report; the final check requires exactly the last two to have
    // been seen, so the first must never occur.
    const std::set<std::string> titles = {"Default Simulation Data File Not Found", "Corrupted File",
                                          "Error"};
    Mutator mutator(seed);
    unsigned long loaded = 0;
    std::set<std::string> seen;
    // One state is reused across all inputs, so each load starts from whatever the previous input
    // left, and the reader must not depend on a fresh state.
    SimulationState s = makeLactatingCow();
    for (unsigned long i = 0; i < iterations; ++i) {
        // Even inputs start from the factory default file and odd ones from the ration.
        const std::string bytes = mutator.mutate(seeds[i % seeds.size()]);
        RecordingSink sink;
        const bool ok = LoadSimulationDataText(s, bytes, sink);
        // The feed list must match NumFeeds whether or not the load succeeded.
        const bool consistent = s.Feeds.size() == s.NumFeeds;
        const bool reported = sink.m_messages.size() == 1 && titles.count(sink.m_messages[0].title) == 1;
        // A few fields whose factory values differ from a loaded ration identify the reset, Age 65
        // and the "Long Date" header among them.
        const bool factoryDefault = s.AnimalType == "Lactating Cow" && s.NumFeeds == 0 &&
                                    s.Comments.empty() && s.Age == 65 && s.ReportHeaders[1] == "Long Date";
        // A load that succeeded must report nothing; one that failed must report exactly one known
        // title and leave the factory default.
        if (!consistent || (ok ? !sink.m_messages.empty() : !(reported && factoryDefault))) {
            ADD_FAILURE() << "input " << i << (ok ? " loaded" : " failed") << " inconsistently:\n" << bytes;
            // The run stops at the first failure, so one bad input does not flood the log; its
            // bytes are printed.
            break;
        }
        if (ok)
            ++loaded;
        else
            seen.insert(sink.m_messages[0].title);
    }
    // Both outcomes occur, so the mutations neither all break the file nor all miss.
    EXPECT_GT(loaded, iterations / 100);
    EXPECT_LT(loaded, iterations);
    // Failures must include both titles, so the damage reaches both the checks for a corrupt file
    // and those for a general error.
    EXPECT_EQ(seen, (std::set<std::string>{"Corrupted File", "Error"}));
}

} // namespace
