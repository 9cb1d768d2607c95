#pragma once

#include "common/RuntimeError.h"

#include <array>
#include <cstddef>

namespace kestrav {

// A fixed array indexed 1..N, as the model's tables are numbered. An index outside 1..N raises
// error 9, as any other subscript out of range does.
template <class T, std::size_t N> struct OneBasedArray {
    std::array<T, N> items{};

    static constexpr int size() { return static_cast<int>(N); }

    T& operator[](int index) { return items[checked(index)]; }
    const T& operator[](int index) const { return items[checked(index)]; }

    bool operator==(const OneBasedArray&) const = default;

  private:
    static std::size_t checked(int index) {
        if (index < 1 || index > static_cast<int>(N)) throw RuntimeError(ErrorNumber::SubscriptOutOfRange);
        return static_cast<std::size_t>(index - 1);
    }
};

// A per-feed result array: element i belongs to feed i of the ration. It holds `count()` elements
// (the NumFeeds of the run that built it), indexed 1..count(); elements past the count are 0.
// Fixed storage, so a run allocates nothing.
template <std::size_t Capacity> struct FeedArray {
    std::array<float, Capacity> items{};
    int elementCount = 0;

    FeedArray() = default;
    FeedArray(const FeedArray&) = default;
    // Copies only the elements in use: the rest are 0 on both sides. Keeps saving the results before
    // a run cheap.
    FeedArray& operator=(const FeedArray& other) {
        const int used = elementCount > other.elementCount ? elementCount : other.elementCount;
        for (int i = 0; i < used; ++i)
            items[static_cast<std::size_t>(i)] = other.items[static_cast<std::size_t>(i)];
        elementCount = other.elementCount;
        return *this;
    }

    int count() const { return elementCount; }

    // Empties the array and sizes it to `newCount` zeros (0..Capacity).
    void reset(int newCount) {
        if (newCount < 0 || newCount > static_cast<int>(Capacity))
            throw RuntimeError(ErrorNumber::SubscriptOutOfRange);
        const int cleared = elementCount > newCount ? elementCount : newCount;
        for (int i = 0; i < cleared; ++i)
            items[static_cast<std::size_t>(i)] = 0;
        elementCount = newCount;
    }

    float& operator[](int index) { return items[checked(index)]; }
    const float& operator[](int index) const { return items[checked(index)]; }

    bool operator==(const FeedArray&) const = default;

  private:
    std::size_t checked(int index) const {
        if (index < 1 || index > elementCount) throw RuntimeError(ErrorNumber::SubscriptOutOfRange);
        return static_cast<std::size_t>(index - 1);
    }
};

} // namespace kestrav
