// The "Animal Description" tab: its fill and write-back, the change of animal type, the target
// gain switch and the lactation number check.
#include "inputs/AnimalTypeDefaults.h"
#include "inputs/BoxAccess.h"
#include "inputs/LactationCheck.h"
#include "inputs/frmInputs.h"

#include "dialogs/MessageBoxes.h"
#include "numbox/OrvNumTextboxInterface.h"
#include "shell/CommandBoundary.h"
#include "state/FieldBinder.h"
#include "state/SimulationState.h"
#include "state/Vocabulary.h"
#include "widgets/ClickControls.h"
#include "widgets/TabControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

namespace kestrav::inputs {

namespace {

// Months stored with a fraction (only a file can hold one) are shown as the whole number the box
// takes, not left out.
double wholeMonths(float months) {
    // nearbyint rounds in the current rounding mode, which by default sends halves to the even
    // number: 17.5 becomes 18 and 16.5 becomes 16.
    return std::nearbyint(static_cast<double>(months));
}

} // namespace

// Every handler is wrapped by shell::guarded, and this runs once, from the constructor, after the
// members are bound.
void frmInputs::connectHandlers() {
    InputTabs->Click = shell::guarded([this](int16_t previous) { InputTabs_Click(previous); });
    connectProgramSettings();
    connectManagement();
    widgets::onClick(cboAnimalType, shell::guarded([this] { cboAnimalType_Click(); }));
    widgets::onClick(chkUseTargetADG, shell::guarded([this] { chkUseTargetADG_Click(); }));
    followEntries();
    // followEntries has already set a LostFocus handler on every box; this assignment replaces it
    // for this box, so it must come after followEntries and call entryEnded itself before the
    // lactation check.
    txtLactationNumber->events().LostFocus = shell::guarded([this] {
        entryEnded(txtLactationNumber);
        txtLactationNumber_LostFocus();
    });
    widgets::onClick(chkMWFromBreed, shell::guarded([this] { chkMWFromBreed_Click(); }));
    widgets::onClick(chkCBWFromMW, shell::guarded([this] { chkCBWFromMW_Click(); }));
    widgets::onClick(lstBreed, shell::guarded([this] { lstBreed_Click(); }));
    widgets::onClick(optMilkCrudeProtein, shell::guarded([this] { optMilkCrudeProtein_Click(); }));
    widgets::onClick(optMilkTrueProtein, shell::guarded([this] { optMilkTrueProtein_Click(); }));
}

// Limits are opened wide before any text is written, so a box cannot cut a stored value to the
// limits of an earlier type; setDescriptionLimits narrows them once the text is in.
void frmInputs::widenDescriptionLimits() {
    setLimits(txtAge, 0, 100000);
    setLimits(txtBodyWeight, 0, 10000);
    // "N/A" reads as 0: a calf's condition score box must take it.
    txtConditionScore->SetMinValue(0);
    // Only the minimum is lowered here; the maximum of these two boxes stays as it was.
    txtAgeAtFirstCalving->SetMinValue(0);
    txtCalvingInterval->SetMinValue(0);
    setLimits(txtDesiredADG, 0, 10000);
    setLimits(txtCalfBodyWeight, 0, 1000);
    setLimits(txtCalfTemperature, -100, 200);
}

// The label, box and check box are shown or hidden together.
void frmInputs::showDesiredGain(bool shown) {
    lblDesiredADG->setVisible(shown);
    txtDesiredADG->widget()->setVisible(shown);
    chkUseTargetADG->setVisible(shown);
}

// Must run before showDesiredGainText, which formats the value with the box's own DecFormat.
void frmInputs::useDesiredGainFormat() {
    const SimulationState& s = state();
    const InputField& field = fieldOf(txtDesiredADG);
    txtDesiredADG->SetDecFormat(q(std::string(displayPattern(s, field))));
    txtDesiredADG->SetUnits(q(std::string(displayUnit(s, field))));
}

void frmInputs::showDesiredGainText() {
    const SimulationState& s = state();
    const InputField& field = fieldOf(txtDesiredADG);
    showValue(txtDesiredADG,
              withUnit(formatted(displayValue(s, field), txtDesiredADG->DecFormat().toStdString()),
                       displayUnit(s, field)));
}

// The boxes of a young calf: the cow's boxes "N/A" and disabled, the calf's own filled.
void frmInputs::showCalf() {
    // These eight boxes are first set to "N/A" and then disabled, while the two calf boxes are
    // refilled and enabled.
    Box* const cowBoxes[8] = {txtAge,        txtBodyWeight,      txtDaysPregnant,      txtConditionScore,
                              txtDaysInMilk, txtLactationNumber, txtAgeAtFirstCalving, txtCalvingInterval};
    for (Box* box : cowBoxes)
        showNotApplicable(box);
    showStored(txtCalfBodyWeight);
    showStored(txtCalfTemperature);
    for (Box* box : cowBoxes)
        box->SetEnabled(false);
    txtCalfBodyWeight->SetEnabled(true);
    txtCalfTemperature->SetEnabled(true);
}

// The limits of the state's field table for the boxes the animal type uses; the others keep the
// wide limits under which they were written.
void frmInputs::setDescriptionLimits(LimitsFor when) {
    // applyLimits skips boxes the animal type does not use, so they keep the wide limits.
    for (Box* box :
         {txtAge, txtBodyWeight, txtDaysPregnant, txtConditionScore, txtDaysInMilk, txtLactationNumber,
          txtAgeAtFirstCalving, txtCalvingInterval, txtDesiredADG, txtCalfBodyWeight, txtCalfTemperature})
        applyLimits(box, when);
}

// The steps run as widen, write and narrow: a stored value outside the field table's limits is
// then cut by applyLimits and marked so that the write-back stores the cut value.
void frmInputs::SetUpDescription() {
    trace("SetUpDescription");
    SimulationState& s = state();
    widenDescriptionLimits();
    widgets::selectItem(cboAnimalType, q(s.AnimalType));

    if (s.AnimalType != AnimalTypes::YoungCalf) {
        // showSignPadded takes the box's current units, so the age box's unit is set first.
        txtAge->SetUnits(q(std::string(displayUnit(s, fieldOf(txtAge)))));
        showSignPadded(txtAge, wholeMonths(s.Age));
        showStored(txtBodyWeight);
        showSignPadded(txtDaysPregnant, s.DaysPregnant);
        // A score below 1 is raised to 1 in the state itself, not only in the box: 0 is stored as
        // 1 and shown as "1.0 " with the trailing space.
        if (s.ConditionScore < 1) s.ConditionScore = 1;
        showValue(txtConditionScore, formatted(s.ConditionScore, "0.0") + " ");
        if (s.AnimalType == AnimalTypes::LactatingCow) {
            showSignPadded(txtDaysInMilk, s.DaysInMilk);
            // The lactation number is shown with no unit, unlike the days in milk above it.
            showValue(txtLactationNumber, signPadded(s.LactationNumber));
            txtDaysInMilk->SetEnabled(true);
            txtLactationNumber->SetEnabled(true);
        } else {
            showNotApplicable(txtDaysInMilk);
            showNotApplicable(txtLactationNumber);
            txtDaysInMilk->SetEnabled(false);
            txtLactationNumber->SetEnabled(false);
        }
        showSignPadded(txtAgeAtFirstCalving, wholeMonths(s.AgeAtFirstCalving));
        showSignPadded(txtCalvingInterval, wholeMonths(s.CalvingInterval));
        if (s.AnimalType == AnimalTypes::ReplacementHeifer) {
            useDesiredGainFormat();
            showDesiredGain(true);
            // With the target gain in use, the box shows "N/A" and is disabled, and the check box
            // is ticked.
            if (s.UseTargetADG) {
                showNotApplicable(txtDesiredADG);
                widgets::setCheckValue(chkUseTargetADG, 1);
                txtDesiredADG->SetEnabled(false);
            } else {
                showDesiredGainText();
                widgets::setCheckValue(chkUseTargetADG, 0);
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
    // The limits are narrowed only after every box has its text; CurrentInputTab 1 then records
    // this tab as the one shown.
    setDescriptionLimits(LimitsFor::Fill);
    s.CurrentInputTab = 1;
}

void frmInputs::RetrieveDescription() {
    SimulationState& s = state();
    // Nothing is read back while the program is loading.
    if (s.ProgramLoading) return;
    trace("RetrieveDescription");
    finishEntry();
    // The combo's text decides which boxes are stored below, so it is taken first.
    s.AnimalType = cboAnimalType->currentText().toStdString();
    if (s.AnimalType != AnimalTypes::YoungCalf) {
        // storeShown leaves a box that still shows its filled text alone, keeping the stored
        // digits that the box rounds.
        for (Box* box : {txtAge, txtBodyWeight, txtDaysPregnant, txtConditionScore})
            storeShown(box);
        if (s.AnimalType == AnimalTypes::LactatingCow) {
            storeShown(txtDaysInMilk);
            storeShown(txtLactationNumber);
        } else {
            // Types other than the lactating cow zero these fields rather than reading the
            // disabled "N/A" boxes.
            s.DaysInMilk = 0;
            s.LactationNumber = 0;
        }
        storeShown(txtAgeAtFirstCalving);
        storeShown(txtCalvingInterval);
        if (s.AnimalType == AnimalTypes::ReplacementHeifer) {
            // When the target is used, DesiredADG keeps its stored value; only an unticked box
            // stores what it shows.
            if (widgets::checkValue(chkUseTargetADG) == 1) {
                s.UseTargetADG = true;
            } else {
                s.UseTargetADG = false;
                storeShown(txtDesiredADG);
            }
        } else {
            // Only a replacement heifer keeps a desired gain; every other cow type zeroes it and
            // turns the target off.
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
    // Picking the same type, or text that is not a known type, changes nothing.
    if (newType == s.AnimalType || !isAnimalType(newType)) return;

    const TypeChangeQuestion question = typeChangeQuestion(s.AnimalType, newType, s.NumFeeds);
    // An empty title means the change needs no question; answering Cancel puts the combo back on
    // the stored type.
    if (!question.title.empty()) {
        const dialogs::MessageAnswer answer = dialogs::showMessage(
            question.title, question.criticalIcon ? MessageIcon::Critical : MessageIcon::Question,
            dialogs::MessageButtons::OkCancel, question.text);
        if (answer == dialogs::MessageAnswer::Cancel) {
            widgets::selectItem(cboAnimalType, q(s.AnimalType));
            return;
        }
    }

    // s.AnimalType still holds the old type here, which crossesYoungCalf needs, so it is replaced
    // only after the defaults and the feed reset.
    applyAnimalTypeDefaults(s, newType);
    // Switching to or from a young calf clears every feed, if any exist.
    if (crossesYoungCalf(s.AnimalType, newType) && s.NumFeeds > 0) s.resetFeeds(0);
    s.AnimalType = newType;
    // As in the fill, limits are opened wide, the text written, then narrowed, here with the
    // type-change limits.
    widenDescriptionLimits();
    showDescriptionForNewType(newType);
    setDescriptionLimits(LimitsFor::TypeChange);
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
    // Unlike the fill, the months are shown as stored, with no rounding to whole months.
    showSignPadded(txtAge, s.Age);
    txtBodyWeight->SetEnabled(true);
    showStored(txtBodyWeight);
    txtDaysPregnant->SetEnabled(true);
    showSignPadded(txtDaysPregnant, s.DaysPregnant);
    txtConditionScore->SetEnabled(true);
    showValue(txtConditionScore, signPadded(s.ConditionScore));
    txtAgeAtFirstCalving->SetEnabled(true);
    showSignPadded(txtAgeAtFirstCalving, s.AgeAtFirstCalving);
    txtCalvingInterval->SetEnabled(true);
    showSignPadded(txtCalvingInterval, s.CalvingInterval);

    if (type == AnimalTypes::ReplacementHeifer) {
        useDesiredGainFormat();
        showDesiredGain(true);
        showDesiredGainText();
        widgets::setCheckValue(chkUseTargetADG, s.UseTargetADG ? 1 : 0);
    } else {
        showDesiredGain(false);
    }
    if (type == AnimalTypes::LactatingCow) {
        txtDaysInMilk->SetEnabled(true);
        txtLactationNumber->SetEnabled(true);
        showSignPadded(txtDaysInMilk, s.DaysInMilk);
        showValue(txtLactationNumber, signPadded(s.LactationNumber));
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
    if (widgets::checkValue(chkUseTargetADG) == 1) {
        // A value typed in the box is stored before "N/A" replaces it, so the stored gain is kept;
        // nothing is stored when the box already shows "N/A".
        const std::string text = textOf(txtDesiredADG);
        if (text != NOT_APPLICABLE) storeShown(txtDesiredADG);
        showNotApplicable(txtDesiredADG);
        txtDesiredADG->SetEnabled(false);
    } else {
        // On untick, the format is set before the stored gain is written back into the box.
        txtDesiredADG->SetEnabled(true);
        useDesiredGainFormat();
        showDesiredGainText();
    }
}

void frmInputs::txtLactationNumber_LostFocus() {
    // Judged on the ages the tab shows, typed ones included, as the box is left ...
    const SimulationState& s = state();
    // shownOrStored takes a number typed into a box, but the stored value when the box still shows
    // its filled text or shows no number.
    const std::optional<std::string> warning =
        lactationNumberWarning(txtLactationNumber->Text().toStdString(), shownOrStored(txtAge, s.Age),
                               shownOrStored(txtAgeAtFirstCalving, s.AgeAtFirstCalving),
                               shownOrStored(txtCalvingInterval, s.CalvingInterval));
    if (!warning) return;
    // ... and shown once the focus change has finished, unless the box's own range message took
    // the focus back: that entry was not accepted.
    QTimer::singleShot(0, this, shell::guarded([this, text = *warning] {
                           // Focus back in the box means its own range message refused the entry,
                           // so no warning is shown.
                           if (txtLactationNumber->txtValue()->hasFocus()) return;
                           dialogs::showMessage("Warning", MessageIcon::Information,
                                                dialogs::MessageButtons::Ok, text);
                       }));
}

} // namespace kestrav::inputs
