// report-pdf [--english] FILE.orv OUT.pdf [SECTION ...]: loads a simulation file, sets English units
// when asked (metric otherwise), runs the model as the reports window does when it opens, builds the
// named sections (by their list texts; every section of the animal type's list when none is named)
// through the report frame and writes the document as a PDF with the report renderer.
#include "ToolArguments.h"
#include "common/RuntimeError.h"
#include "model/Model.h"
#include "reportengine/ReportDocument.h"
#include "reportengine/ReportRenderer.h"
#include "reports/ReportFrame.h"
#include "reports/ReportList.h"
#include "reports/ReportSections.h"
#include "state/Defaults.h"
#include "state/SimulationFile.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace kestrav;

namespace {

class StderrSink : public FileMessageSink {
  public:
    void show(const FileMessage& message) override {
        std::fprintf(stderr, "report-pdf: %s: %s\n", message.title.c_str(), message.text.c_str());
        m_failed = true;
    }
    bool m_failed = false;
};

int usage() {
    std::fprintf(stderr, "usage: report-pdf [--english] FILE.orv OUT.pdf [SECTION ...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = tools::parseToolArguments(argc, argv, {{"--english"}, {}, 2});
    if (!parsed) return usage();
    const std::vector<std::string>& args = parsed->operands;
    const bool english = parsed->has("--english");
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);

    SimulationState s;
    SetDefaultProgramSettings(s);
    applyFactoryDefaultSimulation(s);
    StderrSink sink;
    if (!LoadSimulationDataFile(s, args[0], sink) || sink.m_failed) return 1;
    s.MetricUnits = !english;
    s.SimulationFileName = args[0].substr(args[0].find_last_of('/') + 1);

    std::vector<reports::ReportListItem> items;
    for (const std::string& text : reports::reportComponents(s.AnimalType))
        items.push_back({text, args.size() == 2});
    for (std::size_t i = 2; i < args.size(); ++i) {
        const auto item =
            std::find_if(items.begin(), items.end(), [&](auto& it) { return it.text == args[i]; });
        if (item == items.end()) {
            std::fprintf(stderr, "report-pdf: \"%s\" is not a report of a %s\n", args[i].c_str(),
                         s.AnimalType.c_str());
            return 2;
        }
        item->ticked = true;
    }

    reportengine::ReportDocument doc;
    reports::ReportFrame frame(doc, s);
    reports::installSectionWriters(frame);
    try {
        RunComputations(s);
        frame.GenerateReport(items);
    } catch (const RuntimeError& error) {
        std::fprintf(stderr, "report-pdf: error %d: %s\n", error.number(), error.description().c_str());
        return 1;
    }
    if (!reportengine::writeReportPdf(doc, QString::fromLocal8Bit(args[1].c_str()))) {
        std::fprintf(stderr, "report-pdf: cannot write %s\n", args[1].c_str());
        return 1;
    }
    std::printf("%d pages\n", doc.CurrentPage());
    return 0;
}
