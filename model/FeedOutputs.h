#pragma once

#include "state/FeedRecord.h"

#include <array>

namespace kestrav {

struct FeedOutput {
    const char* name;
    float FeedRecord::*member;
};

// The fields of a feed that a model run writes: the energy values of every feed, and cCP and
// cDigestibleCP that a young calf's run copies into ordinary feeds. A run restores them when it
// faults; the results dump prints them. A field the model starts writing goes here.
inline constexpr std::array FEED_OUTPUTS{
    FeedOutput{"TDN", &FeedRecord::TDN},
    FeedOutput{"DE", &FeedRecord::DE},
    FeedOutput{"NFCDigest", &FeedRecord::NFCDigest},
    FeedOutput{"TDNp", &FeedRecord::TDNp},
    FeedOutput{"DEp", &FeedRecord::DEp},
    FeedOutput{"ME1x", &FeedRecord::ME1x},
    FeedOutput{"MEp", &FeedRecord::MEp},
    FeedOutput{"NElp", &FeedRecord::NElp},
    FeedOutput{"NEg", &FeedRecord::NEg},
    FeedOutput{"NEm", &FeedRecord::NEm},
    FeedOutput{"cCP", &FeedRecord::cCP},
    FeedOutput{"cDigestibleCP", &FeedRecord::cDigestibleCP},
};

} // namespace kestrav
