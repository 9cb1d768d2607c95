/*
 * Tests RunComputations from start to finish on a fixture ration. It checks that a second run
 * reproduces the first, that a run without intake refreshes only the pregnancy, lactation and
 * target-weight results, and that computed feed energy overwrites typed values except on calf
 * feeds. It also checks that an input outside its limits is refused with a RuntimeError naming the
 * field, its value and its range in the units in force. Each test builds its state from
 * cowOnTypicalRation, edits it, runs it, and compares Results and Feeds with a copy taken before
 * the run. Edits are std::function values, so an animal-type change can wrap a further tweak that
 * runs after it.
 */
#include "FiniteResults.h"
#include "SupplyFixtures.h"
#include "state/FieldBinder.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

// A lactating cow on a forage, a grain, a protein meal, a fat and a mineral.
SimulationState cowOnTypicalRation() {
    // Each composition field is set by hand so the run has fibre, protein fractions, fat, ash and
    // amino acids to compute energy and protein from; fields left unset keep whatever composedFeed
    // gives them.
    FeedRecord hay = composedFeed("Alfalfa Hay", "Grass/Legume Forage", "Forage", 8);
    hay.ForageDescription = "Dry";
    hay.NDF = 42;
    hay.ADF = 33;
    hay.CP = 19;
    hay.NDFIP = 2.5f;
    hay.ADFIP = 1.6f;
    hay.PrtA = 30;
    hay.PrtB = 55;
    hay.Kd = 10;
    hay.RUPDigest = 70;
    hay.Fat = 2.4f;
    hay.Ash = 9.5f;
    hay.NDFDigest = 0.45f;
    hay.Lys = 4.4f;
    hay.Met = 1.5f;
    FeedRecord corn = composedFeed("Ground Corn", "Energy Source", "Concentrate", 7);
    corn.NDF = 9.5f;
    corn.ADF = 3.4f;
    corn.CP = 9.4f;
    corn.NDFIP = 1;
    corn.ADFIP = 0.3f;
    corn.PrtA = 25;
    corn.PrtB = 70;
    corn.Kd = 4.9f;
    corn.RUPDigest = 90;
    corn.Fat = 4.2f;
    corn.Ash = 1.5f;
    corn.NDFDigest = 0.6f;
    corn.Lys = 2.8f;
    corn.Met = 2.1f;
    // The meal's ADF is never set here, so it keeps the value composedFeed gives it.
    FeedRecord meal = composedFeed("Soybean Meal", "Plant Protein", "Concentrate", 3);
    meal.NDF = 10;
    meal.CP = 49.9f;
    meal.NDFIP = 1.2f;
    meal.ADFIP = 0.8f;
    meal.PrtA = 15;
    meal.PrtB = 83;
    meal.Kd = 7.5f;
    meal.RUPDigest = 93;
    meal.Fat = 1.6f;
    meal.Ash = 7.2f;
    meal.NDFDigest = 0.8f;
    meal.Lys = 6.3f;
    meal.Met = 1.4f;
    meal.Trp = 1.3f;
    // The order of this list fixes the 1-based indices later tests use: feed(1) is the hay,
    // feed(2) the corn and feed(5) the mineral mix, as the refusal messages that name them show.
    SimulationState s =
        withFeeds(makeLactatingCow(), {hay, corn, meal, fattyAcids32(0.4f), mineralMix(0.3f)});
    // These replace the fixture cow's milk values, so the FCM and milk results below depend on 35
    // kg at 3.7 % fat.
    s.MilkProduction = 35;
    s.MilkFat = 3.7f;
    return s;
}

// Runs each of three animal types twice on one state and requires the second run to reproduce the
// results and feed records of the first, with the heifer given its own age and weight before
// running.
TEST(RunComputations, RepeatedRunsGiveIdenticalResults) {
    for (const std::string type : {"Lactating Cow", "Dry Cow", "Replacement Heifer"}) {
        SCOPED_TRACE(type);
        SimulationState s = cowOnTypicalRation();
        s.AnimalType = type;
        if (type == "Replacement Heifer") {
            s.Age = 22;
            s.BodyWeight = 500;
        }
        // 285 days is past the 279 that the run caps pregnancy at, so the final check shows both
        // the cap on the first run and that the second run, starting from 279, leaves it there.
        s.DaysPregnant = 285;
        RunComputations(s);
        // The copy is taken after the first run, because that run rewrites the computed feed
        // fields; comparing Feeds as well as Results shows that nothing builds up from one run
        // into the next.
        const SimulationState first = s;
        RunComputations(s);
        EXPECT_EQ(s.Results, first.Results);
        EXPECT_EQ(s.Feeds, first.Feeds);
        EXPECT_EQ(s.DaysPregnant, 279);
    }
}

// Without intake only pregnancy, lactation and the target weights are refreshed; every other
// result and the feeds stay as the last run with intake left them.
TEST(RunComputations, NoIntakeRefreshesOnlyPregnancyLactationAndTargets) {
    // Two ways of having no intake are tried: an empty feed list, or feeds kept but total intake
    // set to zero.
    for (const bool noFeeds : {false, true}) {
        SCOPED_TRACE(noFeeds ? "no feeds" : "no intake");
        SimulationState s = cowOnTypicalRation();
        RunComputations(s);
        s.feed(1).TDN = 99; // typed by the user: no energy step runs to replace it
        // resetFeeds(0) leaves the state with no feeds at all; the other branch keeps every feed
        // but gives the run no dry matter to divide by.
        if (noFeeds)
            s.resetFeeds(0);
        else
            s.TotalDMI = 0;
        // Both inputs feed results that must be refreshed, so a stale value from the earlier run
        // would show up as a mismatch.
        s.DaysPregnant = 300;
        s.MilkProduction = 20;
        const SimulationState before = s;

        RunComputations(s);

        // Expected starts as the old results with only the refreshed members copied from the new
        // ones, so the whole-struct comparison below fails if any other member moved.
        ModelResults expected = before.Results;
        const ModelResults& r = s.Results;
        for (float ModelResults::*refreshed : {&ModelResults::ConceptusWeight,
                                               &ModelResults::ADGPreg,
                                               &ModelResults::MEPreg,
                                               &ModelResults::NElPreg,
                                               &ModelResults::MPPreg,
                                               &ModelResults::NElPerKgMilk,
                                               &ModelResults::NElMilk,
                                               &ModelResults::NElLact,
                                               &ModelResults::MilkProteinYield,
                                               &ModelResults::MilkFatYield,
                                               &ModelResults::MPLact,
                                               &ModelResults::FCM,
                                               &ModelResults::SBW,
                                               &ModelResults::TgtAgeBreeding,
                                               &ModelResults::TgtAgeCalving1,
                                               &ModelResults::TgtAgeCalving2,
                                               &ModelResults::TgtAgeCalving3,
                                               &ModelResults::TgtWtBreeding,
                                               &ModelResults::TgtWtCalving1,
                                               &ModelResults::TgtWtCalving2,
                                               &ModelResults::TgtWtCalving3,
                                               &ModelResults::TgtADGBreeding,
                                               &ModelResults::TgtADGCalving1,
                                               &ModelResults::TgtADGCalving2,
                                               &ModelResults::TgtADGCalving3,
                                               &ModelResults::HeiferADGBreeding,
                                               &ModelResults::TargetADG})
            expected.*refreshed = r.*refreshed;
        // Feeds must match too, which proves the typed TDN of 99 survived: no energy step ran to
        // replace it.
        EXPECT_EQ(r, expected);
        EXPECT_EQ(s.Feeds, before.Feeds);
        EXPECT_EQ(s.TotalDMI, before.TotalDMI);
        EXPECT_EQ(s.DaysPregnant, 279);
        // With 20 kg of 3.7 % milk: 0.037 x 15 x 20 + 0.4 x 20 = 11.1 + 8 = 19.1.
        expectWorked(r.FCM, 0.037 * 15 * 20 + 0.4 * 20, "FCM of the new milk yield");
        // 300 days capped to 279 lies 89 days past day 190 in the formula: 18 + 0.665 x 89 =
        // 77.185.
        expectWorked(r.ConceptusWeight, 18 + 0.665 * 89, "ConceptusWeight at day 279");
    }
}

// A run replaces the TDN, DE and NFC digestibility typed for an ordinary feed; a calf feed keeps
// its own.
TEST(RunComputations, TypedEnergyValuesOfOrdinaryFeedsAreReplaced) {
    // Runs twice, rewriting the corn's energy values in between, to show that an ordinary feed's
    // typed TDN, DE and NFC digestibility are recomputed while a calf feed's are kept.
    SimulationState s = cowOnTypicalRation();
    FeedRecord starter = makeFeed("Calf Starter", "Calf Feed - Starter", 0.5f);
    starter.TDN = 80;
    starter.DE = 3.5f;
    starter.NFCDigest = 0.9f;
    s.appendFeed(starter);
    // Total intake is raised by the same 0.5 that makeFeed was given for the starter.
    s.TotalDMI += 0.5f;
    RunComputations(s);
    // Corn's record as the first run computed it, the reference that the second run must reproduce
    // exactly.
    const FeedRecord computed = s.feed(2);

    // Values typed over the computed ones; the next run must replace every one of them and bring
    // the whole record back to computed.
    s.feed(2).TDN = 99;
    s.feed(2).DE = 1;
    s.feed(2).NFCDigest = 0.5f;
    RunComputations(s);
    EXPECT_EQ(s.feed(2), computed);
    // The starter was appended after the five ration feeds, so it is feed(6); its typed values
    // survive both runs unchanged.
    EXPECT_EQ(s.feed(6).TDN, 80);
    EXPECT_EQ(s.feed(6).DE, 3.5f);
    EXPECT_EQ(s.feed(6).NFCDigest, 0.9f);
}

} // namespace

namespace kestrav::testing {
namespace {

using Edit = std::function<void(SimulationState&)>;

// The typical ration's cow turned into a dry cow, a 45 kg calf or a 20-month heifer, then edited.
Edit asDryCow(Edit edit) {
    // The type's settings are applied first and the wrapped edit last, so a case can override any
    // of them; edit is captured by value so the returned Edit outlives the caller's argument.
    return [edit](SimulationState& s) {
        s.AnimalType = "Dry Cow";
        s.Age = 58;
        s.DaysInMilk = 0;
        s.MilkProduction = 0;
        edit(s);
    };
}

// Only the type and calf weight change; every grown-animal input the cow fixture set is left in
// place.
Edit asYoungCalf(Edit edit) {
    return [edit](SimulationState& s) {
        s.AnimalType = "Young Calf";
        s.CalfBodyWeight = 45;
        edit(s);
    };
}

// Age and weight are set together with the type so the heifer starts from values its own limits
// accept.
Edit asHeifer(Edit edit) {
    return [edit](SimulationState& s) {
        s.AnimalType = "Replacement Heifer";
        s.Age = 20;
        s.BodyWeight = 450;
        edit(s);
    };
}

// A calf feed as the library gives it: no ordinary fields (its dry matter is in cDM).
FeedRecord calfFeed(const std::string& name, float metabolizableEnergy) {
    using F = FeedRecord;
    // Only the calf-grid fields are set, and ME comes from the argument, so a case can push that
    // one value out of its range.
    return withNumbers(makeFeed(name, "Calf Feed - Milk", 0.5f), {{&F::cDM, 96},
                                                                  {&F::cCP, 22},
                                                                  {&F::cEE, 20},
                                                                  {&F::cME, metabolizableEnergy},
                                                                  {&F::cNEm, 2.7f},
                                                                  {&F::cNEg, 1.8f}});
}

// Each input is held to its box in the units in force: a value the box stores at its limit runs,
// where in English units it used to land just outside the metric limits; one beyond is refused
// with the value and range as the box shows them.
TEST(RunComputations, AnInputIsHeldToItsBoxInTheUnitsInForce) {
    using S = SimulationState;
    // A single row checks one field in one unit system: atLimit must run, and beyond must be
    // refused with exactly message.
    struct Case {
        const char* name;
        Edit animal;
        const InputField& field;
        bool metric;
        float atLimit; // as the box stores its limit
        float beyond;  // as a box would store it
        const char* message;
    };
    // An edit that does nothing, leaving the lactating cow from the fixture.
    const Edit cow = [](SimulationState&) {};
    // Rows come in English and metric pairs for the same field, since each unit system has its own
    // box limits, such as 100 to 1600 lbs against 46 to 726 kg for a heifer's weight.
    const Case cases[] = {
        {"a heifer's wind speed", asHeifer(cow), inputField(&S::WindSpeed), false, 32, 32.1f,
         "Wind Speed is 32.1 mph; it must be between 0 and 32 mph."},
        {"a heifer's wind speed", asHeifer(cow), inputField(&S::WindSpeed), true, 50, 50.1f,
         "Wind Speed is 50.1 kph; it must be between 0 and 50 kph."},
        {"a heifer's hair depth", asHeifer(cow), inputField(&S::HairDepth), false, 6.3f, 6.4f,
         "Hair Depth is 6.4 in; it must be between 0 and 6.3 in."},
        {"a heifer's hair depth", asHeifer(cow), inputField(&S::HairDepth), true, 16, 16.1f,
         "Hair Depth is 16.1 cm; it must be between 0 and 16 cm."},
        {"a heifer's body weight", asHeifer(cow), inputField(&S::BodyWeight), false, 100, 99,
         "Body Weight is 99 lbs; it must be between 100 and 1600 lbs."},
        {"a heifer's body weight", asHeifer(cow), inputField(&S::BodyWeight), true, 46, 45,
         "Body Weight is 45 kg; it must be between 46 and 726 kg."},
        // Stored in whole grams: 3.306 lbs is 1500 g, shown again as 3.3069 lbs.
        {"a heifer's gain", asHeifer(cow), inputField(&S::DesiredADG), false, 3.306f, 3.4f,
         "Desired ADG is 3.3995 lbs; it must be between 0 and 3.306 lbs."},
        {"a heifer's gain", asHeifer(cow), inputField(&S::DesiredADG), true, 1500, 1501,
         "Desired ADG is 1501 grams; it must be between 0 and 1500 grams."},
        {"a calf's body weight", asYoungCalf(cow), inputField(&S::CalfBodyWeight), false, 221, 221.1f,
         "Calf Body Weight is 221.1 lbs; it must be between 1 and 221 lbs."},
        {"a calf's body weight", asYoungCalf(cow), inputField(&S::CalfBodyWeight), true, 100, 100.1f,
         "Calf Body Weight is 100.1 kg; it must be between 1 and 100 kg."},
        {"a cow's calf birth weight", cow, inputField(&S::CalfBirthWeight), false, 25, 24,
         "Calf Birth Weight is 24 lbs; it must be between 25 and 175 lbs."},
        // The box shows whole kilograms: 11.4 typed is stored as 11.
        {"a cow's calf birth weight", cow, inputField(&S::CalfBirthWeight), true, 11, 10,
         "Calf Birth Weight is 10 kg; it must be between 11.4 and 79.6 kg."},
        {"a cow's body weight", cow, inputField(&S::BodyWeight), false, 500, 400,
         "Body Weight is 400 lbs; it must be between 500 and 3000 lbs."},
        {"a cow's body weight", cow, inputField(&S::BodyWeight), true, 227, 226,
         "Body Weight is 226 kg; it must be between 227 and 1364 kg."},
        {"a cow's temperature", cow, inputField(&S::Temperature), false, -31, -32,
         "Temperature is -32 deg F; it must be between -31 and 122 deg F."},
        {"a cow's temperature", cow, inputField(&S::Temperature), true, -35, -36,
         "Temperature is -36 deg C; it must be between -35 and 50 deg C."},
    };
    // Each row starts from a fresh ration, applies the animal type, selects the units, then stores
    // a value as the box would.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.metric ? ", metric" : ", English"));
        SimulationState s = cowOnTypicalRation();
        c.animal(s);
        // Units are chosen before storing, because storeDisplayValue receives the value as the box
        // shows it in the units in force.
        s.MetricUnits = c.metric;
        storeDisplayValue(s, c.field, c.atLimit);
        // The run at the limit works on a copy, so s still holds the unrun state when the beyond
        // value is stored into it.
        SimulationState ran = s;
        EXPECT_NO_THROW(RunComputations(ran));
        // firstNonFinite must find nothing, so the run at the limit also produced no result that
        // is not finite.
        EXPECT_EQ(firstNonFinite(ran), "");
        storeDisplayValue(s, c.field, c.beyond);
        // errorDescriptionOf runs the lambda and gives back the description of the error it
        // throws, compared character for character with the expected text.
        EXPECT_EQ(errorDescriptionOf([&] { RunComputations(s); }), c.message);
    }
}

// An input outside the limits of the inputs window (only a hand-edited file holds one) is refused
// by name with its limits, before any equation meets it; the state is left as it was. An input the
// animal's type does not use is refused too where its run computes with it all the same.
TEST(RunComputations, AnInputOutsideItsLimitsIsRefusedByName) {
    // A null message marks a case that must run without refusal; otherwise the refusal text must
    // match and the state must be left as it was.
    struct Case {
        const char* name;
        Edit edit;
        const char* message; // nullptr: the run goes on
    };
    const Case cases[] = {
        {"condition score 0", [](SimulationState& s) { s.ConditionScore = 0; },
         "Condition Score is 0; it must be between 1 and 5."},
        {"a dry cow's age",
         [](SimulationState& s) {
             // The type is set by hand here instead of through asDryCow, so the cow fixture's
             // other inputs stay as they were.
             s.AnimalType = "Dry Cow";
             s.Age = 20;
         },
         "Age is 20 months; it must be between 26 and 144 months."},
        {"milk beyond the box", [](SimulationState& s) { s.MilkProduction = 100.5f; },
         "Milk Production is 100.5 kg/day; it must be between 0 and 100 kg/day."},
        {"a type compared exactly", [](SimulationState& s) { s.AnimalType = "young calf"; },
         "Animal Type is young calf; it must be Lactating Cow, Dry Cow, Replacement Heifer or Young Calf."},
        {"a breed to take the mature weight from, compared exactly",
         [](SimulationState& s) { leaveMatureWeightToBreed(s, "holstein"); },
         "Animal Breed is holstein; it must be Ayrshire, Brown Swiss, Guernsey, Holstein, Jersey or "
         "Milking Shorthorn."},
        {"no breed to take the mature weight from",
         [](SimulationState& s) { leaveMatureWeightToBreed(s, ""); },
         "Animal Breed: no breed chosen; it must be Ayrshire, Brown Swiss, Guernsey, Holstein, Jersey or "
         "Milking Shorthorn."},
        {"a dry cow's desired gain", asDryCow([](SimulationState& s) { s.DesiredADG = -1; }),
         "Desired ADG, whose box the inputs window does not show for a Dry Cow, is -1 grams; it must be "
         "between 0 and 10000 grams."},
        {"a dry cow's milk", asDryCow([](SimulationState& s) { s.MilkProduction = 3.4e38f; }),
         "Milk Production is 3.4E+38 kg/day; it must be between 0 and 100 kg/day."},
        {"a heifer's milk fat", asHeifer([](SimulationState& s) { s.MilkFat = 1e30f; }),
         "Milk Fat is 1E+30 (%); it must be between 0 and 8 (%)."},
        {"a cow's hair depth below", [](SimulationState& s) { s.HairDepth = -1; },
         "Hair Depth is -1 cm; it must be between 0 and 16 cm."},
        {"a cow's hair depth above", [](SimulationState& s) { s.HairDepth = 99999; },
         "Hair Depth is 99999 cm; it must be between 0 and 16 cm."},
        {"a cow's hair depth far above", [](SimulationState& s) { s.HairDepth = 1e30f; },
         "Hair Depth is 1E+30 cm; it must be between 0 and 16 cm."},
        {"a cow's hair depth at the float's end", [](SimulationState& s) { s.HairDepth = 3.4e38f; },
         "Hair Depth is 3.4E+38 cm; it must be between 0 and 16 cm."},
        // In pounds beyond a float: named in full all the same.
        {"a cow's weight at the float's end in English units",
         [](SimulationState& s) {
             s.MetricUnits = false;
             // 3.4e38 kg times about 2.2046 is about 7.4957e38 lbs, above the float maximum of
             // about 3.4e38.
             s.BodyWeight = 3.4e38f;
         },
         "Body Weight is 7.4957075017658E+38 lbs; it must be between 500 and 3000 lbs."},
        {"a dry cow's trips while grazing", asDryCow([](SimulationState& s) {
             // Grazing is switched on so the trip count is in use; compare Distance below, which
             // is not refused while the animal is not grazing.
             s.Grazing = true;
             s.OneWayTrips = 301;
         }),
         "One-Way Trips is 301 / day; it must be between 0 and 300 / day."},
        {"a calf's age", asYoungCalf([](SimulationState& s) { s.Age = -1; }),
         "Age is -1 months; it must be between 0 and 100000 months."},
        {"the first feed's processing factor", [](SimulationState& s) { s.feed(1).PAF = 1e30f; },
         "Processing Factor (PAF) of Alfalfa Hay is 1E+30; it must be between 0 and 1000000."},
        {"a bioavailability", [](SimulationState& s) { s.feed(5).CaBio = 1.5f; },
         "Ca - Bioavailability (g/g) of Mineral Mix is 1.5; it must be between 0 and 1."},
        {"a calf feed's energy in the calf grid",
         asYoungCalf([](SimulationState& s) { s.appendFeed(calfFeed("Milk Replacer", -1)); }),
         "ME (Mcal/kg) of Milk Replacer is -1; it must be between 0 and 1450."},
        // Not the calf grid's DE row, which shows cDE.
        {"a calf feed's energy that only the ordinary grid shows", asYoungCalf([](SimulationState& s) {
             // The ME of 4 keeps the calf grid in range, so the only bad value is the DE that the
             // calf grid does not show.
             FeedRecord milk = calfFeed("Milk Replacer", 4);
             milk.DE = 3.4e38f;
             s.appendFeed(milk);
         }),
         "DE of Milk Replacer, a value its composition grid does not show (line 9 of the feed in the "
         "simulation file), is 3.4E+38; it must be between 0 and 1000."},
        {"a negative quantity", [](SimulationState& s) { s.feed(2).Amount = -1; },
         "Quantity of Ground Corn is -1 kg/day; it must be between 0 and 10000 kg/day."},
        {"a negative total intake", [](SimulationState& s) { s.TotalDMI = -1; },
         "Total Intake is -1 kg/day; it must be between 0 and 10000 kg/day."},
        {"a total intake beyond the box", [](SimulationState& s) { s.TotalDMI = 10001; },
         "Total Intake is 10001 kg/day; it must be between 0 and 10000 kg/day."},
        // Limits hold one quantity in either units, named in the units in force.
        {"a dry cow's desired gain beyond its limit",
         asDryCow([](SimulationState& s) { s.DesiredADG = 32767; }),
         "Desired ADG, whose box the inputs window does not show for a Dry Cow, is 32767 grams; it must "
         "be between 0 and 10000 grams."},
        {"a dry cow's desired gain beyond its limit in English units", asDryCow([](SimulationState& s) {
             // 32767 g is 32767 / 453.592, about 72.2388 lbs, against a limit of 10000 g, about
             // 22.0462 lbs.
             s.MetricUnits = false;
             s.DesiredADG = 32767;
         }),
         "Desired ADG, whose box the inputs window does not show for a Dry Cow, is 72.2388 lbs; it must "
         "be between 0 and 22.0462 lbs."},
        {"a total intake beyond the box in English units",
         [](SimulationState& s) {
             // 10001 kg shows as about 22048.4 lbs, against the 10000 kg limit of about 22046.2
             // lbs.
             s.MetricUnits = false;
             s.TotalDMI = 10001;
         },
         "Total Intake is 22048.4 lbs/day; it must be between 0 and 22046.2 lbs/day."},
        {"a quantity at the float's end in English units",
         [](SimulationState& s) {
             s.MetricUnits = false;
             s.feed(2).Amount = 3.4e38f;
         },
         "Quantity of Ground Corn is 7.4957075017658E+38 lbs/day; it must be between 0 and 22046.2 lbs/day."},
        {"a dry cow's largest desired gain in English units", asDryCow([](SimulationState& s) {
             // 10000 g is the limit itself; in English units it must still be accepted, not pushed
             // over it by the conversion to pounds.
             s.MetricUnits = false;
             s.DesiredADG = 10000;
         }),
         nullptr},
        {"a limit itself", [](SimulationState& s) { s.ConditionScore = 5; }, nullptr},
        {"the total intake box's maximum", [](SimulationState& s) { s.TotalDMI = 10000; }, nullptr},
        {"a feed the ration leaves at no amount", [](SimulationState& s) { s.feed(3).Amount = 0; }, nullptr},
        {"a TDN the run works out again", [](SimulationState& s) { s.feed(4).TDN = 180; }, nullptr},
        {"dry matter, which no run reads", [](SimulationState& s) { s.feed(1).DM = 0; }, nullptr},
        {"a calf feed's dry matter in the ordinary field",
         asYoungCalf([](SimulationState& s) { s.appendFeed(calfFeed("Milk Replacer", 4)); }), nullptr},
        {"an input the animal does not use", [](SimulationState& s) { s.CalfBodyWeight = 0; }, nullptr},
        {"distance while not grazing", [](SimulationState& s) { s.Distance = 99999; }, nullptr},
        {"a heifer's gain left to carry into a cow",
         asDryCow([](SimulationState& s) { s.DesiredADG = 1500; }), nullptr},
        {"a gain the model's target replaces", asDryCow([](SimulationState& s) {
             // With the model's target gain in use, the typed -1 is not refused.
             s.UseTargetADG = true;
             s.DesiredADG = -1;
         }),
         nullptr},
        // Its milk takes the calcium of any breed the table does not name.
        {"a breed beside a stored mature weight", [](SimulationState& s) { s.Breed = "Angus"; }, nullptr},
        {"a calf's breed, which its run never reads",
         asYoungCalf([](SimulationState& s) { leaveMatureWeightToBreed(s, "Angus"); }), nullptr},
        {"the milk of a calf, which its run never reads",
         asYoungCalf([](SimulationState& s) { s.MilkProduction = 3.4e38f; }), nullptr},
        {"the grown animal's inputs a calf's type change leaves", asYoungCalf([](SimulationState& s) {
             // Grown-animal inputs set to zero, all below their limits, are accepted because the
             // calf's run does not refuse them.
             s.BodyWeight = 0;
             s.ConditionScore = 0;
             s.CalfBirthWeight = 0;
             s.AgeAtFirstCalving = 0;
         }),
         nullptr},
    };
    // Every case copies the state after its edit, so the comparison after a refusal shows the run
    // changed no result and no feed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = cowOnTypicalRation();
        c.edit(s);
        const SimulationState before = s;
        std::string refusal;
        // Only RuntimeError is caught; any other exception escapes and fails the test.
        try {
            RunComputations(s);
        } catch (const RuntimeError& e) {
            // Every refusal in this table uses error number 5.
            EXPECT_EQ(e.number(), 5);
            refusal = e.description();
        }
        // A refusal must leave Results and Feeds as they were, so the check has to come before the
        // run writes any result.
        if (c.message) {
            EXPECT_EQ(refusal, c.message);
            EXPECT_EQ(s.Results, before.Results);
            EXPECT_EQ(s.Feeds, before.Feeds);
        } else {
            // An accepted case only has to run without refusal; its results are not compared.
            EXPECT_EQ(refusal, "");
        }
    }
}

} // namespace
} // namespace kestrav::testing
