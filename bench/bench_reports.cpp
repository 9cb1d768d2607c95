// The Summary Report, and the full report (every section of the list), of a lactating cow eating a
// 12-feed ration: built in the page model, and the built document rendered to a PDF file.

#include "TwelveFeedCow.h"
#include "model/Model.h"
#include "reportengine/ReportRenderer.h"
#include "reports/ReportFrame.h"
#include "reports/ReportList.h"
#include "reports/ReportSections.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace kestrav;

namespace {

// A list that ticks the Summary Report alone.
const std::vector<reports::ReportListItem> SUMMARY_ONLY = {{"Summary Report", true}};

// Runs the model once, before any timing, so the reports read computed results and the model run
// is not part of the measured time.
SimulationState reportedCow() {
    SimulationState s = bench::lactatingCowWithTwelveFeeds();
    RunComputations(s);
    return s;
}

// Every section of the animal type's list, ticked.
std::vector<reports::ReportListItem> everySection(const SimulationState& s) {
    std::vector<reports::ReportListItem> items;
    for (const std::string& text : reports::reportComponents(s.AnimalType))
        items.push_back({text, true});
    return items;
}

// The frame and its section writers are set up once, so each iteration times only GenerateReport
// filling the same document. The pages counter reports CurrentPage() after the last iteration.
void pageModel(benchmark::State& bench, bool full) {
    SimulationState s = reportedCow();
    const std::vector<reports::ReportListItem> items = full ? everySection(s) : SUMMARY_ONLY;
    reportengine::ReportDocument doc;
    reports::ReportFrame frame(doc, s);
    reports::installSectionWriters(frame);
    for (auto _ : bench) {
        frame.GenerateReport(items);
        benchmark::DoNotOptimize(doc.pages().data());
    }
    bench.counters["pages"] = doc.CurrentPage();
}

// The report is generated once, outside the loop, so each iteration times only writing the PDF.
// Every iteration writes to the same file in a temporary folder, and a failed write turns the run
// into an error.
void pdf(benchmark::State& bench, bool full) {
    SimulationState s = reportedCow();
    reportengine::ReportDocument doc;
    reports::ReportFrame frame(doc, s);
    reports::installSectionWriters(frame);
    // Builds either a full report, with every section of the animal type, or the Summary Report
    // alone.
    frame.GenerateReport(full ? everySection(s) : SUMMARY_ONLY);
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    for (auto _ : bench)
        if (!reportengine::writeReportPdf(doc, path)) bench.SkipWithError("the PDF was not written");
    bench.counters["pages"] = doc.CurrentPage();
}

void BM_SummaryReport_PageModel(benchmark::State& bench) {
    pageModel(bench, false);
}
BENCHMARK(BM_SummaryReport_PageModel)->Unit(benchmark::kMillisecond);

void BM_SummaryReport_Pdf(benchmark::State& bench) {
    pdf(bench, false);
}
BENCHMARK(BM_SummaryReport_Pdf)->Unit(benchmark::kMillisecond);

// Goal: 50 ms.
void BM_FullReport_PageModel(benchmark::State& bench) {
    pageModel(bench, true);
}
BENCHMARK(BM_FullReport_PageModel)->Unit(benchmark::kMillisecond);

// Goal: 400 ms.
void BM_FullReport_Pdf(benchmark::State& bench) {
    pdf(bench, true);
}
BENCHMARK(BM_FullReport_Pdf)->Unit(benchmark::kMillisecond);

} // namespace

// The platform variable is set before the QGuiApplication is built, because the platform is chosen
// at construction. The 1 replaces any value the environment already holds, so the report is
// rendered offscreen under a GUI application.
int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    // Initialize takes the benchmark flags, such as filters, from the command line. The GUI
    // application is built first, with the same argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
