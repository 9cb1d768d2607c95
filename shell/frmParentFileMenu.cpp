#include "shell/frmParent.h"

#include "common/RuntimeError.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "shell/AppPath.h"
#include "shell/CommandBoundary.h"
#include "shell/ProgramVersion.h"
#include "shell/StartUp.h"
#include "shell/TimeOfDay.h"
#include "shell/WorkWindow.h"
#include "state/ErrorReport.h"
#include "state/SimulationFile.h"
#include "state/SimulationState.h"

#include <QAction>
#include <QTimer>

#include <exception>

// The File menu's simulation commands and the periodic save.
namespace kestrav::shell {

namespace {

using dialogs::FileDialogKind;
using dialogs::FileDialogRequest;
using dialogs::MessageButtons;

constexpr const char* SIMULATION_EXTENSION = ".orv";
constexpr const char* SIMULATION_FILTER = "All Files (*.*)|*.*|Kestrav Data Files (*.orv)|*.orv";
constexpr int AUTO_SAVE_INTERVAL_MS = 30000;
// More than this many hundred-thousandths of a day (518.4 s) between periodic saves.
constexpr float AUTO_SAVE_THRESHOLD = 600.0f;

bool isDefaultSimulation(const SimulationState& s) {
    return s.SimulationFileName == DEFAULT_SIMULATION_FILE_NAME;
}

// A simulation bound to no file: a new simulation, or the factory default installed after a failed
// load. Saving it asks for a name, so that no file is written over unasked.
bool isUntitled(const SimulationState& s) {
    return s.SimulationFileName.empty();
}

// Up to and including the last separator; empty when there is none.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string fileTitleOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr const char* SAVE_FAILURE_TITLE = "Error Saving File";
constexpr const char* SAVE_FAILURE_LAST_LINE = "Cannot Save Data File.";

FileDialogRequest saveDialogRequest(const SimulationState& s) {
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.initialFolder = s.SimulationFolder;
    request.proposedName = s.SimulationFileName;
    request.filter = SIMULATION_FILTER;
    request.filterIndex = 2;
    request.askBeforeReplacing = true;
    request.requiredExtension = SIMULATION_EXTENSION;
    return request;
}

} // namespace

void frmParent::commitFrontWindow() {
    if (m_front && state().CurrentForm == m_front->key().toStdString()) m_front->storeIntoState();
}

void frmParent::saveToItsFile() {
    const SimulationState& s = state();
    if (isDefaultSimulation(s)) {
        SaveDefaultSimulation();
        return;
    }
    std::string folder = s.SimulationFolder;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    SaveSimulationDataFile(s, folder + dialogs::withExtension(s.SimulationFileName, SIMULATION_EXTENSION));
}

std::optional<std::string> frmParent::saveThroughDialog() {
    const std::optional<dialogs::FileDialogResult> chosen =
        dialogs::showFileDialog(saveDialogRequest(state()));
    if (!chosen) return std::nullopt;
    const std::string path = dialogs::withExtension(chosen->fileName, SIMULATION_EXTENSION);
    const bool saved = reportingErrors(SAVE_FAILURE_TITLE, SAVE_FAILURE_LAST_LINE,
                                       [&] { SaveSimulationDataFile(state(), path); });
    if (!saved) return std::nullopt;
    dialogs::showMessage("Save File", MessageIcon::Information, MessageButtons::Ok,
                         "Simulation Data File Saved");
    return chosen->fileName;
}

void frmParent::mnuNewSimulation_Click() {
    const dialogs::MessageAnswer answer =
        dialogs::showMessage("Create New Simulation?", MessageIcon::Question, MessageButtons::YesNoCancel,
                             "Creating a new simulation will totally replace the current simulation data!\r\r"
                             "Do you wish to save the current simulation first?");
    if (answer == dialogs::MessageAnswer::Cancel) return;
    if (answer == dialogs::MessageAnswer::Yes) {
        commitFrontWindow();
        if (isDefaultSimulation(state())) {
            if (!reportingErrors(SAVE_FAILURE_TITLE, SAVE_FAILURE_LAST_LINE, [this] { saveToItsFile(); }))
                return;
        } else {
            const std::optional<std::string> saved = saveThroughDialog();
            if (!saved) return;
            // A later Save As opens in the folder just chosen.
            state().SimulationFolder = folderOf(*saved);
        }
    }
    SetDefaultSimulation();
    // The new simulation is bound to no file: Save asks for a name, so that the factory default is
    // never written over the file of the simulation just left.
    state().SimulationFileName.clear();
    setCaptionSuffix(UNTITLED_SIMULATION_CAPTION);
}

void frmParent::mnuLoadSimulation_Click() {
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.initialFolder = state().AppPath + "/" + SIMULATION_FILES_FOLDER;
    request.filter = SIMULATION_FILTER;
    request.filterIndex = 2;
    request.fileMustExist = true;
    const std::optional<dialogs::FileDialogResult> chosen = dialogs::showFileDialog(request);
    if (!chosen) return;

    reportingErrors("Error Loading Input File", "", [&] {
        // The name loses its last four characters (its extension); a shorter name is refused before
        // anything changes.
        if (chosen->fileTitle.size() < 4) throw RuntimeError(ErrorNumber::InvalidCall);
        SimulationState& s = state();
        s.SimulationFileName = chosen->fileTitle.substr(0, chosen->fileTitle.size() - 4);
        s.SimulationFolder = folderOf(chosen->fileName);

        closeWorkWindow(QString::fromStdString(s.CurrentForm));
        dialogs::MessageBoxFileSink sink;
        if (!LoadSimulationDataFile(s, chosen->fileName, sink)) {
            s.SimulationFileName.clear();
            SetDefaultSimulation();
        }

        const QString current = QString::fromStdString(s.CurrentForm);
        const bool reopens = current == INPUTS_KEY || current == FEEDS_KEY || current == RATION_KEY;
        Toolbar_ButtonClick(reopens ? current : QString(INPUTS_KEY));
        setCaptionSuffix(isUntitled(s) ? UNTITLED_SIMULATION_CAPTION : " - " + s.SimulationFileName);
    });
}

void frmParent::mnuSaveSimulation_Click() {
    if (isUntitled(state())) {
        mnuSaveSimulationAs_Click();
        return;
    }
    commitFrontWindow();
    reportingErrors(SAVE_FAILURE_TITLE, SAVE_FAILURE_LAST_LINE, [this] { saveToItsFile(); });
}

void frmParent::mnuSaveSimulationAs_Click() {
    commitFrontWindow();
    const std::optional<std::string> saved = saveThroughDialog();
    if (!saved) return;
    const std::string path = dialogs::withExtension(*saved, SIMULATION_EXTENSION);
    const std::string title = fileTitleOf(path);
    state().SimulationFolder = folderOf(path);
    state().SimulationFileName = title.substr(0, title.size() - std::string(SIMULATION_EXTENSION).size());
    setCaptionSuffix(" - " + state().SimulationFileName);
}

void frmParent::mnuSaveAsDefault_Click() {
    reportingErrors(SAVE_FAILURE_TITLE, SAVE_FAILURE_LAST_LINE, [] { SaveDefaultSimulation(); });
}

void frmParent::mnuAutoSave_Click() {
    SimulationState& s = state();
    s.AutoSaveDefaults = !s.AutoSaveDefaults;
    mnuAutoSave->setChecked(s.AutoSaveDefaults);
    mnuSaveAsDefault->setEnabled(!s.AutoSaveDefaults);
}

void frmParent::mnuPeriodicAutoSave_Click() {
    if (!state().PeriodicAutoSave) {
        switchOnPeriodicAutoSave();
        return;
    }
    mnuPeriodicAutoSave->setChecked(false);
    if (AutoSaveTimer) AutoSaveTimer->stop();
    state().PeriodicAutoSave = false;
}

void frmParent::switchOnPeriodicAutoSave() {
    if (!AutoSaveTimer) {
        AutoSaveTimer = new QTimer(this);
        AutoSaveTimer->setObjectName(QStringLiteral("AutoSaveTimer"));
        AutoSaveTimer->setInterval(AUTO_SAVE_INTERVAL_MS);
        connect(AutoSaveTimer, &QTimer::timeout, this, guarded(this, &frmParent::AutoSaveTimer_Timer));
    }
    mnuPeriodicAutoSave->setChecked(true);
    AutoSaveTimer->start();
    state().LastAutoSaveTime = timeOfDayNow();
    state().PeriodicAutoSave = true;
}

void frmParent::AutoSaveTimer_Timer() {
    // A tick that arrives while the failure message of the last save is open does nothing.
    if (m_periodicSaveRunning) return;
    SimulationState& s = state();
    const double now = timeOfDayNow();
    double elapsed = now - s.LastAutoSaveTime.value_or(now);
    // Midnight passed since the last save.
    if (elapsed < 0) elapsed += 1.0;
    const auto d = static_cast<float>(elapsed * 100000.0);
    // An untitled simulation waits until the user has given it a name.
    if (!(d > AUTO_SAVE_THRESHOLD) || isUntitled(s)) return;
    m_periodicSaveRunning = true;
    // Set first: a failed save is tried again after the next interval, not on every tick.
    s.LastAutoSaveTime = now;
    mnuSaveSimulation_Click();
    m_periodicSaveRunning = false;
}

} // namespace kestrav::shell
