#pragma once

#include "reports/ReportFrame.h"
#include "shell/WorkWindow.h"

#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace kestrav::reportengine {
class ReportPreview;
}

namespace kestrav::reports {

// The "Reports" work window: the report sections of the animal type with a tick box each, the three
// commands that build the ticked sections into a preview, print them or set up the printer, and the
// preview with its page controls. Opening the window runs the model, so every section reads results
// that match the inputs.
class frmReports : public shell::WorkWindow {
    Q_OBJECT
  public:
    explicit frmReports(QWidget* parent = nullptr);
    ~frmReports() override;

    void Form_Load() override;
    // The main window's refill: SetUpReports.
    void refreshFromState() override;
    // Lists the sections of the animal type with the remembered ticks, hides the preview, portrait.
    void SetUpReports();

    void cmdPrintPreview_Click();
    void cmdPrint_Click();
    void cmdPrinterSetup_Click();
    void ShowPreview();

    // The list as the report frame reads it: texts in order, with their ticks.
    std::vector<ReportListItem> reportListItems() const;

    ReportFrame& frame() { return *m_frame; }
    QLabel* lblReportComponents = nullptr;
    QListWidget* lstReportComponents = nullptr;
    QPushButton* cmdPrintPreview = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPrinterSetup = nullptr;
    QLabel* lblPage = nullptr;
    QSpinBox* txtPage = nullptr;
    QLabel* lblPageCount = nullptr;
    QPushButton* cmdPreviousPage = nullptr;
    QPushButton* cmdNextPage = nullptr;
    reportengine::ReportPreview* vp = nullptr;

  protected:
    // Form_Resize: the preview reaches down to 300 twips above the window's bottom edge and is hidden
    // until the next View Report.
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The two checks and the build of View Report and Print Report.
    void buildReport(bool preview);
    // Builds the document; a failure abandons it and is reported. False when it failed.
    bool generateGuarded();
    void hidePreview();
    void stepPreviewPage(int direction);
    void updatePageControls();
    void printFinished(bool succeeded);
    // After a print: the preview, when shown, shows what was printed; a failed print is reported.
    void reportPrinting();

    std::unique_ptr<ReportFrame> m_frame;
    bool m_printSucceeded = true;
};

// Makes the reports window the "Reports" work window of the main window.
void registerReportsWindow();

} // namespace kestrav::reports
