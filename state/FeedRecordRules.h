#pragma once

#include "common/RuntimeError.h"
#include "state/FeedRecord.h"

#include <optional>
#include <string>
#include <string_view>

// Rules applied when a feed enters the ration from the feed library.
namespace kestrav {

// NDF digestibility from the composition (NDF, NDFIP and lignin in % DM):
// 0.75 x (NDF - NDFIP - Lignin) x (1 - (Lignin / (NDF - NDFIP))^0.667) / NDF.
// Empty when it cannot be computed (NDF 0 or equal to NDFIP, a negative lignin ratio). A tiny NDF
// under much lignin gives a value beyond the float range: that raises error 6 (Overflow).
std::optional<float> ndfDigestibilityFromComposition(float ndf, float ndfip, float lignin);

// The grid label of the NDF digestibility, which names it in refusals.
std::string_view ndfDigestibilityLabel();

// A value worked out from a feed's other values that a 32-bit float cannot hold (error 6), named
// by its grid label and the feed: such a value is refused where it would be worked out, so that no
// feed ever holds an infinity.
class UnworkableFeedValue : public RuntimeError {
  public:
    UnworkableFeedValue(std::string label, std::string feedName);

    const std::string& label() const { return m_label; }
    const std::string& feedName() const { return m_feedName; }

  private:
    std::string m_label;
    std::string m_feedName;
};

// A library digestibility or bioavailability of 0 means "fully available": 1.
float zeroMeansOne(float value);

// Digestible crude protein of a calf feed: 0.93 x cCP for milk, 0.75 x cCP for the other two
// calf categories, 0 for anything else.
float calfDigestibleCP(std::string_view category, float cCP);

// Sets the bioavailabilities (those FEED_FIELDS marks) of 0 to 1.
void applyBioavailabilityDefaults(FeedRecord& feed);

} // namespace kestrav
