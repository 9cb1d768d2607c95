#include "common/RuntimeError.h"
#include "state/FeedRecordRules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kestrav;

TEST(FeedRecordRules, NdfDigestibilityFromComposition) {
    const auto value = ndfDigestibilityFromComposition(40, 4, 6);
    ASSERT_TRUE(value.has_value());
    const double expected = 0.75 * 30 * (1 - std::pow(6.0 / 36.0, 0.667)) / 40;
    EXPECT_FLOAT_EQ(*value, static_cast<float>(expected));
    EXPECT_NEAR(*value, 0.392, 0.001);
}

TEST(FeedRecordRules, NdfDigestibilityThatCannotBeComputed) {
    EXPECT_FALSE(ndfDigestibilityFromComposition(0, 0, 0).has_value());
    EXPECT_FALSE(ndfDigestibilityFromComposition(10, 10, 1).has_value());
    EXPECT_FALSE(ndfDigestibilityFromComposition(40, 4, -6).has_value());
}

// A tiny NDF under much lignin works out finite in double but beyond the float: it is an overflow,
// never an infinity nor a silent 0.
TEST(FeedRecordRules, NdfDigestibilityBeyondTheFloatRangeIsAnOverflow) {
    try {
        ndfDigestibilityFromComposition(1e-30f, 0, 7.5f);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    // Large but within the float range: the value itself.
    const auto large = ndfDigestibilityFromComposition(1e-10f, 0, 3);
    ASSERT_TRUE(large.has_value());
    EXPECT_TRUE(std::isfinite(*large));
    EXPECT_GT(*large, 1e16f);
}

TEST(FeedRecordRules, CalfDigestibleProtein) {
    EXPECT_FLOAT_EQ(calfDigestibleCP("Calf Feed - Milk", 25), 23.25f);
    EXPECT_FLOAT_EQ(calfDigestibleCP("Calf Feed - Starter", 20), 15.0f);
    EXPECT_FLOAT_EQ(calfDigestibleCP("Calf Feed - Vitamin/Mineral", 4), 3.0f);
    EXPECT_EQ(calfDigestibleCP("Energy Source", 9), 0.0f);
}

// All fourteen, and nothing else: the digestibilities keep their 0.
TEST(FeedRecordRules, ZeroBioavailabilitiesBecomeOne) {
    FeedRecord f;
    f.PBio = 0.7f;
    applyBioavailabilityDefaults(f);
    EXPECT_EQ(f.PBio, 0.7f);
    for (float FeedRecord::*bio :
         {&FeedRecord::CaBio, &FeedRecord::MgBio, &FeedRecord::ClBio, &FeedRecord::KBio, &FeedRecord::NaBio,
          &FeedRecord::SBio, &FeedRecord::CoBio, &FeedRecord::CuBio, &FeedRecord::IBio, &FeedRecord::FeBio,
          &FeedRecord::MnBio, &FeedRecord::SeBio, &FeedRecord::ZnBio})
        EXPECT_EQ(f.*bio, 1.0f);
    EXPECT_EQ(f.NFCDigest, 0.0f);
    EXPECT_EQ(f.CPDigest, 0.0f);
    EXPECT_EQ(f.Ca, 0.0f);
}
