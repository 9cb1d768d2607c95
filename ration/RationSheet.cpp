#include "ration/RationSheet.h"

#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "model/Model.h"
#include "state/ErrorReport.h"
#include "state/Units.h"
#include "state/Vocabulary.h"

#include <algorithm>
#include <exception>
#include <string_view>

namespace kestrav::ration {

namespace {

constexpr const char* NOT_A_NUMBER_MESSAGE = "You can only enter numbers and a decimal point.";
constexpr const char* NEGATIVE_MESSAGE = "This value cannot be negative.";
// No run takes amounts beyond MAX_TOTAL_INTAKE, nor would the program's next start.
std::string rangeMessage(double most, const std::string& unit) {
    return "This value must be between 0 and " + generalTextAsFloat(most) + " " + unit + ".";
}

bool isVitaminMineral(const FeedRecord& feed) {
    return feed.Category == FeedCategories::VitaminMineral;
}

// Dry matter of the feed, % as fed: calf feeds keep theirs in cDM.
float dryMatterPercent(const FeedRecord& feed) {
    return isCalfFeedCategory(feed.Category) ? feed.cDM : feed.DM;
}

// The one strict reading of a number typed or shown in the grid or the box.
std::optional<float> parseNumber(std::string_view text) {
    try {
        return parseFloat(text);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

std::string percentText(double percent, const char* pattern, const char* suffix) {
    return patternText(percent, pattern) + suffix;
}

} // namespace

std::string RationSheet::unitText() const {
    return std::string(unitLabel(Quantity::DailyAmount, m_state.MetricUnits));
}

float RationSheet::displayFactor() const {
    return factorToDisplay(Quantity::DailyAmount, m_state.MetricUnits);
}

float RationSheet::boxTotal() const {
    return parseNumber(RemoveUnits(m_view.boxText())).value_or(0.0f);
}

std::optional<float> RationSheet::cellNumber(int row, int col) const {
    const std::string text = m_view.cellText(row, col);
    if (text == NOT_AVAILABLE) return std::nullopt;
    return parseNumber(RemoveUnits(text));
}

void RationSheet::touchQuantity(int row) {
    const auto index = static_cast<std::size_t>(row - 2);
    if (index < m_quantityTouched.size()) m_quantityTouched[index] = true;
}

float RationSheet::quantitySum() const {
    float sum = 0;
    for (int i = 1; i <= feedCount(); ++i)
        sum += cellNumber(feedRow(i), QUANTITY_COLUMN).value_or(0.0f);
    return sum;
}

double RationSheet::storedAmount(int row, double quantity) const {
    double amount = quantity * double(factorBack(Quantity::DailyAmount, m_state.MetricUnits));
    if (!m_state.DryMatterBasis) amount *= double(dryMatterPercent(feedOfRow(row))) / 100.0;
    return amount;
}

double RationSheet::amountLeftFor(int row) const {
    double others = 0;
    for (int i = 1; i <= feedCount(); ++i)
        if (feedRow(i) != row) others += m_state.feed(i).Amount;
    return std::max(0.0, double(MAX_TOTAL_INTAKE) - others);
}

double RationSheet::mostAccepted(int row, int col) const {
    double most = amountLeftFor(row) * double(displayFactor());
    if (!m_state.DryMatterBasis) most /= double(dryMatterPercent(feedOfRow(row))) / 100.0;
    if (col == PERCENT_COLUMN) most = most / double(boxTotal()) * 100.0;
    return most;
}

void RationSheet::setBoxTotal(float total, const char* pattern) {
    m_view.setBoxText(patternText(total, pattern) + " " + unitText());
}

// A "Vitamin/Mineral" feed is fed in grams: it keeps six decimals wherever its quantity is written,
// so a small amount is never rounded away.
std::string RationSheet::quantityText(int row, double quantity) const {
    const char* pattern = isVitaminMineral(feedOfRow(row)) ? "0.000000" : "0.000";
    return patternText(quantity, pattern);
}

void RationSheet::writePercents(float total, const char* pattern, const char* suffix) {
    for (int i = 1; i <= feedCount(); ++i) {
        const int row = feedRow(i);
        const std::optional<float> quantity = cellNumber(row, QUANTITY_COLUMN);
        if (total <= 0 || !quantity)
            m_view.setCellText(row, PERCENT_COLUMN, NOT_AVAILABLE);
        else
            m_view.setCellText(row, PERCENT_COLUMN,
                               percentText(double(*quantity) / double(total) * 100.0, pattern, suffix));
    }
}

void RationSheet::showPanel() {
    const ResultsPanelContent panel = FillSummaryResults(m_state, m_state.TotalDMI);
    m_resultsShown = panel.showsResults;
    m_view.showPanel(panel);
}

bool RationSheet::runAndShow(bool onlyWithIntake) {
    m_runFailed = false;
    if (!onlyWithIntake || m_state.TotalDMI > 0) {
        try {
            if (m_runModel)
                m_runModel(m_state);
            else
                RunComputations(m_state);
        } catch (...) {
            // Any fault of the run, not only the model's own, is reported here and the panel stays
            // as it was: with the last run's results, or without any.
            const std::string text = errorReportText(
                asRuntimeError(std::current_exception()),
                m_resultsShown ? "The results shown are those of the last run." : "No results are shown.");
            if (m_faults->isNews(text, m_state)) m_view.showError("Error", text);
            m_runFailed = true;
            return false;
        }
        m_faults->forget();
    }
    showPanel();
    return true;
}

void RationSheet::FillRationInput() {
    SimulationState& s = m_state;
    const int n = feedCount();
    const std::string unit = unitText();
    const float factor = displayFactor();
    m_view.setRowCount(n + 4);
    m_view.setCellText(0, 0, "  Feed Name  ");
    m_view.setCellText(0, 1, "  Qty. (" + unit + ")  ");
    m_view.setCellText(0, 2, "  % Total  ");
    for (int c = 0; c < 3; ++c)
        m_view.setCellText(1, c, "");

    m_quantityTouched.assign(static_cast<std::size_t>(n), false);
    for (int i = 1; i <= n; ++i) {
        const FeedRecord& feed = s.feed(i);
        const int row = feedRow(i);
        const std::string number = " " + std::to_string(i);
        m_view.setCellText(row, 0, std::string(i < 10 ? 5 : 3, ' ') + number + ".  " + feed.FeedName);
        const float shown = feed.Amount * factor;
        if (s.DryMatterBasis) {
            m_view.setCellText(row, QUANTITY_COLUMN, quantityText(row, shown));
        } else if (dryMatterPercent(feed) == 0) {
            // Without dry matter there is no as-fed amount; the amount is kept as it is.
            m_view.setCellText(row, QUANTITY_COLUMN, NOT_AVAILABLE);
        } else {
            m_view.setCellText(row, QUANTITY_COLUMN,
                               quantityText(row, double(shown) / (double(dryMatterPercent(feed)) / 100.0)));
        }
    }

    m_gridTotal = quantitySum();
    setBoxTotal(m_gridTotal, "0.000");
    writePercents(m_gridTotal, "0.00", " %");
    for (int c = 0; c < 3; ++c)
        m_view.setCellText(n + 2, c, "");
    m_view.setCellText(totalsRow(), 0, "Totals");
    m_view.setCellText(totalsRow(), QUANTITY_COLUMN, patternText(m_gridTotal, "0.000"));
    m_view.setCellText(totalsRow(), PERCENT_COLUMN, m_gridTotal <= 0 ? NOT_AVAILABLE : "100%");
    m_view.gridFilled();
    runAndShow();
}

void RationSheet::RetrieveRation() {
    for (int i = 1; i <= feedCount(); ++i) {
        const auto index = static_cast<std::size_t>(i - 1);
        // Left as filled: the stored amount keeps its digits.
        if (index >= m_quantityTouched.size() || !m_quantityTouched[index]) continue;
        if (const std::optional<float> quantity = cellNumber(feedRow(i), QUANTITY_COLUMN))
            m_state.setAmount(i, toFloat(storedAmount(feedRow(i), *quantity)));
    }
    runAndShow();
}

void RationSheet::UpdateRationTotals() {
    const float quantities = quantitySum();
    const float box = boxTotal();
    float percents = 0;
    if (box > 0)
        for (int i = 1; i <= feedCount(); ++i)
            percents += cellNumber(feedRow(i), PERCENT_COLUMN).value_or(0.0f);
    m_view.setCellText(totalsRow(), QUANTITY_COLUMN, patternText(quantities, "0.00"));
    if (box <= 0)
        m_view.setCellText(totalsRow(), PERCENT_COLUMN, NOT_AVAILABLE);
    else if (percents == 100.0f)
        m_view.setCellText(totalsRow(), PERCENT_COLUMN, "100%");
    else
        m_view.setCellText(totalsRow(), PERCENT_COLUMN, patternText(percents, "0.0") + "%");
}

bool RationSheet::BeforeEdit(int row, int col) {
    // Only the feeds' amounts are edited; a feed without dry matter has no as-fed amount to edit.
    if (!isFeedRow(row) || (col != QUANTITY_COLUMN && col != PERCENT_COLUMN)) return false;
    if (m_view.cellText(row, QUANTITY_COLUMN) == NOT_AVAILABLE) return false;
    if (col == PERCENT_COLUMN) {
        // A percent of no total gives no quantity.
        if (boxTotal() == 0) return false;
        m_view.setCellText(row, col, RemoveUnits(m_view.cellText(row, col)));
    }
    return true;
}

bool RationSheet::ValidateEdit(int row, int col, const std::string& editText) {
    const std::optional<float> value = parseNumber(editText);
    if (!value) {
        m_view.showError("Error", NOT_A_NUMBER_MESSAGE);
        return false;
    }
    if (*value < 0) {
        m_view.showError("Error", NEGATIVE_MESSAGE);
        return false;
    }
    // Refused where the amount it makes, or the total with it, is one that no run takes.
    const double quantity =
        col == PERCENT_COLUMN ? double(*value) / 100.0 * double(boxTotal()) : double(*value);
    if (storedAmount(row, quantity) > amountLeftFor(row)) {
        m_view.showError("Error",
                         rangeMessage(mostAccepted(row, col), col == PERCENT_COLUMN ? "%" : unitText()));
        return false;
    }
    return true;
}

void RationSheet::AfterEdit(int row, int col) {
    // Typed as a quantity, or worked out from a typed percent.
    touchQuantity(row);
    const float total = boxTotal();
    const float typed = cellNumber(row, col).value_or(0.0f);
    if (col == PERCENT_COLUMN) {
        const double quantity = double(typed) / 100.0 * double(total);
        m_view.setCellText(row, QUANTITY_COLUMN,
                           isVitaminMineral(feedOfRow(row)) ? quantityText(row, quantity)
                                                            : patternText(quantity, "0.00"));
    } else {
        m_view.setCellText(row, PERCENT_COLUMN,
                           total <= 0 ? std::string(NOT_AVAILABLE)
                                      : percentText(double(typed) / double(total) * 100.0, "0.00", " %"));
    }
    UpdateRationTotals();
    RetrieveRation();
    // Some results depend on the run before them: a second run settles them.
    if (!m_runFailed && m_state.TotalDMI != 0) runAndShow(false);
}

void RationSheet::LeaveCell(int row, int col) {
    if (!isFeedRow(row)) return;
    const std::string text = m_view.cellText(row, col);
    if (text == NOT_AVAILABLE) return;
    if (col == QUANTITY_COLUMN) {
        if (const std::optional<float> quantity = cellNumber(row, col))
            m_view.setCellText(row, col, quantityText(row, *quantity));
    } else if (col == PERCENT_COLUMN) {
        m_view.setCellText(row, col, RemoveUnits(text) + " %");
    }
}

bool RationSheet::ApplyTotalIntake() {
    // A message box of a model run takes the focus from the box; that is no new total.
    if (m_applyingTotal) return true;
    m_applyingTotal = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_applyingTotal};

    const float total = boxTotal();
    if (total <= 0) {
        for (int i = 1; i <= feedCount(); ++i)
            m_view.setCellText(feedRow(i), PERCENT_COLUMN, NOT_AVAILABLE);
        m_view.setCellText(totalsRow(), PERCENT_COLUMN, NOT_AVAILABLE);
        return true;
    }
    // The percent column drives while it shows percents: a new total rescales the quantities.
    bool percentDriven = false;
    for (int i = 1; i <= feedCount(); ++i)
        if (cellNumber(feedRow(i), QUANTITY_COLUMN)) {
            percentDriven = cellNumber(feedRow(i), PERCENT_COLUMN).has_value();
            break;
        }
    if (!percentDriven) {
        writePercents(total, "0.0", "%");
        UpdateRationTotals();
        return true;
    }
    // Percents above 100 % may add up to far more than the total: the quantities they give are
    // refused together when their amounts make a ration that no run takes.
    std::vector<std::optional<std::string>> quantities(static_cast<std::size_t>(feedCount()));
    double rescaled = 0; // kg DM/day of the feeds the total rescales
    double kept = 0;     // and of those without a percent
    for (int i = 1; i <= feedCount(); ++i) {
        const int row = feedRow(i);
        const std::optional<float> percent = cellNumber(row, PERCENT_COLUMN);
        if (!percent) {
            kept += m_state.feed(i).Amount;
            continue;
        }
        const std::string text = quantityText(row, double(total) * (double(*percent) / 100.0));
        rescaled += storedAmount(row, parseNumber(text).value_or(0.0f));
        quantities[static_cast<std::size_t>(i - 1)] = text;
    }
    if (rescaled + kept > double(MAX_TOTAL_INTAKE)) {
        const double most = std::max(0.0, double(MAX_TOTAL_INTAKE) - kept) / rescaled * double(total);
        m_view.showError("Invalid Entry", totalRangeMessage(most));
        return false;
    }
    for (int i = 1; i <= feedCount(); ++i)
        if (const std::optional<std::string>& text = quantities[static_cast<std::size_t>(i - 1)]) {
            m_view.setCellText(feedRow(i), QUANTITY_COLUMN, *text);
            touchQuantity(feedRow(i));
        }
    UpdateRationTotals();
    RetrieveRation();
    if (!m_runFailed && m_state.TotalDMI > 0) runAndShow();
    return true;
}

std::string RationSheet::totalRangeMessage(double most) const {
    return "Value must be between 0 and " + generalTextAsFloat(most) + " " + unitText() + ".";
}

void RationSheet::TotalIntakeGotFocus() {
    if (m_gridTotal != 0) return;
    const float sum = quantitySum();
    if (sum <= 0) return;
    m_gridTotal = sum;
    setBoxTotal(sum, "0.00");
    writePercents(m_gridTotal, "0.0", " %");
    m_view.setCellText(totalsRow(), PERCENT_COLUMN, "100%");
}

void RationSheet::EstimateIntake() {
    SimulationState& s = m_state;
    // Asked for by the user: a run that fails says why, also when it said so before.
    m_faults->forget();
    RetrieveRation();
    if (m_runFailed) return;
    // Without a ration the model predicts nothing new: the last prediction belongs to another ration.
    if (s.NumFeeds == 0 || s.TotalDMI == 0) {
        m_view.showError("No Ration Specified",
                         "Your animal must have a ration before its intake can be estimated.");
        return;
    }
    if (!runAndShow(false)) return;
    const float predicted = s.Results.PredictedDMI;
    const float shown = predicted * displayFactor();
    if (s.DryMatterBasis) {
        const std::string before = m_view.boxText();
        setBoxTotal(shown, "0.000");
        if (!ApplyTotalIntake()) m_view.setBoxText(before);
        return;
    }
    // The prediction is a dry matter total: apply it on the dry matter basis, then show the result
    // as fed again, whatever happens in between.
    struct RestoreAsFed {
        SimulationState& s;
        ~RestoreAsFed() { s.DryMatterBasis = false; }
    } restore{s};
    s.DryMatterBasis = true;
    FillRationInput();
    if (predicted > 0) setBoxTotal(shown, "0.000");
    ApplyTotalIntake();
    RetrieveRation();
    s.DryMatterBasis = false;
    FillRationInput();
}

void RationSheet::ResetIntake() {
    m_gridTotal = quantitySum();
    setBoxTotal(m_gridTotal, "0.000");
    writePercents(m_gridTotal, "0.00", " %");
    m_view.setCellText(totalsRow(), QUANTITY_COLUMN, patternText(m_gridTotal, "0.000"));
    m_view.setCellText(totalsRow(), PERCENT_COLUMN, m_gridTotal <= 0 ? NOT_AVAILABLE : "100%");
}

} // namespace kestrav::ration
