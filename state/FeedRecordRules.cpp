#include "state/FeedRecordRules.h"

#include "state/FeedFields.h"
#include "state/Vocabulary.h"

#include <cmath>

namespace kestrav {

std::optional<float> ndfDigestibilityFromComposition(float ndf, float ndfip, float lignin) {
    const double available = static_cast<double>(ndf) - ndfip;
    if (ndf == 0 || available == 0) return std::nullopt;
    const double ratio = lignin / available;
    if (ratio < 0) return std::nullopt;
    const double value = 0.75 * (available - lignin) * (1.0 - std::pow(ratio, 0.667)) / ndf;
    if (!std::isfinite(value)) return std::nullopt;
    return static_cast<float>(value);
}

float zeroMeansOne(float value) {
    return value == 0 ? 1.0f : value;
}

float calfDigestibleCP(std::string_view category, float cCP) {
    if (category == FeedCategories::CalfMilk) return static_cast<float>(0.93 * cCP);
    if (category == FeedCategories::CalfStarter || category == FeedCategories::CalfVitaminMineral)
        return static_cast<float>(0.75 * cCP);
    return 0;
}

void applyBioavailabilityDefaults(FeedRecord& f) {
    for (const FeedField& field : FEED_FIELDS)
        if (field.bioavailability) {
            float& bio = f.*std::get<float FeedRecord::*>(field.member);
            bio = zeroMeansOne(bio);
        }
}

} // namespace kestrav
