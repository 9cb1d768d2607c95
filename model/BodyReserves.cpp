#include "model/AnimalKinds.h"
#include "model/Checked.h"
#include "model/Model.h"

#include <cmath>

namespace kestrav {

namespace {

using namespace checked;

// Empty body weight at each nine-point score relative to score 5.
constexpr float RELATIVE_EBW[9] = {0.726f, 0.794f, 0.863f, 0.931f, 1.0f, 1.069f, 1.137f, 1.206f, 1.274f};

// Energy of one score that cannot be lost or gained: a whole score is not available.
constexpr float NO_WHOLE_SCORE = 1000000;

// Days stored when the energy balance is exactly 0: the score never changes, which the summary
// shows as more than 305 days.
constexpr float NEVER = 9999;

// The table index of a nine-point score: the nearest whole score, halves to even.
int scoreIndex(double score) {
    const double index = std::nearbyint(score);
    if (!(index >= 1 && index <= 9)) throw RuntimeError(ErrorNumber::SubscriptOutOfRange);
    return static_cast<int>(index);
}

} // namespace

void CalcBodyReserves(SimulationState& s) {
    ModelResults& r = s.Results;
    const float balance =
        r.BalanceTable[BalanceRows::EnergyBalance].Growth; // Mcal/day left after every other use
    const double bcs9 = r.BCS9;

    for (int k = 1; k <= 9; ++k)
        r.BCSRelEBW[k] = RELATIVE_EBW[k - 1];

    // A five-point score outside 1 to 5 is outside the tables.
    if (!(bcs9 >= 1 && bcs9 <= 9)) throw RuntimeError(ErrorNumber::SubscriptOutOfRange);
    const int i = scoreIndex(bcs9);
    r.EBWAtBCS5 = storeFloat(divide(r.SBW * 0.851, r.BCSRelEBW[i]));

    for (int k = 1; k <= 9; ++k) {
        r.BCSEBW[k] = storeFloat(static_cast<double>(r.EBWAtBCS5) * r.BCSRelEBW[k]);
        r.BCSFatFrac[k] = storeFloat(0.037683 * k);
        r.BCSFat[k] = storeFloat(static_cast<double>(r.BCSFatFrac[k]) * r.BCSEBW[k]);
        r.BCSProteinFrac[k] = storeFloat(0.200886 - 0.0066762 * k);
        r.BCSProtein[k] = storeFloat(static_cast<double>(r.BCSProteinFrac[k]) * r.BCSEBW[k]);
        r.BCSEnergy[k] = storeFloat(9.4 * r.BCSFat[k] + 5.55 * r.BCSProtein[k]);
    }
    const ScoreTable& energy = r.BCSEnergy;

    // Near the ends of the scale a whole score cannot be lost or gained; the dietary energy then
    // covers what is left down to score 1 or up to score 9.
    r.EnergyLoseCS =
        bcs9 < 3 ? NO_WHOLE_SCORE : storeFloat(static_cast<double>(energy[i]) - energy[scoreIndex(bcs9 - 2)]);
    r.EnergyGainCS =
        bcs9 > 7 ? NO_WHOLE_SCORE : storeFloat(static_cast<double>(energy[scoreIndex(bcs9 + 2)]) - energy[i]);
    r.NElFromCSLoss = storeFloat(0.82 * (bcs9 >= 3 ? static_cast<double>(r.EnergyLoseCS)
                                                   : static_cast<double>(energy[i]) - energy[1]));
    r.NElForCSGain = storeFloat(
        0.644 / 0.75 *
        (bcs9 <= 7 ? static_cast<double>(r.EnergyGainCS) : static_cast<double>(energy[9]) - energy[i]));
    r.NElCSChange = balance <= 0 ? r.NElFromCSLoss : r.NElForCSGain;

    if (isReplacementHeifer(s))
        r.DaysToChangeCS = 0;
    else if (balance == 0)
        r.DaysToChangeCS = NEVER;
    else
        r.DaysToChangeCS = storeFloat(divide(r.NElCSChange, balance));
}

} // namespace kestrav
