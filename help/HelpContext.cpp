/*
 * Keeps help state for controls as QObject properties and drives it through one shared event
 * filter. The properties are the help identifier, the context-help flag, and, on a scroll area's
 * viewport, its owning area. The filter lets What's This accept controls with an identifier and
 * shows their topic. It also applies the right-click rule on mouse release, and it never consumes
 * a release. The file also holds the context menu, the pop-up runner, the installed viewer and the
 * help file path, which showHelpTopic and showHelpContents pass to the viewer.
 */
#include "help/HelpContext.h"

#include "help/HelpWindow.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QWhatsThis>

namespace kestrav::help {

namespace {

constexpr const char* HELP_ID_PROPERTY = "kestravHelpIdentifier";
constexpr const char* CONTEXT_HELP_PROPERTY = "kestravOffersContextHelp";
// On a scroll area's viewport, which receives the area's mouse events: the area it belongs to.
constexpr const char* CONTEXT_HELP_OWNER_PROPERTY = "kestravContextHelpOwner";

// A QPointer, so it reads as null if the control is deleted while the menu is open.
QPointer<QWidget> g_whatsThisControl;
QPointer<QMenu> g_contextMenu;
PopupMenuRunner g_popupRunner;
HelpViewer* g_viewer = nullptr;
QString g_helpFile;

// Falls back to a StandardHelpViewer made on first use whenever no viewer is installed.
HelpViewer& viewer() {
    static StandardHelpViewer standard;
    return g_viewer ? *g_viewer : standard;
}

void popUp(QMenu* menu, const QPoint& globalPos) {
    if (g_popupRunner)
        g_popupRunner(menu, globalPos);
    else
        menu->exec(globalPos);
}

// Runs the right-click rule for `control`, released over it at `globalPos`.
void rightClickRule(QWidget* control, Qt::MouseButton button, const QPoint& globalPos) {
    // The control is exposed only while popUp runs, and popUp returns when the menu has closed.
    if (button == Qt::RightButton && g_contextMenu) {
        g_whatsThisControl = control;
        popUp(g_contextMenu, globalPos);
    }
    // Cleared whatever the button was, and also when no menu is set.
    g_whatsThisControl = nullptr;
}

class HelpEventFilter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        switch (event->type()) {
        // Accepting the query for a control with an identifier makes What's This mode treat it as
        // clickable. Controls without one get Qt's default handling.
        case QEvent::QueryWhatsThis:
            if (helpIdentifier(widget) == 0) return false;
            event->accept();
            return true;
        case QEvent::WhatsThis: {
            const int id = helpIdentifier(widget);
            if (id == 0) return false;
            const QPoint globalPos = static_cast<QHelpEvent*>(event)->globalPos();
            // Leaves the mode first, so the question-mark pointer is gone when the topic appears.
            if (QWhatsThis::inWhatsThisMode()) QWhatsThis::leaveWhatsThisMode();
            showHelpTopic(id, globalPos);
            event->accept();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            QWidget* control = widget;
            // A viewport carries its area as owner, so the rule and the flag are read from the
            // area.
            if (QObject* owner = widget->property(CONTEXT_HELP_OWNER_PROPERTY).value<QObject*>())
                control = qobject_cast<QWidget*>(owner);
            if (!control || !control->property(CONTEXT_HELP_PROPERTY).toBool()) return false;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A release over a child reaches the control only when the child ignored it: the rule
            // is for the control's own area.
            if (widget->childAt(mouse->position().toPoint())) return false;
            rightClickRule(control, mouse->button(), mouse->globalPosition().toPoint());
            // Returns false, so the control and its viewport still handle the release themselves.
            return false;
        }
        default:
            return false;
        }
    }
};

HelpEventFilter& helpEventFilter() {
    // Allocated once and never deleted, so the filter outlives every widget it watches.
    static HelpEventFilter* filter = new HelpEventFilter; // lives as long as the program
    return *filter;
}

} // namespace

void setHelpIdentifier(QWidget* control, int id) {
    control->setProperty(HELP_ID_PROPERTY, id);
    // Removing before installing means a second call on the same control still leaves one
    // installation.
    control->removeEventFilter(&helpEventFilter());
    control->installEventFilter(&helpEventFilter());
}

// Null and a missing property both give 0, because an invalid QVariant converts to 0.
int helpIdentifier(const QWidget* control) {
    return control ? control->property(HELP_ID_PROPERTY).toInt() : 0;
}

void offerContextHelp(QWidget* control, int id) {
    setHelpIdentifier(control, id);
    control->setProperty(CONTEXT_HELP_PROPERTY, true);
    // A scroll area's mouse events arrive at its viewport, so the filter and the owner link go
    // there too.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
        QWidget* viewport = area->viewport();
        viewport->setProperty(CONTEXT_HELP_OWNER_PROPERTY, QVariant::fromValue<QObject*>(control));
        viewport->removeEventFilter(&helpEventFilter());
        viewport->installEventFilter(&helpEventFilter());
    }
}

QWidget* WhatsThisControl() {
    return g_whatsThisControl;
}

void setContextHelpMenu(QMenu* menu) {
    g_contextMenu = menu;
}

void setPopupMenuRunner(PopupMenuRunner runner) {
    g_popupRunner = std::move(runner);
}

void showContextHelp(QWidget* control) {
    const int id = helpIdentifier(control);
    if (id == 0) return;
    // The centre of a visible control, otherwise the cursor position, since a hidden control has
    // no place on screen.
    const QPoint globalPos =
        control->isVisible() ? control->mapToGlobal(control->rect().center()) : QCursor::pos();
    showHelpTopic(id, globalPos);
}

QWidget* helpControlOf(QWidget* widget) {
    // No further than the window, as What's This passes a click on.
    for (QWidget* control = widget; control; control = control->parentWidget()) {
        if (helpIdentifier(control) != 0) return control;
        // Stops after checking the window itself, so a dialog's controls never take the identifier
        // of the window behind it.
        if (control->isWindow()) break;
    }
    return nullptr;
}

void setHelpFilePath(const QString& path) {
    g_helpFile = path;
}

QString helpFilePath() {
    return g_helpFile;
}

// Only the pointer is kept. viewer() uses it until nullptr is installed.
void installHelpViewer(HelpViewer* helpViewer) {
    g_viewer = helpViewer;
}

void showHelpContents() {
    viewer().showContents(g_helpFile);
}

void showHelpTopic(int id, const QPoint& globalPos) {
    viewer().showTopic(g_helpFile, id, globalPos);
}

void enterWhatsThisMode() {
    QWhatsThis::enterWhatsThisMode();
}

} // namespace kestrav::help
