// Runs the results-panel tool on a stored simulation: the units switch, the items of a settings
// file and the usage error.
#include "state/Defaults.h"
#include "state/ProgramSettingsFile.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Exit code and standard output of one run, split into lines.
struct ToolRun {
    int exitCode = -1;
    QStringList lines;
};

ToolRun runTool(const QStringList& arguments) {
    QProcess process;
    process.start(RESULTS_PANEL_TOOL, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    // A trailing newline leaves an empty last item after the split, which is dropped: "a\nb\n"
    // gives ["a", "b"], so the count matches the printed lines.
    ToolRun run{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).split('\n')};
    if (!run.lines.isEmpty() && run.lines.back().isEmpty()) run.lines.pop_back();
    return run;
}

const QString LACTATING_COW = QStringLiteral(KESTRAV_MODEL_TEST_DATA "/lactating-cow.orv");

} // namespace

TEST(ResultsPanelTool, PrintsTheDefaultLinesInEitherUnits) {
    const ToolRun metric = runTool({LACTATING_COW});
    ASSERT_EQ(metric.exitCode, 0);
    ASSERT_GE(metric.lines.size(), 10);
    // Without --english the amounts are printed in kg/day with one decimal.
    EXPECT_EQ(metric.lines[0], "Entered Milk Production :  40.0 (kg/day)");

    const ToolRun english = runTool({"--english", LACTATING_COW});
    ASSERT_EQ(english.exitCode, 0);
    ASSERT_EQ(english.lines.size(), metric.lines.size());
    EXPECT_EQ(english.lines[0], "Entered Milk Production :  88.2 (lbs/day)");
    EXPECT_EQ(english.lines[3], metric.lines[3]) << "energy balances have one unit";
}

TEST(ResultsPanelTool, TakesTheItemsOfASettingsFile) {
    QTemporaryDir dir;
    kestrav::SimulationState settings;
    kestrav::SetDefaultProgramSettings(settings);
    // With DefaultSumRes off, the tool takes its items from SumRes: every slot is "Blank" except
    // slots 2 and 9.
    settings.DefaultSumRes = false;
    settings.SumRes.fill("Blank");
    settings.SumRes[2] = "Diet ME";
    settings.SumRes[9] = "(CALF) Diet CP";
    const QString path = dir.filePath("settings");
    kestrav::SaveProgramSettings(settings, path.toStdString());

    const ToolRun run = runTool({"--settings", path, LACTATING_COW});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_GE(run.lines.size(), 10);
    // A Blank item prints as an empty line.
    EXPECT_EQ(run.lines[0], "");
    EXPECT_TRUE(run.lines[2].startsWith("Diet ME :  ")) << run.lines[2].toStdString();
    // A calf item has no value for a lactating cow and prints "N/A".
    EXPECT_EQ(run.lines[9], "(CALF) Diet CP :  N/A");
}

TEST(ResultsPanelTool, RefusesAMissingFileName) {
    // An option alone, without a simulation file, is a usage error.
    EXPECT_EQ(runTool({"--english"}).exitCode, 2);
}
