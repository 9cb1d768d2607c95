#pragma once

#include "state/FeedRecord.h"

// The energy equations of one feed, shared by the model run and the feeds window, which
// recomputes a feed's values from its composition while the user edits it. Every intermediate is
// stored as a 32-bit float; an arithmetic fault raises the model's runtime errors.
namespace kestrav {

// NFC digestibility the model gives every ordinary feed (the float nearest 0.98).
inline constexpr float NFC_DIGESTIBILITY = 0.98f;

// TDN (% DM) and DE (Mcal/kg DM) at maintenance intake.
struct FeedTdnDe {
    float TDN = 0;
    float DE = 0;
};

// A feed without digestible NDF: the model has rows of its own for it; the composition grid
// applies the general row with no digestible NDF.
enum class WithoutDigestibleNdf { OwnRows, GeneralRow };

// TDN and DE of an ordinary feed from its Category, EnergyEqClass, PAF, NDF, CP, NDFIP, ADFIP,
// Fat, Ash and the CP, NDF and fat digestibilities; the NFC digestibility is NFC_DIGESTIBILITY.
// A "Vitamin/Mineral" feed gives 0 and 0.
FeedTdnDe feedTdnDe(const FeedRecord& f, WithoutDigestibleNdf rows);

// The five energy values of a calf feed (Mcal/kg DM), held in fixed ratios:
// DE = 0.97 GE, ME = 0.96 DE, NEm = 0.86 ME, NEg = 0.69 ME.
struct CalfFeedEnergies {
    float GE = 0;
    float DE = 0;
    float ME = 0;
    float NEm = 0;
    float NEg = 0;
};

enum class CalfEnergy { GE, DE, ME, NEm, NEg };

// All five from the one that is kept, each step from the 32-bit result of the one before.
CalfFeedEnergies calfEnergiesKeeping(CalfEnergy kept, float value);
// GE from the composition (% DM): 0.057 CP + 0.092 Fat + 0.0395 (100 - CP - Fat - Ash); the
// others follow from it.
CalfFeedEnergies calfEnergiesFromComposition(float cp, float fat, float ash);

} // namespace kestrav
