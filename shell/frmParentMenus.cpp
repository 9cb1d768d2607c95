/*
 * Builds the main window's menu bar, a separate What's This context menu and the toolbar of
 * window-switching buttons, and connects every action to a frmParent handler through guarded. Ten
 * of the menu commands, the ones that switch or replace what the work area shows, first ask
 * refusedUnderDialog and are dropped while a modal dialog is open. The toolbar buttons are
 * checkable and kept in m_buttons under their keys for SetUpButtons and toolbarButton. They run
 * Toolbar_ButtonClick through runCommand, and the Help button alone works under a modal dialog.
 */
#include "shell/frmParent.h"

#include "help/HelpContext.h"
#include "help/HelpIdentifiers.h"
#include "shell/CommandBoundary.h"
#include "shell/WorkWindow.h"

#include <QAction>
#include <QIcon>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <set>

namespace kestrav::shell {

namespace {

// Names the action after the member that will hold it; a shortcut is set only when one is passed,
// since the empty default QKeySequence means none.
QAction* addItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

} // namespace

// Every member action is created here before the handler table further down reads them, so new
// items must be added above that table.
void frmParent::buildMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuNewSimulation = addItem(mnuFile, "mnuNewSimulation", QStringLiteral("&New Simulation"));
    mnuFile->addSeparator();
    mnuLoadSimulation = addItem(mnuFile, "mnuLoadSimulation", QStringLiteral("&Load Simulation"),
                                QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuFile->addSeparator();
    mnuSaveSimulation = addItem(mnuFile, "mnuSaveSimulation", QStringLiteral("&Save Simulation"),
                                QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSaveSimulationAs = addItem(mnuFile, "mnuSaveSimulationAs", QStringLiteral("Save Simulation &As..."));
    mnuFile->addSeparator();
    mnuSaveAsDefault =
        addItem(mnuFile, "mnuSaveAsDefault", QStringLiteral("Save Current Simulation As Default"));
    mnuAutoSave = addItem(mnuFile, "mnuAutoSave", QStringLiteral("Auto-Save Default Data On Exit"));
    mnuAutoSave->setCheckable(true);
    mnuPeriodicAutoSave =
        addItem(mnuFile, "mnuPeriodicAutoSave", QStringLiteral("Auto-Save Simulation Every 10 Minutes"));
    mnuPeriodicAutoSave->setCheckable(true);
    mnuFile->addSeparator();
    mnuExitProgram = addItem(mnuFile, "mnuExitProgram", QStringLiteral("E&xit Program"));

    mnuGoTo = menuBar()->addMenu(QStringLiteral("&Go To..."));
    mnuGoTo->setObjectName(QStringLiteral("mnuGoTo"));
    mnuInputs = mnuGoTo->addMenu(QStringLiteral("&Inputs"));
    mnuInputs->setObjectName(QStringLiteral("mnuInputs"));
    mnnSettings =
        addItem(mnuInputs, "mnnSettings", QStringLiteral("Program &Settings"), QKeySequence(Qt::Key_F3));
    mnuDescription =
        addItem(mnuInputs, "mnuDescription", QStringLiteral("Animal &Description"), QKeySequence(Qt::Key_F4));
    mnuProduction =
        addItem(mnuInputs, "mnuProduction", QStringLiteral("Animal &Production"), QKeySequence(Qt::Key_F5));
    mnuManagement = addItem(mnuInputs, "mnuManagement", QStringLiteral("&Management and Environment"),
                            QKeySequence(Qt::Key_F6));
    mnuFeeds = addItem(mnuGoTo, "mnuFeeds", QStringLiteral("&Feeds"), QKeySequence(Qt::Key_F7));
    mnuRation = addItem(mnuGoTo, "mnuRation", QStringLiteral("&Ration"), QKeySequence(Qt::Key_F8));
    mnuReports = addItem(mnuGoTo, "mnuReports", QStringLiteral("Re&ports"), QKeySequence(Qt::Key_F9));
    mnuGoTo->addSeparator();
    mnuBatchOps = addItem(mnuGoTo, "mnuBatchOps", QStringLiteral("Batch File Utility"));

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuContents =
        addItem(mnuHelp, "mnuContents", QStringLiteral("&Contents and Index"), QKeySequence(Qt::Key_F1));
    mnuWhatsThis = addItem(mnuHelp, "mnuWhatsThis", QStringLiteral("&What's This?"));
    mnuHelp->addSeparator();
    mnuAbout = addItem(mnuHelp, "mnuAbout", QStringLiteral("&About the Kestrav"));

    // The context menu is not added to the menu bar; it is handed to the help module through
    // setContextHelpMenu.
    mnuContextMenu = new QMenu(this);
    mnuContextMenu->setObjectName(QStringLiteral("mnuContextMenu"));
    mnuContextWT = addItem(mnuContextMenu, "mnuContextWT", QStringLiteral("&What's This?"));
    help::setContextHelpMenu(mnuContextMenu);

    // Each action is paired with its handler here; an action missing from this table is never
    // connected, and one that should be refused under a modal dialog must also be listed in the
    // set below.
    const std::pair<QAction*, void (frmParent::*)()> handlers[] = {
        {mnuNewSimulation, &frmParent::mnuNewSimulation_Click},
        {mnuLoadSimulation, &frmParent::mnuLoadSimulation_Click},
        {mnuSaveSimulation, &frmParent::mnuSaveSimulation_Click},
        {mnuSaveSimulationAs, &frmParent::mnuSaveSimulationAs_Click},
        {mnuSaveAsDefault, &frmParent::mnuSaveAsDefault_Click},
        {mnuAutoSave, &frmParent::mnuAutoSave_Click},
        {mnuPeriodicAutoSave, &frmParent::mnuPeriodicAutoSave_Click},
        {mnuExitProgram, &frmParent::mnuExitProgram_Click},
        {mnnSettings, &frmParent::mnnSettings_Click},
        {mnuDescription, &frmParent::mnuDescription_Click},
        {mnuProduction, &frmParent::mnuProduction_Click},
        {mnuManagement, &frmParent::mnuManagement_Click},
        {mnuFeeds, &frmParent::mnuFeeds_Click},
        {mnuRation, &frmParent::mnuRation_Click},
        {mnuReports, &frmParent::mnuReports_Click},
        {mnuBatchOps, &frmParent::mnuBatchOps_Click},
        {mnuContents, &frmParent::mnuContents_Click},
        {mnuWhatsThis, &frmParent::mnuWhatsThis_Click},
        {mnuAbout, &frmParent::mnuAbout_Click},
        {mnuContextWT, &frmParent::mnuContextWT_Click},
    };
    // These close the work window in front: New, Load, the switches and the batch utility.
    const std::set<QAction*> closingFrontWindow = {
        mnuNewSimulation, mnuLoadSimulation, mnnSettings, mnuDescription, mnuProduction,
        mnuManagement,    mnuFeeds,          mnuRation,   mnuReports,     mnuBatchOps};
    // Actions outside the set go straight to their guarded handler; those in it ask
    // refusedUnderDialog first, which, while a modal dialog is open, resets the toolbar's checked
    // button to CurrentForm and drops the command.
    for (const auto& [action, handler] : handlers) {
        if (closingFrontWindow.count(action) == 0) {
            connect(action, &QAction::triggered, this, guarded(this, handler));
            continue;
        }
        // The guarded command is built once per action and captured by value in the lambda.
        connect(action, &QAction::triggered, this, [this, command = guarded(this, handler)] {
            if (!refusedUnderDialog()) command();
        });
    }
}

// Returning null means right-clicking the toolbar or menu bar shows no menu, instead of the one
// QMainWindow offers for hiding and showing toolbars.
QMenu* frmParent::createPopupMenu() {
    return nullptr;
}

void frmParent::buildToolbar() {
    Toolbar = addToolBar(QStringLiteral("Toolbar"));
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setMovable(false);
    Toolbar->setFloatable(false);
    Toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar->setIconSize(QSize(32, 32));
    help::setHelpIdentifier(Toolbar, help::id::MAIN_TOOLBAR);
    help::setHelpIdentifier(m_clientArea, help::id::MAIN_WINDOW);
    // The order here is the display order; each key is also the button's text, its object name and
    // its key in m_buttons.
    const std::pair<const char*, const char*> buttons[] = {
        {INPUTS_KEY, ":/pictures/inputs.png"}, {FEEDS_KEY, ":/pictures/feeds.png"},
        {RATION_KEY, ":/pictures/ration.png"}, {REPORTS_KEY, ":/pictures/reports.png"},
        {HELP_KEY, ":/pictures/help.png"},
    };
    // Separators go only between buttons: five buttons get four separators.
    bool first = true;
    for (const auto& [key, picture] : buttons) {
        if (!first) Toolbar->addSeparator();
        first = false;
        QAction* button = Toolbar->addAction(QIcon(QLatin1String(picture)), QLatin1String(key));
        button->setObjectName(QLatin1String(key));
        button->setCheckable(true);
        m_buttons[QLatin1String(key)] = button;
        // The lambda keeps its own QString copy of the key rather than the loop's binding, which
        // ends with the iteration.
        connect(button, &QAction::triggered, this, [this, k = QString(QLatin1String(key))] {
            // Help works even while a modal dialog is open; any other button is refused then, and
            // refusedUnderDialog resets the checked states to CurrentForm, undoing the check the
            // click itself just toggled on.
            if (k != HELP_KEY && refusedUnderDialog()) return;
            runCommand([&] { Toolbar_ButtonClick(k); });
        });
    }
}

} // namespace kestrav::shell
