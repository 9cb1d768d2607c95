/*
 * Keeps the ration's vector, its one-byte count NumFeeds and the cached TotalDMI in step. Every
 * member that changes the feeds sums the amounts again afterwards, and each one-based access goes
 * through feed(), which checks the index against both NumFeeds and the vector's size.
 */
#include "state/SimulationState.h"

#include "common/RuntimeError.h"

#include <utility>

namespace kestrav {

FeedRecord& SimulationState::feed(int index) {
    // Both bounds are checked, so a NumFeeds out of step with the vector still cannot index past
    // it; index 0 raises SubscriptOutOfRange too.
    if (index < 1 || index > NumFeeds || static_cast<std::size_t>(index) > Feeds.size())
        throw RuntimeError(ErrorNumber::SubscriptOutOfRange);
    return Feeds[static_cast<std::size_t>(index - 1)];
}

const FeedRecord& SimulationState::feed(int index) const {
    // The const form reuses the checked lookup; the non-const path it borrows writes nothing.
    return const_cast<SimulationState*>(this)->feed(index);
}

void SimulationState::resetFeeds(int count) {
    // A count of -1 or 256 raises Overflow before anything changes, so NumFeeds always fits its
    // byte.
    if (count < 0 || count > MAX_FEEDS) throw RuntimeError(ErrorNumber::Overflow);
    Feeds.assign(static_cast<std::size_t>(count), FeedRecord{});
    NumFeeds = static_cast<uint8_t>(count);
    TotalDMI = amountsTotal();
}

void SimulationState::appendFeed(FeedRecord record) {
    if (NumFeeds >= MAX_FEEDS) throw RuntimeError(ErrorNumber::Overflow);
    Feeds.push_back(std::move(record));
    NumFeeds = static_cast<uint8_t>(Feeds.size());
    TotalDMI = amountsTotal();
}

void SimulationState::removeFeed(int index) {
    // Called only for its bounds check: a bad index raises before erase can run.
    feed(index);
    Feeds.erase(Feeds.begin() + (index - 1));
    NumFeeds = static_cast<uint8_t>(Feeds.size());
    TotalDMI = amountsTotal();
}

void SimulationState::setAmount(int index, float amount) {
    feed(index).Amount = amount;
    TotalDMI = amountsTotal();
}

void SimulationState::swapFeeds(int a, int b) {
    std::swap(feed(a), feed(b));
    TotalDMI = amountsTotal();
}

float SimulationState::amountsTotal() const {
    float total = 0;
    for (const FeedRecord& record : Feeds)
        total += record.Amount;
    return total;
}

SimulationState& state() {
    // A function-local static, built on the first call and shared by every later one.
    static SimulationState theState;
    return theState;
}

} // namespace kestrav
