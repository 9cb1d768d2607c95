// The "Production" tab: its fill and write-back, and the rules that tie the mature weight to the
// breed, the calf birth weight to the mature weight and the milk composition to the breed.
#include "inputs/BoxAccess.h"
#include "inputs/frmInputs.h"

#include "common/NumberParse.h"
#include "model/Model.h"
#include "numbox/OrvNumTextboxInterface.h"
#include "state/BreedTable.h"
#include "state/FieldBinder.h"
#include "state/SimulationState.h"
#include "state/Units.h"
#include "state/Vocabulary.h"
#include "widgets/ClickControls.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

namespace kestrav::inputs {

namespace {

constexpr double CRUDE_TO_TRUE_PROTEIN = 0.93;

bool ticked(const QCheckBox* box) {
    return widgets::checkValue(box) == 1;
}

} // namespace

void frmInputs::SetUpProduction() {
    trace("SetUpProduction");
    SimulationState& s = state();
    txtMatureWeight->SetMaxValue(10000);
    txtCalfBirthWeight->SetMaxValue(1000);
    // A change of display units must not pull a stored birth weight up to the other system's
    // minimum: the minimum of the unit system in force is set with the limits below.
    txtCalfBirthWeight->SetMinValue(0);
    txtMilkProduction->SetMaxValue(1000);

    showStored(txtMatureWeight);
    widgets::setCheckValue(chkMWFromBreed, s.MWFromBreed ? 1 : 0);
    txtMatureWeight->SetEnabled(!s.MWFromBreed);
    widgets::selectItem(lstBreed, q(s.Breed));
    showStored(txtCalfBirthWeight);
    widgets::setCheckValue(chkCBWFromMW, s.CBWFromMW ? 1 : 0);
    txtCalfBirthWeight->SetEnabled(!s.CBWFromMW);

    const bool lactating = s.AnimalType == AnimalTypes::LactatingCow;
    if (!lactating) {
        for (Box* box : {txtMilkProduction, txtMilkFat, txtMilkProtein, txtLactose}) {
            showNotApplicable(box);
            box->SetEnabled(false);
        }
    } else {
        txtMilkProduction->SetEnabled(true);
        showStored(txtMilkProduction);
        showStored(txtMilkFat);
        // The option first: its click converts the old text, which the new one then replaces.
        if (s.TrueProteinBasis) {
            optMilkTrueProtein->setChecked(true);
            showStored(txtMilkProtein);
        } else {
            optMilkCrudeProtein->setChecked(true);
            showProteinAsCrude();
        }
        showStored(txtLactose);
        for (Box* box : {txtMilkFat, txtMilkProtein, txtLactose})
            box->SetEnabled(true);
    }

    for (Box* box :
         {txtMatureWeight, txtCalfBirthWeight, txtMilkProduction, txtMilkFat, txtMilkProtein, txtLactose})
        applyLimits(box, LimitsFor::Fill);

    // A cow that has just calved gives no milk yet; only a lactating cow's box takes an entry.
    if (lactating && s.DaysInMilk != 0) {
        showStored(txtMilkProduction);
        txtMilkProduction->SetEnabled(true);
    } else if (lactating) {
        setText(txtMilkProduction, withUnit("0.0", txtMilkProduction->Units().toStdString()));
        // No milk is the rule here: the write-back stores it.
        forgetFilledValue(txtMilkProduction);
        txtMilkProduction->SetEnabled(false);
    }
    s.CurrentInputTab = 2;
}

void frmInputs::RetrieveProduction() {
    SimulationState& s = state();
    if (s.ProgramLoading) return;
    trace("RetrieveProduction");
    finishEntry();
    storeShown(txtMatureWeight);
    s.MWFromBreed = ticked(chkMWFromBreed);
    // A breed the list does not hold (only a hand-made file has one) selects no item: it stays
    // until the user chooses one.
    if (lstBreed->currentItem()) s.Breed = widgets::selectedText(lstBreed).toStdString();
    storeShown(txtCalfBirthWeight);
    s.CBWFromMW = ticked(chkCBWFromMW);
    if (s.AnimalType == AnimalTypes::LactatingCow) {
        storeShown(txtMilkProduction);
        storeShown(txtMilkFat);
        if (!showsFilledValue(txtMilkProtein)) {
            const float protein = numberOf(textOf(txtMilkProtein));
            s.MilkTrueProtein =
                optMilkCrudeProtein->isChecked() ? toFloat(protein * CRUDE_TO_TRUE_PROTEIN) : protein;
        }
        storeShown(txtLactose);
    }
}

void frmInputs::chkMWFromBreed_Click() {
    SimulationState& s = state();
    if (!ticked(chkMWFromBreed)) {
        txtMatureWeight->SetEnabled(true);
        return;
    }
    s.MatureWeight = MatureWeightByBreed(widgets::selectedText(lstBreed).toStdString());
    showStored(txtMatureWeight);
    txtMatureWeight->SetEnabled(false);
    if (ticked(chkCBWFromMW)) {
        s.CalfBirthWeight = CalfBirthWeightFromMW(s);
        showStored(txtCalfBirthWeight);
    }
}

void frmInputs::chkCBWFromMW_Click() {
    SimulationState& s = state();
    if (!ticked(chkCBWFromMW)) {
        txtCalfBirthWeight->SetEnabled(true);
        return;
    }
    storeShown(txtMatureWeight);
    s.CalfBirthWeight = CalfBirthWeightFromMW(s);
    // Shown through the factor back, as this rule has always shown it.
    const double weightBack = factorBack(Quantity::Weight, s.MetricUnits);
    const std::string unit(unitLabel(Quantity::Weight, s.MetricUnits));
    txtCalfBirthWeight->SetUnits(q(unit));
    showValue(txtCalfBirthWeight, withUnit(formatted(s.CalfBirthWeight / weightBack, "0"), unit));
    txtCalfBirthWeight->SetEnabled(false);
}

void frmInputs::lstBreed_Click() {
    SimulationState& s = state();
    const std::string breed = widgets::selectedText(lstBreed).toStdString();
    if (ticked(chkMWFromBreed)) {
        s.MatureWeight = MatureWeightByBreed(breed);
        showStored(txtMatureWeight);
    }
    if (ticked(chkCBWFromMW)) {
        s.CalfBirthWeight = CalfBirthWeightFromMW(s);
        showStored(txtCalfBirthWeight);
    }
    if (s.AnimalType != AnimalTypes::LactatingCow) return;
    // With no breed selected there is no typical milk: the boxes keep what they show.
    const BreedRecord* milk = findBreed(breed);
    if (!milk) return;
    showWithBoxUnit(txtMilkFat, milk->milkFat, "0.0");
    optMilkTrueProtein->setChecked(true);
    showWithBoxUnit(txtMilkProtein, milk->milkTrueProtein, "0.0");
    showWithBoxUnit(txtLactose, milk->milkLactose, "0.00");
    // The breed's milk reaches the state when the tab is written back.
    for (Box* box : {txtMilkFat, txtMilkProtein, txtLactose})
        forgetFilledValue(box);
}

void frmInputs::showProteinAsCrude() {
    const SimulationState& s = state();
    txtMilkProtein->SetUnits(q(std::string(displayUnit(s, fieldOf(txtMilkProtein)))));
    showValue(txtMilkProtein, withUnit(formatted(s.MilkTrueProtein / CRUDE_TO_TRUE_PROTEIN, "0.00"),
                                       txtMilkProtein->Units().toStdString()));
}

// The protein options change only how the box shows the protein, never the state. A box showing
// "N/A" has nothing to convert.
void frmInputs::optMilkCrudeProtein_Click() {
    convertShownProtein(1 / CRUDE_TO_TRUE_PROTEIN);
}

void frmInputs::optMilkTrueProtein_Click() {
    convertShownProtein(CRUDE_TO_TRUE_PROTEIN);
}

// A protein the user left as it was is still the stored one on the other basis: shown from the
// state, so that a click there and back leaves no trace of the rounding in between.
void frmInputs::convertShownProtein(double factor) {
    const std::string text = textOf(txtMilkProtein);
    if (!isNumeric(RemoveUnits(text))) return;
    if (showsFilledValue(txtMilkProtein)) {
        if (optMilkCrudeProtein->isChecked())
            showProteinAsCrude();
        else
            showStored(txtMilkProtein);
        return;
    }
    setText(txtMilkProtein, formatted(numberOf(text) * factor, "0.00") + " (%)");
}

} // namespace kestrav::inputs
