#include "ration/frmRation.h"

#include "dialogs/MessageBoxes.h"
#include "help/HelpContext.h"
#include "help/HelpIdentifiers.h"
#include "numbox/DuvexHost.h"
#include "ration/RationGridLayout.h"
#include "shell/CommandBoundary.h"
#include "shell/WorkWindowRegistry.h"
#include "state/SimulationState.h"
#include "state/Units.h"
#include "state/Vocabulary.h"
#include "widgets/Grid.h"
#include "widgets/ResizeForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <utility>

namespace kestrav::ration {

namespace {

using widgets::ControlKind;
using widgets::GridAlignment;

constexpr float DESIGN_FONT_SIZE = 9.75f; // points
constexpr float WARNING_FONT_SIZE = 12.0f;
// Result lines scaled up to this size or more are shown at RESULT_CAPPED_SIZE, so ten lines fit.
constexpr float RESULT_FONT_CAP = 12.0f;
constexpr float RESULT_CAPPED_SIZE = 10.0f;

QFont designFont(const char* family, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(DESIGN_FONT_SIZE);
    font.setBold(bold);
    return font;
}

// No fixed accessible name: a label is read as the text it shows, which changes with the ration.
QLabel* makeLabel(const QString& text, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    return label;
}

} // namespace

frmRation::frmRation(const duvex::DuvexLibrary& duvex, std::shared_ptr<RunFaultNotice> faults,
                     QWidget* parent)
    : WorkWindow(shell::RATION_KEY, parent), m_sheet(state(), *this, std::move(faults)) {
    setWindowTitle(QStringLiteral(" "));
    // The caption stays blank; assistive technology still needs the window's name.
    setAccessibleName(QStringLiteral("Ration"));
    buildControls(duvex);
    connectEvents();
}

frmRation::~frmRation() = default;

void frmRation::buildControls(const duvex::DuvexLibrary& duvex) {
    const QFont arial = designFont("Arial", false);
    const QFont arialBold = designFont("Arial", true);
    widgets::TwipsForm& table = designTable();

    m_basisLabel = makeLabel(QStringLiteral("(Basis)"), arialBold, this);
    m_basisLabel->setObjectName(QStringLiteral("lblBasisLabel"));
    m_basisLabel->setAlignment(Qt::AlignCenter);
    table.add(m_basisLabel, ControlKind::Plain, {285, 300, 6000, 345}, DESIGN_FONT_SIZE);

    m_grid = new widgets::Grid(this);
    m_grid->setObjectName(QStringLiteral("grdRation"));
    m_grid->setFont(arial);
    m_grid->setCols(3);
    m_grid->setRows(4);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(1);
    table.add(m_grid, ControlKind::Plain, {285, 705, 6000, 4440}, DESIGN_FONT_SIZE);

    m_predIntakeLabel = makeLabel(QStringLiteral("Total Intake"), arialBold, this);
    m_predIntakeLabel->setObjectName(QStringLiteral("lblPredIntake"));
    m_predIntakeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table.add(m_predIntakeLabel, ControlKind::Plain, {1785, 5400, 1500, 300}, DESIGN_FONT_SIZE);

    m_totalIntake = duvex.createNumTextbox(this);
    QWidget* box = m_totalIntake->widget();
    box->setObjectName(QStringLiteral("txtTotalIntake"));
    m_totalIntake->SetNatural(false);
    m_totalIntake->SetDecFormat(QStringLiteral("0.00"));
    m_totalIntake->SetUnits(QString());
    m_totalIntake->SetTextBoxName(QStringLiteral("Observed DMI"));
    m_totalIntake->SetMinValue(0);
    // Totals in pounds or as fed pass 100 easily; every total the window writes must show as written.
    m_totalIntake->SetMaxValue(MAX_TOTAL_INTAKE);
    m_totalIntake->SetFont(arial);
    m_totalIntake->txtValue()->setAccessibleName(QStringLiteral("Total Intake"));
    box->setAccessibleName(QStringLiteral("Total Intake"));
    m_predIntakeLabel->setBuddy(m_totalIntake->txtValue());
    QObject::connect(m_totalIntake->txtValue(), &QLineEdit::textEdited, this,
                     [this] { m_totalEdited = true; });
    table.add(box, ControlKind::NumericBox, {3570, 5400, 1500, 330}, DESIGN_FONT_SIZE);

    m_estimate = new QPushButton(QStringLiteral("&Estimate Intake"), this);
    m_estimate->setObjectName(QStringLiteral("cmdEstimateIntake"));
    m_estimate->setFont(arial);
    m_estimate->setAccessibleName(QStringLiteral("Estimate Intake"));
    table.add(m_estimate, ControlKind::Plain, {1035, 6105, 2000, 400}, DESIGN_FONT_SIZE);

    m_reset = new QPushButton(QStringLiteral("&Set to 100%"), this);
    m_reset->setObjectName(QStringLiteral("cmdResetIntake"));
    m_reset->setFont(arial);
    m_reset->setAccessibleName(QStringLiteral("Set to 100%"));
    table.add(m_reset, ControlKind::Plain, {3540, 6105, 2000, 400}, DESIGN_FONT_SIZE);

    m_summary = new QGroupBox(QStringLiteral("Ration Results"), this);
    m_summary->setObjectName(QStringLiteral("fraSummaryResults"));
    // The panel's design font is a sans serif of the grid's size; one font family serves both.
    m_summary->setFont(designFont("Arial", true));
    m_summary->setAccessibleName(QStringLiteral("Ration Results"));
    table.add(m_summary, ControlKind::Plain, {6870, 195, 4485, 5500}, DESIGN_FONT_SIZE);
    const QFont resultFont = designFont("Arial", false);
    for (int i = 0; i < RESULT_LINE_COUNT; ++i) {
        QLabel* line = makeLabel(QString(), resultFont, m_summary);
        line->setObjectName(QStringLiteral("lblResults%1").arg(i));
        table.add(line, ControlKind::Plain, {100, 500.0f + 500.0f * float(i), 4200, 400}, DESIGN_FONT_SIZE);
        m_results[i] = line;
    }

    m_rdpWarning = makeLabel(QString::fromLatin1(RDP_WARNING_TEXT), designFont("Arial", true), this);
    m_rdpWarning->setObjectName(QStringLiteral("lblRDPWarning"));
    m_rdpWarning->setAlignment(Qt::AlignCenter);
    m_rdpWarning->setWordWrap(true);
    m_rdpWarning->setStyleSheet(QStringLiteral("color: #c00000;"));
    m_rdpWarning->hide();
    table.add(m_rdpWarning, ControlKind::Plain, {6825, 5775, 4545, 750}, WARNING_FONT_SIZE);

    help::setHelpIdentifier(m_grid, help::id::RATION_GRID);
    help::setHelpIdentifier(box, help::id::RATION_TOTAL_INTAKE);
    help::offerContextHelp(m_estimate, help::id::RATION_ESTIMATE_INTAKE);
    help::offerContextHelp(m_reset, help::id::RATION_RESET_INTAKE);
    help::offerContextHelp(m_summary, help::id::RATION_SUMMARY_RESULTS);
    help::offerContextHelp(m_basisLabel, help::id::RATION_BASIS_LABEL);
    help::offerContextHelp(m_predIntakeLabel, help::id::RATION_PREDICTED_INTAKE);

    setTabOrder(m_grid, m_totalIntake->txtValue());
    setTabOrder(m_totalIntake->txtValue(), m_estimate);
    setTabOrder(m_estimate, m_reset);
}

void frmRation::connectEvents() {
    using shell::guarded;
    using shell::runCommand;
    m_grid->BeforeEdit = [this](int row, int col, bool& cancel) {
        // A fault keeps the editor shut.
        cancel = true;
        runCommand([&] { cancel = !m_sheet.BeforeEdit(row, col); });
    };
    m_grid->ValidateEdit = [this](int row, int col, bool& cancel) {
        const auto* line = qobject_cast<const QLineEdit*>(m_grid->openEditor());
        m_editUntyped = line && !line->isModified();
        // A fault refuses the text.
        cancel = true;
        runCommand([&] { cancel = !m_sheet.ValidateEdit(row, col, m_grid->EditText().toStdString()); });
    };
    m_grid->AfterEdit = guarded([this](int row, int col) {
        // An editor opened and closed again leaves the amount as it was, with all its digits.
        if (std::exchange(m_editUntyped, false)) return;
        m_sheet.AfterEdit(row, col);
    });
    m_grid->LeaveCell = guarded([this] { m_sheet.LeaveCell(m_grid->Row(), m_grid->Col()); });
    m_totalIntake->events().GotFocus = guarded([this] { totalIntakeGotFocus(); });
    m_totalIntake->events().LostFocus = guarded([this] { totalIntakeLostFocus(); });
    m_totalIntake->events().RangeRefused = [this](QString& message) {
        m_totalRefused = true;
        message = QString::fromStdString(m_sheet.totalRangeMessage(m_totalIntake->MaxValue()));
    };
    connect(m_estimate, &QPushButton::clicked, this, guarded([this] { m_sheet.EstimateIntake(); }));
    connect(m_reset, &QPushButton::clicked, this, guarded([this] { m_sheet.ResetIntake(); }));
}

void frmRation::Form_Load() {
    placeInClientArea();
    widgets::ResizeForm(designTable());
    // Rows take the height of the scaled font; the box's text takes the scaled size of its caption.
    m_grid->setFontSize(m_grid->FontSize());
    m_totalIntake->SetFontSize(static_cast<float>(m_predIntakeLabel->font().pointSizeF()));
    FillRationInput();
    // The user starts in the grid, where the ration is edited.
    m_grid->setFocus(Qt::OtherFocusReason);
    state().CurrentForm = shell::RATION_KEY;
}

void frmRation::Form_Unload() {
    RetrieveRation();
    // Closing moves the focus through the controls; nothing may change the stored ration after this.
    m_totalIntake->events().GotFocus = nullptr;
    m_totalIntake->events().LostFocus = nullptr;
    m_totalIntake->events().RangeRefused = nullptr;
    m_grid->BeforeEdit = nullptr;
    m_grid->ValidateEdit = nullptr;
    m_grid->AfterEdit = nullptr;
    m_grid->LeaveCell = nullptr;
}

void frmRation::storeIntoState() {
    RetrieveRation();
}

void frmRation::RetrieveRation() {
    m_grid->commitPendingEdit();
    m_sheet.RetrieveRation();
}

void frmRation::FillRationInput() {
    m_sheet.FillRationInput();
}

void frmRation::totalIntakeGotFocus() {
    const QString shown = m_totalIntake->Text(); // the bare number, as the box shows it on entry
    m_sheet.TotalIntakeGotFocus();
    // A total the sheet took from the grid just now is new: leaving the box applies it.
    m_totalOnEntry = m_totalIntake->Text() == shown ? shown : QString();
    m_totalBeforeTyping = m_totalIntake->ClearUnits(m_totalIntake->Text());
    m_totalEdited = false;
    m_totalRefused = false;
    // The box shows its number selected for typing over, also after the sheet rewrote it.
    m_totalIntake->SetSelStart(0);
    m_totalIntake->SetSelLength(static_cast<int32_t>(m_totalBeforeTyping.size()));
}

void frmRation::totalIntakeLostFocus() {
    const QString unit = m_totalIntake->Units();
    // A total the box refused changes nothing: it shows the total as before the typing.
    if (std::exchange(m_totalRefused, false)) {
        m_totalIntake->SetText(m_totalBeforeTyping + ' ' + unit);
        return;
    }
    if (!m_totalEdited && !m_totalOnEntry.isEmpty()) {
        m_totalIntake->SetText(m_totalOnEntry + ' ' + unit);
        return;
    }
    if (!m_sheet.TotalIntakeLostFocus()) m_totalIntake->SetText(m_totalBeforeTyping + ' ' + unit);
}

void frmRation::setRowCount(int rows) {
    m_grid->setRows(rows);
}

std::string frmRation::cellText(int row, int col) const {
    return m_grid->CellText(row, col).toStdString();
}

void frmRation::setCellText(int row, int col, const std::string& text) {
    m_grid->setCellText(row, col, QString::fromStdString(text));
}

std::string frmRation::boxText() const {
    return m_totalIntake->Text().toStdString();
}

void frmRation::setBoxText(const std::string& text) {
    m_totalIntake->SetText(QString::fromStdString(text));
}

void frmRation::gridFilled() {
    const SimulationState& s = state();
    for (QLabel* line : m_results)
        if (line->font().pointSizeF() >= RESULT_FONT_CAP) {
            QFont font = line->font();
            font.setPointSizeF(RESULT_CAPPED_SIZE);
            line->setFont(font);
        }
    m_estimate->setEnabled(s.AnimalType != AnimalTypes::YoungCalf);
    m_grid->setVisible(true);
    // The box writes the unit back itself after the user leaves it, as every numeric box does.
    const std::string_view unit = unitLabel(Quantity::DailyAmount, s.MetricUnits);
    m_totalIntake->SetUnits(QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size())));

    const int n = s.NumFeeds;
    m_grid->setColAlignment(0, GridAlignment::General);
    for (int row = 2; row <= n + 1; ++row)
        m_grid->setCellAlignment(row, 0, GridAlignment::General);
    for (int col = 0; col < 3; ++col)
        m_grid->setCellFontBold(0, col, true);
    m_grid->setColAlignment(QUANTITY_COLUMN, GridAlignment::CentreCentre);
    m_grid->setColAlignment(PERCENT_COLUMN, GridAlignment::CentreCentre);
    m_grid->setCellAlignment(0, 0, GridAlignment::CentreCentre);
    m_grid->setCellAlignment(n + 3, 0, GridAlignment::CentreCentre);
    m_grid->setCurrentCell(1, 1);
    m_basisLabel->setText(s.DryMatterBasis ? QStringLiteral("Ration List (Dry Matter Basis)")
                                           : QStringLiteral("Ration List (As-Fed Basis)"));
    m_grid->setAccessibleName(m_basisLabel->text());

    std::vector<QString> names;
    names.reserve(s.Feeds.size());
    for (const FeedRecord& feed : s.Feeds)
        names.push_back(QString::fromStdString(feed.FeedName));
    layOutRationGrid(*m_grid, *m_predIntakeLabel,
                     QString::fromStdString(cellText(0, QUANTITY_COLUMN)).trimmed(), names);
}

void frmRation::showPanel(const ResultsPanelContent& panel) {
    for (int i = 0; i < RESULT_LINE_COUNT; ++i) {
        m_results[i]->setText(QString::fromStdString(panel.lines[i]));
        m_results[i]->setAlignment((panel.centred[i] ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    m_rdpWarning->setVisible(panel.rdpWarningShown);
}

void frmRation::showError(const std::string& title, const std::string& text) {
    dialogs::showMessage(title, MessageIcon::Critical, dialogs::MessageButtons::Ok, text);
}

bool registerRationWindow(const QString& duvexFolder) {
    auto library = std::make_shared<duvex::DuvexLibrary>(duvexFolder);
    if (!library->isLoaded()) return false;
    // One notice for every ration window of the program run: a window is made anew at each opening.
    auto faults = std::make_shared<RunFaultNotice>();
    shell::registerWorkWindow(shell::RATION_KEY,
                              [library, faults] { return new frmRation(*library, faults); });
    return true;
}

} // namespace kestrav::ration
