#pragma once

#include "common/RuntimeError.h"
#include "ration/ResultsPanel.h"
#include "ration/RunFaultNotice.h"
#include "state/SimulationState.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the ration window does with its grid, its total intake box and its results panel, written
// over the texts of their cells so it runs and is tested without widgets. The window implements
// RationView over the real controls and forwards its events here.
namespace kestrav::ration {

inline constexpr int QUANTITY_COLUMN = 1;
inline constexpr int PERCENT_COLUMN = 2;
inline constexpr const char* NOT_AVAILABLE = "N/A";

// The ration window's controls as texts.
class RationView {
  public:
    virtual ~RationView() = default;
    virtual void setRowCount(int rows) = 0;
    virtual std::string cellText(int row, int col) const = 0;
    virtual void setCellText(int row, int col, const std::string& text) = 0;
    // The total intake box; a write may be limited by the box's range.
    virtual std::string boxText() const = 0;
    virtual void setBoxText(const std::string& text) = 0;
    // The grid has been filled from the state: captions, layout and the current cell follow.
    virtual void gridFilled() {}
    virtual void showPanel(const ResultsPanelContent& panel) = 0;
    // A critical "Error" box (a refused entry, a failed model run, a refused command).
    virtual void showError(const std::string& title, const std::string& text) = 0;
};

// Feed i stands in grid row i + 1; row 1 is an empty row under the header.
inline int feedRow(int feedIndex) {
    return feedIndex + 1;
}

class RationSheet {
  public:
    // A run's fault is shown unless `faults` has shown it for the same simulation already.
    RationSheet(SimulationState& s, RationView& view,
                std::shared_ptr<RunFaultNotice> faults = std::make_shared<RunFaultNotice>())
        : m_state(s), m_view(view), m_faults(std::move(faults)) {}

    // The model run after every fill and read-back; tests count runs through it.
    std::function<void(SimulationState&)> m_runModel;

    // The state into the grid, its totals and the box; then the model and the panel.
    void FillRationInput();
    // The grid's quantities into the feeds' Amount and TotalDMI; then the model and the panel.
    void RetrieveRation();
    // The totals row from the grid and the box (no model run).
    void UpdateRationTotals();

    // Grid events. The checks return false to refuse the edit.
    bool BeforeEdit(int row, int col);
    bool ValidateEdit(int row, int col, const std::string& editText);
    void AfterEdit(int row, int col);
    void LeaveCell(int row, int col);

    // Total intake box and buttons. A total whose quantities make a ration that no run takes is
    // refused with a message and changes nothing: ApplyTotalIntake then returns false.
    bool ApplyTotalIntake();
    void TotalIntakeGotFocus();
    bool TotalIntakeLostFocus() { return ApplyTotalIntake(); }
    void EstimateIntake();
    void ResetIntake();

    // The refusal of a total intake above `most`, in the box's unit: "Value must be between 0 and
    // 10000 kg/day."
    std::string totalRangeMessage(double most) const;

    // The quantity column's total as last taken into the box, in display units and basis.
    float GridTotal() const { return m_gridTotal; }

  private:
    int feedCount() const { return m_state.NumFeeds; }
    int totalsRow() const { return feedCount() + 3; }
    bool isFeedRow(int row) const { return row >= 2 && row <= feedCount() + 1; }
    const FeedRecord& feedOfRow(int row) const { return m_state.feed(row - 1); }

    std::string unitText() const;
    float displayFactor() const;
    // The box's number; 0 when it holds none.
    float boxTotal() const;
    // The number shown in a cell, when it shows one.
    std::optional<float> cellNumber(int row, int col) const;
    float quantitySum() const;
    // A quantity of the row's feed in the display unit and basis in kg DM/day, before it is
    // stored as a float.
    double storedAmount(int row, double quantity) const;
    // The most kg DM/day the row's feed may take: what the other feeds leave of MAX_TOTAL_INTAKE.
    double amountLeftFor(int row) const;
    // The same in a cell of the row, in its unit and basis: as a quantity or as a percent of the
    // box's total.
    double mostAccepted(int row, int col) const;
    // Marks the quantity of the feed in `row` as typed or written by a command since the fill.
    void touchQuantity(int row);
    void setBoxTotal(float total, const char* pattern);
    std::string quantityText(int row, double quantity) const;
    void writePercents(float total, const char* pattern, const char* suffix);

    // RunComputations when there is an intake, then the panel. False when the run failed: its
    // fault has been reported and the panel keeps the last good results.
    bool runAndShow(bool onlyWithIntake = true);
    void showPanel();

    SimulationState& m_state;
    RationView& m_view;
    float m_gridTotal = 0;
    // Whether each feed's quantity has been typed, or written by a command, since the window was
    // filled: those are read back as they stand, even when they read as the fill wrote them. A
    // quantity nobody touched keeps its amount with every digit, not rounded to the digits shown,
    // however leaving its cell has reformatted it.
    std::vector<bool> m_quantityTouched;
    std::shared_ptr<RunFaultNotice> m_faults;
    bool m_applyingTotal = false;
    bool m_runFailed = false;    // the last run of the model raised a fault
    bool m_resultsShown = false; // the panel shows the results of a run
};

} // namespace kestrav::ration
