/*
 * Checks RunBatchFiles from saved simulation files to the results CSV. Each test saves simulations
 * into its own temporary folder and runs the batch with the user simulation set up in SetUp. It
 * then reads the results back with parseCsv and checks them by position: the title row, two empty
 * rows, the header at row 3, and one line per written file from row 4 on. The BatchOutcome gives
 * the lines written, the files skipped with their reasons and whether the run was cancelled. The
 * recording sink holds every message the run showed.
 */
#include "BatchFixtures.h"
#include "batch/BatchResultsFile.h"
#include "batch/RunBatchFiles.h"
#include "model/Model.h"
#include "state/FieldBinder.h"
#include "support/CommaLocale.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <sys/stat.h>

using namespace kestrav;
using namespace kestrav::batch;
using namespace kestrav::testing;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The title exactly as it stands in the file's bytes, quotes included, so it is compared against
// fileBytes and not against parsed rows.
constexpr const char* TITLE_LINE = "\"ORV VEDOD BATCH FILE UTILITY OUTPUT\"";
constexpr std::size_t HEADER_ROW = 3; // rows 0-2: the title and two empty lines
// Data lines start right after the header; column() and every check of the form FIRST_LINE_ROW + n
// rely on this.
constexpr std::size_t FIRST_LINE_ROW = 4;

// Each test gets a fresh temporary folder, an empty recording sink and its own user simulation.
class BatchRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // m_user is the simulation handed to every run as the user's own; metric is the default
        // here, and tests clear MetricUnits to get English columns.
        m_user = makeLactatingCow();
        m_user.MetricUnits = true;
        m_user.SimulationFileName = "Mine.orv";
        m_user.SimulationFolder = "/home/me/herd/";
    }

    std::string save(const std::string& name, const SimulationState& s) {
        return savedSimulation(m_folder, name, s);
    }

    // Every run writes to results.csv in the test folder, so a later run replaces the file an
    // earlier one wrote.
    BatchOutcome run(const std::vector<std::string>& files, const BatchProgress& progress = {}) {
        return RunBatchFiles(m_user, files, results(), m_sink, progress);
    }
    std::string results() const { return m_folder.file("results.csv"); }
    // The file is read again on each call, so rows() always shows the latest run.
    Rows rows() const { return parseCsv(fileBytes(results())); }

    // Field `column` (one-based, as the columns are numbered) of every written line.
    std::vector<std::string> column(std::size_t columnNumber) const {
        std::vector<std::string> values;
        // at() fails the test on a line with fewer fields rather than reading past its end;
        // columnNumber - 1 turns the one-based number into an index.
        const Rows all = rows();
        for (std::size_t r = FIRST_LINE_ROW; r < all.size(); ++r)
            values.push_back(all[r].at(columnNumber - 1));
        return values;
    }

    // entryCount checks in later tests count everything in this folder: the saved simulations plus
    // any results file.
    TempFolder m_folder;
    RecordingSink m_sink;
    SimulationState m_user;
};

TEST_F(BatchRunTest, ThreeMatchingMetricFilesGiveTitleHeaderAndThreeLines) {
    // Only the second cow differs, in body weight, so lines one and three must agree everywhere
    // except the file name.
    SimulationState second = hayAndSilageCow();
    second.BodyWeight = 600;
    const std::vector<std::string> files = {save("Cow A.orv", hayAndSilageCow()), save("Cow B.orv", second),
                                            save("Cow C.orv", hayAndSilageCow())};
    const BatchOutcome outcome = run(files);
    EXPECT_EQ(outcome.written, 3);
    EXPECT_TRUE(outcome.skipped.empty());
    EXPECT_TRUE(m_sink.m_messages.empty());

    const std::string bytes = fileBytes(results());
    // rfind at position 0 is a starts-with test: the title, then three CR LF ending the title row
    // and the two empty rows, then the header's first field.
    ASSERT_EQ(bytes.rfind(std::string(TITLE_LINE) + "\r\n\r\n\r\n\"Simulation Name\",", 0), 0u) << bytes;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // The first LF must come just after the first CR, so no line ends in a bare LF.
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1); // CR LF, not a bare LF

    const Rows all = rows();
    ASSERT_EQ(all.size(), FIRST_LINE_ROW + 3);
    const std::vector<std::string>& header = all[HEADER_ROW];
    // 31 fields with two feeds: 29 fixed columns plus one per feed, as the feedless header checked
    // further down shows.
    ASSERT_EQ(header.size(), 31u);
    EXPECT_EQ(header[3], "Body Weight (kg)");
    EXPECT_EQ(header[13], "Milk Production");
    // Header indices are zero-based while column() is one-based, so header[17] is column 18, the
    // first feed.
    EXPECT_EQ(header[17], "Hay (kg/day)");
    EXPECT_EQ(header[18], "Corn Silage (kg/day)");
    EXPECT_EQ(header[20], "MPPreg (g/day)");
    EXPECT_EQ(header[30], "Pred. DMI (kg/day)");
    for (std::size_t r = FIRST_LINE_ROW; r < all.size(); ++r)
        EXPECT_EQ(all[r].size(), 31u);
    EXPECT_EQ(column(1), (std::vector<std::string>{"Cow A.orv", "Cow B.orv", "Cow C.orv"}));
    EXPECT_EQ(column(2), std::vector<std::string>(3, "Lactating Cow"));
    EXPECT_EQ(column(4), (std::vector<std::string>{"650", "600", "650"}));
    EXPECT_EQ(column(5), std::vector<std::string>(3, "122")); // days pregnant, a whole number
    EXPECT_EQ(column(18), std::vector<std::string>(3, "10"));
    EXPECT_EQ(column(19), std::vector<std::string>(3, "8"));
    EXPECT_EQ(column(28), std::vector<std::string>(3, "18")); // total DMI
    // Dropping the file-name field from both lines lets the two identical simulations compare
    // whole.
    std::vector<std::string> first = all[FIRST_LINE_ROW], third = all[FIRST_LINE_ROW + 2];
    first.erase(first.begin());
    third.erase(third.begin());
    EXPECT_EQ(first, third);
}

// The same cow in both unit systems: kg columns times 2.20462, g columns times 0.00220462, the
// percentages and Mcal columns as they are.
TEST_F(BatchRunTest, EnglishUnitsConvertWeightsAndGramsOnly) {
    SimulationState cow = hayAndSilageCow();
    cow.MilkFat = 3.5f;
    const std::vector<std::string> files = {save("Cow.orv", cow)};
    // The same file runs in metric and then in English; the second run replaces the results, so
    // metric is captured in between.
    run(files);
    const Rows metric = rows();
    m_user.MetricUnits = false;
    run(files);
    const Rows english = rows();
    ASSERT_EQ(english.size(), FIRST_LINE_ROW + 1);
    const std::vector<std::string>& header = english[HEADER_ROW];
    EXPECT_EQ(header[3], "Body Weight (lbs)");
    EXPECT_EQ(header[17], "Hay (lbs/day)");
    EXPECT_EQ(header[29], "MPMaint (lbs/day)");
    EXPECT_EQ(header[30], "Pred. DMI (lbs/day)");
    const std::vector<std::string>& line = english[FIRST_LINE_ROW];
    // 650 kg × 2.20462 = 1433.003 lbs.
    EXPECT_EQ(line[3], "1433.003");
    EXPECT_EQ(line[14], "3.5");
    // Hay at 10 kg/day gives 10 × 2.20462 = 22.0462 lbs/day.
    EXPECT_EQ(line[17], "22.0462");

    struct Case {
        const char* name;
        std::size_t column;
        double factor;
    };
    // Column numbers are one-based, as in column(); a factor of 1 marks a column that English
    // units leave as it is.
    const Case cases[] = {
        {"body weight", 4, 2.20462}, {"mature weight", 11, 2.20462},
        {"milk", 14, 2.20462},       {"milk fat", 15, 1},
        {"lactose", 17, 1},          {"hay", 18, 2.20462},
        {"MEPreg", 20, 1},           {"MPPreg", 21, 0.00220462},
        {"MPLact", 24, 0.00220462},  {"energy milk", 25, 2.20462},
        {"MEMaint", 29, 1},          {"MPMaint", 30, 0.00220462},
        {"pred. DMI", 31, 2.20462},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The metric text is parsed as a float, so the expected value starts from the digits the
        // metric file actually shows.
        const float metricValue = std::stof(metric[FIRST_LINE_ROW][c.column - 1]);
        // The product is taken in double and rounded to float, and the tolerance is one part in a
        // million of it.
        const float expected = static_cast<float>(static_cast<double>(metricValue) * c.factor);
        EXPECT_NEAR(std::stod(line[c.column - 1]), expected, std::fabs(expected) * 1e-6);
    }
    EXPECT_NE(metric[FIRST_LINE_ROW][29], "0"); // MPMaint is computed, so the check above means something
}

// The feed columns come from the first file; another file gets a line only with the same feeds in
// the same order, and the run goes on after one it skips.
TEST_F(BatchRunTest, FilesWithOtherFeedsAreSkippedAndTheRunGoesOn) {
    struct Case {
        const char* name;
        SimulationState simulation;
    };
    // Every case runs First.orv and Last.orv with hay then corn silage; only the middle file
    // changes. The "other case" case shows that "hay" does not match "Hay".
    const Case cases[] = {
        {"other order", cowEating({batchFeed("Corn Silage", 8, false), batchFeed("Hay", 10)})},
        {"extra feed",
         cowEating({batchFeed("Hay", 10), batchFeed("Corn Silage", 8, false), batchFeed("Oats", 1, false)})},
        {"one feed less", cowEating({batchFeed("Hay", 10)})},
        {"other case", cowEating({batchFeed("hay", 10), batchFeed("Corn Silage", 8, false)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchOutcome outcome =
            run({save("First.orv", hayAndSilageCow()), save("Other.orv", c.simulation),
                 save("Last.orv", hayAndSilageCow())});
        // The middle file gets no line, yet Last.orv still does: the run goes on after a skip.
        EXPECT_EQ(column(1), (std::vector<std::string>{"First.orv", "Last.orv"}));
        ASSERT_EQ(outcome.skipped.size(), 1u);
        EXPECT_EQ(outcome.skipped[0].file, "Other.orv");
        EXPECT_EQ(outcome.skipped[0].reason, "its feeds differ from the first file's");
    }
}

// A first file that cannot be read: its message, the default simulation (no feeds) under its name,
// no feed columns, and every later file with feeds skipped.
TEST_F(BatchRunTest, UnreadableFirstFileGivesTheDefaultSimulationAndSkipsFilesWithFeeds) {
    const std::string bad = m_folder.file("Bad.orv");
    // These bytes are no simulation file, so reading them brings the Corrupted File message and
    // the default simulation.
    writeBytes(bad, "not a simulation\r\n");
    const BatchOutcome outcome = run({bad, save("Good.orv", hayAndSilageCow())});
    m_sink.expectOnly(
        {"Corrupted File", MessageIcon::Information,
         "The simulation data file has been corrupted.\r\rTherefore, a default simulation has been "
         "created."});
    const Rows all = rows();
    ASSERT_EQ(all.size(), FIRST_LINE_ROW + 1);
    // With no feeds the header drops both feed columns: 31 − 2 = 29. MEPreg moves from index 19 to
    // 17.
    EXPECT_EQ(all[HEADER_ROW].size(), 29u);
    EXPECT_EQ(all[HEADER_ROW][17], "MEPreg (Mcal/day)");
    EXPECT_EQ(all[FIRST_LINE_ROW][0], "Bad.orv");
    EXPECT_EQ(all[FIRST_LINE_ROW][1], "Lactating Cow");
    EXPECT_EQ(all[FIRST_LINE_ROW][3], "650");
    // Good.orv has feeds while the default simulation has none, so it is skipped.
    ASSERT_EQ(outcome.skipped.size(), 1u);
    EXPECT_EQ(outcome.skipped[0].file, "Good.orv");
}

TEST_F(BatchRunTest, UnreadableLaterFileIsReportedWithTheBatchLastLineAndSkipped) {
    // Missing.orv lies in a folder that exists; Gone.orv lies in a folder that does not. The two
    // give different messages, in file order.
    const BatchOutcome outcome = run({save("Good.orv", hayAndSilageCow()), m_folder.file("Missing.orv"),
                                      m_folder.file("no-folder/Gone.orv")});
    ASSERT_EQ(m_sink.m_messages.size(), 2u);
    EXPECT_EQ(m_sink.m_messages[0].title, "Default Simulation Data File Not Found");
    EXPECT_EQ(m_sink.m_messages[1].title, "Error");
    EXPECT_EQ(m_sink.m_messages[1].text,
              "Error Number :   76\rError Description :  Path not found\r\rCannot Load Data File.");
    EXPECT_EQ(outcome.written, 1);
    ASSERT_EQ(outcome.skipped.size(), 2u);
    // Only the first skip's reason is checked here.
    EXPECT_EQ(outcome.skipped[0].reason, "the file cannot be read");
}

// Numbers keep "." under a decimal-comma locale; a name with a blank stays one field.
TEST_F(BatchRunTest, DecimalPointUnderACommaLocale) {
    SimulationState cow = hayAndSilageCow();
    cow.MilkTrueProtein = 3.1f;
    const std::string path = save("Cow 1.orv", cow);
    // The locale object is scoped: it stays in force until the test ends, and the test skips when
    // no decimal-comma locale can be set up.
    const CommaLocale locale(m_folder.file("locales"));
    if (!locale.available()) GTEST_SKIP() << "no locale with a decimal comma";
    // This confirms the C library really formats with a comma, so the "3.1" check below means
    // something.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    run({path});
    const Rows all = rows();
    ASSERT_EQ(all.size(), FIRST_LINE_ROW + 1);
    // A comma in any number would split its field, and the count would pass 31.
    ASSERT_EQ(all[FIRST_LINE_ROW].size(), 31u);
    EXPECT_EQ(all[FIRST_LINE_ROW][0], "Cow 1.orv");
    // Index 15 is column 16; it holds the 3.1 set on MilkTrueProtein just above.
    EXPECT_EQ(all[FIRST_LINE_ROW][15], "3.1");
    // In the raw bytes the breed is quoted and the number after it is not, with plain commas
    // between them.
    EXPECT_NE(fileBytes(results()).find(",\"Holstein\",45,"), std::string::npos);
}

// Quotes are doubled and a leading formula character is neutralised, so the texts read back.
TEST_F(BatchRunTest, TextFieldsRoundTripThroughACsvReader) {
    // One feed name holds a quote and a comma; the other starts with "=". The file name starts
    // with "-".
    SimulationState cow =
        cowEating({batchFeed("Corn \"Dent\", Ground", 10, false), batchFeed("=HYPERLINK(1)", 8)});
    cow.Breed = "Brown, \"Swiss\"";
    run({save("-Cow, \"A\".orv", cow)});
    const Rows all = rows();
    ASSERT_EQ(all.size(), FIRST_LINE_ROW + 1);
    ASSERT_EQ(all[HEADER_ROW].size(), 31u);
    EXPECT_EQ(all[HEADER_ROW][17], "Corn \"Dent\", Ground (kg/day)");
    // A leading "=" gets an apostrophe in front, and the unit suffix follows it.
    EXPECT_EQ(all[HEADER_ROW][18], "'=HYPERLINK(1) (kg/day)");
    EXPECT_EQ(all[FIRST_LINE_ROW][0], "'-Cow, \"A\".orv");
    EXPECT_EQ(all[FIRST_LINE_ROW][11], "Brown, \"Swiss\"");
    // csvText quotes the whole field and doubles any quote inside it.
    EXPECT_EQ(csvText("a\"b"), "\"a\"\"b\"");
    // Each of the four leading characters gets an apostrophe inside the quotes.
    for (const char* formula : {"=1", "+1", "-1", "@A"})
        EXPECT_EQ(csvText(formula), std::string("\"'") + formula + "\"");
}

// A NUL byte that a hand-edited file holds in a feed name reads as "?": no NUL reaches the results.
TEST_F(BatchRunTest, NulBytesOfAFileReachNoResult) {
    std::string bytes = fileBytes(save("Cow.orv", hayAndSilageCow()));
    // The feed name stands on its own line in the saved file; hay points at its CR, so hay + 3 is
    // the "a" of "Hay".
    const std::size_t hay = bytes.find("\r\nHay\r\n");
    ASSERT_NE(hay, std::string::npos);
    // The edit turns "Hay" into "H\0y", and the header must then read "H?y (kg/day)".
    bytes[hay + 3] = '\0';
    writeBytes(m_folder.file("Cow.orv"), bytes);
    EXPECT_EQ(run({m_folder.file("Cow.orv")}).written, 1);
    EXPECT_EQ(fileBytes(results()).find('\0'), std::string::npos);
    EXPECT_EQ(rows().at(HEADER_ROW).at(17), "H?y (kg/day)");
}

// Results that a run does not compute must not carry over from the file before.
TEST_F(BatchRunTest, FileWithoutFeedsShowsNoValuesOfThePreviousFile) {
    const std::string noFeeds = save("No Feeds.orv", makeLactatingCow());
    // Fed.orv comes between the two feedless runs but gets no line, since its feeds differ from
    // the first file's none.
    const BatchOutcome outcome = run({noFeeds, save("Fed.orv", hayAndSilageCow()), noFeeds});
    EXPECT_EQ(outcome.written, 2);
    const Rows all = rows();
    ASSERT_EQ(all.size(), FIRST_LINE_ROW + 2);
    // Equal lines show that nothing from Fed.orv's run leaks into the second feedless line.
    EXPECT_EQ(all[FIRST_LINE_ROW], all[FIRST_LINE_ROW + 1]);
    EXPECT_EQ(all[FIRST_LINE_ROW][26], "0"); // MEMaint: not computed without feeds
    EXPECT_EQ(all[FIRST_LINE_ROW][28], "0"); // Pred. DMI
}

TEST_F(BatchRunTest, UsersSimulationIsUntouched) {
    m_user = hayAndSilageCow();
    m_user.SimulationFileName = "Mine.orv";
    m_user.SimulationFolder = "/home/me/herd/";
    m_user.Comments = "my cow";
    // Computing first gives the user simulation its results, so the comparison also covers
    // computed fields.
    RunComputations(m_user);
    const SimulationState before = m_user;
    // One file differs in feeds and one is missing; neither path may change m_user.
    run({save("Other.orv", cowEating({batchFeed("Oats", 3, false)})), m_folder.file("Missing.orv")});
    EXPECT_TRUE(m_user == before);
}

TEST_F(BatchRunTest, FileListedTwiceGetsTwoIdenticalLines) {
    const std::string cow = save("Cow.orv", hayAndSilageCow());
    EXPECT_EQ(run({cow, cow}).written, 2);
    const Rows all = rows();
    ASSERT_EQ(all.size(), FIRST_LINE_ROW + 2);
    EXPECT_EQ(all[FIRST_LINE_ROW], all[FIRST_LINE_ROW + 1]);
}

TEST_F(BatchRunTest, RefusedRunsLeaveAnyOldResultsFileWhole) {
    const std::string cow = save("Cow.orv", hayAndSilageCow());
    writeBytes(results(), "old");
    // errorOf gives the error number the call raised. An empty list is refused with 9.
    EXPECT_EQ(errorOf([&] { run({}); }), 9);
    // A results path equal to an input file is refused with 70. The "./" form shows the paths are
    // compared as files, not as strings.
    EXPECT_EQ(errorOf([&] { RunBatchFiles(m_user, {cow}, cow, m_sink); }), 70);
    EXPECT_EQ(errorOf([&] { RunBatchFiles(m_user, {cow}, m_folder.file("./Cow.orv"), m_sink); }), 70);
    // A results file in a missing folder gives 76.
    EXPECT_EQ(errorOf([&] { RunBatchFiles(m_user, {cow}, m_folder.file("no-folder/r.csv"), m_sink); }), 76);
    EXPECT_EQ(fileBytes(results()), "old");
    // A FIFO in the results file's place stays one.
    const std::string fifo = m_folder.file("fifo.csv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // A results path naming a FIFO gives 75.
    EXPECT_EQ(errorOf([&] { RunBatchFiles(m_user, {cow}, fifo, m_sink); }), 75);
    // symlink_status looks at the entry itself, so this checks that the FIFO was not replaced.
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(fifo)));
    // The simulation file still starts with its header line, so the refused runs that named it as
    // the results file did not write into it.
    EXPECT_EQ(fileBytes(cow).rfind("Orv Davur Cattle Simulation Data File\r\n", 0), 0u);
}

// A model fault skips the file with its reason; a run that writes no line keeps the old file.
TEST_F(BatchRunTest, ModelFaultsSkipTheFileAndARunWithoutLinesKeepsTheOldFile) {
    SimulationState weightless = hayAndSilageCow();
    // A body weight of 0 makes the model stop with error 5; the reason quotes its range of 227 to
    // 1364 kg.
    weightless.BodyWeight = 0;
    const std::string faulty = save("Weightless.orv", weightless);
    const BatchOutcome some = run({save("Cow.orv", hayAndSilageCow()), faulty});
    EXPECT_EQ(some.written, 1);
    ASSERT_EQ(some.skipped.size(), 1u);
    EXPECT_EQ(some.skipped[0].file, "Weightless.orv");
    EXPECT_EQ(some.skipped[0].reason,
              "the model stopped with error 5 (Body Weight is 0 kg; it must be between 227 and 1364 kg.)");

    writeBytes(results(), "old");
    // Both files fault, so no line is written and the old results file must stay.
    const BatchOutcome none = run({faulty, faulty});
    EXPECT_EQ(none.written, 0);
    EXPECT_EQ(none.skipped.size(), 2u);
    EXPECT_EQ(fileBytes(results()), "old");
    // Three entries: Cow.orv, Weightless.orv and results.csv.
    EXPECT_EQ(m_folder.entryCount(), 3u); // no temporary file left
}

// A hand-edited value outside what the windows accept skips its file with the refusal that names
// it, where a run used to end in an error that named nothing or in results of no meaning.
TEST_F(BatchRunTest, AValueBeyondItsLimitsSkipsTheFileNamingIt) {
    struct Case {
        const char* file;
        void (*edit)(SimulationState&);
        const char* refusal;
    };
    // Each case edits a copy of the hay and silage cow, so its feeds match Cow.orv and the file
    // reaches the model before it is refused.
    const Case cases[] = {
        {"Hair.orv", [](SimulationState& s) { s.HairDepth = 3.4e38f; },
         "Hair Depth is 3.4E+38 cm; it must be between 0 and 16 cm."},
        {"Processing.orv", [](SimulationState& s) { s.feed(1).PAF = 1e30f; },
         "Processing Factor (PAF) of Hay is 1E+30; it must be between 0 and 1000000."},
        {"Dry Gain.orv",
         [](SimulationState& s) {
             s.AnimalType = "Dry Cow";
             s.DesiredADG = -1;
         },
         "Desired ADG, whose box the inputs window does not show for a Dry Cow, is -1 grams; it must be "
         "between 0 and 10000 grams."},
        {"Dry Milk.orv",
         [](SimulationState& s) {
             s.AnimalType = "Dry Cow";
             s.MilkProduction = 3.4e38f;
         },
         "Milk Production is 3.4E+38 kg/day; it must be between 0 and 100 kg/day."},
        {"Angus.orv", [](SimulationState& s) { leaveMatureWeightToBreed(s, "Angus"); },
         "Animal Breed is Angus; it must be Ayrshire, Brown Swiss, Guernsey, Holstein, Jersey or Milking "
         "Shorthorn."},
        {"No Breed.orv", [](SimulationState& s) { leaveMatureWeightToBreed(s, ""); },
         "Animal Breed: no breed chosen; it must be Ayrshire, Brown Swiss, Guernsey, Holstein, Jersey or "
         "Milking Shorthorn."},
    };
    // Cow.orv comes first and fixes the feed columns that the edited files match.
    std::vector<std::string> files = {save("Cow.orv", hayAndSilageCow())};
    for (const Case& c : cases) {
        SimulationState edited = hayAndSilageCow();
        c.edit(edited);
        files.push_back(save(c.file, edited));
    }
    const BatchOutcome outcome = run(files);
    EXPECT_EQ(outcome.written, 1);
    // Skips are reported in file order, so skipped[i] pairs with cases[i].
    ASSERT_EQ(outcome.skipped.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(outcome.skipped[i].file, cases[i].file);
        EXPECT_EQ(outcome.skipped[i].reason,
                  std::string("the model stopped with error 5 (") + cases[i].refusal + ")");
    }
}

// The limits are those of the boxes in the units in force: a weight entered at the box's least in
// pounds runs (read back from its file, where it keeps seven digits, too), and a refusal names the
// value and range as the box shows them.
TEST_F(BatchRunTest, LimitsAreTheBoxesInTheUnitsInForce) {
    // The weight is stored as a pounds entry, the way the box would take it with English units in
    // force.
    const auto weighing = [](float pounds) {
        SimulationState cow = hayAndSilageCow();
        cow.MetricUnits = false;
        storeDisplayValue(cow, inputField(&SimulationState::BodyWeight), pounds);
        return cow;
    };
    // 500 lbs is the least the pounds box takes; 400 lbs is below it.
    const std::vector<std::string> files = {save("Cow.orv", hayAndSilageCow()),
                                            save("Light.orv", weighing(500)),
                                            save("Lighter.orv", weighing(400))};
    struct Case {
        bool metric;
        const char* refusal;
    };
    // In metric, 400 lbs ÷ 2.20462 ≈ 181.4 kg, shown as 181 against the kilogram range.
    const Case cases[] = {
        {false, "Body Weight is 400 lbs; it must be between 500 and 3000 lbs."},
        {true, "Body Weight is 181 kg; it must be between 227 and 1364 kg."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metric ? "metric" : "English");
        m_user.MetricUnits = c.metric;
        const BatchOutcome outcome = run(files);
        // In both unit systems Cow.orv and Light.orv run, and only Lighter.orv is refused.
        EXPECT_EQ(outcome.written, 2);
        ASSERT_EQ(outcome.skipped.size(), 1u);
        EXPECT_EQ(outcome.skipped[0].file, "Lighter.orv");
        EXPECT_EQ(outcome.skipped[0].reason,
                  std::string("the model stopped with error 5 (") + c.refusal + ")");
    }
}

TEST_F(BatchRunTest, ProgressCountsTheFilesAndCancelWritesNothing) {
    const std::string cow = save("Cow.orv", hayAndSilageCow());
    std::vector<std::size_t> seen;
    // The callback gets files done and the total. It is called once before the first file and once
    // after each, and returning true lets the run go on.
    run({cow, cow, cow}, [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, 3u);
        seen.push_back(done);
        return true;
    });
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1, 2, 3}));

    writeBytes(results(), "old");
    const BatchOutcome cancelled =
        run({cow, cow, cow}, [](std::size_t done, std::size_t) { return done < 2; });
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(fileBytes(results()), "old");
    // Two entries: Cow.orv and the old results.csv; nothing new is left behind.
    EXPECT_EQ(m_folder.entryCount(), 2u);
}

} // namespace
