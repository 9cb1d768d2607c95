/*
 * Tests saving and loading the program settings file. It has twenty CRLF-terminated lines: a
 * header, eighteen values in fixed order and an end marker. On any failure LoadProgramSettings
 * returns false, reports one FileMessage through the sink and installs the default settings. The
 * defaults do not touch DefaultZoom, so it keeps whatever had been read before the failure.
 * SaveProgramSettings throws RuntimeError when it fails, and the file saved before stays as it
 * was.
 */
#include "common/RuntimeError.h"
#include "state/Defaults.h"
#include "state/ProgramSettingsFile.h"
#include "support/ErrorOf.h"
#include "support/FileTestSupport.h"
#include "support/UnusualFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

// After the header come four Booleans (AutoSaveDefaults, PeriodicAutoSave, MetricUnits,
// DryMatterBasis) and ten SumRes items. Then come DefaultSumRes, DefaultZoom, CurrentForm and
// TrueProteinBasis, and last the end marker.
const std::vector<std::string> SETTINGS_LINES = {
    "Kestrav Settings File",
    "False",
    "True",
    "False",
    "False",
    "Milk Yield",
    "Blank",
    "NEl Balance",
    "Blank",
    "Blank",
    "MP Balance",
    "Blank",
    "Blank",
    "Blank",
    "DMI",
    "False",
    "Whole Page",
    "Ration",
    "False",
    "Kestrav Settings File - END",
};

// Every value that expectDefaults checks differs here from its default, so a failed load that
// installs defaults shows up.
SimulationState settingsOfTheLines() {
    SimulationState s;
    s.AutoSaveDefaults = false;
    s.PeriodicAutoSave = true;
    s.MetricUnits = false;
    s.DryMatterBasis = false;
    s.SumRes = {"Milk Yield", "Blank", "NEl Balance", "Blank", "Blank",
                "MP Balance", "Blank", "Blank",       "Blank", "DMI"};
    s.DefaultSumRes = false;
    s.DefaultZoom = "Whole Page";
    s.CurrentForm = "Ration";
    s.TrueProteinBasis = false;
    return s;
}

// DefaultZoom is left out because installing the defaults does not reset it.
void expectDefaults(const SimulationState& s) {
    EXPECT_TRUE(s.AutoSaveDefaults);
    EXPECT_FALSE(s.PeriodicAutoSave);
    EXPECT_TRUE(s.MetricUnits);
    EXPECT_TRUE(s.DryMatterBasis);
    for (const std::string& item : s.SumRes)
        EXPECT_EQ(item, "Blank");
    EXPECT_TRUE(s.DefaultSumRes);
    EXPECT_EQ(s.CurrentForm, "Feeds");
    EXPECT_TRUE(s.TrueProteinBasis);
}

class ProgramSettingsFileTest : public ::testing::Test {
  protected:
    TempFolder m_folder;
    RecordingSink m_sink;
};

// Loading over defaults must report nothing, and saving again must reproduce the same bytes.
TEST_F(ProgramSettingsFileTest, WritesTwentyLinesAndReadsThemBack) {
    const std::string path = m_folder.file(PROGRAM_SETTINGS_FILE_NAME);
    SaveProgramSettings(settingsOfTheLines(), path);
    EXPECT_EQ(fileBytes(path), crlfLines(SETTINGS_LINES));

    SimulationState s;
    SetDefaultProgramSettings(s);
    ASSERT_TRUE(LoadProgramSettings(s, path, m_sink));
    EXPECT_TRUE(m_sink.m_messages.empty());
    SaveProgramSettings(s, m_folder.file("again"));
    EXPECT_EQ(fileBytes(m_folder.file("again")), crlfLines(SETTINGS_LINES));
}

// The file name is joined to AppPath with a slash.
TEST_F(ProgramSettingsFileTest, PathIsBesideTheProgram) {
    SimulationState s;
    s.AppPath = "/opt/kestrav";
    EXPECT_EQ(programSettingsPath(s), "/opt/kestrav/Kestrav Settings Data File");
}

// Values are not checked against any list, so an empty zoom and an unknown form are kept. A number
// is read as a Boolean: 0 is false and 7 is true.
TEST_F(ProgramSettingsFileTest, ValuesAreTakenAsRead) {
    std::vector<std::string> lines = SETTINGS_LINES;
    lines[16] = "";          // DefaultZoom
    lines[17] = "Elsewhere"; // CurrentForm outside its list
    lines[2] = "0";          // a number reads as a Boolean
    lines[3] = "7";
    writeBytes(m_folder.file("settings"), crlfLines(lines));
    SimulationState s;
    s.DefaultZoom = "75%";
    ASSERT_TRUE(LoadProgramSettings(s, m_folder.file("settings"), m_sink));
    EXPECT_EQ(s.DefaultZoom, "");
    EXPECT_EQ(s.CurrentForm, "Elsewhere");
    EXPECT_FALSE(s.PeriodicAutoSave);
    EXPECT_TRUE(s.MetricUnits);
}

TEST_F(ProgramSettingsFileTest, FailuresReportAndInstallTheDefaults) {
    const FileMessage notFound{"Default Program Settings Data File Not Found", MessageIcon::Information,
                               "The program settings data file has not been found.\r\rTherefore, new program "
                               "settings have been created."};
    const FileMessage corrupted{
        "Corrupted File", MessageIcon::Information,
        "The program settings data file has been corrupted.\r\rTherefore, new program "
        "settings have been created."};
    const FileMessage pathNotFound{"Error", MessageIcon::Critical,
                                   "Error Number :   76\rError Description :  Path not found\r\rCannot Load "
                                   "Program Settings Data File.  Creating new settings instead."};
    auto replaced = [](std::size_t index, const std::string& text) {
        std::vector<std::string> lines = SETTINGS_LINES;
        lines[index] = text;
        return crlfLines(lines);
    };
    // Removing a line shifts every later line up by one.
    auto without = [](std::size_t index) {
        std::vector<std::string> lines = SETTINGS_LINES;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
        return crlfLines(lines);
    };
    struct Case {
        const char* name;
        std::optional<std::string> bytes; // none: the file is missing
        FileMessage expected;
        std::string zoomAfter; // DefaultZoom was "75%" before
        std::string file = "settings";
    };
    const Case cases[] = {
        {"missing file", std::nullopt, notFound, "75%"},
        {"wrong first line", replaced(0, "Kestrav settings file"), corrupted, "75%"},
        {"yes for a Boolean", replaced(2, "yes"), corrupted, "75%"},
        {"19 lines", without(5), corrupted, "75%"},
        {"19 lines after the zoom", without(18), corrupted, "Whole Page"},
        {"ends early", crlfLines({SETTINGS_LINES.begin(), SETTINGS_LINES.begin() + 10}), corrupted, "75%"},
        {"wrong last line", replaced(19, "Kestrav Settings File - End"), corrupted, "Whole Page"},
        {"folder missing", std::nullopt, pathNotFound, "75%", "no-folder/settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's file is removed so the missing-file cases find none.
        std::filesystem::remove(m_folder.file("settings"));
        if (c.bytes) writeBytes(m_folder.file("settings"), *c.bytes);
        SimulationState s = settingsOfTheLines();
        s.DefaultZoom = "75%";
        m_sink.m_messages.clear();

        // "no-folder/settings" names a folder that does not exist. That gives the critical error
        // 76 message rather than the not-found notice.
        EXPECT_FALSE(LoadProgramSettings(s, m_folder.file(c.file), m_sink));
        m_sink.expectOnly(c.expected);
        expectDefaults(s);
        EXPECT_EQ(s.DefaultZoom, c.zoomAfter);
    }
}

// Kinds that cannot be made here are skipped. Each kind that can be made must fail promptly,
// report its own error lines and install defaults.
TEST_F(ProgramSettingsFileTest, UnusualFilesAreRefusedAtOnce) {
    for (const UnusualFile& unusual : UNUSUAL_FILES) {
        SCOPED_TRACE(unusual.name);
        const std::string path = m_folder.file(unusual.name);
        if (!makeUnusualFile(unusual.kind, path)) continue;
        SimulationState s = settingsOfTheLines();
        m_sink.m_messages.clear();

        EXPECT_FALSE(readWithoutHanging(path, [&] { return LoadProgramSettings(s, path, m_sink); }));
        m_sink.expectOnly(
            {"Error", MessageIcon::Critical,
             std::string(unusual.errorLines) +
                 "\r\rCannot Load Program Settings Data File.  Creating new settings instead."});
        expectDefaults(s);
    }
}

// A save into a missing folder throws. A save under a 10-byte FileSizeLimit, which lives only
// inside the lambda, fails with error 61. After both failures the file saved first is still byte
// for byte the same.
TEST_F(ProgramSettingsFileTest, FailedSaveKeepsTheOldFile) {
    const std::string path = m_folder.file(PROGRAM_SETTINGS_FILE_NAME);
    SaveProgramSettings(settingsOfTheLines(), path);
    EXPECT_THROW(SaveProgramSettings(settingsOfTheLines(), m_folder.file("no-folder/settings")),
                 RuntimeError);
    const int error = [&] {
        const FileSizeLimit limit(10);
        return errorOf([&] { SaveProgramSettings(SimulationState{}, path); });
    }();
    EXPECT_EQ(error, 61);
    EXPECT_EQ(fileBytes(path), crlfLines(SETTINGS_LINES));
}

} // namespace
