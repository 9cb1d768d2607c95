/*
 * Ties each control's Qt change signal to a click handler with no arguments, and gives value and
 * selection helpers that match item text exactly and case-sensitively. A set that leaves the value
 * as it was emits no change signal, so it raises no click.
 */
#include "widgets/ClickControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

namespace kestrav::widgets {

void onClick(QCheckBox* box, ClickHandler handler) {
    // Passing the control as the context ends the connection when the control is destroyed.
    QObject::connect(box, &QCheckBox::toggled, box, [handler = std::move(handler)](bool) { handler(); });
}

void onClick(QRadioButton* option, ClickHandler handler) {
    QObject::connect(option, &QRadioButton::toggled, option, [handler = std::move(handler)](bool on) {
        if (on) handler();
    });
}

void onClick(QComboBox* list, ClickHandler handler) {
    QObject::connect(list, &QComboBox::currentIndexChanged, list,
                     [handler = std::move(handler)](int) { handler(); });
}

void onClick(QListWidget* list, ClickHandler handler) {
    QObject::connect(list, &QListWidget::currentRowChanged, list,
                     [handler = std::move(handler)](int) { handler(); });
}

int checkValue(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

void setCheckValue(QCheckBox* box, int value) {
    // Any value but 1 clears the box.
    box->setChecked(value == 1);
}

void selectItem(QComboBox* list, const QString& text) {
    list->setCurrentIndex(list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void selectItem(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // When several items share the text, the first one found is chosen.
    list->setCurrentRow(found.isEmpty() ? -1 : list->row(found.front()));
}

QString selectedText(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text() : QString();
}

} // namespace kestrav::widgets
