#pragma once

#include "common/RuntimeError.h"

#include <functional>
#include <string>

namespace kestrav::testing {

// The number of the RuntimeError `action` raises; 0 when it raises none.
inline int errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// The description of the RuntimeError `action` raises; empty when it raises none.
inline std::string errorDescriptionOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.description();
    }
    return {};
}

} // namespace kestrav::testing
