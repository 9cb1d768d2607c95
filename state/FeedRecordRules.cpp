#include "state/FeedRecordRules.h"

#include "common/NumberParse.h"
#include "state/FeedFields.h"
#include "state/Vocabulary.h"

#include <cmath>
#include <utility>

namespace kestrav {

std::optional<float> ndfDigestibilityFromComposition(float ndf, float ndfip, float lignin) {
    const double available = static_cast<double>(ndf) - ndfip;
    if (ndf == 0 || available == 0) return std::nullopt;
    const double ratio = lignin / available;
    if (ratio < 0) return std::nullopt;
    // Finite in double for any finite floats; the float may not hold it.
    return toFloat(0.75 * (available - lignin) * (1.0 - std::pow(ratio, 0.667)) / ndf);
}

std::string_view ndfDigestibilityLabel() {
    for (const FeedField& field : FEED_FIELDS)
        if (holds(field.member, &FeedRecord::NDFDigest)) return field.grid.label;
    return {};
}

UnworkableFeedValue::UnworkableFeedValue(std::string label, std::string feedName)
    : RuntimeError(ErrorNumber::Overflow,
                   label + " of " + feedName + " cannot be worked out from these values."),
      m_label(std::move(label)), m_feedName(std::move(feedName)) {}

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
