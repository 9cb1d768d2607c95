#pragma once

#include "ration/RationSheet.h"
#include "shell/WorkWindow.h"

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QString;

namespace duvex {
class DuvexLibrary;
class OrvNumTextboxInterface;
} // namespace duvex

namespace kestrav::widgets {
class Grid;
}

namespace kestrav::ration {

// The work window "Ration": the ration's amounts in a grid (feed, quantity per day, percent of the
// total intake), the total intake box with its two commands and the results panel. Every change
// of an amount is stored into the state at once and the model runs on it.
class frmRation : public shell::WorkWindow, private RationView {
    Q_OBJECT
  public:
    // The total intake box comes from `duvex`; `faults` tells which run faults were shown already.
    explicit frmRation(const duvex::DuvexLibrary& duvex,
                       std::shared_ptr<RunFaultNotice> faults = std::make_shared<RunFaultNotice>(),
                       QWidget* parent = nullptr);
    ~frmRation() override;

    void Form_Load() override;
    void Form_Unload() override;
    // The main window's commit: RetrieveRation.
    void storeIntoState() override;
    // Commits an open grid editor first: the main window's save and exit commands store what the
    // user typed last.
    void RetrieveRation();
    void FillRationInput();

    // The controls, for tests.
    widgets::Grid* grdRation() const { return m_grid; }
    duvex::OrvNumTextboxInterface* txtTotalIntake() const { return m_totalIntake; }
    QPushButton* cmdEstimateIntake() const { return m_estimate; }
    QPushButton* cmdResetIntake() const { return m_reset; }
    QLabel* lblBasisLabel() const { return m_basisLabel; }
    QLabel* lblPredIntake() const { return m_predIntakeLabel; }
    QGroupBox* fraSummaryResults() const { return m_summary; }
    QLabel* lblResults(int index) const { return m_results.at(index); }
    QLabel* lblRDPWarning() const { return m_rdpWarning; }
    RationSheet& sheet() { return m_sheet; }

  private:
    // RationView over the controls.
    void setRowCount(int rows) override;
    std::string cellText(int row, int col) const override;
    void setCellText(int row, int col, const std::string& text) override;
    std::string boxText() const override;
    void setBoxText(const std::string& text) override;
    void gridFilled() override;
    void showPanel(const ResultsPanelContent& panel) override;
    void showError(const std::string& title, const std::string& text) override;

    void buildControls(const duvex::DuvexLibrary& duvex);
    void connectEvents();
    void layOutGrid();
    void totalIntakeGotFocus();
    void totalIntakeLostFocus();

    widgets::Grid* m_grid = nullptr;
    duvex::OrvNumTextboxInterface* m_totalIntake = nullptr;
    // The total as the box showed it when it took the focus, and whether the user has edited it
    // since: a total left as it was is put back whole, not rounded to the box's digits and applied.
    QString m_totalOnEntry;
    bool m_totalEdited = false;
    // The total as the box showed it once the window had taken the focus, which a refused entry
    // puts back, and whether the box has refused the entry being left.
    QString m_totalBeforeTyping;
    bool m_totalRefused = false;
    // The grid's editor closes without a key typed into it: no edit, and nothing to store.
    bool m_editUntyped = false;
    QPushButton* m_estimate = nullptr;
    QPushButton* m_reset = nullptr;
    QLabel* m_basisLabel = nullptr;
    QLabel* m_predIntakeLabel = nullptr;
    QGroupBox* m_summary = nullptr;
    std::array<QLabel*, RESULT_LINE_COUNT> m_results{};
    QLabel* m_rdpWarning = nullptr;
    RationSheet m_sheet;
};

// Registers the ration window with the shell; its total intake box comes from the control library
// in `duvexFolder`. False when the library cannot be loaded.
bool registerRationWindow(const QString& duvexFolder);

} // namespace kestrav::ration
