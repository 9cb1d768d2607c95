/*
 * Runs the built batch command-line tool through the shell and checks its exit codes, its results
 * file and its stderr. Normal runs exit with 0 in either unit system, with skipped files named on
 * stderr. No input files give 2, and a results path in a missing folder gives 1.
 */
#include "BatchFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

int runTool(const std::string& arguments, const TempFolder& folder) {
    // Every path is wrapped in single quotes so that names with blanks reach the tool whole;
    // stderr goes to a file in the test folder.
    const std::string command =
        std::string("'") + BATCH_RUN_TOOL + "' " + arguments + " 2>'" + folder.file("stderr.txt") + "'";
    const int status = std::system(command.c_str());
    // A tool killed by a signal gives -1, which matches no expected code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(BatchRunTool, WritesTheResultsFileInEitherUnitSystem) {
    TempFolder folder;
    const std::string cow = savedSimulation(folder, "Cow 1.orv", hayAndSilageCow());
    const std::string other = savedSimulation(folder, "Other.orv", cowEating({batchFeed("Oats", 2, false)}));
    const std::string out = folder.file("out.csv");

    ASSERT_EQ(runTool("'" + out + "' '" + cow + "' '" + other + "'", folder), 0);
    std::vector<std::vector<std::string>> rows = parseCsv(fileBytes(out));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[3][3], "Body Weight (kg)");
    EXPECT_EQ(rows[4][0], "Cow 1.orv");
    EXPECT_EQ(rows[4][3], "650");
    EXPECT_NE(fileBytes(folder.file("stderr.txt")).find("skipped Other.orv"), std::string::npos);

    ASSERT_EQ(runTool("--english '" + out + "' '" + cow + "'", folder), 0);
    rows = parseCsv(fileBytes(out));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[3][3], "Body Weight (lbs)");
    EXPECT_EQ(rows[4][3], "1433.003");

    EXPECT_EQ(runTool("'" + out + "'", folder), 2);
    EXPECT_EQ(runTool("'" + folder.file("none/out.csv") + "' '" + cow + "'", folder), 1);
}

} // namespace
