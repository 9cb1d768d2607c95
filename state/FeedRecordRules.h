#pragma once

#include "state/FeedRecord.h"

#include <optional>
#include <string_view>

// Rules applied when a feed enters the ration from the feed library.
namespace kestrav {

// NDF digestibility from the composition (NDF, NDFIP and lignin in % DM):
// 0.75 x (NDF - NDFIP - Lignin) x (1 - (Lignin / (NDF - NDFIP))^0.667) / NDF.
// Empty when it cannot be computed (NDF 0 or equal to NDFIP, a negative lignin ratio).
std::optional<float> ndfDigestibilityFromComposition(float ndf, float ndfip, float lignin);

// A library digestibility or bioavailability of 0 means "fully available": 1.
float zeroMeansOne(float value);

// Digestible crude protein of a calf feed: 0.93 x cCP for milk, 0.75 x cCP for the other two
// calf categories, 0 for anything else.
float calfDigestibleCP(std::string_view category, float cCP);

// Sets the bioavailabilities (those FEED_FIELDS marks) of 0 to 1.
void applyBioavailabilityDefaults(FeedRecord& feed);

} // namespace kestrav
