#pragma once

// Help identifiers of the controls whose windows have no fixed numbers of their own: the main window,
// the ration window and the reports window. The other windows' controls carry the numbers given with
// their design. Every identifier has a topic in the help file.
namespace kestrav::help::id {

// Main window.
inline constexpr int MAIN_WINDOW = 10001;
inline constexpr int MAIN_TOOLBAR = 10002;
inline constexpr int FILE_COMMANDS = 10003;
inline constexpr int AUTO_SAVE = 10004;
inline constexpr int HELP_COMMANDS = 10005;

// Ration window.
inline constexpr int RATION_GRID = 10130;             // grdRation
inline constexpr int RATION_TOTAL_INTAKE = 10131;     // txtTotalIntake
inline constexpr int RATION_ESTIMATE_INTAKE = 10132;  // cmdEstimateIntake
inline constexpr int RATION_RESET_INTAKE = 10133;     // cmdResetIntake
inline constexpr int RATION_BASIS_LABEL = 10134;      // lblBasisLabel
inline constexpr int RATION_PREDICTED_INTAKE = 10135; // lblPredIntake
inline constexpr int RATION_SUMMARY_RESULTS = 10136;  // fraSummaryResults

// Reports window.
inline constexpr int REPORT_COMPONENTS_LABEL = 10140; // lblReportComponents
inline constexpr int REPORT_COMPONENTS_LIST = 10141;  // lstReportComponents
inline constexpr int REPORT_VIEW = 10142;             // cmdPrintPreview
inline constexpr int REPORT_PRINT = 10143;            // cmdPrint
inline constexpr int REPORT_PRINTER_SETUP = 10144;    // cmdPrinterSetup

} // namespace kestrav::help::id
