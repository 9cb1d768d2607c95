// Runs the report-sample tool and reads its PDF back with the poppler utilities: the page count, each
// page's paper and orientation, and the header and footer text on every page.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(ReportSamplePdf, HasEachPageInItsOrientationWithHeaderAndFooter) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sample.pdf");
    run(REPORT_SAMPLE_TOOL, {pdf});

    const QString info = run(PDFINFO_TOOL, {"-f", "1", "-l", "20", pdf});
    const QRegularExpressionMatch pages = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    ASSERT_EQ(pages.captured(1).toInt(), 4);

    // Letter is 612 x 792 points; landscape pages are wider than tall.
    const char* expected[] = {"612 x 792", "792 x 612", "792 x 612", "612 x 792"};
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        const QRegularExpression size(
            QStringLiteral(R"(Page\s+%1 size:\s+([\d.]+) x ([\d.]+) pts)").arg(page));
        const QRegularExpressionMatch match = size.match(info);
        ASSERT_TRUE(match.hasMatch()) << info.toStdString();
        EXPECT_EQ(QStringLiteral("%1 x %2")
                      .arg(qRound(match.captured(1).toDouble()))
                      .arg(qRound(match.captured(2).toDouble()))
                      .toStdString(),
                  expected[page - 1]);

        const QString text =
            run(PDFTOTEXT_TOOL, {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
        EXPECT_TRUE(text.contains("Herd A")) << text.toStdString();
        EXPECT_TRUE(text.contains("Sample Farm 100%")) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1").arg(page))) << text.toStdString();
    }
    // The split table continues on page 3: its last row is there.
    const QString third = run(PDFTOTEXT_TOOL, {"-f", "3", "-l", "3", pdf, "-"});
    EXPECT_TRUE(third.contains("Feed 39")) << third.toStdString();
}

} // namespace
