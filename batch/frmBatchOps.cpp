/*
 * Provides the batch dialog, where the user browses folders, picks .orv files into a batch list
 * and runs them into a chosen results file. BatchFiles holds the full paths in the same order as
 * the rows of lstSelectedFiles, and the add and remove handlers change both together. A run asks
 * for the results file, then calls RunBatchFiles() under a progress dialog while the front work
 * window is closed. It reports errors, cancellation, or the written and skipped counts, and closes
 * the dialog only when at least one line was written.
 */
#include "batch/frmBatchOps.h"

#include "batch/FolderTree.h"
#include "batch/RunBatchFiles.h"
#include "common/RuntimeError.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "shell/CommandBoundary.h"
#include "shell/WorkWindow.h"
#include "shell/WorkWindowRegistry.h"
#include "shell/frmParent.h"
#include "state/ErrorReport.h"
#include "state/SimulationState.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <new>

namespace kestrav::batch {

namespace {

using dialogs::MessageAnswer;
using dialogs::MessageButtons;

constexpr const char* WELCOME_TITLE = "Welcome to the Batch File Utility!";
constexpr const char* WELCOME_TEXT =
    "To use the Batch File Utility, use the Drive, Directory and File list-boxes to find\r\n"
    "the Orv Davur Simulation Data Files you wish to run in your batch.  Select these files\r\n"
    "then add them to the Selected Files list using the 'Add Selected File(s) To List'\r\n"
    "button.  Once all of the files to be run have been added, press 'Run Batch Files' to\r\n"
    "run the batch.";
constexpr const char* REMOVAL_TITLE = "Confirm Removal of File(s) From List";
constexpr const char* REMOVE_SELECTED_TEXT =
    "Are you sure you want to remove these files from your batch list?";
constexpr const char* REMOVE_ALL_TEXT = "Are you sure you want to remove all of files from your batch list?";
// Description and pattern pairs are separated by |; the second pair is the CSV filter.
constexpr const char* RESULTS_FILTER = "All Files (*.*)|*.*|Comma Delimited Text Files(*.CSV)|*.CSV";
constexpr const char* RUN_TITLE = "Batch Files Run";
constexpr const char* RUN_TEXT = "Your batch files have been run and the comma-delimited text file, created.";
constexpr const char* RUN_ERROR_TITLE = "Error Running Batch Files";
constexpr const char* EMPTY_LIST_TITLE = "No Files To Run";
constexpr const char* EMPTY_LIST_TEXT =
    "Your batch list is empty.  Add the simulation data files you wish to run to the Selected Files "
    "list first.";
constexpr const char* LISTED_RESULTS_TITLE = "Invalid Results File";
constexpr const char* LISTED_RESULTS_TEXT =
    "The results file cannot be one of the simulation data files in your batch list.\rPlease choose "
    "another name.";
constexpr const char* REPLACE_TITLE = "Confirm Save As";
constexpr const char* CANCELLED_TITLE = "Batch Run Cancelled";
constexpr const char* CANCELLED_TEXT = "The batch run has been cancelled.  No results file has been written.";
constexpr const char* NO_LINE_TEXT =
    "None of the files in your batch list could be written to the results file, so it has not been "
    "created.";
// Skipped files named one by one in the closing message; the rest are counted.
constexpr std::size_t SKIPS_NAMED = 10;
// The progress dialog appears only for a run that lasts longer than this.
constexpr int PROGRESS_DELAY_MS = 500;
// The progress dialog is updated, and events are processed, at most this often, plus once at the
// end.
constexpr int PROGRESS_REFRESH_MS = 50;

void tell(const char* title, MessageIcon icon, const std::string& text) {
    dialogs::showMessage(title, icon, MessageButtons::Ok, text);
}

// Runs a part of the batch run: a fault is shown in the "Error Running Batch Files" box, the
// error's number and description and a line break. False when it failed.
bool reportingRunErrors(const std::function<void()>& part) {
    return shell::reportingErrors(shell::ErrorBox{.title = RUN_ERROR_TITLE}, part);
}

// True only when the answer is OK, so any other answer leaves the list as it is.
bool confirmed(const char* text) {
    return dialogs::showMessage(REMOVAL_TITLE, MessageIcon::Question, MessageButtons::OkCancel, text) ==
           MessageAnswer::Ok;
}

// With 12 skips, the first 10 are named with their reasons and the text ends with "and 2 more";
// lines are joined with carriage returns like the other messages.
std::string skippedText(const BatchOutcome& outcome) {
    std::string text = "Lines written: " + std::to_string(outcome.written) +
                       "\rFiles skipped: " + std::to_string(outcome.skipped.size());
    const std::size_t named = std::min(outcome.skipped.size(), SKIPS_NAMED);
    for (std::size_t i = 0; i < named; ++i)
        text += "\r    " + outcome.skipped[i].file + ": " + outcome.skipped[i].reason;
    if (outcome.skipped.size() > named)
        text += "\r    and " + std::to_string(outcome.skipped.size() - named) + " more";
    return text;
}

// Clears the current item of a list and keeps its selection.
void clearCurrentItem(QListWidget* list) {
    // Setting an empty current index with NoUpdate leaves the selected rows exactly as they are.
    list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// Closes the work window in front, which stores what it shows, and opens it again when the
// command ends, so that it shows the state as the command leaves it.
class FrontWindowClosed {
  public:
    // Does nothing unless the parent is the main window and a work window is in front; the key is
    // kept only when a window was actually closed.
    explicit FrontWindowClosed(QWidget* parent) : m_main(qobject_cast<shell::frmParent*>(parent)) {
        if (!m_main || !m_main->frontWorkWindow()) return;
        m_key = m_main->frontWorkWindow()->key();
        m_main->closeWorkWindow(m_key);
    }
    // Reopening goes through reportingRunErrors because a destructor must not throw, and a failure
    // to reopen gets its own error box.
    ~FrontWindowClosed() {
        if (m_key.isEmpty()) return;
        reportingRunErrors([this] { m_main->openWorkWindow(m_key); });
    }
    // Copying is disabled, so the window is reopened only once.
    FrontWindowClosed(const FrontWindowClosed&) = delete;
    FrontWindowClosed& operator=(const FrontWindowClosed&) = delete;

  private:
    shell::frmParent* m_main;
    QString m_key;
};

} // namespace

// Starting from the process's current folder sets m_folder and fills the file list before the
// window is shown; an unusable folder falls back to the home folder.
frmBatchOps::frmBatchOps(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmBatchOps"));
    setWindowTitle(QStringLiteral("Batch File Utility"));
    setModal(true);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 9));
    buildControls();
    layOutControls();
    DirList_Change(QDir::currentPath());
}

void frmBatchOps::buildControls() {
    const auto label = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    // Every button drops the & mnemonic from its accessible name and is never auto-default, so
    // focusing it does not make it the dialog's default button.
    const auto button = [this](const char* name, const QString& caption, void (frmBatchOps::*click)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, shell::guarded(this, click));
        return b;
    };
    // The lists allow extended selection for adding or removing several files at once, and the
    // caption's mnemonic moves focus to its list.
    const auto list = [this](const char* name, QLabel* caption) {
        auto* l = new QListWidget(this);
        l->setObjectName(QLatin1String(name));
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setAccessibleName(caption->text().remove(QLatin1Char('&')));
        caption->setBuddy(l);
        return l;
    };

    lblFolders = label("lblFolders", QStringLiteral("F&olders"));
    DirList = new FolderTree(this);
    DirList->setObjectName(QStringLiteral("DirList"));
    DirList->setAccessibleName(QStringLiteral("Folders"));
    lblFolders->setBuddy(DirList);
    connect(DirList, &FolderTree::folderChosen, this,
            shell::guarded([this](const QString& folder) { DirList_Change(folder); }));

    lblFiles = label("lblFiles", QStringLiteral("Simulation &Files (*.orv)"));
    FileList = list("FileList", lblFiles);
    FileList->setAccessibleName(QStringLiteral("Simulation Files (*.orv)"));
    cmdAdd = button("cmdAdd", QStringLiteral("&Add Selected File(s) To List"), &frmBatchOps::cmdAdd_Click);
    // A double-click adds the whole current selection, which includes the clicked file.
    connect(FileList, &QListWidget::itemDoubleClicked, this,
            shell::guarded(this, &frmBatchOps::cmdAdd_Click));

    lblSelectedFiles = label("lblSelectedFiles", QStringLiteral("&Selected Files"));
    lstSelectedFiles = list("lstSelectedFiles", lblSelectedFiles);
    cmdRemove = button("cmdRemove", QStringLiteral("&Remove Selected File(s) From list"),
                       &frmBatchOps::cmdRemove_Click);
    cmdRemoveAll = button("cmdRemoveAll", QStringLiteral("Remove A&ll Files From List"),
                          &frmBatchOps::cmdRemoveAll_Click);
    cmdRun = button("cmdRun", QStringLiteral("R&un Batch Files"), &frmBatchOps::cmdRun_Click);
    cmdReturn = button("cmdReturn", QStringLiteral("Re&turn"), &frmBatchOps::cmdReturn_Click);
}

// Stretch factors split the width 3 to 2 between folders and files, and the height 3 to 2 between
// the find box and the batch list.
void frmBatchOps::layOutControls() {
    auto* folders = new QVBoxLayout;
    folders->addWidget(lblFolders);
    folders->addWidget(DirList, 1);
    auto* files = new QVBoxLayout;
    files->addWidget(lblFiles);
    files->addWidget(FileList, 1);
    auto* browse = new QHBoxLayout;
    browse->addLayout(folders, 3);
    browse->addLayout(files, 2);
    auto* addRow = new QHBoxLayout;
    addRow->addStretch();
    addRow->addWidget(cmdAdd);
    auto* findBox = new QGroupBox(QStringLiteral("Find Simulation Data Files"), this);
    findBox->setObjectName(QStringLiteral("fraFind"));
    auto* find = new QVBoxLayout(findBox);
    find->addLayout(browse, 1);
    find->addLayout(addRow);

    auto* removeRow = new QHBoxLayout;
    removeRow->addWidget(cmdRemove);
    removeRow->addWidget(cmdRemoveAll);
    removeRow->addStretch();
    auto* batchBox = new QGroupBox(QStringLiteral("Batch List"), this);
    batchBox->setObjectName(QStringLiteral("fraBatch"));
    auto* batch = new QVBoxLayout(batchBox);
    batch->addWidget(lblSelectedFiles);
    batch->addWidget(lstSelectedFiles, 1);
    batch->addLayout(removeRow);

    auto* commands = new QHBoxLayout;
    commands->addStretch();
    commands->addWidget(cmdRun);
    commands->addWidget(cmdReturn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(findBox, 3);
    layout->addWidget(batchBox, 2);
    layout->addLayout(commands);

    // The tab order follows the work: browse, add, edit the list, run, return.
    setTabOrder(DirList, FileList);
    setTabOrder(FileList, cmdAdd);
    setTabOrder(cmdAdd, lstSelectedFiles);
    setTabOrder(lstSelectedFiles, cmdRemove);
    setTabOrder(cmdRemove, cmdRemoveAll);
    setTabOrder(cmdRemoveAll, cmdRun);
    setTabOrder(cmdRun, cmdReturn);
    resize(720, 600);
}

// Every show brings the tree back to m_folder; the welcome message appears on the first show only.
void frmBatchOps::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Scrolling needs the laid-out window.
    QTimer::singleShot(0, this, shell::guarded([this] { DirList->showFolder(m_folder); }));
    if (m_welcomed) return;
    m_welcomed = true;
    // After the window is on screen, so the message stands in front of it.
    QTimer::singleShot(0, this, shell::guarded(this, &frmBatchOps::Form_Activate));
}

void frmBatchOps::Form_Activate() {
    dialogs::showMessage(WELCOME_TITLE, MessageIcon::Information, MessageButtons::Ok, WELCOME_TEXT);
}

void frmBatchOps::DirList_Change(const QString& folder) {
    const QFileInfo info(folder);
    // A path that is not a readable, enterable directory falls back to the home folder, so a
    // vanished folder still leaves the dialog usable; the path is made absolute and clean so it
    // compares equal to the tree's paths.
    m_folder = info.isDir() && info.isReadable() && info.isExecutable()
                   ? QDir::cleanPath(info.absoluteFilePath())
                   : QDir::homePath();
    // A folder the user chose in the tree is already current there: moving the tree now would
    // put another folder under the pointer as the click ends.
    if (DirList->currentFolder() != m_folder) DirList->showFolder(m_folder);
    FileList->clear();
    const QDir dir(m_folder);
    // Only regular files matching *.orv are listed, sorted by name regardless of case, and the
    // list is rebuilt on each change.
    FileList->addItems(dir.entryList({QStringLiteral("*.orv")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void frmBatchOps::cmdAdd_Click() {
    if (FileList->count() == 0) return;
    const QDir dir(m_folder);
    // BatchFiles and the list gain the same path in the same order, keeping them aligned row for
    // row; a file added twice appears twice and gets two lines.
    for (int row = 0; row < FileList->count(); ++row) {
        const QListWidgetItem* item = FileList->item(row);
        if (!item->isSelected()) continue;
        const QString path = dir.filePath(item->text());
        BatchFiles.push_back(path.toStdString());
        lstSelectedFiles->addItem(path);
    }
    clearCurrentItem(FileList);
}

void frmBatchOps::cmdRemove_Click() {
    if (!confirmed(REMOVE_SELECTED_TEXT)) return;
    // From the last entry up, so the rows still to remove keep their numbers.
    for (int row = lstSelectedFiles->count() - 1; row >= 0; --row) {
        if (!lstSelectedFiles->item(row)->isSelected()) continue;
        delete lstSelectedFiles->takeItem(row);
        // Erasing the same row from BatchFiles works because both hold the same entries in the
        // same order.
        BatchFiles.erase(BatchFiles.begin() + row);
    }
    clearCurrentItem(lstSelectedFiles);
}

void frmBatchOps::cmdRemoveAll_Click() {
    if (!confirmed(REMOVE_ALL_TEXT)) return;
    lstSelectedFiles->clear();
    // Both are cleared together so they stay aligned.
    BatchFiles.clear();
}

void frmBatchOps::cmdReturn_Click() {
    // Closes the dialog as rejected without running anything.
    reject();
}

// Asks until the user gives a usable name or cancels, and cancelling returns an empty path. A
// listed file is refused with a message, and an existing file is used only after a Yes to
// replacing it; otherwise the dialog opens again.
std::string frmBatchOps::chooseResultsFile() {
    dialogs::FileDialogRequest request;
    request.kind = dialogs::FileDialogKind::Save;
    // The save dialog opens in the program's simulation folder.
    request.initialFolder = state().SimulationFolder;
    request.filter = RESULTS_FILTER;
    request.filterIndex = 2;
    for (;;) {
        const std::optional<dialogs::FileDialogResult> chosen = dialogs::showFileDialog(request);
        if (!chosen) return {};
        // The path is used as chosen: a name typed without an extension gets none.
        const std::string& path = chosen->fileName;
        // This check comes before the replace question, so a listed file is never offered for
        // replacing; RunBatchFiles() checks it again.
        if (std::any_of(BatchFiles.begin(), BatchFiles.end(),
                        [&](const std::string& listed) { return sameFile(listed, path); })) {
            tell(LISTED_RESULTS_TITLE, MessageIcon::Critical, LISTED_RESULTS_TEXT);
            continue;
        }
        if (QFileInfo::exists(QString::fromStdString(path)) &&
            dialogs::showMessage(REPLACE_TITLE, MessageIcon::Question, MessageButtons::YesNo,
                                 QDir::toNativeSeparators(QString::fromStdString(path)).toStdString() +
                                     " already exists.\rDo you want to replace it?") != MessageAnswer::Yes)
            continue;
        return path;
    }
}

void frmBatchOps::cmdRun_Click() {
    // An empty list never reaches the file dialog; RunBatchFiles() would raise error 9 for it.
    if (BatchFiles.empty()) {
        tell(EMPTY_LIST_TITLE, MessageIcon::Information, EMPTY_LIST_TEXT);
        return;
    }
    const std::string path = chooseResultsFile();
    if (path.empty()) return;
    // The dialog closes only when the run wrote a results file; an error, a cancel or no accepted
    // line keeps it open with its list.
    if (runInto(path)) accept();
}

// Runs the list into `path` and returns true only when at least one line was written; any failure
// or cancel has been shown to the user by then.
bool frmBatchOps::runInto(const std::string& path) {
    BatchOutcome outcome;
    const bool ran = reportingRunErrors([&] {
        // Built inside the guarded part and destroyed before that part returns, so the front work
        // window is reopened before any error box from the run is shown.
        const FrontWindowClosed closed(parentWidget());
        QProgressDialog progress(QStringLiteral("Running the batch files..."), QStringLiteral("Cancel"), 0,
                                 static_cast<int>(BatchFiles.size()), this);
        progress.setWindowTitle(windowTitle());
        // Window-modal progress blocks this dialog, but its Cancel button still works through
        // processEvents() below.
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(PROGRESS_DELAY_MS);
        QElapsedTimer sinceRefresh;
        sinceRefresh.start();
        dialogs::MessageBoxFileSink sink;
        // `done` counts finished files: before file 4 of 10, done is 3 and the label says 4 of 10;
        // at the end done equals total, and the cap keeps the label at 10 of 10.
        outcome = RunBatchFiles(state(), BatchFiles, path, sink, [&](std::size_t done, std::size_t total) {
            // Updates are throttled to the refresh interval, but the final call always updates, so
            // the bar reaches its maximum.
            if (done == total || sinceRefresh.elapsed() >= PROGRESS_REFRESH_MS) {
                progress.setLabelText(QStringLiteral("Running batch file %1 of %2...")
                                          .arg(std::min(done + 1, total))
                                          .arg(total));
                progress.setValue(static_cast<int>(done));
                // Processing events lets the progress dialog paint and register a Cancel click
                // before the next file is loaded.
                QCoreApplication::processEvents();
                sinceRefresh.restart();
            }
            return !progress.wasCanceled();
        });
    });
    // The error box has already been shown.
    if (!ran) return false;
    if (outcome.cancelled) {
        tell(CANCELLED_TITLE, MessageIcon::Information, CANCELLED_TEXT);
        return false;
    }
    reportOutcome(outcome);
    // Zero lines written is reported as an error by reportOutcome(), and the dialog stays open.
    return outcome.written > 0;
}

void frmBatchOps::reportOutcome(const BatchOutcome& outcome) {
    // Both cases list the counts and the skipped files; only the box title, icon and lead sentence
    // differ.
    if (outcome.written == 0)
        tell(RUN_ERROR_TITLE, MessageIcon::Critical,
             std::string(NO_LINE_TEXT) + "\r\r" + skippedText(outcome));
    else
        tell(RUN_TITLE, MessageIcon::Information, std::string(RUN_TEXT) + "\r\r" + skippedText(outcome));
}

void registerBatchWindow() {
    // Registers a factory so the shell can create the dialog under the parent it chooses.
    shell::registerBatchUtility([](QWidget* parent) { return new frmBatchOps(parent); });
}

} // namespace kestrav::batch
