#include "model/Checked.h"
#include "model/FeedEnergyEquations.h"

namespace kestrav {

using checked::storeFloat;

namespace {

// Digestible from gross, metabolizable from digestible, and the two net energies from ME.
constexpr double DE_PER_GE = 0.97;
constexpr double ME_PER_DE = 0.96;
constexpr double NEM_PER_ME = 0.86;
constexpr double NEG_PER_ME = 0.69;

// Down the chain from GE: DE, ME, then the net energies.
CalfFeedEnergies fromGrossEnergy(float ge) {
    CalfFeedEnergies e;
    e.GE = ge;
    e.DE = storeFloat(DE_PER_GE * e.GE);
    e.ME = storeFloat(ME_PER_DE * e.DE);
    e.NEm = storeFloat(NEM_PER_ME * e.ME);
    e.NEg = storeFloat(NEG_PER_ME * e.ME);
    return e;
}

} // namespace

CalfFeedEnergies calfEnergiesKeeping(CalfEnergy kept, float value) {
    if (kept == CalfEnergy::GE) return fromGrossEnergy(value);
    // ME first, from the kept value; the others from ME, the kept one staying as it is.
    CalfFeedEnergies e;
    switch (kept) {
    case CalfEnergy::DE:
        e.ME = storeFloat(ME_PER_DE * value);
        break;
    case CalfEnergy::NEm:
        e.ME = storeFloat(value / NEM_PER_ME);
        break;
    case CalfEnergy::NEg:
        e.ME = storeFloat(value / NEG_PER_ME);
        break;
    default:
        e.ME = value;
        break;
    }
    e.DE = kept == CalfEnergy::DE ? value : storeFloat(e.ME / ME_PER_DE);
    e.GE = storeFloat(e.DE / DE_PER_GE);
    e.NEm = kept == CalfEnergy::NEm ? value : storeFloat(NEM_PER_ME * e.ME);
    e.NEg = kept == CalfEnergy::NEg ? value : storeFloat(NEG_PER_ME * e.ME);
    return e;
}

CalfFeedEnergies calfEnergiesFromComposition(float cp, float fat, float ash) {
    const double c = cp, f = fat, a = ash;
    return fromGrossEnergy(storeFloat(0.057 * c + 0.092 * f + 0.0395 * (100 - c - f - a)));
}

} // namespace kestrav
