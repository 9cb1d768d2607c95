#pragma once

#include "common/RuntimeError.h"
#include "state/FeedFields.h"
#include "state/FeedRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Rules applied when a feed enters the ration from the feed library.
namespace kestrav {

// NDF digestibility from the composition (NDF, NDFIP and lignin in % DM):
// 0.75 x (NDF - NDFIP - Lignin) x (1 - (Lignin / (NDF - NDFIP))^0.667) / NDF.
// Empty when it cannot be computed (NDF 0 or equal to NDFIP, a negative lignin ratio). A tiny NDF
// under much lignin gives a value beyond the float range: that raises error 6 (Overflow).
std::optional<float> ndfDigestibilityFromComposition(float ndf, float ndfip, float lignin);

// The grid label of the NDF digestibility, which names it in refusals.
std::string_view ndfDigestibilityLabel();

// A value worked out from a feed's other values that no run takes: one a 32-bit float cannot hold
// (error 6), or one beyond the limits a run holds it to (runLimits; error 5). It is named by its
// grid label and the feed, and refused where it would be worked out (an edit of the composition
// grid, a feed added from the library), so that no feed ever holds it.
class UnworkableFeedValue : public RuntimeError {
  public:
    // Beyond the float range.
    UnworkableFeedValue(std::string label, std::string feedName);
    // Beyond what a run takes.
    UnworkableFeedValue(std::string label, std::string feedName, float value, FeedEditLimits limits);

    const std::string& label() const { return m_label; }
    const std::string& feedName() const { return m_feedName; }
    // The refusal of the value worked out from `source`: "NDF Digestibility of Hay cannot be worked
    // out from these values." or "NDF Digestibility of Hay comes to 2.177506E+07 from these values;
    // it must be between 0 and 1000000." The description is the one from "these values".
    std::string refusal(std::string_view source) const;

  private:
    std::string m_label;
    std::string m_feedName;
    std::optional<std::pair<float, FeedEditLimits>> m_beyondRun;
};

// Refuses (UnworkableFeedValue, named by `label`) a `value` of `field` worked out for a feed of
// `category` and `feedName` that a run of either kind reads of such a feed, outside the limits the
// check before each run holds it to.
void refuseUnlessRunTakes(const FeedField& field, std::string_view category, std::string label,
                          const std::string& feedName, float value);

// The same for the values the composition grid works out for an ordinary feed (its NDF
// digestibility, TDN and DE) as a feed from the library holds them.
void refuseWorkedOutValuesNoRunTakes(const FeedRecord& feed);

// A library digestibility or bioavailability of 0 means "fully available": 1.
float zeroMeansOne(float value);

// Digestible crude protein of a calf feed: 0.93 x cCP for milk, 0.75 x cCP for the other two
// calf categories, 0 for anything else.
float calfDigestibleCP(std::string_view category, float cCP);

// Sets the bioavailabilities (those FEED_FIELDS marks) of 0 to 1.
void applyBioavailabilityDefaults(FeedRecord& feed);

} // namespace kestrav
