#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

// Context help: each control may carry a help identifier, whose topic the "What's This?" mode and
// the right-click pop-up show. Windows give their controls identifiers with setHelpIdentifier, and
// the right-click rule with offerContextHelp.
namespace kestrav::help {

// The control's help identifier; What's This mode on it (or on a child without one) shows its topic.
void setHelpIdentifier(QWidget* control, int id);
// 0 when the control has none.
int helpIdentifier(const QWidget* control);

// The right-click rule: a right-button release over the control itself (not over a child widget)
// sets WhatsThisControl to it and pops up the context help menu; whatever the button, the control
// is forgotten again before the release is handled further. The control's own handling of the
// release is untouched. Also gives the control `id`.
void offerContextHelp(QWidget* control, int id);

// The right-clicked control, set only while the context help menu is open.
QWidget* WhatsThisControl();

// The pop-up of the right-click rule (the main window's menu with its "What's This?" item).
void setContextHelpMenu(QMenu* menu);

// Pops up `menu` at `globalPos` and returns when it has closed: QMenu::exec unless a test installs
// another runner (an empty function restores it).
using PopupMenuRunner = std::function<void(QMenu* menu, const QPoint& globalPos)>;
void setPopupMenuRunner(PopupMenuRunner runner);

// Shows the topic of the control's help identifier near it (nothing for none).
void showContextHelp(QWidget* control);

// The control whose topic What's This shows for `widget`: the widget itself or the nearest control
// it is part of, inside its window, that has a help identifier; nullptr when none has one.
QWidget* helpControlOf(QWidget* widget);

// The help file, set at start-up.
void setHelpFilePath(const QString& path);
QString helpFilePath();

// Where help is shown: production opens the help window and pop-up topics; tests record.
class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    virtual void showContents(const QString& helpFile) = 0;
    virtual void showTopic(const QString& helpFile, int id, const QPoint& globalPos) = 0;
};
// Installs `viewer` for every later request; nullptr restores the standard viewer. The caller keeps
// ownership.
void installHelpViewer(HelpViewer* viewer);

void showHelpContents();
void showHelpTopic(int id, const QPoint& globalPos);

// The "What's This?" mode: the question-mark pointer; the next click on a control shows its topic.
void enterWhatsThisMode();

} // namespace kestrav::help
