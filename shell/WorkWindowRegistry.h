#pragma once

#include <QString>

class QDialog;
class QWidget;

#include <functional>

namespace kestrav::shell {

class WorkWindow;

// Makes a new, not yet loaded work window; the main window takes ownership.
using WorkWindowFactory = std::function<WorkWindow*()>;

// Which window the main window makes for each key. Registering again replaces the factory.
void registerWorkWindow(const QString& key, WorkWindowFactory factory);
// A new window for `key`, or nullptr for a key that names no work window or has none registered.
WorkWindow* createWorkWindow(const QString& key);

// The batch utility, shown modally by "Batch File Utility", a new one each time. Until one is
// registered the menu item does nothing.
using DialogFactory = std::function<QDialog*(QWidget* parent)>;
void registerBatchUtility(DialogFactory factory);
QDialog* createBatchUtility(QWidget* parent);

} // namespace kestrav::shell
