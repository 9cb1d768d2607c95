/*
 * Finds the first non-finite value among a simulation's outputs. It walks the results through
 * forEachResult and then each feed's model-written outputs from FEED_OUTPUTS, naming the first NaN
 * or infinity as a path such as "Name(2).field". Only float and double scalars, PerFeedArray and
 * ScoreTable entries, and the float fields of each MineralTableArray or BalanceTableArray row are
 * checked; members of other types are passed over.
 */
#pragma once

#include "model/FeedOutputs.h"
#include "state/SimulationState.h"

#include <cmath>
#include <string>
#include <type_traits>

namespace kestrav::testing {

// The name of the first result or model-written feed field that is NaN or infinite; empty when
// every one is finite.
inline std::string firstNonFinite(const SimulationState& s) {
    std::string found;
    const auto check = [&](const std::string& name, double v) {
        // The empty test keeps the earliest name, so later bad values never overwrite it and the
        // walk order decides which one is reported.
        if (found.empty() && !std::isfinite(v)) found = name;
    };
    forEachResult(s.Results, [&](const char* name, const auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            check(name, member);
        } else if constexpr (std::is_same_v<T, PerFeedArray>) {
            // Entries are numbered from 1 through count(), so the reported index is the 1-based
            // one.
            for (int i = 1; i <= member.count(); ++i)
                check(std::string(name) + "(" + std::to_string(i) + ")", member[i]);
        } else if constexpr (std::is_same_v<T, ScoreTable>) {
            for (int i = 1; i <= member.size(); ++i)
                check(std::string(name) + "(" + std::to_string(i) + ")", member[i]);
        } else if constexpr (std::is_same_v<T, MineralTableArray> || std::is_same_v<T, BalanceTableArray>) {
            for (int i = 1; i <= member.size(); ++i)
                forEachField(member[i], [&](const char* field, const auto& v) {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(v)>, float>)
                        check(std::string(name) + "(" + std::to_string(i) + ")." + field, v);
                });
        }
    });
    // The feeds are numbered 1 to NumFeeds, and each output is read through its member pointer, so
    // only fields listed in FEED_OUTPUTS are checked.
    for (int i = 1; i <= s.NumFeeds; ++i)
        for (const FeedOutput& out : FEED_OUTPUTS)
            check("Feeds(" + std::to_string(i) + ")." + out.name, s.feed(i).*out.member);
    check("TotalDMI", s.TotalDMI);
    return found;
}

} // namespace kestrav::testing
