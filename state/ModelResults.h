#pragma once

namespace kestrav {

// What a run of the nutrition model writes back: requirements, supply, balances, intake and the
// allowable production. The model fills this in; windows and reports read it.
struct ModelResults {
    bool operator==(const ModelResults&) const = default;
};

} // namespace kestrav
