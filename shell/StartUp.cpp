#include "shell/StartUp.h"

#include "dialogs/MessageBoxes.h"
#include "help/HelpContext.h"
#include "shell/AppPath.h"
#include "shell/ShellSession.h"
#include "shell/WorkWindow.h"
#include "shell/frmParent.h"
#include "state/Defaults.h"
#include "state/ErrorReport.h"
#include "state/ProgramSettingsFile.h"
#include "state/SimulationFile.h"
#include "state/SimulationState.h"
#include "widgets/TwipsGeometry.h"

#include <QDir>

#include <exception>
#include <vector>

namespace kestrav::shell {

namespace {

using dialogs::MessageAnswer;
using dialogs::MessageButtons;

bool askToContinueOnSmallScreen() {
    const std::string text = "The Kestrav is designed for a minimum screen  resolution of 800x600.\r\n"
                             "\r\n"
                             "It is recommended that you close the program, increase your screen resolution, "
                             "and run the program again.\r\n"
                             "\r\n"
                             "Do you wish to continue running the program?\r\n"
                             "\r\n"
                             "(Yes = Continue, No = Exit Program)";
    return dialogs::showMessage("Screen Resolution Too Low", MessageIcon::Question, MessageButtons::YesNo,
                                text) == MessageAnswer::Yes;
}

// A write that failed at exit is reported (one report per failed file), and the user decides
// whether to end anyway.
bool exitDespiteFailedWrites(const std::vector<std::string>& reports) {
    std::string text;
    for (const std::string& report : reports)
        text += report + "\r\r";
    text += "Do you wish to exit the program anyway?\r\r(Yes = Exit Program, No = Return to Program)";
    return dialogs::showMessage("Error Saving File", MessageIcon::Critical, MessageButtons::YesNo, text) ==
           MessageAnswer::Yes;
}

// Runs one write; a failure adds its report, ending with `cannotSave`.
template <typename Write>
void tryWrite(Write write, const std::string& cannotSave, std::vector<std::string>& reports) {
    try {
        write();
    } catch (...) {
        reports.push_back(errorReportText(asRuntimeError(std::current_exception()), cannotSave));
    }
}

} // namespace

std::string defaultSimulationPath() {
    return state().AppPath + "/" + DEFAULT_SIMULATION_FILE_NAME;
}

bool Main(const std::string& programFolder) {
    SimulationState& s = state();
    s.ProgramLoading = true;
    s.ReportSelection = 0;

    if (widgets::screenMetrics().widthPx < MINIMUM_SCREEN_WIDTH_PX && !askToContinueOnSmallScreen())
        return false;

    s.AppPath = resolveAppPath(programFolder);
    s.HelpPath = QDir::cleanPath(QString::fromStdString(programFolder)).toStdString();
    // With a read-only program folder the user's simulations live in the per-user folder; the
    // current folder may be the read-only program folder itself.
    s.SimulationFolder = isPerUserAppPath(s.AppPath, s.HelpPath)
                             ? s.AppPath + "/" + SIMULATION_FILES_FOLDER + "/"
                             : QDir::currentPath().toStdString() + "/";
    s.SimulationFileName = DEFAULT_SIMULATION_FILE_NAME;

    ShellSession& session = ShellSession::current();
    session.HelpFile = s.HelpPath + "/" + HELP_FILE_NAME;
    help::setHelpFilePath(QString::fromStdString(session.HelpFile));
    session.showSplash();
    return true;
}

void StartUp() {
    // Only now that the terms are accepted may the program create its per-user folder.
    prepareAppPath(state().AppPath, state().HelpPath);
    dialogs::MessageBoxFileSink sink;
    LoadProgramSettings(state(), programSettingsPath(state()), sink);
    LoadDefaultSimulation();
}

void LoadDefaultSimulation() {
    dialogs::MessageBoxFileSink sink;
    if (!LoadSimulationDataFile(state(), defaultSimulationPath(), sink)) SetDefaultSimulation();

    frmParent& mainWindow = ShellSession::current().mainWindow();
    QString key = QString::fromStdString(state().CurrentForm);
    if (!isWorkWindowKey(key)) key = INPUTS_KEY;
    mainWindow.SetUpButtons(key);
}

void SetDefaultSimulation() {
    ShellSession& session = ShellSession::current();
    SimulationState& s = state();
    frmParent* mainWindow = session.existingMainWindow();
    if (mainWindow) mainWindow->closeWorkWindow(QString::fromStdString(s.CurrentForm));

    applyFactoryDefaultSimulation(s);

    if (!mainWindow) {
        // At start-up the opening shows the work window of `CurrentForm`: make it the inputs window,
        // so that it is the only one shown.
        s.CurrentForm = INPUTS_KEY;
        session.mainWindow().SetUpButtons(INPUTS_KEY);
        return;
    }
    mainWindow->SetUpButtons(INPUTS_KEY);
    mainWindow->openWorkWindow(INPUTS_KEY);
}

void SaveDefaultSimulation() {
    SaveSimulationDataFile(state(), defaultSimulationPath());
}

bool ExitProgram() {
    SimulationState& s = state();

    // A window that has closed stored itself as it closed; only one still open is stored here.
    frmParent* mainWindow = ShellSession::current().existingMainWindow();
    WorkWindow* front = mainWindow ? mainWindow->frontWorkWindow() : nullptr;
    if (front && s.CurrentForm == front->key().toStdString()) front->storeIntoState();

    // Each write is tried on its own, so one failing does not skip the other.
    std::vector<std::string> failures;
    tryWrite([&] { SaveProgramSettings(s, programSettingsPath(s)); },
             "Cannot Save Program Settings Data File.", failures);

    bool saveDefaults = s.AutoSaveDefaults;
    if (!saveDefaults) {
        saveDefaults = dialogs::showMessage(
                           "Save Defaults Before Exiting?", MessageIcon::Question, MessageButtons::YesNo,
                           "'Auto-Save Default Data' is not enabled.  Would you like to update "
                           "your default data before exiting the program?") == MessageAnswer::Yes;
    }
    if (saveDefaults) tryWrite(SaveDefaultSimulation, "Cannot Save Default Simulation Data File.", failures);

    return failures.empty() || exitDespiteFailedWrites(failures);
}

} // namespace kestrav::shell
