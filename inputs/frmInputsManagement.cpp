// The "Management/Environment" tab: weather, grazing, coat and heat stress. Only a replacement
// heifer's model reads the previous temperature, wind, coat, heat stress, hair and night cooling;
// the other types show them as not applicable and never write them back.
#include "inputs/BoxAccess.h"
#include "inputs/frmInputs.h"

#include "shell/CommandBoundary.h"
#include "state/FieldBinder.h"
#include "state/SimulationState.h"
#include "state/Vocabulary.h"
#include "widgets/ClickControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <string_view>

namespace kestrav::inputs {

namespace {

constexpr const char* MILKING_CENTER_DISTANCE = "Distance Between Pasture and Milking Center";
constexpr const char* DAILY_DISTANCE = "Average Distance Traveled Each Day";
constexpr const char* FLAT_TERRAIN = "Flat Terrain";
constexpr const char* HILLY_TERRAIN = "Hilly Terrain";
constexpr const char* NO_NIGHT_COOLING = "None";
constexpr const char* NIGHT_COOLING = "Night Cooling";
// Wide enough for any stored distance in either unit system while the text is written.
constexpr float DISTANCE_WRITING_MAXIMUM = 1000000;

// The stored text of each option, in the order of the frame's options.
constexpr std::string_view COAT_TEXTS[] = {"Clean/Dry", "Some Mud", "Wet/Matted", "Covered with Snow/Mud"};
constexpr std::string_view HEAT_STRESS_TEXTS[] = {"None", "Rapid/Shallow", "Open Mouth"};

template <size_t N>
void selectStored(const std::array<QRadioButton*, N>& options, const std::string_view (&texts)[N],
                  const std::string& stored) {
    // A text no option stands for (only an edited file holds one) shows the mildest choice.
    size_t chosen = 0;
    for (size_t i = 0; i < N; ++i)
        if (texts[i] == stored) chosen = i;
    options[chosen]->setChecked(true);
}

template <size_t N>
std::string storedOf(const std::array<QRadioButton*, N>& options, const std::string_view (&texts)[N]) {
    for (size_t i = 0; i + 1 < N; ++i)
        if (options[i]->isChecked()) return std::string(texts[i]);
    return std::string(texts[N - 1]);
}

} // namespace

void frmInputs::SetUpManagement() {
    trace("SetUpManagement");
    SimulationState& s = state();
    const bool heifer = s.AnimalType == AnimalTypes::ReplacementHeifer;

    // Wide limits while the texts are written: the box cuts a text outside its limits.
    for (Box* box : {txtTemperature, txtPreviousTemperature}) {
        box->SetMinValue(-100);
        box->SetMaxValue(200);
    }
    txtWindSpeed->SetMaxValue(200);
    txtHairDepth->SetMaxValue(100);
    txtDistance->SetMaxValue(DISTANCE_WRITING_MAXIMUM);

    showStored(txtTemperature);
    for (Box* box : {txtPreviousTemperature, txtWindSpeed}) {
        if (heifer) {
            showStored(box);
        } else {
            box->SetUnits(q(std::string(displayUnit(s, fieldOf(box)))));
            showNotApplicable(box);
        }
        box->SetEnabled(heifer);
    }

    if (s.Grazing) {
        optGrazing->setChecked(true);
        showGrazing();
    } else {
        optNoGrazing->setChecked(true);
        hideGrazing();
    }
    widgets::selectItem(cboTopography, s.Topography == "Hilly" ? HILLY_TERRAIN : FLAT_TERRAIN);

    if (heifer) {
        selectStored(optCoat, COAT_TEXTS, s.CoatCondition);
        selectStored(optHeatStress, HEAT_STRESS_TEXTS, s.HeatStress);
        widgets::selectItem(cboNightCooling, s.NightCooling ? NIGHT_COOLING : NO_NIGHT_COOLING);
        showStored(txtHairDepth);
    } else {
        optCoat[0]->setChecked(true);
        optHeatStress[0]->setChecked(true);
        widgets::selectItem(cboNightCooling, NO_NIGHT_COOLING);
        showNotApplicable(txtHairDepth);
    }
    fraCoatCondition->setEnabled(heifer);
    fraHeatStress->setEnabled(heifer);
    cboNightCooling->setEnabled(heifer);
    txtHairDepth->SetEnabled(heifer);

    // The distance's maximum follows the unit system, so switching units never cuts it. A box
    // showing "N/A" keeps the wide limits it was written under.
    for (Box* box :
         {txtTemperature, txtPreviousTemperature, txtWindSpeed, txtHairDepth, txtDistance, txtTrips})
        applyLimits(box, LimitsFor::Fill);
    s.CurrentInputTab = 3;
}

void frmInputs::RetrieveManagement() {
    SimulationState& s = state();
    if (s.ProgramLoading) return;
    trace("RetrieveManagement");
    finishEntry();
    storeShown(txtTemperature);
    s.Grazing = optGrazing->isChecked();
    if (!s.Grazing) {
        s.Distance = 0;
        s.OneWayTrips = 0;
    } else {
        s.Topography = cboTopography->currentText() == FLAT_TERRAIN ? "Flat" : "Hilly";
        if (textOf(txtDistance) == NOT_APPLICABLE)
            s.Distance = 0;
        else
            storeShown(txtDistance);
        if (s.AnimalType == AnimalTypes::LactatingCow && !showsFilledValue(txtTrips)) {
            int16_t trips = wholeNumberOf(textOf(txtTrips));
            // A walk out is a walk back: trips come in pairs.
            if (trips % 2 != 0) ++trips;
            s.OneWayTrips = trips;
        }
    }
    if (s.AnimalType != AnimalTypes::ReplacementHeifer) return;
    storeShown(txtPreviousTemperature);
    storeShown(txtWindSpeed);
    s.CoatCondition = storedOf(optCoat, COAT_TEXTS);
    s.HeatStress = storedOf(optHeatStress, HEAT_STRESS_TEXTS);
    storeShown(txtHairDepth);
    s.NightCooling = cboNightCooling->currentText() != NO_NIGHT_COOLING;
}

// Shows the stored distance and trips for the animal type; changes nothing in the state.
void frmInputs::showGrazing() {
    const SimulationState& s = state();
    cboTopography->setEnabled(true);
    txtDistance->SetEnabled(true);
    txtTrips->SetEnabled(true);
    const bool lactating = s.AnimalType == AnimalTypes::LactatingCow;
    const QString caption = QString::fromUtf8(lactating ? MILKING_CENTER_DISTANCE : DAILY_DISTANCE);
    lblDistance->setText(caption);
    txtDistance->widget()->setAccessibleName(caption);
    txtDistance->txtValue()->setAccessibleName(caption);
    if (s.AnimalType == AnimalTypes::ReplacementHeifer) {
        showNotApplicable(txtDistance);
        txtDistance->SetEnabled(false);
    } else {
        showStored(txtDistance);
    }
    if (lactating) {
        txtTrips->SetUnits(q(std::string(displayUnit(s, fieldOf(txtTrips)))));
        showValue(txtTrips, withUnit(std::to_string(s.OneWayTrips), displayUnit(s, fieldOf(txtTrips))));
    } else {
        showNotApplicable(txtTrips);
        txtTrips->SetEnabled(false);
    }
}

void frmInputs::hideGrazing() {
    cboTopography->setEnabled(false);
    for (Box* box : {txtDistance, txtTrips}) {
        box->SetEnabled(false);
        showNotApplicable(box);
    }
}

void frmInputs::connectManagement() {
    widgets::onClick(optGrazing, shell::guarded([this] { showGrazing(); }));
    widgets::onClick(optNoGrazing, shell::guarded([this] { hideGrazing(); }));
}

} // namespace kestrav::inputs
