// Runs the report-pdf tool on a simulation of each animal type and reads the PDF's text back.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Result of one child process; the -1 default is always overwritten in run by what QProcess
// reports.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Waits up to 60 seconds and records a timeout as a failure naming the program, without stopping
// the test; the exit code and both outputs are read afterwards either way.
ToolRun run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Writes the extracted text to standard output ("-" as the output file) with the page layout kept;
// a failed extraction gives an empty string, so the contains checks then fail instead of crashing.
QString pdfText(const QString& pdf) {
    return run(PDFTOTEXT_TOOL, {"-layout", pdf, "-"}).out;
}

// The orientation of each page, "P" or "L", from the page sizes pdfinfo reads.
QString pageOrientations(const QString& pdf) {
    // Pages 1 to 999 are asked for so that pdfinfo prints one "Page N size:" line per page; only
    // the first 999 pages can be listed.
    const QString info = run(PDFINFO_TOOL, {"-f", "1", "-l", "999", pdf}).out;
    QString out;
    // Captures width then height in points; a page counts as landscape only when it is strictly
    // wider than tall, so "Page 2 size: 792 x 612 pts" gives L and a square page gives P.
    const QRegularExpression size(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+)"));
    for (auto match = size.globalMatch(info); match.hasNext();) {
        const auto page = match.next();
        out += page.captured(1).toDouble() > page.captured(2).toDouble() ? 'L' : 'P';
    }
    return out;
}

// Runs of one orientation collapsed to one letter: "PPLPP" gives "PLP".
QString collapsed(const QString& orientations) {
    // Appends a letter only when it differs from the last one kept: "PPLPP" keeps P, skips P,
    // keeps L, keeps P and skips P, giving "PLP"; an empty input stays empty.
    QString out;
    for (const QChar c : orientations)
        if (out.isEmpty() || out.back() != c) out += c;
    return out;
}

// "lactating-cow" gives MODEL_DATA_DIR followed by "/lactating-cow.orv"; the macro is pasted into
// the literal, so it must be a string literal.
QString simulation(const char* name) {
    return QStringLiteral(MODEL_DATA_DIR "/%1.orv").arg(name);
}

// Each adult type is reported without section names, and every heading listed below must appear in
// its text.
TEST(ReportPdf, SummaryHeadingsOfEveryAdultAnimalType) {
    // One folder holds all three PDFs and is removed with them when the test ends.
    QTemporaryDir dir;
    for (const char* animal : {"lactating-cow", "dry-cow", "replacement-heifer"}) {
        SCOPED_TRACE(animal);
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(animal));
        // Only the simulation and the output path are passed, so the report takes its default
        // sections and units.
        const ToolRun tool = run(REPORT_PDF_TOOL, {simulation(animal), pdf});
        // ASSERT ends the whole test at the first failed run, skipping the later animals, since
        // there would be no PDF to read.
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

// Every animal type is reported in both units, and the text must hold each expected section title
// and no nan or inf.
TEST(ReportPdf, EverySectionOfEachAnimalTypeRenders) {
    QTemporaryDir dir;
    // Titles shared by the three adult types; the lactating and dry cows add "Reserves
    // Requirements" to them, while the young calf has a list of its own.
    const QStringList adult = {"Energy and Protein Supply",
                               "Maintenance Requirements",
                               "Growth Requirements",
                               "Pregnancy Requirements",
                               "Lactation Requirements",
                               "Mineral Requirements",
                               "Macro-Minerals",
                               "Micro-Minerals",
                               "Vitamins"};
    const struct {
        const char* animal;
        QStringList titles;
    } cases[] = {
        {"lactating-cow", adult + QStringList{"Reserves Requirements"}},
        {"dry-cow", adult + QStringList{"Reserves Requirements"}},
        {"replacement-heifer", adult},
        {"young-calf",
         {"Calf Requirements", "Allowable Gain", "Mineral Requirements", "Desired Ration Density"}},
    };
    for (const auto& c : cases) {
        // Each case runs twice, metric first, then with --english.
        for (const bool english : {false, true}) {
            SCOPED_TRACE(std::string(c.animal) + (english ? " English" : " metric"));
            // The unit flag is part of the file name, so the two PDFs of one animal do not
            // overwrite each other.
            const QString pdf = dir.filePath(QStringLiteral("%1-%2.pdf").arg(c.animal).arg(english));
            QStringList arguments = {simulation(c.animal), pdf};
            if (english) arguments.prepend("--english");
            const ToolRun tool = run(REPORT_PDF_TOOL, arguments);
            ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
            const QString text = pdfText(pdf);
            for (const QString& title : c.titles)
                EXPECT_TRUE(text.contains(title)) << title.toStdString();
            // The word boundaries let "NaN", "INF" and "-inf" match, in any case, while words such
            // as "Information" do not.
            const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
            EXPECT_FALSE(text.contains(notANumber)) << text.toStdString();
        }
    }
}

TEST(ReportPdf, MixedReportTurnsToLandscapeForTheSupplyTablesOnly) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("mixed.pdf");
    // Section titles after the output path limit the report to those sections: three portrait ones
    // around the landscape supply section.
    const ToolRun tool =
        run(REPORT_PDF_TOOL, {simulation("lactating-cow"), pdf, "Summary Report", "Energy and Protein Supply",
                              "Dry Matter Intake", "Mineral Requirements"});
    ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
    const QString pages = pageOrientations(pdf);
    // Collapsing ignores how many pages each section takes and checks only the sequence of
    // orientations.
    EXPECT_EQ(collapsed(pages), "PLP") << pages.toStdString();
    // The tool prints its page count on standard output, and it must agree with pdfinfo: five
    // pages must give "5 pages".
    EXPECT_EQ(QString::number(pages.size()) + " pages", tool.out.trimmed());

    // The supply section first: the report begins in landscape, without an empty portrait page.
    const QString first = dir.filePath("first.pdf");
    ASSERT_EQ(run(REPORT_PDF_TOOL,
                  {simulation("lactating-cow"), first, "Energy and Protein Supply", "Dry Matter Intake"})
                  .exitCode,
              0);
    // Exactly two pages, landscape then portrait; a blank portrait page in front would give "PLP".
    EXPECT_EQ(pageOrientations(first), "LP");
}

TEST(ReportPdf, NamedSectionsOnlyAndEnglishUnits) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("dmi.pdf");
    const ToolRun tool =
        run(REPORT_PDF_TOOL, {"--english", simulation("lactating-cow"), pdf, "Dry Matter Intake"});
    ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
    // The tool writes "pages" even for a single page.
    EXPECT_EQ(tool.out.trimmed(), "1 pages");
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("(lbs/day)")) << text.toStdString();
    // The default sections are left out when a section is named.
    EXPECT_FALSE(text.contains("Summary Report")) << text.toStdString();
}

// The exit codes checked here are 0 for a report, 2 for a usage error (a section this animal type
// does not offer, or no output path) and 1 for a simulation file that cannot be loaded.
TEST(ReportPdf, YoungCalfAndRefusedArguments) {
    QTemporaryDir dir;
    const ToolRun calf = run(REPORT_PDF_TOOL, {simulation("young-calf"), dir.filePath("calf.pdf")});
    EXPECT_EQ(calf.exitCode, 0) << calf.err.toStdString();

    const ToolRun notInList =
        run(REPORT_PDF_TOOL, {simulation("young-calf"), dir.filePath("x.pdf"), "Summary Report"});
    EXPECT_EQ(notInList.exitCode, 2);
    EXPECT_TRUE(notInList.err.contains("not a report of a Young Calf")) << notInList.err.toStdString();
    EXPECT_EQ(run(REPORT_PDF_TOOL, {simulation("young-calf")}).exitCode, 2);
    // The .orv path is inside the temporary folder but the file is never created.
    EXPECT_EQ(run(REPORT_PDF_TOOL, {dir.filePath("missing.orv"), dir.filePath("y.pdf")}).exitCode, 1);
}

} // namespace
