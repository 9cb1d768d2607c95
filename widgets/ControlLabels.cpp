/*
 * Gives a label its buddy control and drops the label's fixed accessible name. It also installs
 * one event filter on a window's radio buttons. When Tab or Shift+Tab lands on an unchecked
 * option, the filter moves focus to the checked one of its group, found through its button group
 * or else its auto-exclusive sibling buttons.
 */
#include "widgets/ControlLabels.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QRadioButton>

namespace kestrav::widgets {

namespace {

// The options that one check excludes: its button group, else the auto-exclusive siblings.
QList<QAbstractButton*> groupOf(QAbstractButton* option) {
    if (QButtonGroup* group = option->group()) return group->buttons();
    QList<QAbstractButton*> members;
    // An option that is neither grouped nor auto-exclusive excludes nothing, and the empty list
    // leaves its focus alone.
    if (!option->autoExclusive() || !option->parentWidget()) return members;
    for (QAbstractButton* sibling :
         option->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (sibling->autoExclusive() && sibling->isCheckable()) members.append(sibling);
    return members;
}

class CheckedOptionFocus : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus that arrives from a click, an arrow key or code stays where it landed.
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return false;
        auto* option = qobject_cast<QAbstractButton*>(watched);
        if (!option || option->isChecked()) return false;
        for (QAbstractButton* member : groupOf(option))
            if (member->isChecked() && member->isEnabled() && member->isVisible()) {
                member->setFocus(reason);
                // The focus has already moved, so the FocusIn on the unchecked option is
                // swallowed.
                return true;
            }
        return false;
    }
};

} // namespace

void labelBy(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    label->setAccessibleName(QString());
}

void tabFocusesCheckedOption(QWidget* root) {
    auto* filter = new CheckedOptionFocus(root);
    for (QRadioButton* option : root->findChildren<QRadioButton*>())
        option->installEventFilter(filter);
}

} // namespace kestrav::widgets
