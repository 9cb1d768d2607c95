/*
 * Tests texts against the fixed vocabulary: calf feeds by exact category name or by a contained
 * "Calf Feed", and animal types by exact match against the four listed.
 */
#include "state/Vocabulary.h"

#include <algorithm>

namespace kestrav {

bool isCalfFeedCategory(std::string_view category) {
    return category == FeedCategories::CalfMilk || category == FeedCategories::CalfStarter ||
           category == FeedCategories::CalfVitaminMineral;
}

bool categoryMentionsCalfFeed(std::string_view category) {
    // A case-sensitive substring test, so "calf feed" does not match.
    return category.find("Calf Feed") != std::string_view::npos;
}

bool isAnimalType(std::string_view text) {
    return std::find(AnimalTypes::All.begin(), AnimalTypes::All.end(), text) != AnimalTypes::All.end();
}

} // namespace kestrav
