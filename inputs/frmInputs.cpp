// The window's life and the commit rule of its tabs.
#include "inputs/frmInputs.h"

#include "inputs/ControlSpacing.h"
#include "numbox/OrvNumTextboxInterface.h"
#include "state/InputTab.h"
#include "state/SimulationState.h"
#include "state/Vocabulary.h"
#include "widgets/ResizeForm.h"
#include "widgets/TabControl.h"

#include <QApplication>
#include <QLineEdit>

namespace kestrav::inputs {

namespace {

constexpr int16_t PROGRAM_SETTINGS_TAB = 0;
constexpr int16_t DESCRIPTION_TAB = 1;
constexpr int16_t PRODUCTION_TAB = 2;

std::function<void(std::string_view)>& procedureObserver() {
    static std::function<void(std::string_view)> observer;
    return observer;
}

bool isCalfOnlyRefusedTab(int tab) {
    return tab >= PRODUCTION_TAB;
}

} // namespace

void frmInputs::Form_Load() {
    placeInClientArea();
    widgets::ResizeForm(designTable());
    for (int page = 0; page < InputTabs->count(); ++page)
        keepControlsClear(InputTabs->widget(page));
    SetUpInputs();
    state().CurrentForm = shell::INPUTS_KEY;
}

void frmInputs::Form_Unload() {
    retrieveTab(InputTabs->Tab());
}

void frmInputs::SetUpInputs() {
    SimulationState& s = state();
    int16_t tab = s.CurrentInputTab;
    // A young calf has no production or management tab: a file loaded for one may leave either as
    // the tab last filled. Such a window opens on the first tab and writes nothing back.
    if (s.AnimalType == AnimalTypes::YoungCalf && isCalfOnlyRefusedTab(tab)) tab = PROGRAM_SETTINGS_TAB;
    m_settingUpInputs = true;
    InputTabs->setTab(tab);
    m_settingUpInputs = false;
    fillTab(InputTabs->Tab());
}

void frmInputs::InputTabs_Click(int16_t PreviousTab) {
    SimulationState& s = state();
    if (s.ProgramLoading || m_settingUpInputs) return;
    retrieveTab(s.CurrentInputTab);
    if (s.AnimalType == AnimalTypes::YoungCalf && isCalfOnlyRefusedTab(InputTabs->Tab())) {
        InputTabs->setTab(PreviousTab);
        return;
    }
    fillTab(InputTabs->Tab());
}

void frmInputs::fillTab(int tab) {
    switch (tab) {
    case 0:
        SetUpProgramSettings();
        break;
    case 1:
        SetUpDescription();
        break;
    case 2:
        SetUpProduction();
        break;
    case 3:
        SetUpManagement();
        break;
    default:
        return;
    }
    m_filled[tab] = true;
}

void frmInputs::retrieveTab(int tab) {
    // The controls of a tab not filled since the window loaded still hold their design settings.
    if (tab < 0 || tab >= static_cast<int>(m_filled.size()) || !m_filled[tab]) return;
    retrieveInputTab(tab);
}

void frmInputs::storeIntoState() {
    retrieveShownInputTab();
}

void frmInputs::refreshFromState() {
    SetUpInputs();
}

void frmInputs::retrieveInputTab(int tab) {
    switch (static_cast<InputTab>(tab)) {
    case InputTab::ProgramSettings:
        RetrieveProgramSettings();
        break;
    case InputTab::AnimalDescription:
        RetrieveDescription();
        break;
    case InputTab::Production:
        RetrieveProduction();
        break;
    case InputTab::Management:
        RetrieveManagement();
        break;
    default:
        break;
    }
}

int frmInputs::shownInputTab() const {
    return InputTabs->Tab();
}

void frmInputs::selectInputTab(int tab) {
    InputTabs->setTab(static_cast<int16_t>(tab));
}

void frmInputs::finishEntry() {
    // A toolbar button, a menu shortcut or the main window's save leave the focus where it is, so
    // the box's own check on leaving has not run: the write-back must not read a half-typed entry.
    const QWidget* focus = QApplication::focusWidget();
    for (const auto& [name, box] : m_boxes) {
        if (box->txtValue() != focus) continue;
        bool cancel = false;
        box->Validate(cancel);
        // The user may go on typing in the box, which keeps the focus.
        entryEnded(box);
        entryStarted(box);
    }
}

void frmInputs::trace(std::string_view procedure) {
    if (procedureObserver()) procedureObserver()(procedure);
}

void observeProcedures(std::function<void(std::string_view procedure)> observer) {
    procedureObserver() = std::move(observer);
}

} // namespace kestrav::inputs
