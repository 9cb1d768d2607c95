/*
 * Works out and checks the values a feed gets when it comes from the library: NDF digestibility
 * from its composition, calf digestible protein, and 1 for zero bioavailabilities.
 * UnworkableFeedValue carries a refused value, and refusalOf words its message both when it is
 * built and later, through refusal(), for another source. refuseUnlessRunTakes throws only when a
 * value is outside runLimits and a run reads that field for the feed's category;
 * refuseWorkedOutValuesNoRunTakes applies it to a feed's NDF digestibility, TDN and DE.
 */
#include "state/FeedRecordRules.h"

#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "state/FeedFields.h"
#include "state/Vocabulary.h"

#include <cmath>
#include <utility>

namespace kestrav {

std::optional<float> ndfDigestibilityFromComposition(float ndf, float ndfip, float lignin) {
    // Subtracted in double. Example: NDF 40, NDFIP 4 and lignin 6 give 36 available and a ratio of
    // 1/6, whose 0.667 power is about 0.303, so 0.75 x 30 x 0.697 / 40 is about 0.39.
    const double available = static_cast<double>(ndf) - ndfip;
    if (ndf == 0 || available == 0) return std::nullopt;
    const double ratio = lignin / available;
    // A negative ratio comes from negative lignin or from NDFIP above NDF, and it is refused here
    // because a negative base has no real result under the fractional power 0.667.
    if (ratio < 0) return std::nullopt;
    // Finite in double for any finite floats; the float may not hold it.
    return toFloat(0.75 * (available - lignin) * (1.0 - std::pow(ratio, 0.667)) / ndf);
}

std::string_view ndfDigestibilityLabel() {
    // The first row that holds NDFDigest gives the label; an empty view comes back when no row
    // does.
    for (const FeedField& field : FEED_FIELDS)
        if (holds(field.member, &FeedRecord::NDFDigest)) return field.grid.label;
    return {};
}

namespace {

constexpr std::string_view FROM_THE_GRID = "these values";

std::string refusalOf(const std::string& label, const std::string& feedName,
                      const std::optional<std::pair<float, FeedEditLimits>>& beyondRun,
                      std::string_view source) {
    const std::string what = label + " of " + feedName;
    // Without a value, only the "cannot be worked out" sentence is given; with one,
    // refusedNumberTexts formats the value and both limits together.
    if (!beyondRun) return what + " cannot be worked out from " + std::string(source) + ".";
    const auto [value, limits] = *beyondRun;
    const RefusedNumberTexts texts =
        refusedNumberTexts(value, static_cast<double>(limits.low), static_cast<double>(limits.high));
    return what + " comes to " + texts.value + " from " + std::string(source) + "; it must be between " +
           texts.low + " and " + texts.high + ".";
}

} // namespace

// Both constructors word the message with FROM_THE_GRID, and refusal() rewords it for another
// source from the kept label, name and value.
UnworkableFeedValue::UnworkableFeedValue(std::string label, std::string feedName)
    : RuntimeError(ErrorNumber::Overflow, refusalOf(label, feedName, std::nullopt, FROM_THE_GRID)),
      m_label(std::move(label)), m_feedName(std::move(feedName)) {}

UnworkableFeedValue::UnworkableFeedValue(std::string label, std::string feedName, float value,
                                         FeedEditLimits limits)
    : RuntimeError(ErrorNumber::InvalidCall,
                   refusalOf(label, feedName, std::pair{value, limits}, FROM_THE_GRID)),
      m_label(std::move(label)), m_feedName(std::move(feedName)), m_beyondRun(std::pair{value, limits}) {}

std::string UnworkableFeedValue::refusal(std::string_view source) const {
    return refusalOf(m_label, m_feedName, m_beyondRun, source);
}

void refuseUnlessRunTakes(const FeedField& field, std::string_view category, std::string label,
                          const std::string& feedName, float value) {
    const FeedEditLimits limits = runLimits(field);
    // The limits are compared as floats; a NaN fails both comparisons, so it goes on to the read
    // check.
    if (value >= static_cast<float>(limits.low) && value <= static_cast<float>(limits.high)) return;
    const FeedReadKinds kinds = readKindsOf(category);
    // Both run kinds are asked, with the flag true and false; the value passes when neither kind
    // reads this field for feeds of this category.
    if (!runReadsFeedField(field, kinds, true) && !runReadsFeedField(field, kinds, false)) return;
    throw UnworkableFeedValue(std::move(label), feedName, value, limits);
}

void refuseWorkedOutValuesNoRunTakes(const FeedRecord& feed) {
    for (const FeedField& field : FEED_FIELDS) {
        // Only these three members are checked, in FEED_FIELDS order, so the first one that fails
        // is the one thrown.
        if (!holds(field.member, &FeedRecord::NDFDigest) && !holds(field.member, &FeedRecord::TDN) &&
            !holds(field.member, &FeedRecord::DE))
            continue;
        const float value = feed.*std::get<float FeedRecord::*>(field.member);
        refuseUnlessRunTakes(field, feed.Category,
                             std::string(feedGridLabel(field, isCalfFeedCategory(feed.Category))),
                             feed.FeedName, value);
    }
}

float zeroMeansOne(float value) {
    // Only an exact 0 is replaced; a negative value passes through unchanged.
    return value == 0 ? 1.0f : value;
}

float calfDigestibleCP(std::string_view category, float cCP) {
    // Worked in double and then narrowed: a cCP of 20 gives 18.6 for milk and 15 for a starter or
    // a vitamin/mineral feed.
    if (category == FeedCategories::CalfMilk) return static_cast<float>(0.93 * cCP);
    if (category == FeedCategories::CalfStarter || category == FeedCategories::CalfVitaminMineral)
        return static_cast<float>(0.75 * cCP);
    return 0;
}

void applyBioavailabilityDefaults(FeedRecord& f) {
    for (const FeedField& field : FEED_FIELDS)
        if (field.bioavailability) {
            // Each marked field is taken as a float member; std::get throws
            // std::bad_variant_access for any other kind.
            float& bio = f.*std::get<float FeedRecord::*>(field.member);
            bio = zeroMeansOne(bio);
        }
}

} // namespace kestrav
