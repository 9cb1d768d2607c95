// Every test tool refuses an option it does not know: usage error (status 2), nothing written.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One tool and the arguments it is given.
struct Case {
    const char* tool;
    QStringList arguments; // relative to a folder that holds only cow.orv
};

TEST(ToolArguments, AnUnknownOptionIsAUsageErrorAndWritesNothing) {
    // The unknown option is placed before, between and after the file names, in a short form, and
    // as an option left without its value.
    const Case cases[] = {
        {BATCH_RUN_TOOL, {"--bogus", "out.csv", "cow.orv"}},
        {BATCH_RUN_TOOL, {"out.csv", "--bogus", "cow.orv"}},
        {BATCH_RUN_TOOL, {"--english", "-x", "out.csv", "cow.orv"}},
        {REPORT_PDF_TOOL, {"--bogus", "cow.orv", "out.pdf"}},
        {REPORT_PDF_TOOL, {"cow.orv", "out.pdf", "--bogus"}},
        {REPORT_SAMPLE_TOOL, {"--bogus"}},
        {REPORT_SAMPLE_TOOL, {"--bogus", "out.pdf"}},
        {MODEL_DUMP_TOOL, {"--bogus", "cow.orv"}},
        {RESULTS_PANEL_TOOL, {"--bogus", "cow.orv"}},
        {RESULTS_PANEL_TOOL, {"cow.orv", "--settings"}}, // an option without its value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.tool, c.arguments.join(' ')).toStdString());
        // A fresh folder for each case, so that any file a tool writes shows up in the check at
        // the end.
        QTemporaryDir folder;
        ASSERT_TRUE(QFile::copy(MODEL_DATA_DIR "/lactating-cow.orv", folder.filePath("cow.orv")));
        QProcess process;
        // The relative names in the arguments resolve inside this folder.
        process.setWorkingDirectory(folder.path());
        process.start(c.tool, c.arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        // A normal exit means the tool returned code 2 itself instead of crashing.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_TRUE(process.readAllStandardError().startsWith("usage: "));
        // Hidden files are listed too, so any file written, however partial, makes the list differ
        // from the single copied simulation.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cow.orv"});
    }
}

} // namespace
