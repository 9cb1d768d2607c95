#pragma once

#include "shell/WorkWindow.h"
#include "state/InputTab.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <map>
#include <optional>
#include <string>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;

namespace kestrav::shell {

// The main window: menu bar, toolbar and a client area holding exactly one work window. Its code
// is spread over small files by concern: frmParent.cpp (opening, caption, size rule),
// frmParentMenus.cpp (menus and toolbar), frmParentSwitching.cpp (work windows),
// frmParentExit.cpp (closing), frmParentFileMenu.cpp and frmParentHelpMenu.cpp (the File and Help
// commands).
class frmParent : public QMainWindow {
    Q_OBJECT
  public:
    frmParent();
    ~frmParent() override;

    // Opening: 80 % of the screen, menu marks from the settings, caption, the work window named by
    // `CurrentForm`, and the end of `ProgramLoading`.
    void MDIForm_Load();

    // The toolbar's click handling, also run by the "Go To" items.
    void Toolbar_ButtonClick(const QString& key);
    // Sets the pressed look: the button of `key` pressed, every other keyed button not ("Help"
    // leaves none pressed).
    void SetUpButtons(const QString& key);
    QAction* toolbarButton(const QString& key) const;
    bool isButtonPressed(const QString& key) const;

    // The work window in front (nullptr while none is open).
    WorkWindow* frontWorkWindow() const { return m_front; }
    // Closes the work window named `key` if it is open; it stores its data as it closes.
    void closeWorkWindow(const QString& key);
    // Opens the work window of `key` (closing any other still open) and runs its load handler.
    void openWorkWindow(const QString& key);

    // Caption with a suffix: " - Default Simulation", or " - " and the simulation's file name.
    void setCaptionSuffix(const std::string& suffix);
    // The size the main window keeps: 0.8 x the screen's width and height.
    static QSize ruledSize();

    QMdiArea* clientArea() const { return m_clientArea; }

    // Menu items, by their names.
    QMenu* mnuFile = nullptr;
    QAction* mnuNewSimulation = nullptr;
    QAction* mnuLoadSimulation = nullptr;
    QAction* mnuSaveSimulation = nullptr;
    QAction* mnuSaveSimulationAs = nullptr;
    QAction* mnuSaveAsDefault = nullptr;
    QAction* mnuAutoSave = nullptr;
    QAction* mnuPeriodicAutoSave = nullptr;
    QAction* mnuExitProgram = nullptr;
    QMenu* mnuGoTo = nullptr;
    QMenu* mnuInputs = nullptr;
    QAction* mnnSettings = nullptr;
    QAction* mnuDescription = nullptr;
    QAction* mnuProduction = nullptr;
    QAction* mnuManagement = nullptr;
    QAction* mnuFeeds = nullptr;
    QAction* mnuRation = nullptr;
    QAction* mnuReports = nullptr;
    QAction* mnuBatchOps = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuContents = nullptr;
    QAction* mnuWhatsThis = nullptr;
    QAction* mnuAbout = nullptr;
    // The right-click pop-up of the work windows; never in the menu bar.
    QMenu* mnuContextMenu = nullptr;
    QAction* mnuContextWT = nullptr;
    QToolBar* Toolbar = nullptr;
    // The periodic save's timer (30 s); made when periodic saving is first switched on.
    QTimer* AutoSaveTimer = nullptr;

  public slots:
    // File menu (frmParentFileMenu.cpp).
    void mnuNewSimulation_Click();
    void mnuLoadSimulation_Click();
    void mnuSaveSimulation_Click();
    void mnuSaveSimulationAs_Click();
    void mnuSaveAsDefault_Click();
    void mnuAutoSave_Click();
    void mnuPeriodicAutoSave_Click();
    void AutoSaveTimer_Timer();
    void mnuExitProgram_Click();
    // Go To menu (frmParentSwitching.cpp).
    void mnnSettings_Click();
    void mnuDescription_Click();
    void mnuProduction_Click();
    void mnuManagement_Click();
    void mnuFeeds_Click();
    void mnuRation_Click();
    void mnuReports_Click();
    void mnuBatchOps_Click();
    // Help menu (frmParentHelpMenu.cpp).
    void mnuContents_Click();
    void mnuWhatsThis_Click();
    void mnuAbout_Click();
    void mnuContextWT_Click();

  protected:
    // The toolbar is not optional: no menu offers to hide it.
    QMenu* createPopupMenu() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    void buildToolbar();
    void goToInputTab(InputTab tab);
    // True when a modal dialog is open, so that a command which would close the work window in
    // front must do nothing: the dialog may be that window's, and the command that showed it goes
    // on with the window once the dialog closes. The toolbar shows the window in front again.
    bool refusedUnderDialog();
    // Closing: the question, then ExitProgram or the reopening of the front window.
    void MDIForm_Unload(bool& Cancel);
    void reopenAfterCancelledExit();
    // Switches the periodic save on as its menu item does (frmParentFileMenu.cpp).
    void switchOnPeriodicAutoSave();
    // The front window stores its controls into the state before a save or a new simulation.
    void commitFrontWindow();
    // Writes the simulation where "Save Simulation" writes it; raises the error of a failed write.
    void saveToItsFile();
    // The save dialog of Save As and of New's save-first; writes the chosen file and says so.
    // Returns the path written as the dialog returned it (without an added ".orv"), or nothing when
    // the dialog was cancelled or the write failed (which has been reported).
    std::optional<std::string> saveThroughDialog();
    void scheduleSizeRule();
    void applySizeRule();

    QMdiArea* m_clientArea = nullptr;
    QPointer<QMdiSubWindow> m_frontFrame;
    QPointer<WorkWindow> m_front;
    std::map<QString, QAction*> m_buttons;
    bool m_sizeRulePending = false;
    bool m_ending = false;
    // True while a periodic save runs, so that ticks during its failure message do nothing.
    bool m_periodicSaveRunning = false;
};

} // namespace kestrav::shell
