/*
 * Tests ModelResults, the struct a run fills, through forEachResult, which visits each listed
 * member with its name. Member offsets prove the list covers every member exactly once, and a
 * second test checks the starting values. The 1-based tables and the per-feed arrays are checked
 * for bounds, where error 9 means an index outside the range, and for copying whole.
 */
#include "state/ModelResults.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

using namespace kestrav;
using kestrav::testing::errorOf;

namespace {

// Holds the bytes one listed member occupies within ModelResults, along with its alignment and
// name.
struct Span {
    std::size_t begin;
    std::size_t end;
    std::size_t align;
    std::string name;
};

// Each offset is the member's address minus the struct's address. This holds only because
// forEachResult hands out references into r itself.
std::vector<Span> listedSpans(const ModelResults& r) {
    std::vector<Span> spans;
    forEachResult(r, [&](const char* name, const auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        const auto begin = static_cast<std::size_t>(reinterpret_cast<const char*>(&member) -
                                                    reinterpret_cast<const char*>(&r));
        spans.push_back({begin, begin + sizeof(T), alignof(T), name});
    });
    return spans;
}

// The list names every member once: listed members tile the struct, leaving only gaps that
// alignment forces, so a declared but unlisted result shows up as a hole.
TEST(ModelResults, FieldListCoversEveryMemberOnce) {
    const ModelResults r;
    std::vector<Span> spans = listedSpans(r);
    std::set<std::string> names;
    for (const Span& s : spans)
        EXPECT_TRUE(names.insert(s.name).second) << s.name << " listed twice";

    // Once sorted by offset, each span must start at or after the previous one's end. The gap
    // between them must be smaller than the next member's alignment, which is padding only, since
    // a larger gap could hold an unlisted member.
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    ASSERT_FALSE(spans.empty());
    EXPECT_EQ(spans.front().begin, 0u);
    for (std::size_t i = 1; i < spans.size(); ++i) {
        SCOPED_TRACE(spans[i].name);
        ASSERT_GE(spans[i].begin, spans[i - 1].end) << "overlaps " << spans[i - 1].name;
        EXPECT_LT(spans[i].begin - spans[i - 1].end, spans[i].align)
            << "unlisted member after " << spans[i - 1].name;
    }
    // The same rule applies at the tail, using the struct's own alignment.
    EXPECT_LT(sizeof(ModelResults) - spans.back().end, alignof(ModelResults));
}

// Before the first run everything is 0 or empty, except the stress factors, which start at no effect.
TEST(ModelResults, StartAtZeroExceptTheStressFactors) {
    const ModelResults r;
    EXPECT_EQ(r.MudFactor, 1);
    EXPECT_EQ(r.HeatStressFactor, 1);
    // Clearing the two stress factors in a copy lets one visitor require every member to be zero
    // or empty.
    ModelResults zeroed = r;
    zeroed.MudFactor = 0;
    zeroed.HeatStressFactor = 0;
    forEachResult(zeroed, [](const char* name, const auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        SCOPED_TRACE(name);
        if constexpr (std::is_same_v<T, std::string>)
            EXPECT_TRUE(member.empty());
        else if constexpr (std::is_arithmetic_v<T>)
            EXPECT_EQ(member, 0);
        else if constexpr (std::is_same_v<T, PerFeedArray>)
            EXPECT_EQ(member, PerFeedArray{});
        else
            EXPECT_EQ(member, T{});
    });
}

// Index 18 is MineralTable's last item, 6 is BalanceTable's and 9 is BCSEnergy's, so entries run
// from 1 to the count. Index 0 and index 19 both give error 9.
TEST(ModelResults, TablesAreNumberedFromOne) {
    ModelResults r;
    r.MineralTable[18].Name = "Vit E";
    r.BalanceTable[6].Total = -12;
    r.BCSEnergy[9] = 1;
    EXPECT_EQ(r.MineralTable.items.back().Name, "Vit E");
    EXPECT_EQ(r.BalanceTable.items.back().Total, -12);
    EXPECT_EQ(r.BCSEnergy.items.back(), 1);
    for (int outside : {0, 19}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(errorOf([&] { (void)r.MineralTable[outside]; }), 9);
    }
}

// reset(n) gives feeds 1 to n, all zeroed, and index n+1 gives error 9. Shrinking discards
// entries, growing again yields zeros, and reset(0) equals a default array.
TEST(ModelResults, PerFeedArraysHoldTheRunsFeeds) {
    PerFeedArray a;
    a.reset(3);
    a[3] = 2.5f;
    EXPECT_EQ(errorOf([&] { (void)a[4]; }), 9);
    a.reset(1); // emptied: the shorter run leaves nothing behind
    EXPECT_THROW((void)a[2], RuntimeError);
    a.reset(3);
    EXPECT_EQ(a[3], 0);
    a.reset(0);
    EXPECT_EQ(a, PerFeedArray{});
}

// Assignment replaces both the length and the contents, in either direction.
TEST(ModelResults, AssigningAPerFeedArrayCopiesItWhole) {
    PerFeedArray longer;
    longer.reset(5);
    longer[5] = 1;
    PerFeedArray shorter;
    shorter.reset(2);
    shorter[1] = 3;
    PerFeedArray target = longer;
    target = shorter;
    EXPECT_EQ(target, shorter);
    target = longer;
    EXPECT_EQ(target, longer);
}

} // namespace
