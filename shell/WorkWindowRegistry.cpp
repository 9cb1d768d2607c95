/*
 * Keeps one factory per work-window key, plus one batch-utility factory, in function-local
 * statics. These are built on first use, so registration works whatever the order in which static
 * code runs.
 */
#include "shell/WorkWindowRegistry.h"

#include "shell/WorkWindow.h"

#include <map>

namespace kestrav::shell {

namespace {

// Registered windows by key.
std::map<QString, WorkWindowFactory>& factories() {
    static std::map<QString, WorkWindowFactory> registry;
    return registry;
}

DialogFactory& batchUtilityFactory() {
    static DialogFactory factory;
    return factory;
}

} // namespace

void registerWorkWindow(const QString& key, WorkWindowFactory factory) {
    // A key that names no work window is silently ignored, so the map only ever holds the
    // work-window keys.
    if (isWorkWindowKey(key)) factories()[key] = std::move(factory);
}

void registerBatchUtility(DialogFactory factory) {
    batchUtilityFactory() = std::move(factory);
}

QDialog* createBatchUtility(QWidget* parent) {
    return batchUtilityFactory() ? batchUtilityFactory()(parent) : nullptr;
}

WorkWindow* createWorkWindow(const QString& key) {
    if (!isWorkWindowKey(key)) return nullptr;
    const auto found = factories().find(key);
    // A registered but empty function counts as no factory.
    if (found == factories().end() || !found->second) return nullptr;
    return found->second();
}

} // namespace kestrav::shell
