// Every tool that loads a simulation file takes its total intake as the sum of the feeds' amounts:
// a file whose total line disagrees (a hand edit) gives the very output of the file as written.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ToolOutput {
    int exitCode = -1;
    QByteArray out;
};

// The tool run in `folder` on "cow.orv" there; "out.csv" names a results file, read back as output.
ToolOutput runTool(const QString& folder, const char* tool, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    ToolOutput run{process.exitCode(), process.readAllStandardOutput()};
    QFile results(QDir(folder).filePath("out.csv"));
    if (results.open(QIODevice::ReadOnly)) run.out += results.readAll();
    return run;
}

// The lactating cow sample (its feeds add up to 25 kg DM/day) with its total line replaced.
QByteArray cowWithTotalLine(const QByteArray& totalLine) {
    QFile sample(MODEL_DATA_DIR "/lactating-cow.orv");
    EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray bytes = sample.readAll();
    const QByteArray written = "\r\n 25 \r\nOrv Davur Cattle Simulation Data File - END";
    EXPECT_TRUE(bytes.contains(written));
    bytes.replace(written, "\r\n" + totalLine + "\r\nOrv Davur Cattle Simulation Data File - END");
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(TotalLine, EveryToolRunsAFileWithAWrongTotalOnTheSumOfItsAmounts) {
    struct Tool {
        const char* path;
        QStringList arguments;
    };
    const Tool tools[] = {
        {MODEL_DUMP_TOOL, {"cow.orv"}},
        {RESULTS_PANEL_TOOL, {"cow.orv"}},
        {RESULTS_PANEL_TOOL, {"--english", "cow.orv"}},
        {BATCH_RUN_TOOL, {"out.csv", "cow.orv"}},
    };
    for (const Tool& tool : tools) {
        SCOPED_TRACE(QString("%1 %2").arg(tool.path, tool.arguments.join(' ')).toStdString());
        QTemporaryDir asWritten;
        QTemporaryDir handEdited;
        writeFile(asWritten.filePath("cow.orv"), cowWithTotalLine(" 25 "));
        writeFile(handEdited.filePath("cow.orv"), cowWithTotalLine(" 12.5 "));
        const ToolOutput expected = runTool(asWritten.path(), tool.path, tool.arguments);
        const ToolOutput got = runTool(handEdited.path(), tool.path, tool.arguments);
        EXPECT_EQ(expected.exitCode, 0);
        EXPECT_EQ(got.exitCode, 0);
        EXPECT_FALSE(expected.out.isEmpty());
        EXPECT_EQ(got.out.toStdString(), expected.out.toStdString());
    }
}

} // namespace
