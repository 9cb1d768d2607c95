#pragma once

#include "shell/WorkWindow.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;

namespace duvex {
class DuvexLibrary;
class OrvNumTextboxInterface;
} // namespace duvex

namespace kestrav {
struct InputField;
enum class LimitsFor;
} // namespace kestrav

namespace kestrav::widgets {
class TabControl;
}

namespace kestrav::inputs {

class CreditsPanel;

// The inputs window: four tabs that show the animal, production and environment inputs and the
// program settings in display units. A tab is filled from the state when it is shown and written
// back when it is left, when the window closes and when the main window commits before a new
// simulation, a save or the exit; while the user edits, nothing reaches the state.
class frmInputs : public shell::WorkWindow {
    Q_OBJECT
  public:
    // Creates every control from the window's design table; numeric boxes come from `duvex`.
    explicit frmInputs(const duvex::DuvexLibrary& duvex, QWidget* parent = nullptr);
    ~frmInputs() override;

    void Form_Load() override;
    void Form_Unload() override;

    // Writes the tab on show back (the main window's commit).
    void storeIntoState() override;
    // Shows the tab `CurrentInputTab` again and fills it.
    void refreshFromState() override;
    void selectInputTab(int tab) override;

    // Shows the tab `CurrentInputTab` and fills it.
    void SetUpInputs();
    // Write one tab back into the state; nothing while the program is loading.
    void RetrieveProgramSettings();
    void RetrieveDescription();
    void RetrieveProduction();
    void RetrieveManagement();
    int shownInputTab() const;
    // The write-back of the tab on show, or of tab 0..3, by the four Retrieve procedures.
    void retrieveShownInputTab() { retrieveInputTab(shownInputTab()); }
    void retrieveInputTab(int tab);

    widgets::TabControl* InputTabs = nullptr;

    // A control by its design name ("txtAge", "cboSumRes(3)"); nullptr for none.
    QWidget* control(std::string_view name) const;
    duvex::OrvNumTextboxInterface* numericBox(std::string_view name) const;
    CreditsPanel& credits() const { return *m_credits; }

  private:
    void buildControls(const duvex::DuvexLibrary& duvex);
    void bindControls();
    void connectHandlers();

    void InputTabs_Click(int16_t PreviousTab);
    void fillTab(int tab);
    void retrieveTab(int tab);
    void trace(std::string_view procedure);
    // Ends an entry still in progress in the box that has the focus, as the box's validation does:
    // a number in range is formatted, anything else silently replaced by the value it had.
    void finishEntry();

    void SetUpProgramSettings();
    void SetUpDescription();
    void SetUpProduction();
    void SetUpManagement();

    // Program settings tab.
    void connectProgramSettings();

    // Management tab.
    void connectManagement();
    void showGrazing();
    void hideGrazing();

    // Animal description tab.
    void cboAnimalType_Click();
    void showDescriptionForNewType(const std::string& type);
    void showCalf();
    void setDescriptionLimits(LimitsFor when);
    void widenDescriptionLimits();
    void showDesiredGain(bool shown);
    // The desired gain in the box's own decimal format; the format for the display units.
    void showDesiredGainText();
    void useDesiredGainFormat();
    void chkUseTargetADG_Click();
    void txtLactationNumber_LostFocus();

    // Production tab.
    void chkMWFromBreed_Click();
    void chkCBWFromMW_Click();
    void lstBreed_Click();
    void optMilkCrudeProtein_Click();
    void optMilkTrueProtein_Click();
    void convertShownProtein(double factor);
    // The stored true protein shown as crude protein.
    void showProteinAsCrude();

    // The boxes' binding to the state, shared by the tabs.
    // The animal input a box shows, from the window's design table.
    const InputField& fieldOf(const duvex::OrvNumTextboxInterface* box) const;
    // Shows the stored value of the box's input in display units with its unit (the box's Units
    // set to it first), or stores the box's number back in stored units.
    void showStored(duvex::OrvNumTextboxInterface* box);
    void storeShown(duvex::OrvNumTextboxInterface* box);
    // Shows `text` as the box's stored value: while the box still shows that number, writing the
    // tab back leaves the stored value as it is, every digit of it.
    void showValue(duvex::OrvNumTextboxInterface* box, const std::string& text);
    // The sign-padded value, a blank and the box's own unit, as its stored value.
    void showSignPadded(duvex::OrvNumTextboxInterface* box, double value);
    // Whether the box still shows the value it was filled with: neither the user nor a rule has put
    // a value into it since, whatever its text now reads.
    bool showsFilledValue(const duvex::OrvNumTextboxInterface* box) const;
    // Follows each box's entries: a number the user typed and the box took is stored, even one
    // equal to the number the box was filled with; an entry the box refused changes nothing.
    void followEntries();
    void entryStarted(const duvex::OrvNumTextboxInterface* box);
    // The box has taken or refused what was typed into it (it was left, or its entry finished).
    void entryEnded(const duvex::OrvNumTextboxInterface* box);
    // A box that now shows a value the user typed or a rule put there, for the write-back to store.
    void forgetFilledValue(const duvex::OrvNumTextboxInterface* box) { m_leftAsFilled.erase(box); }
    // The number a box shows for the lactation check: the stored value while the box still shows it.
    float shownOrStored(const duvex::OrvNumTextboxInterface* box, float stored) const;
    // The limits of the state's field table, when the animal uses the box's input.
    void applyLimits(duvex::OrvNumTextboxInterface* box, LimitsFor when);

    CreditsPanel* m_credits = nullptr;
    std::map<std::string, QWidget*, std::less<>> m_controls;
    std::map<std::string, duvex::OrvNumTextboxInterface*, std::less<>> m_boxes;
    std::map<const duvex::OrvNumTextboxInterface*, const InputField*> m_boxFields;
    // The boxes that show the value they were filled with from the state and that nobody has
    // changed since; every other box is stored when its tab is written back.
    std::set<const duvex::OrvNumTextboxInterface*> m_leftAsFilled;
    // The entry in progress in a box: the number it showed when the user came in, and whether the
    // user has typed since.
    struct Entry {
        std::optional<float> numberOnEntry;
        bool typed = false;
    };
    std::map<const duvex::OrvNumTextboxInterface*, Entry> m_entries;
    // Tabs filled since the window loaded: only these may be written back.
    std::array<bool, 4> m_filled{};
    // The tab change that SetUpInputs makes is not a user's tab change.
    bool m_settingUpInputs = false;

    // Program settings tab.
    QRadioButton* optMetric = nullptr;
    QRadioButton* optEnglish = nullptr;
    QRadioButton* optAsFed = nullptr;
    QRadioButton* optDryMatter = nullptr;
    QComboBox* cboDefaultZoom = nullptr;
    QPlainTextEdit* txtComments = nullptr;
    // Left, center, right.
    std::array<QComboBox*, 3> cboHeaders{};
    std::array<QComboBox*, 3> cboFooters{};
    std::array<QComboBox*, 10> cboSumRes{};
    QCheckBox* chkDefaultSumRes = nullptr;

    // Animal description tab.
    QComboBox* cboAnimalType = nullptr;
    duvex::OrvNumTextboxInterface* txtAge = nullptr;
    duvex::OrvNumTextboxInterface* txtBodyWeight = nullptr;
    duvex::OrvNumTextboxInterface* txtDaysPregnant = nullptr;
    duvex::OrvNumTextboxInterface* txtConditionScore = nullptr;
    duvex::OrvNumTextboxInterface* txtDaysInMilk = nullptr;
    duvex::OrvNumTextboxInterface* txtLactationNumber = nullptr;
    duvex::OrvNumTextboxInterface* txtAgeAtFirstCalving = nullptr;
    duvex::OrvNumTextboxInterface* txtCalvingInterval = nullptr;
    QLabel* lblDesiredADG = nullptr;
    duvex::OrvNumTextboxInterface* txtDesiredADG = nullptr;
    QCheckBox* chkUseTargetADG = nullptr;
    duvex::OrvNumTextboxInterface* txtCalfBodyWeight = nullptr;
    duvex::OrvNumTextboxInterface* txtCalfTemperature = nullptr;

    // Production tab.
    duvex::OrvNumTextboxInterface* txtMatureWeight = nullptr;
    QCheckBox* chkMWFromBreed = nullptr;
    QListWidget* lstBreed = nullptr;
    duvex::OrvNumTextboxInterface* txtCalfBirthWeight = nullptr;
    QCheckBox* chkCBWFromMW = nullptr;
    duvex::OrvNumTextboxInterface* txtMilkProduction = nullptr;
    duvex::OrvNumTextboxInterface* txtMilkFat = nullptr;
    QRadioButton* optMilkCrudeProtein = nullptr;
    QRadioButton* optMilkTrueProtein = nullptr;
    duvex::OrvNumTextboxInterface* txtMilkProtein = nullptr;
    duvex::OrvNumTextboxInterface* txtLactose = nullptr;

    // Management tab.
    duvex::OrvNumTextboxInterface* txtTemperature = nullptr;
    duvex::OrvNumTextboxInterface* txtPreviousTemperature = nullptr;
    duvex::OrvNumTextboxInterface* txtWindSpeed = nullptr;
    duvex::OrvNumTextboxInterface* txtHairDepth = nullptr;
    QComboBox* cboNightCooling = nullptr;
    QGroupBox* fraCoatCondition = nullptr;
    // Clean / dry, some mud, wet / matted, covered.
    std::array<QRadioButton*, 4> optCoat{};
    QGroupBox* fraHeatStress = nullptr;
    // None, rapid / shallow, open mouth.
    std::array<QRadioButton*, 3> optHeatStress{};
    QRadioButton* optNoGrazing = nullptr;
    QRadioButton* optGrazing = nullptr;
    QComboBox* cboTopography = nullptr;
    QLabel* lblDistance = nullptr;
    duvex::OrvNumTextboxInterface* txtDistance = nullptr;
    duvex::OrvNumTextboxInterface* txtTrips = nullptr;
};

// Calls `observer` with the name of each fill and write-back procedure of every inputs window as
// it runs (tests follow the commit rule with it); an empty function stops it.
void observeProcedures(std::function<void(std::string_view procedure)> observer);

// Makes the main window create this window for "Inputs", with numeric boxes from the control
// library in `duvexFolder`. Returns false, registering nothing, when the library cannot be loaded.
bool registerInputsWindow(const QString& duvexFolder);

} // namespace kestrav::inputs
