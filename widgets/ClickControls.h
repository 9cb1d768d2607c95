#pragma once

#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;

// The "click" of check boxes, option buttons, lists and drop-down lists: raised when the value or
// the selection changes, whether the user changed it or code did, and not when it stays.
namespace kestrav::widgets {

using ClickHandler = std::function<void()>;

// The check box's value changed (see checkValue).
void onClick(QCheckBox* box, ClickHandler handler);
// The option became the selected one of its group.
void onClick(QRadioButton* option, ClickHandler handler);
// Another item was chosen (an editable combo: chosen from its list, not typed).
void onClick(QComboBox* list, ClickHandler handler);
void onClick(QListWidget* list, ClickHandler handler);

// A check box's value: 1 ticked, 0 cleared. Setting another value raises its click.
int checkValue(const QCheckBox* box);
void setCheckValue(QCheckBox* box, int value);

// Selects the item whose text is `text` (none when no item has it); the text of the selection.
void selectItem(QComboBox* list, const QString& text);
void selectItem(QListWidget* list, const QString& text);
QString selectedText(const QListWidget* list);

} // namespace kestrav::widgets
