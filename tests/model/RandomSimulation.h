/*
 * RandomSimulation builds states from one mt19937 seeded in the constructor, so a seed and flag
 * give the same sequence of states. Every helper draws from that shared generator, which means the
 * order of draws decides each value. make() sets the animal inputs, appends feeds built by
 * makeFeed and sets TotalDMI to the sum of their amounts. within and whole favour the limits and
 * zero; with outsideLimits they sometimes return values from beyond or out-of-range integers.
 * simulationFileText writes a state as CR LF lines in a fixed order: header, blank lines, animal
 * inputs, feed count, each feed, total and end line.
 */
#pragma once

#include "common/NumberText.h"
#include "state/BreedTable.h"
#include "state/SimulationState.h"
#include "state/Vocabulary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

// Simulations with inputs drawn anywhere within the limits the inputs window and the composition
// grid accept, weighted towards the limits themselves and zero; an "outside" simulation also draws
// some values beyond them (negative, far above the maximum, or near the float range).
namespace kestrav::testing {

class RandomSimulation {
  public:
    // The flag is read on every numeric draw, not only here.
    RandomSimulation(std::uint32_t seed, bool outsideLimits) : m_rng(seed), m_outside(outsideLimits) {}

    SimulationState make() {
        SimulationState s;
        const std::string_view type = pick(AnimalTypes::All);
        s.AnimalType = std::string(type);
        const bool calf = type == AnimalTypes::YoungCalf;
        const bool lactating = type == AnimalTypes::LactatingCow;
        const bool heifer = type == AnimalTypes::ReplacementHeifer;

        if (calf) {
            s.Age = chance(0.9) ? 0 : within(0, 6);
            s.BodyWeight = chance(0.9) ? 0 : within(0, 1364);
        } else {
            // Heifers draw 2 to 30, dry cows 26 to 144 and every other non-calf type 18 to 144.
            s.Age = whole(heifer ? 2 : type == AnimalTypes::DryCow ? 26 : 18, heifer ? 30 : 144);
            s.BodyWeight = heifer ? within(46, 726) : within(227, 1364);
        }
        s.DaysPregnant = wholeInt16(0, 300);
        s.ConditionScore = within(calf ? 0 : 1, 5);
        s.DaysInMilk = lactating ? wholeInt16(0, 712) : 0;
        // The cast wraps values whole can return in outside mode: -1 and 32767 become 255, and
        // -32768 becomes 0.
        s.LactationNumber = static_cast<std::uint8_t>(lactating ? whole(0, 10) : 0);
        s.AgeAtFirstCalving = whole(calf ? 0 : 15, 36);
        s.CalvingInterval = whole(calf ? 0 : 11, 17);
        s.DesiredADG = wholeInt16(0, 1500);
        s.UseTargetADG = chance(0.5);
        s.CalfBodyWeight = calf ? within(0, 100) : 0;
        s.CalfTemperature = within(-35, 50);
        s.MatureWeight = within(0, 1500);
        s.MWFromBreed = chance(0.5);
        s.Breed = std::string(pick(BREED_NAMES));
        s.CalfBirthWeight = within(11.4f, 79.6f);
        s.CBWFromMW = chance(0.5);
        s.MilkProduction = lactating ? within(0, 100) : 0;
        s.MilkFat = within(0, 8);
        s.MilkTrueProtein = within(0, 8);
        s.MilkLactose = within(0, 8);
        s.Temperature = within(-35, 50);
        s.Grazing = chance(0.3);
        s.Topography = chance(0.5) ? "Flat" : "Hilly";
        s.Distance = wholeInt16(0, 10000);
        // Doubling keeps the count even: 150 gives 300, a clamped 32767 gives 65534 % 32768 =
        // 32766, and -32768 gives 0.
        s.OneWayTrips = static_cast<int16_t>(2 * wholeInt16(0, 150) % 32768);
        s.PreviousTemperature = within(-35, 50);
        s.WindSpeed = within(0, 50);
        s.CoatCondition = std::string(pick(COATS));
        s.HeatStress = std::string(pick(HEAT_STRESS));
        s.HairDepth = within(0, 16);
        s.NightCooling = chance(0.3);

        // 5% of states have no feeds. Of the rest, 90% draw 1 to 12 and the others draw 13 to
        // MAX_FEEDS; the second chance is only drawn when the first fails.
        const int feedCount = chance(0.05)  ? 0
                              : chance(0.9) ? std::uniform_int_distribution<int>(1, 12)(m_rng)
                                            : std::uniform_int_distribution<int>(13, MAX_FEEDS)(m_rng);
        double total = 0;
        for (int i = 1; i <= feedCount; ++i) {
            s.appendFeed(makeFeed(i, calf, feedCount));
            // The amount is read back from the appended copy and summed as a double before the
            // single cast to float.
            total += s.Feeds.back().Amount;
        }
        s.TotalDMI = static_cast<float>(total);
        // In 5% of states TotalDMI is replaced by a value that has nothing to do with the feed
        // amounts.
        if (chance(0.05)) s.TotalDMI = within(0, 10000); // typed into the total box, not the sum
        return s;
    }

  private:
    static constexpr std::array<std::string_view, 4> COATS = {"Clean/Dry", "Some Mud", "Wet/Matted",
                                                              "Covered with Snow/Mud"};
    static constexpr std::array<std::string_view, 3> HEAT_STRESS = {"None", "Rapid/Shallow", "Open Mouth"};
    static constexpr std::array<std::string_view, 6> ENERGY_CLASSES = {
        "Forage", "Concentrate", "Animal", "Fat", "Fatty Acid", "Vitamin/Mineral"};
    static constexpr std::array<std::string_view, 3> PASSAGE_CLASSES = {"Dry", "Wet", "Concentrate"};

    FeedRecord makeFeed(int index, bool calf, int feedCount) {
        FeedRecord f;
        // chance(0.1) is drawn first, so the generator advances here even for non-calves. A calf's
        // feed is named "Calf Starter" one time in ten.
        f.FeedName = chance(0.1) && calf ? "Calf Starter" : "Feed " + std::to_string(index);
        // Calves take calf categories 70% of the time; other animals get them only in outside
        // mode, 5% of the time.
        const bool calfFeed = calf ? chance(0.7) : m_outside && chance(0.05);
        f.Category = std::string(
            calfFeed
                ? pick(std::array<std::string_view, 3>{FeedCategories::CalfMilk, FeedCategories::CalfStarter,
                                                       FeedCategories::CalfVitaminMineral})
                : pick(std::array<std::string_view, 8>{
                      FeedCategories::GrassLegumeForage, FeedCategories::GrainCropForage,
                      FeedCategories::EnergySource, FeedCategories::Fat, FeedCategories::PlantProtein,
                      FeedCategories::AnimalProtein, FeedCategories::ByProductOther,
                      FeedCategories::VitaminMineral}));
        f.IFN = "None";
        f.EnergyEqClass = std::string(pick(ENERGY_CLASSES));
        f.ForageDescription = std::string(pick(PASSAGE_CLASSES));
        f.PAF = chance(0.9) ? within(0, 2) : within(0, 1000000);
        f.TDN = within(0, 100);
        f.DE = within(0, 1000);
        f.DM = within(1, 100);
        // Fibre and protein relations the composition grid keeps: ADF and lignin within NDF, the
        // bound protein within CP and, like every % DM, within 100.
        f.NDF = within(0, 100);
        // Both bounds use the NDF just drawn: NDF 40 keeps ADF and lignin in [0, 40] unless
        // outside mode leaves the range.
        f.ADF = within(0, f.NDF);
        f.Lignin = within(0, f.NDF);
        f.CP = chance(0.95) ? within(0, 100) : within(0, 625);
        // Each bound protein is at most half of CP, so the two together stay within CP. CP 150
        // caps each at 75, and CP 300 is capped at 100.
        f.NDFIP = within(0, std::min(f.CP / 2, 100.0f));
        f.ADFIP = within(0, std::min(f.CP / 2, 100.0f));
        for (float* percent : {&f.PrtA, &f.PrtB, &f.PrtC, &f.Kd,  &f.RUPDigest, &f.Fat, &f.Ash,
                               &f.Ca,   &f.P,    &f.Mg,   &f.Cl,  &f.K,         &f.Na,  &f.S,
                               &f.Met,  &f.Lys,  &f.Arg,  &f.His, &f.Ile,       &f.Leu, &f.Cys,
                               &f.Phe,  &f.Thr,  &f.Trp,  &f.Val, &f.cDM,       &f.cCP, &f.cDigestibleCP,
                               &f.cEE,  &f.cAsh})
            *percent = within(0, 100);
        for (float* fraction :
             {&f.CaBio, &f.PBio, &f.MgBio, &f.ClBio, &f.KBio, &f.NaBio, &f.SBio, &f.CoBio, &f.CuBio, &f.IBio,
              &f.FeBio, &f.MnBio, &f.SeBio, &f.ZnBio, &f.NFCDigest, &f.CPDigest, &f.NDFDigest, &f.FatDigest})
            *fraction = within(0, 1);
        // One time in ten the value goes up to 1e6 instead of 5000, and the vitamins and energies
        // below have similar long tails.
        for (float* perKg : {&f.Co, &f.Cu, &f.I, &f.Fe, &f.Mn, &f.Se, &f.Zn})
            *perKg = chance(0.9) ? within(0, 5000) : within(0, 1000000);
        for (float* vitamin : {&f.VitA, &f.VitD, &f.VitE})
            *vitamin = chance(0.9) ? within(0, 500) : within(0, 500000);
        for (float* energy : {&f.cGE, &f.cDE, &f.cME, &f.cNEm, &f.cNEg})
            *energy = chance(0.9) ? within(0, 8) : within(0, 1000);
        // The 5% tail splits 10000 across the feeds; with 4 feeds each may reach 2500. feedCount
        // is at least 1 whenever this runs.
        f.Amount =
            chance(0.95) ? within(0, calf ? 3 : 30) : within(0, 10000.0f / static_cast<float>(feedCount));
        return f;
    }

    bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }

    template <class Array> typename Array::value_type pick(const Array& items) {
        // items must not be empty, because size() - 1 would wrap round.
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(m_rng)];
    }

    // A value in [lo, hi]: often a limit or 0, otherwise uniform; an outside simulation sometimes
    // leaves the range.
    float within(float lo, float hi) {
        // In outside mode 8% of draws skip the range entirely.
        if (m_outside && chance(0.08)) return beyond(lo, hi);
        const double u = std::uniform_real_distribution<double>(0, 1)(m_rng);
        // For u below 0.1 the result is lo, below 0.2 it is hi, and from 0.2 to 0.25 it is zero
        // when the range holds 0. For lo = 1 that last band falls through to the uniform draw,
        // which is computed in double and then cast.
        if (u < 0.1) return lo;
        if (u < 0.2) return hi;
        if (u < 0.25 && lo <= 0 && hi >= 0) return 0;
        return static_cast<float>(lo + (static_cast<double>(hi) - lo) *
                                           std::uniform_real_distribution<double>(0, 1)(m_rng));
    }

    int whole(int lo, int hi) {
        if (m_outside && chance(0.08)) {
            // whole(0, 10) here yields -1, -10, 101, 32767 or -32768.
            const std::array<int, 5> outside = {lo - 1, -hi, hi * 10 + 1, 32767, -32768};
            return pick(outside);
        }
        const double u = std::uniform_real_distribution<double>(0, 1)(m_rng);
        if (u < 0.1) return lo;
        if (u < 0.2) return hi;
        // uniform_int_distribution needs lo <= hi.
        return std::uniform_int_distribution<int>(lo, hi)(m_rng);
    }

    // Whole numbers the file keeps in 16-bit integers.
    int16_t wholeInt16(int lo, int hi) {
        const int v = whole(lo, hi);
        // Outside draws can pass the int16 range: whole(0, 10000) may give 100001, which is
        // clamped to 32767.
        return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
    }

    // Beyond the limits: negative, just below or above, far above, or close to the float range.
    float beyond(float lo, float hi) {
        // Each of the six cases is equally likely, and the default branch covers 5.
        switch (std::uniform_int_distribution<int>(0, 5)(m_rng)) {
        case 0:
            return lo - 1;
        case 1:
            return -hi;
        case 2:
            return hi * 10 + 1;
        case 3:
            return -1e-30f;
        case 4:
            return 30000;
        default:
            return chance(0.5) ? 1e30f : -1e30f;
        }
    }

    // Shared by every draw, so adding or reordering a draw changes every value after it.
    std::mt19937 m_rng;
    // Fixed at construction and read by within, whole and makeFeed.
    bool m_outside;
};

// The simulation as the lines of a simulation file, CR LF ended, numbers in their general form.
inline std::string simulationFileText(const SimulationState& s) {
    std::string text;
    const auto line = [&](const std::string& value) { text += value + "\r\n"; };
    // Fields that go through number() are written with generalText; the total further down uses
    // printedText instead.
    const auto number = [&](float value) { line(generalText(value)); };
    const auto whole = [&](int value) { line(std::to_string(value)); };
    const auto flag = [&](bool value) { line(value ? "True" : "False"); };

    line("Orv Davur Cattle Simulation Data File");
    // Together with the next line this gives seven empty lines, the last of which is the comment
    // line.
    for (int i = 0; i < 6; ++i)
        line("");
    line(""); // no comments
    line(s.AnimalType);
    number(s.Age);
    number(s.BodyWeight);
    whole(s.DaysPregnant);
    number(s.ConditionScore);
    whole(s.DaysInMilk);
    whole(s.LactationNumber);
    number(s.AgeAtFirstCalving);
    number(s.CalvingInterval);
    whole(s.DesiredADG);
    flag(s.UseTargetADG);
    number(s.CalfBodyWeight);
    number(s.CalfTemperature);
    number(s.MatureWeight);
    flag(s.MWFromBreed);
    line(s.Breed);
    number(s.CalfBirthWeight);
    flag(s.CBWFromMW);
    number(s.MilkProduction);
    number(s.MilkFat);
    number(s.MilkTrueProtein);
    number(s.MilkLactose);
    number(s.Temperature);
    flag(s.Grazing);
    line(s.Topography);
    number(s.Distance);
    whole(s.OneWayTrips);
    number(s.PreviousTemperature);
    number(s.WindSpeed);
    line(s.CoatCondition);
    line(s.HeatStress);
    number(s.HairDepth);
    flag(s.NightCooling);
    // The feed count is padded with one space on each side.
    line(" " + std::to_string(s.NumFeeds) + " ");
    for (const FeedRecord& f : s.Feeds) {
        line(f.FeedName);
        flag(f.ReadOnly);
        line(f.Category);
        line(f.IFN);
        line(f.EnergyEqClass);
        line(f.ForageDescription);
        // 73 numbers per feed in this fixed order, with Amount last; reordering the list shifts
        // every field a reader maps by position.
        for (float value :
             {f.PAF,   f.TDN,   f.DE,        f.DM,       f.NDF,           f.ADF,       f.Lignin,    f.CP,
              f.NDFIP, f.ADFIP, f.PrtA,      f.PrtB,     f.PrtC,          f.Kd,        f.RUPDigest, f.Fat,
              f.Ash,   f.Ca,    f.CaBio,     f.P,        f.PBio,          f.Mg,        f.MgBio,     f.Cl,
              f.ClBio, f.K,     f.KBio,      f.Na,       f.NaBio,         f.S,         f.SBio,      f.Co,
              f.CoBio, f.Cu,    f.CuBio,     f.I,        f.IBio,          f.Fe,        f.FeBio,     f.Mn,
              f.MnBio, f.Se,    f.SeBio,     f.Zn,       f.ZnBio,         f.VitA,      f.VitD,      f.VitE,
              f.Arg,   f.His,   f.Ile,       f.Leu,      f.Lys,           f.Met,       f.Phe,       f.Thr,
              f.Trp,   f.Val,   f.NFCDigest, f.CPDigest, f.NDFDigest,     f.FatDigest, f.cGE,       f.cDE,
              f.cME,   f.cNEm,  f.cNEg,      f.cCP,      f.cDigestibleCP, f.cDM,       f.cEE,       f.cAsh,
              f.Amount})
            number(value);
    }
    // The total is written with printedText and one trailing space, unlike the feed numbers.
    line(printedText(s.TotalDMI) + " ");
    line("Orv Davur Cattle Simulation Data File - END");
    return text;
}

} // namespace kestrav::testing
