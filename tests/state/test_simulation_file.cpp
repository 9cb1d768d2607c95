/*
 * Tests for saving and loading simulation files through SaveSimulationDataFile,
 * LoadSimulationDataFile and LoadSimulationDataText. A fixture gives each test its own temporary
 * folder: saved() writes a state and returns the bytes, and load() writes bytes to a file and
 * reads them back, with messages collected in a recording sink. Most tests start from the
 * factory-default lines, replace or truncate some of them, and then check three things: the
 * loader's result, the single message it reports, and the bytes the loaded state saves again. A
 * byte-equal re-save is the usual proof that every stored field made the round trip, and a failed
 * load is shown to install the factory default.
 */
#include "common/LineReader.h"
#include "common/NumberText.h"
#include "common/RuntimeError.h"
#include "state/FeedFields.h"
#include "state/InputFields.h"
#include "state/SimulationFile.h"
#include "support/CommaLocale.h"
#include "support/ErrorOf.h"
#include "support/FileTestSupport.h"
#include "support/StateBuilders.h"
#include "support/UnusualFiles.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <utility>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

// The exact lines, without line ends, that the default lactating cow is saved as. Index 0 is the
// header, 1-3 are the report headers, 4-6 the footers, and 7 the comments block, which is a single
// blank line when there are no comments. Indexes 8-40 are the 33 animal inputs, 41 is the feed
// count, 42 the total and 43 the end line, 44 lines in all.
const std::vector<std::string> FACTORY_DEFAULT_LINES = {
    "Orv Davur Cattle Simulation Data File",
    "",
    "Long Date",
    "",
    "",
    "Page Number",
    "",
    "", // no comments
    "Lactating Cow",
    "65",
    "650",
    "122",
    "3",
    "100",
    "4",
    "24",
    "12",
    "0",
    "False",
    "0",
    "20",
    "650",
    "False",
    "Holstein",
    "45",
    "False",
    "70",
    "3",
    "3",
    "4.78",
    "20",
    "False",
    "Flat",
    "0",
    "0",
    "20",
    "1",
    "Clean/Dry",
    "None",
    "0.25",
    "True",
    " 0 ", // NumFeeds
    " 0 ", // TotalDMI
    "Orv Davur Cattle Simulation Data File - END",
};

// Indexes into FACTORY_DEFAULT_LINES.
constexpr std::size_t FIRST_INPUT_LINE = 8;
// Each feed adds a block of 79 lines right after this count, so line j of feed k sits at 41 + (k -
// 1) * 79 + j. For example, the amount of feed 1 is at 120.
constexpr std::size_t NUM_FEEDS_LINE = 41;
// Holds only while there are no feeds: every feed block pushes the total down by 79 lines.
constexpr std::size_t TOTAL_DMI_LINE = 42;

// A feed whose float on line n of its block holds n + offset, so every line is told apart.
FeedRecord numberedFeed(const std::string& name, float offset) {
    FeedRecord f;
    f.FeedName = name;
    f.ReadOnly = true;
    f.Category = "Plant Protein";
    f.IFN = "5-04-604";
    f.EnergyEqClass = "Concentrate";
    f.ForageDescription = "Wet";
    for (const FeedField& field : FEED_FIELDS)
        if (const auto* number = std::get_if<float FeedRecord::*>(&field.member);
            number && field.fileLine > 0)
            f.** number = static_cast<float>(field.fileLine) + offset;
    return f;
}

std::vector<std::string> numberedFeedLines(const std::string& name, float offset) {
    std::vector<std::string> lines = {name, "True", "Plant Protein", "5-04-604", "Concentrate", "Wet"};
    for (int line = 7; line <= 79; ++line)
        lines.push_back(generalText(static_cast<float>(line) + offset));
    return lines;
}

// The 33 input texts, in the order of INPUT_FIELDS and of the file. Each differs from its
// neighbours, so a field read from or written to the wrong line changes the bytes. Halves go to
// float fields and whole numbers elsewhere, so the re-save can match byte for byte.
const std::vector<std::string> DISTINCT_INPUT_LINES = {
    "Replacement Heifer",
    "1.5",
    "2.25",
    "3",
    "4.5",
    "5",
    "6",
    "7.5",
    "8.5",
    "9",
    "True",
    "11.5",
    "-12.5",
    "13.5",
    "True",
    "Jersey",
    "16.5",
    "False",
    "18.5",
    "19.5",
    "20.5",
    "21.5",
    "22.5",
    "True",
    "Hilly",
    "26",
    "27",
    "28.5",
    "29.5",
    "Some Mud",
    "Open Mouth",
    "0.0032",
    "False",
};

// Every animal input holds a value of its own: the line of DISTINCT_INPUT_LINES at its place.
SimulationState distinctSimulation() {
    // Sets headers, footers and two comment lines apart from the defaults. Each input is then
    // parsed from its DISTINCT_INPUT_LINES text by that field's file form, so the state holds
    // exactly what those lines denote.
    SimulationState s = makeLactatingCow();
    s.ReportHeaders = {"Page Number", "", "Simulation File Name"};
    s.ReportFooters = {"Long Date", "Short Time", "Farm 7"};
    s.Comments = "First line\r\nSecond line";
    for (std::size_t i = 0; i < INPUT_FIELDS.size(); ++i)
        readFileText(s, INPUT_FIELDS[i].member, INPUT_FIELDS[i].fileForm, DISTINCT_INPUT_LINES.at(i));
    return s;
}

// Joins groups of expected lines in order, so a whole file can be spelled out section by section.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// saved() always writes the same file, so each call overwrites the last. m_sink is never cleared
// by the fixture, so looping tests clear it themselves before counting messages.
class SimulationFileTest : public ::testing::Test {
  protected:
    std::string saved(const SimulationState& s) {
        SaveSimulationDataFile(s, m_folder.file("written.orv"));
        return fileBytes(m_folder.file("written.orv"));
    }
    // Loads `bytes` into `s` through a file.
    bool load(SimulationState& s, const std::string& bytes) {
        writeBytes(m_folder.file("read.orv"), bytes);
        // Returns the loader's success flag. Any message box it raises goes to m_sink.
        return LoadSimulationDataFile(s, m_folder.file("read.orv"), m_sink);
    }

    TempFolder m_folder;
    RecordingSink m_sink;
};

// The default state must produce exactly the template, each line ended by CRLF.
TEST_F(SimulationFileTest, FactoryDefaultIsWrittenByteForByte) {
    EXPECT_EQ(saved(makeLactatingCow()), crlfLines(FACTORY_DEFAULT_LINES));
}

TEST_F(SimulationFileTest, EveryFieldHasItsLineAndReadsBack) {
    // Offsets 0.25 and 100.5 give the two feeds ranges 7.25-79.25 and 107.5-179.5, which never
    // overlap, so a value read into the wrong feed cannot go unnoticed.
    SimulationState s = withFeeds(distinctSimulation(),
                                  {numberedFeed("Soybean meal", 0.25f), numberedFeed("Corn silage", 100.5f)});
    // Neither Cys nor the model's outputs are stored.
    s.feed(1).Cys = 2.5f;
    // Set before saving, yet the expected block holds only numbered values, and the loaded feeds
    // equal fresh numberedFeed records. So none of these members is written.
    s.feed(1).NElp = 1.6f;
    s.feed(2).TDNp = 70;
    // Expected layout: header, three headers, three footers, two comment lines plus the end
    // marker, the inputs, the count " 2 ", both feed blocks, the padded total and the end line.
    const std::string bytes = saved(s);
    EXPECT_EQ(bytes,
              crlfLines(concat({
                  {"Orv Davur Cattle Simulation Data File", "Page Number", "", "Simulation File Name",
                   "Long Date", "Short Time", "Farm 7", "First line", "Second line", "** End of Comments **"},
                  DISTINCT_INPUT_LINES,
                  {" 2 "},
                  numberedFeedLines("Soybean meal", 0.25f),
                  numberedFeedLines("Corn silage", 100.5f),
                  {" " + generalText(s.TotalDMI) + " ", "Orv Davur Cattle Simulation Data File - END"},
              })));

    SimulationState loaded = makeLactatingCow();
    // A name that is not in the file; the load must leave it as it was.
    loaded.SimulationFileName = "kept";
    ASSERT_TRUE(load(loaded, bytes));
    EXPECT_TRUE(m_sink.m_messages.empty());
    // A re-save equal to the file proves every stored field came back, though two neighbouring
    // fields swapped on both read and write would still pass. The pins below catch that.
    EXPECT_EQ(saved(loaded), bytes);
    EXPECT_EQ(loaded.Feeds, (std::vector<FeedRecord>{numberedFeed("Soybean meal", 0.25f),
                                                     numberedFeed("Corn silage", 100.5f)}));
    EXPECT_EQ(loaded.NumFeeds, 2);
    EXPECT_EQ(loaded.TotalDMI, s.TotalDMI);
    EXPECT_EQ(loaded.SimulationFileName, "kept");
    // Neighbours of one type, pinned to their lines by name.
    const std::pair<float SimulationState::*, float> pinned[] = {
        {&SimulationState::CalfTemperature, -12.5f}, {&SimulationState::MilkFat, 19.5f},
        {&SimulationState::MilkTrueProtein, 20.5f},  {&SimulationState::MilkLactose, 21.5f},
        {&SimulationState::Temperature, 22.5f},      {&SimulationState::PreviousTemperature, 28.5f}};
    // These values are DISTINCT_INPUT_LINES entries 12, 19-22 and 27. Each is checked by its
    // member rather than by position.
    for (const auto& [member, value] : pinned)
        EXPECT_EQ(loaded.*member, value);
    EXPECT_EQ(loaded.CoatCondition + "/" + loaded.HeatStress, "Some Mud/Open Mouth");
    // Feed fields whose line is not their place in FeedRecord, pinned by name (line + 0.25).
    const std::pair<float FeedRecord::*, float> feedPins[] = {
        {&FeedRecord::Amount, 79.25f}, {&FeedRecord::PAF, 7.25f},  {&FeedRecord::TDN, 8.25f},
        {&FeedRecord::Met, 60.25f},    {&FeedRecord::Lys, 59.25f}, {&FeedRecord::VitA, 52.25f},
        {&FeedRecord::cDM, 76.25f},    {&FeedRecord::cGE, 69.25f}, {&FeedRecord::cDigestibleCP, 75.25f}};
    for (const auto& [member, value] : feedPins)
        EXPECT_EQ(loaded.feed(1).*member, value);
}

TEST_F(SimulationFileTest, CommentsAreWrittenSoTheyReadBack) {
    // comments is what the state holds, block is the lines expected between the footers and the
    // inputs, and readBack is what a load yields.
    struct Case {
        const char* name;
        std::string comments;
        std::vector<std::string> block; // the comment lines of the file
        std::string readBack;
    };
    const std::string end = "** End of Comments **";
    // Traced rules: empty comments give one blank line and no marker. Other comments give one line
    // per line, then the marker. A bare LF reads back as CRLF, leading breaks are dropped, and
    // breaks alone count as empty. A line equal to the marker is written with a trailing space so
    // it does not end the block early, and it reads back with that space.
    const Case cases[] = {
        {"empty", "", {""}, ""},
        {"two lines", "A\r\nB", {"A", "B", end}, "A\r\nB"},
        {"paragraphs", "A\r\n\r\nB", {"A", "", "B", end}, "A\r\n\r\nB"},
        {"trailing break", "A\r\n", {"A", "", end}, "A\r\n"},
        {"trailing breaks", "A\r\n\r\n", {"A", "", "", end}, "A\r\n\r\n"},
        {"bare line feeds", "A\nB", {"A", "B", end}, "A\r\nB"},
        {"leading breaks dropped", "\r\n\r\nA", {"A", end}, "A"},
        {"only breaks", "\r\n\n", {""}, ""},
        {"marker line", "x\r\n" + end + "\r\ny", {"x", end + " ", "y", end}, "x\r\n" + end + " \r\ny"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = makeLactatingCow();
        s.Comments = c.comments;
        std::vector<std::string> expected(FACTORY_DEFAULT_LINES.begin(), FACTORY_DEFAULT_LINES.begin() + 7);
        expected.insert(expected.end(), c.block.begin(), c.block.end());
        expected.insert(expected.end(), FACTORY_DEFAULT_LINES.begin() + FIRST_INPUT_LINE,
                        FACTORY_DEFAULT_LINES.end());
        const std::string bytes = saved(s);
        // Each case writes and then loads its own file, so a wrong block shows either in the bytes
        // or in the comments read back.
        EXPECT_EQ(bytes, crlfLines(expected));

        SimulationState loaded = makeLactatingCow();
        EXPECT_TRUE(load(loaded, bytes));
        EXPECT_EQ(loaded.Comments, c.readBack);
    }
}

// A hand-edited file may hold the end marker as the only line of its comments block.
TEST_F(SimulationFileTest, MarkerAloneIsAnEmptyCommentsBlock) {
    SimulationState s = withFeeds(distinctSimulation(), {numberedFeed("Soybean meal", 0.25f)});
    s.Comments.clear();
    std::vector<std::string> lines = splitLines(saved(s));
    ASSERT_EQ(lines[7], "");
    lines[7] = "** End of Comments **";

    SimulationState loaded = makeLactatingCow();
    loaded.Comments = "old";
    EXPECT_TRUE(load(loaded, crlfLines(lines)));
    EXPECT_TRUE(m_sink.m_messages.empty());
    EXPECT_EQ(loaded.Comments, "");
    // The marker alone reads as empty comments, replacing "old", and writes back as the blank
    // line.
    EXPECT_EQ(saved(loaded), saved(s));
}

TEST_F(SimulationFileTest, ReportItemsKeepToOneLine) {
    SimulationState s = makeLactatingCow();
    // A CRLF pair becomes one space ("Farm Name"), and each lone LF or CR becomes a space of its
    // own ("a b c").
    s.ReportHeaders = {"Farm\r\nName", "a\nb\rc", ""};
    s.ReportFooters[2] = "x\r\n";
    std::vector<std::string> lines = splitLines(saved(s));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 7),
              (std::vector<std::string>{"Farm Name", "a b c", "", "", "Page Number", "x "}));
}

// Every text but the comments is one line of the file: a line break in an animal input or a feed
// text is written as a blank, so the file keeps its line count and reads back.
TEST_F(SimulationFileTest, TextsWithLineBreaksAreWrittenOnOneLineAndReadBack) {
    SimulationState s = makeLactatingCow();
    s.Breed = "Hol\r\nstein";
    s.CoatCondition = "Some\rMud";
    // A feed name and every feed text carry breaks at the start, middle or end, to check each text
    // line of the block.
    FeedRecord feed = numberedFeed("Evil\nFeed", 0);
    feed.IFN = "1-\r\n234";
    feed.Category = "Plant\nProtein";
    feed.EnergyEqClass = "\nConcentrate";
    feed.ForageDescription = "Wet\r";
    s.appendFeed(feed);
    const std::vector<std::string> lines = splitLines(saved(s));
    // 44 template lines plus one 79-line block. Any break written through would add lines and
    // shift every field after it.
    EXPECT_EQ(lines.size(), FACTORY_DEFAULT_LINES.size() + 79);

    SimulationState loaded = makeLactatingCow();
    ASSERT_TRUE(load(loaded, saved(s)));
    EXPECT_EQ(loaded.Breed, "Hol stein");
    EXPECT_EQ(loaded.CoatCondition, "Some Mud");
    ASSERT_EQ(loaded.NumFeeds, 1);
    const FeedRecord& read = loaded.feed(1);
    EXPECT_EQ(read.FeedName, "Evil Feed");
    EXPECT_EQ(read.IFN, "1- 234");
    EXPECT_EQ(read.Category, "Plant Protein");
    // A leading LF becomes a leading space and a trailing CR a trailing space; the rest of the
    // text is untouched.
    EXPECT_EQ(read.EnergyEqClass, " Concentrate");
    EXPECT_EQ(read.ForageDescription, "Wet ");
    // The amount is the block's last line, so an equal amount shows the block stayed aligned after
    // the text lines.
    EXPECT_FLOAT_EQ(read.Amount, feed.Amount);
}

// A NUL byte is no text: read from a file (a comment, a report header, a feed name) it is "?", and a
// text held with one (from another program's library, say) is saved with "?", from file and memory.
TEST_F(SimulationFileTest, NoNulByteIsReadOrSaved) {
    const std::string NUL(1, '\0');
    SimulationState s = makeLactatingCow();
    s.ReportHeaders[0] = "Farm" + NUL;
    s.Comments = "a" + NUL + "b\r\n" + NUL;
    s.appendFeed(numberedFeed("Hay" + NUL + "Bale", 0));
    // Keeps the stored total consistent with the single feed's amount.
    s.TotalDMI = s.amountsTotal();
    const std::string bytes = saved(s);
    // No NUL reaches the bytes; the texts are written with "?" in its place.
    EXPECT_EQ(bytes.find('\0'), std::string::npos);

    // The same texts with NUL bytes put into the file by hand.
    std::string handEdited = bytes;
    // Puts the NULs back into a copy of the saved bytes at the first place each "?" text appears,
    // as a hand edit would.
    for (const auto& [written, nul] :
         {std::pair{"Farm?", "Farm" + NUL}, std::pair{"a?b\r\n?", "a" + NUL + "b\r\n" + NUL},
          std::pair{"Hay?Bale", "Hay" + NUL + "Bale"}}) {
        const std::size_t at = handEdited.find(written);
        ASSERT_NE(at, std::string::npos) << written;
        handEdited.replace(at, std::string(written).size(), nul);
    }
    // Saved and hand-edited bytes must both read the same, from a file and from memory, and both
    // must re-save to the saved bytes.
    for (const auto& [how, text] : {std::pair{"saved", bytes}, std::pair{"hand-edited", handEdited}}) {
        SCOPED_TRACE(how);
        SimulationState fromFile = makeLactatingCow();
        ASSERT_TRUE(load(fromFile, text));
        SimulationState fromMemory = makeLactatingCow();
        ASSERT_TRUE(LoadSimulationDataText(fromMemory, text, m_sink));
        // Both loads must give "?" for every NUL, and each must re-save to the NUL-free bytes.
        for (const SimulationState* loaded : {&fromFile, &fromMemory}) {
            EXPECT_EQ(loaded->ReportHeaders[0], "Farm?");
            EXPECT_EQ(loaded->Comments, "a?b\r\n?");
            ASSERT_EQ(loaded->NumFeeds, 1);
            EXPECT_EQ(loaded->feed(1).FeedName, "Hay?Bale");
            EXPECT_EQ(saved(*loaded), bytes);
        }
    }
}

TEST_F(SimulationFileTest, ReaderConvertsByTheVariableType) {
    // line indexes the template, text replaces it, and holds checks the loaded member.
    struct Case {
        const char* name;
        std::size_t line;
        std::string text;
        std::function<bool(const SimulationState&)> holds;
    };
    // Template indexes of single inputs: for example, Distance is input 25, so its line is 33.
    const std::size_t distance = FIRST_INPUT_LINE + 25, daysPregnant = FIRST_INPUT_LINE + 3,
                      lactation = FIRST_INPUT_LINE + 6, grazing = FIRST_INPUT_LINE + 23,
                      nightCooling = FIRST_INPUT_LINE + 32, age = FIRST_INPUT_LINE + 1;
    // Traced: halves round to the even neighbour (12.5 to 12, 13.5 to 14, 122.5 to 122, 3.5 to 4).
    // "0" is false; any other number, such as -1, is true; "true" is read case-insensitively.
    // FLT_MAX's text reads back exactly. The total line only has to hold a number, and the total
    // comes out 0 because there are no feeds. Strings keep their spaces and case.
    const Case cases[] = {
        {"distance halves down to even", distance, "12.5", [](auto& s) { return s.Distance == 12; }},
        {"distance halves up to even", distance, "13.5", [](auto& s) { return s.Distance == 14; }},
        {"16-bit integer halves to even", daysPregnant, "122.5",
         [](auto& s) { return s.DaysPregnant == 122; }},
        {"byte through a 16-bit integer", lactation, "3.5", [](auto& s) { return s.LactationNumber == 4; }},
        {"Boolean from zero", nightCooling, "0", [](auto& s) { return !s.NightCooling; }},
        {"Boolean from a number", grazing, "-1", [](auto& s) { return s.Grazing; }},
        {"Boolean in other case", grazing, "true", [](auto& s) { return s.Grazing; }},
        {"float in exponent form", age, "1E-05", [](auto& s) { return s.Age == 1e-05f; }},
        {"largest float as rounded", age, "3.4028235E+38", [](auto& s) { return s.Age == FLT_MAX; }},
        // The total line holds a float; the total is the sum of the amounts, here of no feed.
        {"total as the largest float in nine digits", TOTAL_DMI_LINE, " 3.40282347E+38 ",
         [](auto& s) { return s.TotalDMI == 0; }},
        {"printed total", TOTAL_DMI_LINE, " .85 ", [](auto& s) { return s.TotalDMI == 0; }},
        {"string unchanged", FIRST_INPUT_LINE, " lactating cow",
         [](auto& s) { return s.AnimalType == " lactating cow"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = FACTORY_DEFAULT_LINES;
        lines[c.line] = c.text;
        SimulationState s = makeLactatingCow();
        EXPECT_TRUE(load(s, crlfLines(lines)));
        EXPECT_TRUE(c.holds(s));
        // None of these conversions may raise a message box.
        EXPECT_TRUE(m_sink.m_messages.empty());
    }
}

// A hand-edited total that disagrees with the amounts would scale every figure per kg of intake:
// the total is taken as the sum of the amounts, as the ration window sums them. The line must still
// hold a number.
TEST_F(SimulationFileTest, TheTotalIsTheSumOfTheAmountsWhateverItsLineHolds) {
    // Amounts of 0.1, 12.2 and 12.7. Their float sum is the written total that every edited line
    // below must give way to.
    const SimulationState written =
        withFeeds(makeLactatingCow(),
                  {makeFeed("Hay", "Grass/Legume Forage", 0.1f), makeFeed("Corn", "Energy Source", 12.2f),
                   makeFeed("Soy", "Plant Protein", 12.7f)});
    const std::string bytes = saved(written);
    // The total line together with its neighbouring line ends and the start of the end line, so
    // the search finds the total and not an amount holding the same digits.
    const std::string totalLine = "\r\n " + generalText(written.TotalDMI) + " \r\nOrv";
    ASSERT_NE(bytes.find(totalLine), std::string::npos);
    // Returns the saved bytes with only the total line replaced by the given text.
    const auto withTotalLine = [&](const std::string& line) {
        std::string edited = bytes;
        return edited.replace(bytes.find(totalLine), totalLine.size(), "\r\n" + line + "\r\nOrv");
    };
    // Numbers of any sign or size, up to the largest float, are accepted and ignored. Both the
    // amounts and the re-saved bytes stay as written.
    for (const std::string line : {" 12.5 ", " 0 ", "-25", " 3.40282347E+38 ", " 25.0001 "}) {
        SCOPED_TRACE(line);
        SimulationState loaded = makeLactatingCow();
        ASSERT_TRUE(load(loaded, withTotalLine(line)));
        EXPECT_EQ(loaded.Feeds, written.Feeds);
        EXPECT_EQ(loaded.TotalDMI, written.TotalDMI);
        EXPECT_EQ(saved(loaded), bytes);
    }
    SimulationState loaded = makeLactatingCow();
    // The total is ignored but still parsed, so a word fails the load as a corrupted file.
    EXPECT_FALSE(load(loaded, withTotalLine("twelve")));
    ASSERT_EQ(m_sink.m_messages.size(), 1u);
    EXPECT_EQ(m_sink.m_messages[0].title, "Corrupted File");
}

// The line written is the sum of the amounts, whatever the member holds.
TEST_F(SimulationFileTest, TheTotalWrittenIsTheSumOfTheAmounts) {
    SimulationState s = withFeeds(makeLactatingCow(), {makeFeed("Hay", "Grass/Legume Forage", 0.1f),
                                                       makeFeed("Corn", "Energy Source", 12.2f)});
    s.TotalDMI = 25;
    // 0.1 + 12.2 is written as " 12.3 " although the member holds 25.
    EXPECT_NE(saved(s).find("\r\n 12.3 \r\nOrv Davur Cattle Simulation Data File - END"), std::string::npos);
}

// Amounts that add up to a total no run takes are refused by name as the file is read, in the
// units in force, and the factory default takes the file's place: two of 3E+38 make a total beyond
// a float, which the ration window would show as "Infinity", and one just beyond the limit is named
// with the digits that show why.
TEST_F(SimulationFileTest, AmountsAddingUpBeyondWhatARunTakesAreRefusedByName) {
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        bool metric;
        std::string description;
    };
    // Traced limits: 3E+38 twice overflows a float. 6000 + 5000 = 11000 is shown as 24250.82
    // lbs/day against 22046.2 lbs/day, so the pound figures are the file's amounts converted.
    // 10000.001 is just past 10000 kg/day. Every case fails with error 5.
    const Case cases[] = {
        {"beyond a float", "3E+38", "3E+38", true,
         "Total Intake is 6.00000001099551E+38 kg/day; it must be between 0 and 10000 kg/day."},
        {"in pounds", "6000", "5000", false,
         "Total Intake is 24250.82 lbs/day; it must be between 0 and 22046.2 lbs/day."},
        {"just beyond", "5000", "5000.001", true,
         "Total Intake is 10000.001 kg/day; it must be between 0 and 10000 kg/day."},
    };
    // Gives a file of 44 + 2 * 79 lines, whose two amount lines each case overwrites in place.
    const SimulationState written = withFeeds(makeLactatingCow(), {makeFeed("Hay", "Grass/Legume Forage", 1),
                                                                   makeFeed("Corn", "Energy Source", 2)});
    std::vector<std::string> lines = textLines(saved(written));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A feed's amount is the last line of its block of 79.
        lines[NUM_FEEDS_LINE + 79] = c.first;
        lines[NUM_FEEDS_LINE + 2 * 79] = c.second;
        // A non-default state with the chosen units. The message uses those units, and the failed
        // load must replace the state with the factory default.
        SimulationState s = withFeeds(makeLactatingCow(), {makeFeed("Soy", "Plant Protein", 3)});
        s.MetricUnits = c.metric;
        // Clears the previous case's box, so expectOnly sees this case's box only.
        m_sink.m_messages.clear();
        EXPECT_FALSE(load(s, crlfLines(lines)));
        m_sink.expectOnly({"Error", MessageIcon::Critical,
                           "Error Number :   5\rError Description :  " + c.description +
                               "\r\rCannot Load Default Data File.  Creating a new simulation instead."});
        EXPECT_EQ(saved(s), crlfLines(FACTORY_DEFAULT_LINES));
    }
}

TEST_F(SimulationFileTest, NoFeedsEmptiesTheRation) {
    SimulationState s = withFeeds(makeLactatingCow(), {makeFeed("Hay", "Grass/Legume Forage", 10)});
    // The template's count of 0 empties the ration and zeroes the total.
    EXPECT_TRUE(load(s, crlfLines(FACTORY_DEFAULT_LINES)));
    EXPECT_EQ(s.NumFeeds, 0);
    EXPECT_TRUE(s.Feeds.empty());
    EXPECT_EQ(s.TotalDMI, 0);
}

// A file on disk and the same bytes in memory read alike, whatever ends the lines.
TEST_F(SimulationFileTest, LineEndsReadAlikeFromFileAndMemory) {
    // The template plus a blank line and text after the end line. Whatever follows the end line is
    // not read.
    const std::vector<std::string> lines = concat({FACTORY_DEFAULT_LINES, {"", "after the end"}});
    for (const std::string ending : {"\r\n", "\n", "\r"}) {
        // 46 lines (text after the end), 44 (the file ends at the end line) or 43 (no end line,
        // which must fail).
        for (const std::size_t count : {lines.size(), lines.size() - 2, std::size_t{43}}) {
            std::string bytes;
            for (std::size_t i = 0; i < count; ++i)
                bytes += lines[i] + ending;
            for (const bool finalBreak : {true, false}) {
                // The second pass strips the last line end from the same bytes, so a file without
                // a final break is tested too.
                if (!finalBreak) bytes.resize(bytes.size() - ending.size());
                SCOPED_TRACE(::testing::PrintToString(bytes.substr(bytes.size() - 20)));
                SimulationState fromFile = makeLactatingCow(), fromMemory = makeLactatingCow();
                RecordingSink memorySink;
                const bool read = load(fromFile, bytes);
                // Memory and file must agree on the result, on the state saved, on the number of
                // messages and, on failure, on the text.
                EXPECT_EQ(LoadSimulationDataText(fromMemory, bytes, memorySink), read);
                EXPECT_EQ(read, count != 43);
                EXPECT_EQ(saved(fromMemory), saved(fromFile));
                ASSERT_EQ(memorySink.m_messages.size(), m_sink.m_messages.size());
                if (!read) {
                    EXPECT_EQ(memorySink.m_messages[0].text, m_sink.m_messages[0].text);
                }
                // Clears the file sink for the next round; memorySink is made afresh for each
                // round.
                m_sink.m_messages.clear();
            }
        }
    }
}

TEST_F(SimulationFileTest, FailuresReportAndInstallTheFactoryDefault) {
    // A missing file and a corrupted one each give an information box. Every other failure gives
    // the critical "Error" box that errorBox builds from a number and a description.
    const FileMessage notFound{"Default Simulation Data File Not Found", MessageIcon::Information,
                               "No default simulation data file has been found.\r\rTherefore, a default "
                               "simulation has been created."};
    const FileMessage corrupted{
        "Corrupted File", MessageIcon::Information,
        "The simulation data file has been corrupted.\r\rTherefore, a default simulation has been created."};
    auto errorBox = [](const std::string& numberAndDescription) {
        return FileMessage{"Error", MessageIcon::Critical,
                           "Error Number :  " + numberAndDescription +
                               "\r\rCannot Load Default Data File.  Creating a new simulation instead."};
    };
    const FileMessage overflow = errorBox(" 6\rError Description :  Overflow");
    const FileMessage pastEnd = errorBox(" 62\rError Description :  Input past end of file");
    // replaced changes one template line; truncated keeps only the first count lines.
    auto replaced = [](std::size_t index, const std::string& text) {
        std::vector<std::string> lines = FACTORY_DEFAULT_LINES;
        lines[index] = text;
        return crlfLines(lines);
    };
    auto truncated = [](std::size_t count) {
        return crlfLines({FACTORY_DEFAULT_LINES.begin(), FACTORY_DEFAULT_LINES.begin() + count});
    };
    struct Case {
        const char* name;
        // No bytes means no file is written. file defaults to read.orv, and the last case points
        // into a folder that does not exist.
        std::optional<std::string> bytes; // none: the file is missing
        FileMessage expected;
        std::string file = "read.orv";
    };
    // Traced: the header and end lines match case-sensitively. Non-numbers, NaN and "yes" are
    // reported as corruption. A feed count of 256 or -1, 40000 in a 16-bit input, and floats past
    // FLT_MAX, even by one step, overflow. 42 lines, an empty file, and comments with no end
    // marker all run past the end of the input.
    const Case cases[] = {
        {"missing file", std::nullopt, notFound},
        {"first line in other case", replaced(0, "orv davur cattle simulation data file"), corrupted},
        {"wrong last line", replaced(43, "Orv Davur Cattle Simulation Data File - End"), corrupted},
        {"not a number", replaced(FIRST_INPUT_LINE + 1, "sixty-five"), corrupted},
        {"NaN", replaced(FIRST_INPUT_LINE + 2, "NaN"), corrupted},
        {"not a Boolean", replaced(FIRST_INPUT_LINE + 10, "yes"), corrupted},
        {"256 feeds", replaced(NUM_FEEDS_LINE, " 256 "), overflow},
        {"negative count", replaced(NUM_FEEDS_LINE, "-1"), overflow},
        {"16-bit overflow", replaced(FIRST_INPUT_LINE + 5, "40000"), overflow},
        {"float overflow", replaced(FIRST_INPUT_LINE + 2, "1E+39"), overflow},
        {"just above the largest float", replaced(FIRST_INPUT_LINE + 2, "3.4028236E+38"), overflow},
        {"ends early", truncated(42), pastEnd},
        {"empty file", "", pastEnd},
        {"comments without end", truncated(7) + "A comment\r\n", pastEnd},
        {"folder missing", std::nullopt, errorBox(" 76\rError Description :  Path not found"),
         "no-folder/read.orv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's file, so a missing-file case really finds nothing.
        std::filesystem::remove(m_folder.file("read.orv"));
        if (c.bytes) writeBytes(m_folder.file("read.orv"), *c.bytes);
        // A state far from the default, with imperial units and a file name. After any failure
        // everything but those two must be the factory default.
        SimulationState s = withFeeds(distinctSimulation(), {numberedFeed("Soybean meal", 0.25f)});
        s.SimulationFileName = "kept";
        s.MetricUnits = false;
        m_sink.m_messages.clear();

        EXPECT_FALSE(LoadSimulationDataFile(s, m_folder.file(c.file), m_sink));
        m_sink.expectOnly(c.expected);
        // The factory default was installed over the distinct state and its feed.
        EXPECT_EQ(saved(s), crlfLines(FACTORY_DEFAULT_LINES));
        EXPECT_EQ(s.SimulationFileName, "kept");
        EXPECT_FALSE(s.MetricUnits);
    }
}

// What is no regular file, or is too large to be a simulation, is refused at once with the "Error" box.
TEST_F(SimulationFileTest, UnusualFilesAreRefusedAtOnce) {
    for (const UnusualFile& unusual : UNUSUAL_FILES) {
        SCOPED_TRACE(unusual.name);
        const std::string path = m_folder.file(std::string(unusual.name) + ".orv");
        // Kinds this system cannot create are skipped.
        if (!makeUnusualFile(unusual.kind, path)) continue;
        SimulationState s = withFeeds(distinctSimulation(), {numberedFeed("Soybean meal", 0.25f)});
        m_sink.m_messages.clear();

        // Each read runs under readWithoutHanging, and each kind expects the error lines given in
        // its table entry.
        EXPECT_FALSE(readWithoutHanging(path, [&] { return LoadSimulationDataFile(s, path, m_sink); }));
        m_sink.expectOnly({"Error", MessageIcon::Critical,
                           std::string(unusual.errorLines) +
                               "\r\rCannot Load Default Data File.  Creating a new simulation instead."});
        EXPECT_EQ(saved(s), crlfLines(FACTORY_DEFAULT_LINES));
    }
}

TEST_F(SimulationFileTest, CallerChoosesTheLastLineOfTheErrorBox) {
    SimulationState s = makeLactatingCow();
    // The optional last argument replaces the closing line of the error box; empty text fails with
    // error 62.
    EXPECT_FALSE(LoadSimulationDataText(s, "", m_sink, "Skipping this file."));
    ASSERT_EQ(m_sink.m_messages.size(), 1u);
    EXPECT_EQ(m_sink.m_messages[0].text,
              "Error Number :   62\rError Description :  Input past end of file\r\rSkipping this file.");
}

TEST_F(SimulationFileTest, FailedSaveKeepsTheOldFile) {
    const std::string path = m_folder.file("cow.orv");
    SaveSimulationDataFile(makeLactatingCow(), path);
    const SimulationState big = withFeeds(makeLactatingCow(), {numberedFeed("Soybean meal", 0.25f)});
    // The size limit lasts only inside this lambda, so the checks below run without it. It allows
    // ten bytes more than the default file, which a one-feed file exceeds.
    const int error = [&] {
        const FileSizeLimit limit(crlfLines(FACTORY_DEFAULT_LINES).size() + 10);
        return errorOf([&] { SaveSimulationDataFile(big, path); });
    }();
    // The failed save reports error 61. The old bytes stay, and the folder holds no file besides
    // cow.orv.
    EXPECT_EQ(error, 61);
    EXPECT_EQ(fileBytes(path), crlfLines(FACTORY_DEFAULT_LINES));
    EXPECT_EQ(m_folder.entryCount(), 1u);
}

// A value the reader would refuse is never written: the save fails with the reader's error, naming
// the value, and the old file stays as it was.
TEST_F(SimulationFileTest, AValueTheReaderRefusesFailsTheSaveAndKeepsTheOldFile) {
    struct Case {
        const char* name;
        // spoil puts one unwritable value into the two-feed state; error and description are what
        // the save must throw.
        std::function<void(SimulationState&)> spoil;
        int error;
        std::string description;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Traced: infinities and NaN give error 13, and a whole number beyond 16 bits gives 6. Amounts
    // summing past a float, or past the run limit (6000 + 5000 = 11000), give 5. Messages name the
    // field by its label and, for feeds, by the feed name.
    const Case cases[] = {
        {"infinite feed value", [inf](SimulationState& s) { s.feed(2).NDFDigest = inf; }, 13,
         "NDF Digestibility of Corn silage is Infinity, which a simulation file cannot hold."},
        {"feed value not a number",
         [](SimulationState& s) { s.feed(1).TDN = std::numeric_limits<float>::quiet_NaN(); }, 13,
         "TDN (%DM) of Soybean meal is NaN, which a simulation file cannot hold."},
        {"infinite calf energy", [inf](SimulationState& s) { s.feed(1).cGE = -inf; }, 13,
         "GE (Mcal/kg) of Soybean meal is -Infinity, which a simulation file cannot hold."},
        {"infinite input", [inf](SimulationState& s) { s.BodyWeight = inf; }, 13,
         "Body Weight is Infinity, which a simulation file cannot hold."},
        {"whole number beyond 16 bits", [](SimulationState& s) { s.Distance = 40000; }, 6,
         "Distance is 40000, which a simulation file cannot hold."},
        {"amounts adding up beyond a float",
         [](SimulationState& s) { s.feed(1).Amount = s.feed(2).Amount = 3e38f; }, 5,
         "Total Intake is 6.00000001099551E+38, which a simulation file cannot hold."},
        {"amounts adding up beyond a run",
         [](SimulationState& s) {
             s.feed(1).Amount = 6000;
             s.feed(2).Amount = 5000;
         },
         5, "Total Intake is 11000, which a simulation file cannot hold."},
    };
    const std::string path = m_folder.file("cow.orv");
    // A valid file that each refused save must leave byte for byte.
    SaveSimulationDataFile(makeLactatingCow(), path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = withFeeds(makeLactatingCow(),
                                      {numberedFeed("Soybean meal", 0.25f), numberedFeed("Corn silage", 1)});
        c.spoil(s);
        try {
            SaveSimulationDataFile(s, path);
            ADD_FAILURE() << "saved";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error);
            EXPECT_EQ(e.description(), c.description);
        }
        EXPECT_EQ(fileBytes(path), crlfLines(FACTORY_DEFAULT_LINES));
        EXPECT_EQ(m_folder.entryCount(), 1u);
    }
}

// Whatever numbers the numeric lines of a simulation hold, a save either fails (the test above) or
// writes a file that loads back to the same simulation: no save ends in a file its reader refuses.
TEST_F(SimulationFileTest, AFileTheWriterWroteAlwaysLoads) {
    // Infinities, NaN, the float extremes, a subnormal, negative zero, a tiny normal value and a
    // number beyond 16 bits.
    const float values[] = {std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(),
                            FLT_MAX,
                            -FLT_MAX,
                            FLT_MIN,
                            FLT_TRUE_MIN,
                            -0.0f,
                            1e-30f,
                            40000};
    using Set = std::function<void(SimulationState&, float)>;
    // The lines kept as floats take each value together; a line kept as a whole number (rounded
    // when read back) takes it alone.
    std::vector<Set> floatLines, wholeNumberLines;
    // Float inputs written by type are kept as floats. Those with another file form are written as
    // whole numbers and rounded on the way back.
    for (const InputField& field : INPUT_FIELDS)
        if (const auto* number = std::get_if<float SimulationState::*>(&field.member))
            (field.fileForm == FileForm::ByType ? floatLines : wholeNumberLines)
                .push_back([member = *number](SimulationState& s, float value) { s.*member = value; });
    for (const FieldMember<FeedRecord>& field : FEED_FILE_LINES)
        if (const auto* number = std::get_if<float FeedRecord::*>(&field))
            floatLines.push_back(
                [member = *number](SimulationState& s, float value) { s.feed(1).*member = value; });
    // The total is a float line too, though the saver writes the sum of the amounts instead.
    floatLines.push_back([](SimulationState& s, float value) { s.TotalDMI = value; });

    const SimulationState base = withFeeds(makeLactatingCow(), {numberedFeed("Soybean meal", 0.25f)});
    // A refused save ends the check. A save that succeeds must load without error. Only float
    // lines must re-save byte for byte, since whole-number lines are rounded when read.
    const auto expectLoadsIfSaved = [&](std::span<const Set> lines, float value, bool exact) {
        SimulationState s = base;
        for (const Set& set : lines)
            set(s, value);
        std::string bytes;
        if (errorOf([&] { bytes = saved(s); }) != 0) return;
        SimulationState loaded;
        ASSERT_TRUE(load(loaded, bytes));
        if (exact) {
            EXPECT_EQ(saved(loaded), bytes);
        }
    };
    for (const float value : values) {
        SCOPED_TRACE(generalText(value));
        expectLoadsIfSaved(floatLines, value, true);
        // Each whole-number line is tried on its own, so it is saved and checked even when another
        // line would refuse the value.
        for (const Set& line : wholeNumberLines)
            expectLoadsIfSaved(std::span(&line, 1), value, false);
    }
    // No load raised a message, so every file the writer produced was read cleanly.
    EXPECT_TRUE(m_sink.m_messages.empty());
}

// A Qt program takes the C library's locale from the environment; a comma locale must change
// nothing in the file.
TEST_F(SimulationFileTest, DecimalPointWhateverTheLocale) {
    // Switches the C library to a locale whose decimal separator is a comma, or skips the test if
    // none is available.
    const CommaLocale locale(m_folder.file("locales"));
    if (!locale.available()) GTEST_SKIP() << "no locale with a decimal comma";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    SimulationState s = withFeeds(makeLactatingCow(), {makeFeed("Hay", "Grass/Legume Forage", 12.75f)});
    const std::string bytes = saved(s);
    SimulationState loaded = makeLactatingCow();
    EXPECT_TRUE(load(loaded, bytes));
    // The default input 4.78 and the total 12.75 are still written with a point, and the total
    // reads back exactly.
    EXPECT_NE(bytes.find("\r\n4.78\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n 12.75 \r\n"), std::string::npos);
    EXPECT_EQ(loaded.TotalDMI, 12.75f);
}

} // namespace
