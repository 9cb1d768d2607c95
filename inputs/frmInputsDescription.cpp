// The "Animal Description" tab: its fill and write-back, the change of animal type, the target
// gain switch and the lactation number check.
#include "inputs/AnimalTypeDefaults.h"
#include "inputs/BoxAccess.h"
#include "inputs/LactationCheck.h"
#include "inputs/frmInputs.h"

#include "common/NumberParse.h"
#include "numbox/OrvNumTextboxInterface.h"
#include "platform/ClickControls.h"
#include "platform/MessageBoxes.h"
#include "platform/TabControl.h"
#include "state/FieldBinder.h"
#include "state/SimulationState.h"
#include "state/Units.h"
#include "state/Vocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cmath>
#include <limits>

namespace kestrav::inputs {

namespace {

// The minimum before the maximum, so the box never sees a minimum above its maximum.
void setLimits(Box* box, float minimum, float maximum) {
    box->SetMinValue(minimum);
    box->SetMaxValue(maximum);
}
// Sign-padded value, a blank and the box's own unit.
std::string signPaddedWithUnit(double value, const Box* box) {
    return withUnit(signPadded(value), box->Units().toStdString());
}
// Months stored with a fraction (only a file can hold one) are shown as the whole number the box
// takes, not left out.
double wholeMonths(float months) {
    return std::nearbyint(static_cast<double>(months));
}
// The calf's weight must stay above 0: the calf model divides by it.
constexpr float CALF_BODY_WEIGHT_MINIMUM = 1;

} // namespace

void frmInputs::connectHandlers() {
    InputTabs->Click = [this](int16_t previous) { InputTabs_Click(previous); };
    connectProgramSettings();
    connectManagement();
    platform::onClick(cboAnimalType, [this] { cboAnimalType_Click(); });
    platform::onClick(chkUseTargetADG, [this] { chkUseTargetADG_Click(); });
    txtLactationNumber->events().LostFocus = [this] { txtLactationNumber_LostFocus(); };
    platform::onClick(chkMWFromBreed, [this] { chkMWFromBreed_Click(); });
    platform::onClick(chkCBWFromMW, [this] { chkCBWFromMW_Click(); });
    platform::onClick(lstBreed, [this] { lstBreed_Click(); });
    platform::onClick(optMilkCrudeProtein, [this] { optMilkCrudeProtein_Click(); });
    platform::onClick(optMilkTrueProtein, [this] { optMilkTrueProtein_Click(); });
}

void frmInputs::widenDescriptionLimits() {
    setLimits(txtAge, 0, 100000);
    setLimits(txtBodyWeight, 0, 10000);
    txtAgeAtFirstCalving->SetMinValue(0);
    txtCalvingInterval->SetMinValue(0);
    setLimits(txtDesiredADG, 0, 10000);
    setLimits(txtCalfBodyWeight, 0, 1000);
    setLimits(txtCalfTemperature, -100, 200);
}

void frmInputs::showDesiredGain(bool shown) {
    lblDesiredADG->setVisible(shown);
    txtDesiredADG->widget()->setVisible(shown);
    chkUseTargetADG->setVisible(shown);
}

void frmInputs::showStored(Box* box) {
    const SimulationState& s = state();
    const InputField& field = fieldOf(box);
    const std::string unit(displayUnit(s, field));
    box->SetUnits(q(unit));
    setText(box, withUnit(formatted(displayValue(s, field), displayPattern(s, field)), unit));
}

void frmInputs::storeShown(Box* box) {
    storeDisplayValue(state(), fieldOf(box), numberOf(textOf(box)));
}

void frmInputs::useDesiredGainFormat() {
    txtDesiredADG->SetDecFormat(q(std::string(displayPattern(state(), fieldOf(txtDesiredADG)))));
}

void frmInputs::showDesiredGainText() {
    const SimulationState& s = state();
    const InputField& field = fieldOf(txtDesiredADG);
    setText(txtDesiredADG,
            withUnit(formatted(displayValue(s, field), txtDesiredADG->DecFormat().toStdString()),
                     displayUnit(s, field)));
}

// The boxes of a young calf: the cow's boxes "N/A" and disabled, the calf's own filled.
void frmInputs::showCalf() {
    Box* const cowBoxes[8] = {txtAge,        txtBodyWeight,      txtDaysPregnant,      txtConditionScore,
                              txtDaysInMilk, txtLactationNumber, txtAgeAtFirstCalving, txtCalvingInterval};
    for (Box* box : cowBoxes) {
        if (box == txtConditionScore) box->SetMinValue(0);
        showNotApplicable(box);
    }
    showStored(txtCalfBodyWeight);
    showStored(txtCalfTemperature);
    for (Box* box : cowBoxes)
        box->SetEnabled(false);
    txtCalfBodyWeight->SetEnabled(true);
    txtCalfTemperature->SetEnabled(true);
}

void frmInputs::setDescriptionLimits(const std::string& type, bool fromTypeChange) {
    const bool metric = state().MetricUnits;
    if (type == AnimalTypes::LactatingCow || type == AnimalTypes::DryCow) {
        setLimits(txtAge, type == AnimalTypes::LactatingCow ? 18 : 26, 144);
        if (metric)
            setLimits(txtBodyWeight, 227, 1364);
        else
            setLimits(txtBodyWeight, 500, 3000);
        txtAgeAtFirstCalving->SetMinValue(15);
        txtCalvingInterval->SetMinValue(11);
    } else if (type == AnimalTypes::ReplacementHeifer) {
        setLimits(txtAge, 2, 30);
        txtAgeAtFirstCalving->SetMinValue(15);
        txtCalvingInterval->SetMinValue(11);
        // A type change allows less gain than the tab's own fill.
        if (metric) {
            setLimits(txtBodyWeight, 46, 726);
            txtDesiredADG->SetMaxValue(fromTypeChange ? 1000 : 1500);
        } else {
            setLimits(txtBodyWeight, 100, 1600);
            txtDesiredADG->SetMaxValue(fromTypeChange ? 2.2f : 3.306f);
        }
        txtDesiredADG->SetUnits(q(std::string(displayUnit(state(), fieldOf(txtDesiredADG)))));
    }
    txtCalfBodyWeight->SetMaxValue(metric ? 100 : 221);
    if (metric)
        setLimits(txtCalfTemperature, -35, 50);
    else
        setLimits(txtCalfTemperature, -31, 122);
    if (type == AnimalTypes::YoungCalf) txtCalfBodyWeight->SetMinValue(CALF_BODY_WEIGHT_MINIMUM);
}

void frmInputs::SetUpDescription() {
    trace("SetUpDescription");
    SimulationState& s = state();
    widenDescriptionLimits();
    platform::selectItem(cboAnimalType, q(s.AnimalType));

    if (s.AnimalType != AnimalTypes::YoungCalf) {
        txtAge->SetUnits(QStringLiteral("months"));
        setText(txtAge, signPaddedWithUnit(wholeMonths(s.Age), txtAge));
        showStored(txtBodyWeight);
        setText(txtDaysPregnant, signPaddedWithUnit(s.DaysPregnant, txtDaysPregnant));
        if (s.ConditionScore < 1) s.ConditionScore = 1;
        txtConditionScore->SetMinValue(1);
        setText(txtConditionScore, formatted(s.ConditionScore, "0.0") + " ");
        if (s.AnimalType == AnimalTypes::LactatingCow) {
            setText(txtDaysInMilk, signPaddedWithUnit(s.DaysInMilk, txtDaysInMilk));
            setText(txtLactationNumber, signPadded(s.LactationNumber));
            txtDaysInMilk->SetEnabled(true);
            txtLactationNumber->SetEnabled(true);
        } else {
            showNotApplicable(txtDaysInMilk);
            showNotApplicable(txtLactationNumber);
            txtDaysInMilk->SetEnabled(false);
            txtLactationNumber->SetEnabled(false);
        }
        setText(txtAgeAtFirstCalving,
                signPaddedWithUnit(wholeMonths(s.AgeAtFirstCalving), txtAgeAtFirstCalving));
        setText(txtCalvingInterval, signPaddedWithUnit(wholeMonths(s.CalvingInterval), txtCalvingInterval));
        if (s.AnimalType == AnimalTypes::ReplacementHeifer) {
            useDesiredGainFormat();
            showDesiredGain(true);
            if (s.UseTargetADG) {
                showNotApplicable(txtDesiredADG);
                platform::setCheckValue(chkUseTargetADG, 1);
                txtDesiredADG->SetEnabled(false);
            } else {
                showDesiredGainText();
                platform::setCheckValue(chkUseTargetADG, 0);
                txtDesiredADG->SetEnabled(true);
            }
        } else {
            showDesiredGain(false);
        }
        showNotApplicable(txtCalfBodyWeight);
        showNotApplicable(txtCalfTemperature);
        for (Box* box : {txtAge, txtBodyWeight, txtDaysPregnant, txtConditionScore, txtAgeAtFirstCalving,
                         txtCalvingInterval})
            box->SetEnabled(true);
        txtCalfBodyWeight->SetEnabled(false);
        txtCalfTemperature->SetEnabled(false);
    } else {
        showCalf();
        showDesiredGain(false);
    }
    setDescriptionLimits(s.AnimalType, false);
    s.CurrentInputTab = 1;
}

void frmInputs::RetrieveDescription() {
    SimulationState& s = state();
    if (s.ProgramLoading) return;
    trace("RetrieveDescription");
    finishEntry();
    s.AnimalType = cboAnimalType->currentText().toStdString();
    if (s.AnimalType != AnimalTypes::YoungCalf) {
        for (Box* box : {txtAge, txtBodyWeight, txtDaysPregnant, txtConditionScore})
            storeShown(box);
        if (s.AnimalType == AnimalTypes::LactatingCow) {
            storeShown(txtDaysInMilk);
            storeShown(txtLactationNumber);
        } else {
            s.DaysInMilk = 0;
            s.LactationNumber = 0;
        }
        storeShown(txtAgeAtFirstCalving);
        storeShown(txtCalvingInterval);
        if (s.AnimalType == AnimalTypes::ReplacementHeifer) {
            if (platform::checkValue(chkUseTargetADG) == 1) {
                s.UseTargetADG = true;
            } else {
                s.UseTargetADG = false;
                storeShown(txtDesiredADG);
            }
        } else {
            s.DesiredADG = 0;
            s.UseTargetADG = false;
        }
    } else {
        storeShown(txtCalfBodyWeight);
        storeShown(txtCalfTemperature);
    }
}

void frmInputs::cboAnimalType_Click() {
    SimulationState& s = state();
    const std::string newType = cboAnimalType->currentText().toStdString();
    if (newType == s.AnimalType || !isAnimalType(newType)) return;

    const TypeChangeQuestion question = typeChangeQuestion(s.AnimalType, newType, s.NumFeeds);
    if (!question.title.empty()) {
        const platform::MessageAnswer answer = platform::showMessage(
            question.title, question.criticalIcon ? MessageIcon::Critical : MessageIcon::Question,
            platform::MessageButtons::OkCancel, question.text);
        if (answer == platform::MessageAnswer::Cancel) {
            platform::selectItem(cboAnimalType, q(s.AnimalType));
            return;
        }
    }

    applyAnimalTypeDefaults(s, newType);
    if (crossesYoungCalf(s.AnimalType, newType) && s.NumFeeds > 0) s.resetFeeds(0);
    widenDescriptionLimits();
    showDescriptionForNewType(newType);
    setDescriptionLimits(newType, true);
    s.AnimalType = newType;
}

// The tab as a type change leaves it: like the fill, but the condition score without decimals
// and unit, and the boxes' own units for the months and days.
void frmInputs::showDescriptionForNewType(const std::string& type) {
    SimulationState& s = state();
    if (type == AnimalTypes::YoungCalf) {
        showCalf();
        showDesiredGain(false);
        return;
    }
    txtAge->SetEnabled(true);
    setText(txtAge, signPaddedWithUnit(s.Age, txtAge));
    txtBodyWeight->SetEnabled(true);
    showStored(txtBodyWeight);
    txtDaysPregnant->SetEnabled(true);
    setText(txtDaysPregnant, signPaddedWithUnit(s.DaysPregnant, txtDaysPregnant));
    txtConditionScore->SetEnabled(true);
    setText(txtConditionScore, signPadded(s.ConditionScore));
    txtConditionScore->SetMinValue(1);
    txtAgeAtFirstCalving->SetEnabled(true);
    setText(txtAgeAtFirstCalving, signPaddedWithUnit(s.AgeAtFirstCalving, txtAgeAtFirstCalving));
    txtCalvingInterval->SetEnabled(true);
    setText(txtCalvingInterval, signPaddedWithUnit(s.CalvingInterval, txtCalvingInterval));

    if (type == AnimalTypes::ReplacementHeifer) {
        useDesiredGainFormat();
        showDesiredGain(true);
        showDesiredGainText();
        platform::setCheckValue(chkUseTargetADG, s.UseTargetADG ? 1 : 0);
    } else {
        showDesiredGain(false);
    }
    if (type == AnimalTypes::LactatingCow) {
        txtDaysInMilk->SetEnabled(true);
        txtLactationNumber->SetEnabled(true);
        setText(txtDaysInMilk, signPaddedWithUnit(s.DaysInMilk, txtDaysInMilk));
        setText(txtLactationNumber, signPadded(s.LactationNumber));
    } else {
        showNotApplicable(txtDaysInMilk);
        showNotApplicable(txtLactationNumber);
        txtDaysInMilk->SetEnabled(false);
        txtLactationNumber->SetEnabled(false);
    }
    showNotApplicable(txtCalfBodyWeight);
    showNotApplicable(txtCalfTemperature);
    txtCalfBodyWeight->SetEnabled(false);
    txtCalfTemperature->SetEnabled(false);
}

void frmInputs::chkUseTargetADG_Click() {
    if (platform::checkValue(chkUseTargetADG) == 1) {
        const std::string text = textOf(txtDesiredADG);
        if (text != NOT_APPLICABLE) storeShown(txtDesiredADG);
        showNotApplicable(txtDesiredADG);
        txtDesiredADG->SetEnabled(false);
    } else {
        txtDesiredADG->SetEnabled(true);
        useDesiredGainFormat();
        showDesiredGainText();
    }
}

void frmInputs::txtLactationNumber_LostFocus() {
    // Judged on the ages stored before this visit of the tab, as the box is left ...
    const SimulationState& s = state();
    const std::optional<std::string> warning = lactationNumberWarning(
        txtLactationNumber->Text().toStdString(), s.Age, s.AgeAtFirstCalving, s.CalvingInterval);
    if (!warning) return;
    // ... and shown once the focus change has finished, unless the box's own range message took
    // the focus back: that entry was not accepted.
    QTimer::singleShot(0, this, [this, text = *warning] {
        if (txtLactationNumber->txtValue()->hasFocus()) return;
        platform::showMessage("Warning", MessageIcon::Information, platform::MessageButtons::Ok, text);
    });
}

} // namespace kestrav::inputs
