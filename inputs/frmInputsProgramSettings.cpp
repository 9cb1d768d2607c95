// The "Program Settings" tab: display units and basis, the simulation's comments, the report
// header and footer items, the result lines of the ration window and the default preview zoom.
#include "inputs/BoxAccess.h"
#include "inputs/frmInputs.h"

#include "ration/ResultsPanel.h"
#include "ration/SummaryItems.h"
#include "shell/CommandBoundary.h"
#include "state/SimulationState.h"
#include "widgets/ClickControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <string>
#include <string_view>

namespace kestrav::inputs {

namespace {

constexpr const char* SHOWN_ZOOM = "75%";

// The editor separates lines with "\n"; the simulation file keeps CR LF between them.
QString commentsShown(const std::string& comments) {
    QString text = q(comments);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
std::string commentsStored(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text.toStdString();
}

// A report item is one line of a page's header or footer: a pasted line break becomes a blank.
std::string reportItemOf(const QComboBox* combo) {
    QString text = combo->currentText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.toStdString();
}

// The ration's result items, in the order its table offers them.
QStringList summaryItemNames() {
    QStringList names;
    for (std::string_view name : ration::SUMMARY_ITEM_NAMES)
        names << QString::fromUtf8(name.data(), static_cast<int>(name.size()));
    return names;
}

} // namespace

void frmInputs::SetUpProgramSettings() {
    trace("SetUpProgramSettings");
    SimulationState& s = state();
    (s.MetricUnits ? optMetric : optEnglish)->setChecked(true);
    (s.DryMatterBasis ? optDryMatter : optAsFed)->setChecked(true);
    txtComments->setPlainText(commentsShown(s.Comments));
    for (int i = 0; i < 3; ++i) {
        cboHeaders[i]->setEditText(q(s.ReportHeaders[i]));
        cboFooters[i]->setEditText(q(s.ReportFooters[i]));
    }
    const QStringList names = summaryItemNames();
    for (QComboBox* list : cboSumRes) {
        list->clear();
        list->addItems(names);
        list->setCurrentIndex(-1);
    }
    widgets::setCheckValue(chkDefaultSumRes, s.DefaultSumRes ? 1 : 0);
    if (s.DefaultSumRes)
        if (const auto defaults = ration::defaultSummaryItems(s.AnimalType)) s.SumRes = *defaults;
    for (size_t i = 0; i < cboSumRes.size(); ++i)
        if (!s.SumRes[i].empty()) widgets::selectItem(cboSumRes[i], q(s.SumRes[i]));
    if (s.DefaultZoom.empty()) s.DefaultZoom = SHOWN_ZOOM;
    widgets::selectItem(cboDefaultZoom, q(s.DefaultZoom));
    s.CurrentInputTab = 0;
}

void frmInputs::RetrieveProgramSettings() {
    SimulationState& s = state();
    if (s.ProgramLoading) return;
    trace("RetrieveProgramSettings");
    s.MetricUnits = optMetric->isChecked();
    s.DryMatterBasis = optDryMatter->isChecked();
    s.Comments = commentsStored(txtComments->toPlainText());
    for (int i = 0; i < 3; ++i) {
        s.ReportHeaders[i] = reportItemOf(cboHeaders[i]);
        s.ReportFooters[i] = reportItemOf(cboFooters[i]);
    }
    for (size_t i = 0; i < cboSumRes.size(); ++i)
        s.SumRes[i] = cboSumRes[i]->currentText().toStdString();
    s.DefaultSumRes = widgets::checkValue(chkDefaultSumRes) == 1;
    s.DefaultZoom = cboDefaultZoom->currentText().toStdString();
}

// The units and the basis take effect as soon as they are chosen; what shows them is redrawn the
// next time it is filled.
void frmInputs::connectProgramSettings() {
    widgets::onClick(optMetric, shell::guarded([] { state().MetricUnits = true; }));
    widgets::onClick(optEnglish, shell::guarded([] { state().MetricUnits = false; }));
    widgets::onClick(optDryMatter, shell::guarded([] { state().DryMatterBasis = true; }));
    widgets::onClick(optAsFed, shell::guarded([] { state().DryMatterBasis = false; }));
}

} // namespace kestrav::inputs
