#pragma once

#include "state/FeedFields.h"

#include <array>
#include <cstddef>

namespace kestrav {

struct FeedOutput {
    const char* name;
    float FeedRecord::*member;
};

// The fields of a feed that a model run writes (those FEED_FIELDS marks): the energy values of
// every feed, and cCP and cDigestibleCP that a young calf's run copies into ordinary feeds. A run
// restores them when it faults; the results dump prints them.
inline constexpr auto FEED_OUTPUTS = [] {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (const FeedField& field : FEED_FIELDS)
            n += field.modelWrites;
        return n;
    }();
    std::array<FeedOutput, count> outputs{};
    std::size_t next = 0;
    for (const FeedField& field : FEED_FIELDS)
        if (field.modelWrites)
            outputs[next++] = {field.name.data(), std::get<float FeedRecord::*>(field.member)};
    return outputs;
}();

} // namespace kestrav
