// Runs the report-pdf tool on a simulation of each animal type and reads the PDF's text back.
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString pdfText(const QString& pdf) {
    return run(PDFTOTEXT_TOOL, {"-layout", pdf, "-"}).out;
}

QString simulation(const char* name) {
    return QStringLiteral(MODEL_DATA_DIR "/%1.orv").arg(name);
}

TEST(ReportPdf, SummaryHeadingsOfEveryAdultAnimalType) {
    QTemporaryDir dir;
    for (const char* animal : {"lactating-cow", "dry-cow", "replacement-heifer"}) {
        SCOPED_TRACE(animal);
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(animal));
        const ToolRun tool = run(REPORT_PDF_TOOL, {simulation(animal), pdf});
        ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
        const QString text = pdfText(pdf);
        for (const char* heading :
             {"Summary Report", "Animal Inputs", "Diet Nutrient Balances", "Animal Performance",
              "Protein Values", "Diet Concentrations", "Target Diet Concentrations", "Diet Summary",
              "Duodenal Amino Acid Supply", "Dry Matter Intake", "Target Weights and Average Daily Gain"})
            EXPECT_TRUE(text.contains(heading)) << heading << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains("(kg/day)")) << "metric unless asked";
    }
}

TEST(ReportPdf, NamedSectionsOnlyAndEnglishUnits) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("dmi.pdf");
    const ToolRun tool =
        run(REPORT_PDF_TOOL, {"--english", simulation("lactating-cow"), pdf, "Dry Matter Intake"});
    ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
    EXPECT_EQ(tool.out.trimmed(), "1 pages");
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("(lbs/day)")) << text.toStdString();
    EXPECT_FALSE(text.contains("Summary Report")) << text.toStdString();
}

TEST(ReportPdf, YoungCalfAndRefusedArguments) {
    QTemporaryDir dir;
    const ToolRun calf = run(REPORT_PDF_TOOL, {simulation("young-calf"), dir.filePath("calf.pdf")});
    EXPECT_EQ(calf.exitCode, 0) << calf.err.toStdString();

    const ToolRun notInList =
        run(REPORT_PDF_TOOL, {simulation("young-calf"), dir.filePath("x.pdf"), "Summary Report"});
    EXPECT_EQ(notInList.exitCode, 2);
    EXPECT_TRUE(notInList.err.contains("not a report of a Young Calf")) << notInList.err.toStdString();
    EXPECT_EQ(run(REPORT_PDF_TOOL, {simulation("young-calf")}).exitCode, 2);
    EXPECT_EQ(run(REPORT_PDF_TOOL, {dir.filePath("missing.orv"), dir.filePath("y.pdf")}).exitCode, 1);
}

} // namespace
