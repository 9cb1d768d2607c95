// The library's entry points: the factory that stands in for the registered control class, and the
// hooks for tests.
#include "numbox/DuvexExport.h"
#include "numbox/OrvNumTextbox.h"
#include "numbox/PlatformServices.h"

#include <cstring>

extern "C" {

DUVEX_EXPORT QWidget* duvexCreateControl(const char* progId, QWidget* parent) {
    if (progId == nullptr || std::strcmp(progId, duvex::PROGID) != 0) return nullptr;
    auto* control = new duvex::OrvNumTextbox(parent);
    control->InitProperties();
    return control;
}

DUVEX_EXPORT void duvexSetHooks(const duvex::DuvexHooks* hooks) {
    duvex::installHooks(hooks);
}

} // extern "C"

// The host resolves the entry points by name; keep their types in step with the interface header.
static_assert(std::is_same_v<decltype(&duvexCreateControl), duvex::CreateControlFunction>);
static_assert(std::is_same_v<decltype(&duvexSetHooks), duvex::SetHooksFunction>);
