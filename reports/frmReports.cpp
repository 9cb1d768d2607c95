/*
 * Builds the Reports window: a tick list of report sections, View, Print and Printer Setup
 * commands, and a hidden preview with page controls laid out on a twips design table. Opening the
 * window refills the list and runs the model. View and Print then share one path: check for a
 * ration and at least one ticked section, ask for a PDF file when printing to file, build the
 * document through the report frame, then show the preview or report the print. The preview's page
 * signals and the spin box feed each other through updatePageControls, which blocks the spin box's
 * signals while it syncs so the two do not loop.
 */
#include "reports/frmReports.h"

#include "common/RuntimeError.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "help/HelpContext.h"
#include "help/HelpIdentifiers.h"
#include "model/Model.h"
#include "reportengine/ReportPreview.h"
#include "reports/ReportList.h"
#include "reports/ReportSections.h"
#include "reports/ReportStamp.h"
#include "shell/CommandBoundary.h"
#include "shell/WorkWindowRegistry.h"
#include "state/ErrorReport.h"
#include "widgets/ResizeForm.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>

#include <algorithm>
#include <optional>

namespace kestrav::reports {

namespace {

using dialogs::MessageButtons;
using widgets::ControlKind;

// Twips kept free below the preview.
constexpr int PREVIEW_BOTTOM_GAP = 300;

// The hourglass while a report is built or the model runs, back to normal on every way out.
class WaitCursor {
  public:
    // Qt keeps override cursors on a stack, so each construction pushes one hourglass and the
    // destructor pops it, including during exception unwinding; copying is deleted so one push is
    // never popped twice.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QPushButton* button(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // The accessible name drops the mnemonic marker, so "&View Report" is read out as "View
    // Report".
    b->setAccessibleName(QString(caption).remove(u'&'));
    return b;
}

QLabel* label(const QString& caption, const QString& name, QWidget* parent) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

constexpr const char* PDF_EXTENSION = ".pdf";

// The file a print to file writes, asked for each print: at first "<simulation name>.pdf" in the
// simulation folder. Empty when the user cancelled.
std::optional<std::string> choosePrintFile(const SimulationState& s) {
    dialogs::FileDialogRequest request;
    request.kind = dialogs::FileDialogKind::Save;
    request.initialFolder = s.SimulationFolder;
    const std::string name = shortSimulationName(s.SimulationFileName);
    // A simulation with no short name proposes "Untitled.pdf".
    request.proposedName = (name.empty() ? std::string("Untitled") : name) + PDF_EXTENSION;
    request.filter = "PDF Files (*.pdf)|*.pdf";
    request.askBeforeReplacing = true;
    request.requiredExtension = PDF_EXTENSION;
    const std::optional<dialogs::FileDialogResult> chosen = dialogs::showFileDialog(request);
    // A cancelled dialog yields nullopt, and buildReport then builds nothing.
    if (!chosen) return std::nullopt;
    return dialogs::withExtension(chosen->fileName, PDF_EXTENSION);
}

} // namespace

frmReports::frmReports(QWidget* parent) : WorkWindow(QString::fromLatin1(shell::REPORTS_KEY), parent) {
    lblReportComponents =
        label(QStringLiteral("Report Components"), QStringLiteral("lblReportComponents"), this);
    lstReportComponents = new QListWidget(this);
    lstReportComponents->setObjectName(QStringLiteral("lstReportComponents"));
    lstReportComponents->setAccessibleName(QStringLiteral("Report Components"));
    lblReportComponents->setBuddy(lstReportComponents);
    cmdPrintPreview = button(QStringLiteral("&View Report"), QStringLiteral("cmdPrintPreview"), this);
    cmdPrint = button(QStringLiteral("&Print Report"), QStringLiteral("cmdPrint"), this);
    cmdPrinterSetup = button(QStringLiteral("Printer &Setup"), QStringLiteral("cmdPrinterSetup"), this);
    lblPage = label(QStringLiteral("Pa&ge"), QStringLiteral("lblPage"), this);
    lblPage->setAccessibleName(QStringLiteral("Page"));
    txtPage = new QSpinBox(this);
    txtPage->setObjectName(QStringLiteral("txtPage"));
    txtPage->setAccessibleName(QStringLiteral("Page"));
    txtPage->setRange(1, 1);
    lblPage->setBuddy(txtPage);
    lblPageCount = label(QStringLiteral("of 1"), QStringLiteral("lblPageCount"), this);
    // R, not V: Alt+V is View Report's.
    cmdPreviousPage = button(QStringLiteral("P&revious Page"), QStringLiteral("cmdPreviousPage"), this);
    cmdNextPage = button(QStringLiteral("&Next Page"), QStringLiteral("cmdNextPage"), this);
    vp = new reportengine::ReportPreview(this);
    vp->setObjectName(QStringLiteral("vp"));
    vp->setAccessibleName(QStringLiteral("Report Preview"));
    vp->hide();
    // The frame writes into the preview's own document and zoom, so it can only be made once vp
    // exists, and the section writers need the frame.
    m_frame = std::make_unique<ReportFrame>(vp->document(), state(), &vp->zoom());
    installSectionWriters(*m_frame);

    // The design surface is 12000 x 9000 twips: the list and commands on the left, the preview on
    // the right.
    widgets::TwipsForm& design = designTable();
    design.add(lblReportComponents, ControlKind::Plain, {120, 120, 3000, 255});
    design.add(lstReportComponents, ControlKind::Plain, {120, 420, 3000, 2880});
    design.add(cmdPrintPreview, ControlKind::Plain, {120, 3480, 3000, 420});
    design.add(cmdPrint, ControlKind::Plain, {120, 4020, 3000, 420});
    design.add(cmdPrinterSetup, ControlKind::Plain, {120, 4560, 3000, 420});
    design.add(lblPage, ControlKind::Plain, {120, 5325, 600, 255});
    design.add(txtPage, ControlKind::Plain, {720, 5265, 1080, 375});
    design.add(lblPageCount, ControlKind::Plain, {1920, 5325, 1200, 255});
    design.add(cmdPreviousPage, ControlKind::Plain, {120, 5760, 1440, 420});
    design.add(cmdNextPage, ControlKind::Plain, {1680, 5760, 1440, 420});
    design.add(vp, ControlKind::Plain, {3300, 120, 8580, 8580});

    setTabOrder(lstReportComponents, cmdPrintPreview);
    setTabOrder(cmdPrintPreview, cmdPrint);
    setTabOrder(cmdPrint, cmdPrinterSetup);
    setTabOrder(cmdPrinterSetup, txtPage);
    setTabOrder(txtPage, cmdPreviousPage);
    setTabOrder(cmdPreviousPage, cmdNextPage);
    setTabOrder(cmdNextPage, vp);

    help::offerContextHelp(lblReportComponents, help::id::REPORT_COMPONENTS_LABEL);
    help::setHelpIdentifier(lstReportComponents, help::id::REPORT_COMPONENTS_LIST);
    help::offerContextHelp(cmdPrintPreview, help::id::REPORT_VIEW);
    help::offerContextHelp(cmdPrint, help::id::REPORT_PRINT);
    help::offerContextHelp(cmdPrinterSetup, help::id::REPORT_PRINTER_SETUP);

    using shell::guarded;
    connect(cmdPrintPreview, &QPushButton::clicked, this, guarded(this, &frmReports::cmdPrintPreview_Click));
    connect(cmdPrint, &QPushButton::clicked, this, guarded(this, &frmReports::cmdPrint_Click));
    connect(cmdPrinterSetup, &QPushButton::clicked, this, guarded(this, &frmReports::cmdPrinterSetup_Click));
    connect(cmdPreviousPage, &QPushButton::clicked, this, guarded([this] { stepPreviewPage(-1); }));
    connect(cmdNextPage, &QPushButton::clicked, this, guarded([this] { stepPreviewPage(1); }));
    // vp is the context object, so this connection ends when the preview is destroyed.
    connect(txtPage, &QSpinBox::valueChanged, vp, guarded([this](int page) { vp->setPreviewPage(page); }));
    connect(vp, &reportengine::ReportPreview::previewPageChanged, this,
            guarded(this, &frmReports::updatePageControls));
    connect(vp, &reportengine::ReportPreview::printFinished, this,
            guarded([this](bool ok) { printFinished(ok); }));
    // The preview starts hidden with no pages, so this leaves the page controls disabled at a
    // range of 1 to 1.
    updatePageControls();
}

frmReports::~frmReports() = default;

void frmReports::Form_Load() {
    placeInClientArea();
    widgets::ResizeForm(designTable());
    SetUpReports();
    // A model failure is reported in a box but does not stop the load, and CurrentForm is still
    // set below; the box notes that reports then reflect the last complete run.
    shell::reportingErrors(
        shell::ErrorBox{.lastLine = "The reports show the results of the last complete run.",
                        .finalLineBreak = false},
        [] {
            // The cursor is restored when the lambda unwinds, before reportingErrors shows its
            // box.
            WaitCursor wait;
            RunComputations(state());
        });
    state().CurrentForm = shell::REPORTS_KEY;
}

void frmReports::refreshFromState() {
    SetUpReports();
}

void frmReports::SetUpReports() {
    // The sections come from the state each time, so a refill replaces every item and its tick
    // rather than merging with the old list.
    lstReportComponents->clear();
    for (const ReportListItem& entry : SetUpReportList(state())) {
        auto* item = new QListWidgetItem(QString::fromStdString(entry.text), lstReportComponents);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.ticked ? Qt::Checked : Qt::Unchecked);
    }
    // A document built from the old list would no longer match it, so the preview is hidden until
    // the next View Report.
    hidePreview();
    vp->document().setOrientation(reportengine::ORIENTATION_PORTRAIT);
}

std::vector<ReportListItem> frmReports::reportListItems() const {
    std::vector<ReportListItem> items;
    for (int i = 0; i < lstReportComponents->count(); ++i) {
        const QListWidgetItem* item = lstReportComponents->item(i);
        // Items are not tristate, so a section counts as ticked only when fully checked.
        items.push_back({item->text().toStdString(), item->checkState() == Qt::Checked});
    }
    return items;
}

void frmReports::cmdPrintPreview_Click() {
    buildReport(true);
}

void frmReports::cmdPrint_Click() {
    buildReport(false);
}

void frmReports::buildReport(bool preview) {
    const SimulationState& s = state();
    // A ration without feeds has no results to report, whatever its total says.
    if (s.TotalDMI == 0 || s.NumFeeds == 0) {
        dialogs::showMessage("No Ration Specified", MessageIcon::Critical, MessageButtons::Ok,
                             "Your animal must have a ration before reports can be generated.");
        return;
    }
    const std::vector<ReportListItem> items = reportListItems();
    if (std::none_of(items.begin(), items.end(), [](const ReportListItem& item) { return item.ticked; })) {
        dialogs::showMessage("Error", MessageIcon::Information, MessageButtons::Ok,
                             "You have not selected any report components to view.");
        return;
    }
    // The file is asked for before anything is built, so cancelling leaves the document and
    // preview untouched.
    if (!preview && vp->printsToFile()) {
        const std::optional<std::string> file = choosePrintFile(s);
        if (!file) return;
        vp->setPrintFile(QString::fromStdString(*file));
    }
    reportengine::ReportDocument& doc = vp->document();
    doc.setPreview(preview);
    // Printed and previewed in the orientation chosen in the printer set-up.
    doc.setOrientation(m_frame->UserOrientation);
    // The flag is reset so that a failure from an earlier print is not reported again;
    // printFinished may clear it, and reportPrinting reads it after the build.
    m_printSucceeded = true;
    // A failed build has already abandoned the document and hidden the preview, so nothing is
    // shown or printed.
    if (!generateGuarded()) return;
    if (preview)
        ShowPreview();
    else
        reportPrinting();
}

bool frmReports::generateGuarded() {
    return shell::reportingErrors(shell::ErrorBox{.lastLine = "The report was not built.",
                                                  .finalLineBreak = false,
                                                  .beforeBox =
                                                      [this] {
                                                          // These run before the error box, so the user never
                                                          // sees a half-built document behind it.
                                                          vp->document().AbandonDoc();
                                                          hidePreview();
                                                      }},
                                  [this] {
                                      WaitCursor wait;
                                      m_frame->GenerateReport(reportListItems());
                                  });
}

void frmReports::cmdPrinterSetup_Click() {
    // The page is noted before the dialog because rebuilding the document can move the preview's
    // page.
    const int notedPage = vp->PreviewPage();
    reportengine::ReportDocument& doc = vp->document();
    doc.setOrientation(m_frame->UserOrientation == 0 ? reportengine::ORIENTATION_PORTRAIT
                                                     : reportengine::ORIENTATION_LANDSCAPE);
    // A cancelled dialog leaves UserOrientation unchanged.
    if (!vp->PrinterDialog(0)) return;
    m_frame->UserOrientation = static_cast<int16_t>(doc.Orientation());
    // With no preview shown, the new orientation only takes effect at the next View or Print.
    if (vp->isHidden()) return;
    ShowPreview();
    // Rebuilt for the screen even when the last document went to the printer.
    doc.setPreview(true);
    if (generateGuarded()) vp->setPreviewPage(notedPage);
}

void frmReports::ShowPreview() {
    vp->show();
    vp->refresh();
    vp->setFocus();
    updatePageControls();
}

void frmReports::hidePreview() {
    vp->hide();
    updatePageControls();
}

void frmReports::stepPreviewPage(int direction) {
    // In two-page zoom each press moves a whole spread: Next from page 3 asks for page 5.
    const int step = vp->zoom().zoomMode() == reportengine::ZoomMode::TwoPages ? 2 : 1;
    vp->setPreviewPage(vp->PreviewPage() + direction * step);
}

void frmReports::updatePageControls() {
    // A document with zero pages still gives the spin box a range of 1 to 1 and the label "of 1",
    // with all page controls disabled.
    const bool shown = !vp->isHidden() && vp->pageCount() > 0;
    const int pages = std::max(1, vp->pageCount());
    // Without the blocker, setValue would emit valueChanged and call setPreviewPage from inside
    // the preview's own page-change signal.
    const QSignalBlocker blocker(txtPage);
    txtPage->setRange(1, pages);
    txtPage->setValue(vp->PreviewPage());
    lblPageCount->setText(QStringLiteral("of %1").arg(pages));
    for (QWidget* control : {static_cast<QWidget*>(lblPage), static_cast<QWidget*>(txtPage),
                             static_cast<QWidget*>(lblPageCount)})
        control->setEnabled(shown);
    cmdPreviousPage->setEnabled(shown && vp->PreviewPage() > 1);
    // With 4 pages shown and page 4 current, Next is disabled and Previous stays enabled.
    cmdNextPage->setEnabled(shown && vp->PreviewPage() < pages);
}

void frmReports::printFinished(bool succeeded) {
    // Reported once the build is over and the hourglass is gone.
    m_printSucceeded = succeeded;
}

void frmReports::reportPrinting() {
    // The preview shows the document as printed, also when the printer failed: the report itself is
    // whole.
    if (!vp->isHidden()) ShowPreview();
    // A successful print needs no message.
    if (m_printSucceeded) return;
    dialogs::showMessage("Error", MessageIcon::Critical, MessageButtons::Ok,
                         "The report could not be printed.  Check the printer and try again.");
}

void frmReports::resizeEvent(QResizeEvent* event) {
    WorkWindow::resizeEvent(event);
    // Only a real size change moves the preview and hides it.
    if (event->oldSize() == event->size()) return;
    const double twipsPerPixel = widgets::screenMetrics().twipsPerPixelY;
    // The twips gap is converted to pixels: at 15 twips per pixel, 300 twips is 20 pixels.
    const int gap = static_cast<int>(PREVIEW_BOTTOM_GAP / twipsPerPixel);
    // The height is clamped at zero for windows shorter than the preview's top plus the gap; for
    // example 600 - 20 - 8 gives 572.
    vp->resize(vp->width(), std::max(0, height() - gap - vp->y()));
    hidePreview();
}

void registerReportsWindow() {
    // The factory makes a new window each time the shell calls it.
    shell::registerWorkWindow(QString::fromLatin1(shell::REPORTS_KEY), [] { return new frmReports; });
}

} // namespace kestrav::reports
