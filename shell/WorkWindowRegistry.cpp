#include "shell/WorkWindowRegistry.h"

#include "shell/PlaceholderWorkWindow.h"

#include <map>

namespace kestrav::shell {

namespace {

std::map<QString, WorkWindowFactory>& factories() {
    static std::map<QString, WorkWindowFactory> registry = [] {
        std::map<QString, WorkWindowFactory> defaults;
        for (const char* key : {INPUTS_KEY, FEEDS_KEY, RATION_KEY, REPORTS_KEY})
            defaults[key] = [k = QString(key)] { return new PlaceholderWorkWindow(k); };
        return defaults;
    }();
    return registry;
}

} // namespace

void registerWorkWindow(const QString& key, WorkWindowFactory factory) {
    if (isWorkWindowKey(key)) factories()[key] = std::move(factory);
}

void registerPlaceholderWorkWindows() {
    for (const char* key : {INPUTS_KEY, FEEDS_KEY, RATION_KEY, REPORTS_KEY})
        registerWorkWindow(key, [k = QString(key)] { return new PlaceholderWorkWindow(k); });
}

namespace {
DialogFactory& batchUtilityFactory() {
    static DialogFactory factory;
    return factory;
}
} // namespace

void registerBatchUtility(DialogFactory factory) {
    batchUtilityFactory() = std::move(factory);
}

QDialog* createBatchUtility(QWidget* parent) {
    return batchUtilityFactory() ? batchUtilityFactory()(parent) : nullptr;
}

WorkWindow* createWorkWindow(const QString& key) {
    const auto found = factories().find(key);
    return found == factories().end() || !found->second ? nullptr : found->second();
}

} // namespace kestrav::shell
