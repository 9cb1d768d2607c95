#include "model/Checked.h"
#include "model/Model.h"
#include "state/BreedTable.h"
#include "state/Vocabulary.h"

#include <array>
#include <string_view>

namespace kestrav {

using checked::divide;
using checked::exponential;
using checked::power;
using checked::storeFloat;

namespace {

constexpr int RECORD_COUNT = 18;
constexpr int LAST_GRAM_RECORD = 7;

// What the table knows of one nutrient besides the animal's requirement parts.
struct Nutrient {
    const char* name;
    const char* units;
    float FeedRecord::*content;      // nullptr for the empty record
    float FeedRecord::*availability; // nullptr: all of it is absorbable
    double contentDivisor;           // 100 for % of DM, so that content x amount is kg/day
    // Young calf: requirement per kg DM eaten, on milk only and once anything else is eaten.
    double calfMilkOnly, calfWithStarter;
    // Young calf: wanted concentration in milk feeds, in the feed named "Calf Starter", elsewhere.
    double calfMilkDensity, calfStarterDensity, calfOtherDensity;
};

// Records 1..18 in table order. Vit A's calf requirement is by body weight (see below), not intake.
const std::array<Nutrient, RECORD_COUNT> NUTRIENTS{{
    {"Ca", "(g/d)", &FeedRecord::Ca, &FeedRecord::CaBio, 100, 10, 7, 1.0, 0.7, 0.6},
    {"P", "(g/d)", &FeedRecord::P, &FeedRecord::PBio, 100, 7.5 / 0.9, 4.5 / 0.78, 0.7, 0.45, 0.4},
    {"Mg", "(g/d)", &FeedRecord::Mg, &FeedRecord::MgBio, 100, 0.7, 1.0, 0.07, 0.1, 0.1},
    {"Cl", "(g/d)", &FeedRecord::Cl, &FeedRecord::ClBio, 100, 2, 2, 0.25, 0.2, 0.2},
    {"K", "(g/d)", &FeedRecord::K, &FeedRecord::KBio, 100, 6.5, 6.5, 0.65, 0.65, 0.65},
    {"Na", "(g/d)", &FeedRecord::Na, &FeedRecord::NaBio, 100, 1.0, 1.5, 0.4, 0.15, 0.14},
    {"S", "(g/d)", &FeedRecord::S, &FeedRecord::SBio, 100, 2.9, 2, 0.29, 0.2, 0.2},
    {"Co", "(mg/d)", &FeedRecord::Co, &FeedRecord::CoBio, 1, 0.1, 0.1, 0.11, 0.1, 0.1},
    {"Cu", "(mg/d)", &FeedRecord::Cu, &FeedRecord::CuBio, 1, 10, 10, 10, 10, 10},
    {"I", "(mg/d)", &FeedRecord::I, &FeedRecord::IBio, 1, 0.25, 0.25, 0.5, 0.25, 0.25},
    {"Fe", "(mg/d)", &FeedRecord::Fe, &FeedRecord::FeBio, 1, 100, 50, 100, 50, 50},
    {"Mn", "(mg/d)", &FeedRecord::Mn, &FeedRecord::MnBio, 1, 40, 40, 40, 40, 40},
    {"Se", "(mg/d)", &FeedRecord::Se, &FeedRecord::SeBio, 1, 0.3, 0.3, 0.3, 0.3, 0.3},
    {"Zn", "(mg/d)", &FeedRecord::Zn, &FeedRecord::ZnBio, 1, 40, 40, 40, 40, 40},
    {"", "", nullptr, nullptr, 1, 0, 0, 0, 0, 0},
    {"Vit A", "(1000 IU/kg)", &FeedRecord::VitA, nullptr, 1, 0, 0, 9, 4, 4},
    {"Vit D", "(1000 IU/kg)", &FeedRecord::VitD, nullptr, 1, 0.6, 0.6, 0.6, 0.6, 0.6},
    {"Vit E", "(IU/kg)", &FeedRecord::VitE, nullptr, 1, 50, 50, 50, 25, 25},
}};

using namespace Minerals;

// The conceptus-driven requirement of Ca and P on day d of pregnancy: the day's increase of an
// exponential accretion curve.
double accretionOnDay(double scale, double rate, double slowing, double d) {
    const auto accreted = [&](double day) { return scale * exponential((rate - slowing * day) * day); };
    return accreted(d) - accreted(d - 1);
}

// Ca lactation coefficient, g per kg of milk.
double calciumPerKgMilk(const std::string& breed) {
    const BreedRecord* record = findBreed(breed);
    return record ? record->calciumPerKgMilk : OTHER_BREED_CALCIUM_PER_KG_MILK;
}

// Names every record and clears its factorial requirement parts.
void clearRequirementParts(ModelResults& r) {
    for (int i = 1; i <= RECORD_COUNT; ++i) {
        MineralRecord& m = r.MineralTable[i];
        m.Name = NUTRIENTS[static_cast<std::size_t>(i - 1)].name;
        m.Units = NUTRIENTS[static_cast<std::size_t>(i - 1)].units;
        m.Fecal = m.Urinary = m.Sweat = m.MiscMaint = m.Pregnancy = m.Lactation = m.Growth = 0;
    }
}

// The factorial requirement parts of every animal type but the young calf, which has none: a
// calf's run never reads the grown animals' inputs.
void writeRequirementParts(const SimulationState& s, ModelResults& r) {
    const double bw = s.BodyWeight;
    const double mw = s.MatureWeight;
    const double mp = s.MilkProduction;
    const int d = s.DaysPregnant;
    const int dim = s.DaysInMilk;
    const float t = s.Temperature;
    const double dmi = s.TotalDMI;
    // Target live weight gain, kg/day: a 32-bit value, held in a double so the products are in double.
    const double wg = storeFloat(s.Results.TargetSWG / 0.96);
    const bool lactatingCow = s.AnimalType == AnimalTypes::LactatingCow;
    const bool isCow = s.AnimalType.find("Cow") != std::string::npos;
    const bool lateGestation = d > 190; // from day 191
    const bool milking = dim != 0;
    const bool growing = bw > 0 && s.Results.TargetSWG > 0;

    MineralRecord& ca = r.MineralTable[Ca];
    ca.Fecal = storeFloat(dim > 0 ? bw / 100 * 3.1 : bw / 100 * 1.54);
    ca.Urinary = storeFloat(bw / 100 * 0.08);
    ca.Pregnancy = lateGestation ? storeFloat(accretionOnDay(0.02456, 0.05581, 0.00007, d)) : 0;
    ca.Lactation = milking ? storeFloat(mp * calciumPerKgMilk(s.Breed)) : 0;
    ca.Growth = growing ? storeFloat(9.83 * power(mw, 0.22) * power(bw, -0.22) * wg) : 0;

    MineralRecord& p = r.MineralTable[P];
    p.Fecal = storeFloat(isCow ? dmi * 1.0 : dmi * 0.8);
    p.Urinary = storeFloat(bw * 0.002);
    p.Pregnancy = d >= 190 ? storeFloat(accretionOnDay(0.02743, 0.05527, 0.000075, d)) : 0;
    p.Lactation = milking ? storeFloat(mp * 0.9) : 0;
    p.Growth = growing ? storeFloat((1.2 + 4.635 * power(mw, 0.22) * power(bw, -0.22)) * wg) : 0;

    MineralRecord& mg = r.MineralTable[Mg];
    mg.Fecal = storeFloat(bw * 0.003);
    mg.Pregnancy = lateGestation ? 0.33f : 0;
    mg.Lactation = milking ? storeFloat(mp * 0.15) : 0;
    mg.Growth = storeFloat(wg * 0.45);

    MineralRecord& cl = r.MineralTable[Cl];
    cl.Fecal = storeFloat(bw / 100 * 2.25);
    cl.Pregnancy = lateGestation ? 1.0f : 0;
    cl.Lactation = storeFloat(mp * 1.15);
    cl.Growth = storeFloat(wg);

    // Sweat losses: none below 25 degrees C, a low rate up to 30 inclusive, a high rate above.
    const auto sweat = [&](double low, double high) {
        if (t < 25) return 0.0f;
        return storeFloat(t <= 30 ? bw / 100 * low : bw / 100 * high);
    };

    MineralRecord& k = r.MineralTable[K];
    k.Fecal = storeFloat(lactatingCow ? dmi * 6.1 : dmi * 2.6);
    k.Urinary = storeFloat(bw * 0.038);
    k.Sweat = sweat(0.04, 0.4);
    k.Pregnancy = lateGestation ? 1.027f : 0;
    k.Lactation = storeFloat(mp * 1.5);
    k.Growth = storeFloat(wg * 1.6);

    MineralRecord& na = r.MineralTable[Na];
    na.Fecal = storeFloat(lactatingCow ? bw * 0.038 : bw * 0.015);
    na.Sweat = sweat(0.1, 0.5);
    na.Pregnancy = lateGestation ? 1.39f : 0;
    na.Lactation = storeFloat(mp * 0.63);
    na.Growth = storeFloat(wg * 1.4);

    MineralRecord& cu = r.MineralTable[Cu];
    cu.Fecal = storeFloat(bw * 0.0071);
    if (d == 0)
        cu.Pregnancy = 0;
    else if (d < 100)
        cu.Pregnancy = 0.5f;
    else if (d <= 225)
        cu.Pregnancy = 1.5f;
    else
        cu.Pregnancy = 2.0f;
    cu.Lactation = milking ? storeFloat(mp * 0.15) : 0;
    cu.Growth = storeFloat(wg * 1.15);

    MineralRecord& iodine = r.MineralTable[I];
    iodine.MiscMaint = dim <= 0 ? storeFloat(bw / 100 * 0.6) : 0;
    iodine.Lactation = dim > 0 ? storeFloat(bw / 100 * 1.5) : 0;

    MineralRecord& fe = r.MineralTable[Fe];
    fe.Pregnancy = lateGestation ? 18.0f : 0;
    fe.Lactation = storeFloat(mp * 1.0);
    fe.Growth = storeFloat(wg * 34);

    MineralRecord& mn = r.MineralTable[Mn];
    mn.Fecal = storeFloat(bw * 0.002);
    mn.Pregnancy = lateGestation ? 0.3f : 0;
    mn.Lactation = milking ? storeFloat(mp * 0.03) : 0;
    mn.Growth = storeFloat(wg * 0.7);

    MineralRecord& zn = r.MineralTable[Zn];
    zn.Fecal = storeFloat(bw * 0.033);
    zn.Urinary = storeFloat(bw * 0.012);
    zn.Pregnancy = lateGestation ? 12.0f : 0;
    zn.Lactation = storeFloat(mp * 4.0);
    zn.Growth = storeFloat(wg * 24);
}

// Absorbed requirement of the types other than the young calf.
double animalRequirement(const SimulationState& s, int record, const MineralRecord& m) {
    const double bw = s.BodyWeight;
    const double dmi = s.TotalDMI;
    switch (record) {
    case S:
        return dmi * 2;
    case Co:
        return dmi * 0.11;
    case Se:
        return dmi * 0.3;
    case VitA:
        return s.AnimalType == AnimalTypes::ReplacementHeifer && s.DaysPregnant <= 259 ? bw * 0.08
                                                                                       : bw * 0.11;
    case VitD:
        return bw * 0.03;
    case VitE:
        if (s.Grazing) return s.AnimalType == AnimalTypes::DryCow ? bw * 0.5 : bw * 0.26;
        return s.AnimalType == AnimalTypes::DryCow ? bw * 1.6 : bw * 0.8;
    default:
        return static_cast<double>(m.Maintenance) + m.Pregnancy + m.Lactation + m.Growth;
    }
}

// Dietary requirement of a young calf: per kg of intake, with a richer column while it drinks
// milk only; Vit A by body weight.
double calfRequirement(const SimulationState& s, int record) {
    if (record == Empty) return 0;
    if (record == VitA) return 0.11 * s.CalfBodyWeight;
    const Nutrient& n = NUTRIENTS[static_cast<std::size_t>(record - 1)];
    const double factor = s.Results.CalfStarterDMI == 0 ? n.calfMilkOnly : n.calfWithStarter;
    return factor * s.TotalDMI;
}

// A calf's ration split by dry matter, kg DM/day.
struct CalfFeedGroups {
    double starter = 0; // the feed named exactly "Calf Starter", whatever its category
    double milk = 0;    // the other calf feeds
    double other = 0;   // everything else
};

CalfFeedGroups splitCalfFeeds(const SimulationState& s) {
    CalfFeedGroups g;
    for (int f = 1; f <= s.NumFeeds; ++f) {
        const FeedRecord& feed = s.feed(f);
        if (feed.FeedName == "Calf Starter")
            g.starter += feed.Amount;
        else if (categoryMentionsCalfFeed(feed.Category))
            g.milk += feed.Amount;
        else
            g.other += feed.Amount;
    }
    return g;
}

} // namespace

void CalcMineralsVitamins(SimulationState& s) {
    ModelResults& r = s.Results;
    const bool calf = s.AnimalType == AnimalTypes::YoungCalf;
    const double dmi = s.TotalDMI;

    clearRequirementParts(r);
    CalfFeedGroups groups;
    if (calf)
        groups = splitCalfFeeds(s);
    else
        writeRequirementParts(s, r);

    // Second and later lactations once the heifer's growth period is over.
    const bool grownCow =
        !calf && static_cast<double>(s.Age) >= static_cast<double>(s.AgeAtFirstCalving) + s.CalvingInterval &&
        s.LactationNumber > 1;

    for (int i = 1; i <= RECORD_COUNT; ++i) {
        const Nutrient& n = NUTRIENTS[static_cast<std::size_t>(i - 1)];
        MineralRecord& m = r.MineralTable[i];
        m.Maintenance = storeFloat(static_cast<double>(m.Urinary) + m.Fecal + m.Sweat + m.MiscMaint);

        if (calf) {
            m.TotalRequired = storeFloat(calfRequirement(s, i));
        } else {
            if (grownCow) m.Growth = 0;
            m.TotalRequired = storeFloat(animalRequirement(s, i, m));
        }

        m.DietSupplied = 0;
        m.AbsorbableSupplied = 0;
        if (n.content) {
            for (int f = 1; f <= s.NumFeeds; ++f) {
                const FeedRecord& feed = s.feed(f);
                const double eaten = feed.*n.content / n.contentDivisor * feed.Amount;
                const double availability = calf || !n.availability ? 1.0 : feed.*n.availability;
                m.DietSupplied = storeFloat(m.DietSupplied + eaten);
                m.AbsorbableSupplied = storeFloat(m.AbsorbableSupplied + eaten * availability);
            }
        }

        m.DietDensity = dmi > 0 ? storeFloat(divide(m.DietSupplied, dmi)) : 0;
        if (i <= LAST_GRAM_RECORD) {
            m.DietSupplied = storeFloat(m.DietSupplied * 1000.0);
            m.AbsorbableSupplied = storeFloat(m.AbsorbableSupplied * 1000.0);
        }
        m.Balance = storeFloat(static_cast<double>(m.AbsorbableSupplied) - m.TotalRequired);

        if (calf) {
            m.DesiredDensity = dmi > 0 ? storeFloat(divide(groups.starter * n.calfStarterDensity +
                                                               groups.milk * n.calfMilkDensity +
                                                               groups.other * n.calfOtherDensity,
                                                           dmi))
                                       : 0;
        }
    }
}

} // namespace kestrav
