// The Summary Report of a lactating cow eating a 12-feed ration: built in the page model, and the
// built document rendered to a PDF file.

#include "TwelveFeedCow.h"
#include "model/Model.h"
#include "platform/ReportRenderer.h"
#include "reports/ReportFrame.h"
#include "reports/ReportSections.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace kestrav;

namespace {

const std::vector<ReportListItem> SUMMARY_ONLY = {{"Summary Report", true}};

SimulationState reportedCow() {
    SimulationState s = bench::lactatingCowWithTwelveFeeds();
    RunComputations(s);
    return s;
}

void BM_SummaryReport_PageModel(benchmark::State& bench) {
    SimulationState s = reportedCow();
    ReportDocument doc;
    ReportFrame frame(doc, s);
    installSectionWriters(frame);
    for (auto _ : bench) {
        frame.GenerateReport(SUMMARY_ONLY);
        benchmark::DoNotOptimize(doc.pages().data());
    }
    bench.counters["pages"] = doc.CurrentPage();
}
BENCHMARK(BM_SummaryReport_PageModel)->Unit(benchmark::kMillisecond);

void BM_SummaryReport_Pdf(benchmark::State& bench) {
    SimulationState s = reportedCow();
    ReportDocument doc;
    ReportFrame frame(doc, s);
    installSectionWriters(frame);
    frame.GenerateReport(SUMMARY_ONLY);
    QTemporaryDir dir;
    const QString path = dir.filePath("summary.pdf");
    for (auto _ : bench)
        if (!writeReportPdf(doc, path)) bench.SkipWithError("the PDF was not written");
}
BENCHMARK(BM_SummaryReport_Pdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
