// The check before every run, over the sample simulations of each animal type: whatever a
// hand-edited file puts in a field (an animal input, a feed's line, the total intake), a run
// either finishes with finite results or is refused with a message that names the value; and what
// a run does not compute with changes no result.
#include "FiniteResults.h"
#include "RandomSimulation.h"
#include "SampleSimulations.h"
#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "model/Model.h"
#include "state/FeedFields.h"
#include "state/FieldBinder.h"
#include "state/InputFields.h"
#include "state/Vocabulary.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

const char* const SAMPLES[] = {"lactating-cow", "dry-cow", "replacement-heifer", "young-calf"};

// The texts a hand-edited file puts on a field's line: 0, -1, 1E+30 and 3.4E+38, as far as the
// field's type holds them (a whole number its extremes instead of the two large ones).
template <typename Owner> std::vector<std::string> handEditedTexts(const FieldMember<Owner>& member) {
    return std::visit(Overloaded{
                          [](float Owner::*) -> std::vector<std::string> {
                              return {"0", "-1", "1E+30", "3.4E+38"};
                          },
                          [](int16_t Owner::*) -> std::vector<std::string> {
                              return {"0", "-1", "32767", "-32768"};
                          },
                          [](uint8_t Owner::*) -> std::vector<std::string> {
                              return {"0", "255"};
                          },
                          [](std::string Owner::*) -> std::vector<std::string> {
                              return {"0", "-1"};
                          },
                          [](bool Owner::*) -> std::vector<std::string> { return {}; },
                      },
                      member);
}

bool isCalfRun(const SimulationState& s) {
    return s.AnimalType == AnimalTypes::YoungCalf;
}

// Puts `text` into the field as the file reader does; false when no file holding it loads.
template <typename Owner>
bool readIn(Owner& owner, const FieldMember<Owner>& member, FileForm form, const std::string& text) {
    return errorOf([&] { readFileText(owner, member, form, text); }) == 0;
}

// A refusal that names `value` and its range.
void expectNamed(const RuntimeError& e, const std::string& value) {
    EXPECT_EQ(e.number(), 5);
    const std::string& said = e.description();
    EXPECT_TRUE(said.find(" is " + value + " ") != std::string::npos ||
                said.find(" is " + value + ";") != std::string::npos)
        << said;
    EXPECT_NE(said.find("; it must be "), std::string::npos) << said;
}

// Runs `s`: every result finite, or a refusal naming `value` (as the file holds it) and its range.
void expectFiniteOrNamed(SimulationState s, const std::string& value) {
    try {
        RunComputations(s);
    } catch (const RuntimeError& e) {
        expectNamed(e, value);
        return;
    }
    EXPECT_EQ(firstNonFinite(s), "");
}

TEST(InputCheck, AnyAnimalInputAHandEditedFileHoldsEndsFiniteOrIsNamed) {
    for (const char* sample : SAMPLES) {
        const SimulationState base = loadSample(sample);
        for (const InputField& field : INPUT_FIELDS) {
            for (const std::string& text : handEditedTexts(field.member)) {
                SCOPED_TRACE(std::string(sample) + ", " + std::string(field.name) + " " + text);
                SimulationState s = base;
                if (!readIn(s, field.member, field.fileForm, text)) continue;
                expectFiniteOrNamed(s, fileText(s, field.member));
            }
        }
    }
}

TEST(InputCheck, AnyFeedValueOrTotalAHandEditedFileHoldsEndsFiniteOrIsNamed) {
    for (const char* sample : SAMPLES) {
        const SimulationState base = loadSample(sample);
        for (int i = 1; i <= base.NumFeeds; ++i) {
            for (std::size_t line = 1; line <= FEED_FILE_LINES.size(); ++line) {
                const FieldMember<FeedRecord>& member = FEED_FILE_LINES[line - 1];
                for (const std::string& text : handEditedTexts(member)) {
                    SCOPED_TRACE(std::string(sample) + ", feed " + std::to_string(i) + ", line " +
                                 std::to_string(line) + " " + text);
                    SimulationState s = base;
                    if (!readIn(s.feed(i), member, FileForm::ByType, text)) continue;
                    expectFiniteOrNamed(s, fileText(s.feed(i), member));
                }
            }
        }
        for (const std::string& text :
             handEditedTexts(FieldMember<SimulationState>(&SimulationState::TotalDMI))) {
            SCOPED_TRACE(std::string(sample) + ", total " + text);
            SimulationState s = base;
            s.TotalDMI = parseFloat(text);
            expectFiniteOrNamed(s, generalText(s.TotalDMI));
        }
    }
}

// A file's total line does not stand for the amounts: the most feeds a file holds, each at 40 kg
// DM/day, make 10200 kg DM/day whatever the line says (here 25), and the reader refuses that total
// by name as no run would take it.
TEST(InputCheck, AFileWhoseAmountsAddUpBeyondTheLimitIsRefusedWhateverItsTotalLine) {
    SimulationState s = loadSample("lactating-cow");
    FeedRecord feed = s.feed(1);
    feed.Amount = 40;
    s.resetFeeds(0);
    for (int i = 0; i < MAX_FEEDS; ++i)
        s.appendFeed(feed);
    s.TotalDMI = 25;
    const TempFolder folder;
    writeBytes(folder.file("many.orv"), simulationFileText(s));
    SimulationState loaded = loadSample("lactating-cow");
    RecordingSink sink;
    EXPECT_FALSE(LoadSimulationDataFile(loaded, folder.file("many.orv"), sink));
    ASSERT_EQ(sink.m_messages.size(), 1u);
    EXPECT_NE(sink.m_messages[0].text.find("Error Description :  Total Intake is 10200 kg/day; it must be "
                                           "between 0 and 10000 kg/day."),
              std::string::npos)
        << sink.m_messages[0].text;
}

// A value the composition grid works out from other rows is held to what it works out (or to a
// wide bound where that has none), not to what may be typed: a run with it at either end finishes
// with finite results, and a hand-edited file's value beyond is refused by name.
TEST(InputCheck, AValueTheGridWorksOutRunsAtTheEndsOfItsRangeAndIsNamedBeyond) {
    for (const char* sample : SAMPLES) {
        const SimulationState base = loadSample(sample);
        for (int i = 1; i <= base.NumFeeds; ++i) {
            for (const FeedField& field : FEED_FIELDS) {
                if (field.computedLimits.high <= field.computedLimits.low) continue;
                const std::string where =
                    std::string(sample) + ", feed " + std::to_string(i) + " " + std::string(field.name) + " ";
                for (const long end : {field.computedLimits.low, field.computedLimits.high}) {
                    SCOPED_TRACE(where + std::to_string(end));
                    SimulationState s = base;
                    s.feed(i).*std::get<float FeedRecord::*>(field.member) = static_cast<float>(end);
                    ASSERT_NO_THROW(RunComputations(s));
                    EXPECT_EQ(firstNonFinite(s), "");
                }
                // Beyond it only where the run reads it of this feed (a calf feed's energies, in a
                // calf's run); elsewhere no value of it changes a result.
                if (!runReadsFeedField(field, base.feed(i).Category, isCalfRun(base))) continue;
                for (const std::string text : {"1E+30", "3.4E+38", "-1E+30"}) {
                    SCOPED_TRACE(where + text);
                    SimulationState s = base;
                    ASSERT_TRUE(readIn(s.feed(i), field.member, FileForm::ByType, text));
                    try {
                        RunComputations(s);
                        ADD_FAILURE() << "ran";
                    } catch (const RuntimeError& e) {
                        expectNamed(e, text);
                    }
                }
            }
        }
    }
}

// Two runs came to the same results and feed values.
void expectSameRun(const SimulationState& a, const SimulationState& b) {
    EXPECT_EQ(a.Results, b.Results);
    ASSERT_EQ(a.Feeds.size(), b.Feeds.size());
    for (std::size_t i = 0; i < a.Feeds.size(); ++i)
        for (const FeedOutput& out : FEED_OUTPUTS)
            EXPECT_EQ(a.Feeds[i].*out.member, b.Feeds[i].*out.member) << out.name << " of feed " << i + 1;
}

// Texts that no field holds in a run that reads it: the largest numbers of each sign, an unknown
// text, and the flag the other way round.
template <typename Owner>
std::vector<std::string> unreadTexts(const Owner& owner, const FieldMember<Owner>& member) {
    return std::visit(
        Overloaded{
            [](float Owner::*) -> std::vector<std::string> {
                return {"3.4E+38", "-3.4E+38"};
            },
            [](int16_t Owner::*) -> std::vector<std::string> {
                return {"32767", "-32768"};
            },
            [](uint8_t Owner::*) -> std::vector<std::string> { return {"255"}; },
            [](std::string Owner::*) -> std::vector<std::string> { return {"no such text"}; },
            [&](bool Owner::*m) -> std::vector<std::string> { return {owner.*m ? "False" : "True"}; },
        },
        member);
}

// Each sample as it is and with grazing and the model's target gain turned the other way, so the
// inputs that only these make a run compute with are left out too.
std::vector<SimulationState> samplesAndTheirOtherHalves() {
    std::vector<SimulationState> states;
    for (const char* sample : SAMPLES) {
        SimulationState s = loadSample(sample);
        states.push_back(s);
        s.Grazing = !s.Grazing;
        s.UseTargetADG = !s.UseTargetADG;
        states.push_back(s);
    }
    return states;
}

// Feeds only a hand-made file holds, where a run's readers tell calf feeds apart differently: a calf
// feed in a grown animal's ration, and in a calf's a feed whose category mentions "Calf Feed"
// without being one of the three (the energy equations take it for a calf feed, the calf model for
// an ordinary one).
std::vector<SimulationState> statesWithHandMadeFeeds() {
    const SimulationState calf = loadSample("young-calf");
    SimulationState cow = loadSample("lactating-cow");
    cow.appendFeed(calf.feed(1));
    cow.Feeds.back().Amount = 2;
    SimulationState otherCalfFeed = calf;
    otherCalfFeed.feed(1).Category = "Calf Feed - Other";
    return {cow, otherCalfFeed};
}

// The samples and the states of hand-made feeds.
std::vector<SimulationState> samplesAndHandMadeFeeds() {
    std::vector<SimulationState> states = samplesAndTheirOtherHalves();
    for (SimulationState& s : statesWithHandMadeFeeds())
        states.push_back(std::move(s));
    return states;
}

// The model reads nothing that the field table says a run does not compute with: the inputs a type
// neither uses nor computes with all the same, and those whose flag is the other way.
TEST(InputCheck, AnAnimalInputARunDoesNotComputeWithChangesNoResult) {
    for (const SimulationState& base : samplesAndTheirOtherHalves()) {
        SimulationState ran = base;
        ASSERT_NO_THROW(RunComputations(ran));
        for (const InputField& field : INPUT_FIELDS) {
            if (holds(field.member, &SimulationState::AnimalType) || runComputesWith(base, field)) continue;
            for (const std::string& text : unreadTexts(base, field.member)) {
                SCOPED_TRACE(base.AnimalType + (base.Grazing ? ", grazing, " : ", ") +
                             std::string(field.name) + " " + text);
                SimulationState s = base;
                if (!readIn(s, field.member, field.fileForm, text)) continue;
                ASSERT_NO_THROW(RunComputations(s));
                expectSameRun(s, ran);
            }
        }
    }
}

// Two runs came to the same results and feed values, but for the one field changed by hand.
void expectSameRunBut(const SimulationState& a, const SimulationState& b,
                      const FieldMember<FeedRecord>& changed) {
    EXPECT_EQ(a.Results, b.Results);
    ASSERT_EQ(a.Feeds.size(), b.Feeds.size());
    for (std::size_t i = 0; i < a.Feeds.size(); ++i)
        for (const FeedOutput& out : FEED_OUTPUTS) {
            if (holds(changed, out.member)) continue;
            EXPECT_EQ(a.Feeds[i].*out.member, b.Feeds[i].*out.member) << out.name << " of feed " << i + 1;
        }
}

// The fields of a feed that the table says a run does not read of that feed (a calf's run of an
// ordinary feed's amino acids, of a calf feed's fibre; a grown animal's run of any calf field)
// change no result, whatever they hold.
TEST(InputCheck, AFeedValueTheRunDoesNotReadOfThatFeedChangesNoResult) {
    for (const SimulationState& base : samplesAndHandMadeFeeds()) {
        SimulationState ran = base;
        ASSERT_NO_THROW(RunComputations(ran));
        for (int i = 1; i <= base.NumFeeds; ++i) {
            for (const FeedField& field : FEED_FIELDS) {
                if (runReadsFeedField(field, base.feed(i).Category, isCalfRun(base))) continue;
                for (const std::string& text : unreadTexts(base.feed(i), field.member)) {
                    SCOPED_TRACE(base.AnimalType + ", " + base.feed(i).FeedName + " " +
                                 std::string(field.name) + " " + text);
                    SimulationState s = base;
                    if (!readIn(s.feed(i), field.member, FileForm::ByType, text)) continue;
                    ASSERT_NO_THROW(RunComputations(s));
                    expectSameRunBut(s, ran, field.member);
                }
            }
        }
    }
}

// The check refuses a feed's value below its range exactly where the run reads it of that feed: a
// calf's milk replacer with an NDF of -1, which the calf grid does not show, runs.
TEST(InputCheck, AFeedValueBelowItsRangeIsRefusedExactlyWhereTheRunReadsIt) {
    for (const SimulationState& base : samplesAndHandMadeFeeds()) {
        for (int i = 1; i <= base.NumFeeds; ++i) {
            for (const FeedField& field : FEED_FIELDS) {
                const auto* member = std::get_if<float FeedRecord::*>(&field.member);
                if (!member || runLimits(field).high <= runLimits(field).low) continue;
                SCOPED_TRACE(base.AnimalType + ", " + base.feed(i).FeedName + " (" + base.feed(i).Category +
                             ") " + std::string(field.name));
                SimulationState s = base;
                s.feed(i).** member = -1;
                if (runReadsFeedField(field, base.feed(i).Category, isCalfRun(base))) {
                    try {
                        RunComputations(s);
                        ADD_FAILURE() << "ran";
                    } catch (const RuntimeError& e) {
                        expectNamed(e, "-1");
                        EXPECT_NE(e.description().find(" of " + base.feed(i).FeedName), std::string::npos)
                            << e.description();
                    }
                } else {
                    EXPECT_NO_THROW(RunComputations(s));
                }
            }
        }
    }
}

// Each refusal names the value as the user finds it: by the box or grid row the inputs or feeds
// window shows it in, or, where no window shows it for this animal or feed, saying so; a value that
// breaks the model only with others by all of them; and in digits that tell it from its limit.
// Whatever the check lets through runs with finite results.
TEST(InputCheck, ARefusalNamesTheValueWhereTheUserFindsIt) {
    struct Case {
        const char* name;
        const char* sample;
        std::function<void(SimulationState&)> spoil;
        const char* refusal; // nullptr: runs
    };
    const auto pregnantHeifer = [](float bodyWeight, bool metric) {
        return [=](SimulationState& s) {
            s.MetricUnits = metric;
            s.BodyWeight = bodyWeight;
            s.DaysPregnant = 242;
            s.CalfBirthWeight = 45;
        };
    };
    const Case cases[] = {
        {"a dry cow's desired gain", "dry-cow", [](SimulationState& s) { s.DesiredADG = -1; },
         "Desired ADG, whose box the inputs window does not show for a Dry Cow, is -1 grams; it must be "
         "between 0 and 10000 grams."},
        {"a lactating cow's desired gain", "lactating-cow",
         [](SimulationState& s) {
             s.UseTargetADG = false;
             s.DesiredADG = 10001;
         },
         "Desired ADG, whose box the inputs window does not show for a Lactating Cow, is 10001 grams; it "
         "must be between 0 and 10000 grams."},
        {"a heifer's desired gain, in the box she shows", "replacement-heifer",
         [](SimulationState& s) {
             s.UseTargetADG = false;
             s.DesiredADG = 1501;
         },
         "Desired ADG is 1501 grams; it must be between 0 and 1500 grams."},
        {"a mature weight its box shows as 0", "lactating-cow",
         [](SimulationState& s) { s.MatureWeight = 1e-38f; },
         "Mature Weight is 9.999999E-39 kg; it must be 0 or between 1 and 1500 kg."},
        {"a mature weight its box shows as 0 in English units", "replacement-heifer",
         [](SimulationState& s) {
             s.MetricUnits = false;
             s.MatureWeight = 0.2f;
         },
         "Mature Weight is 0.440924 lbs; it must be 0 or between 1 and 3300 lbs."},
        {"a mature weight its box shows as 1", "lactating-cow",
         [](SimulationState& s) { s.MatureWeight = 0.5f; }, nullptr},
        {"a heifer lighter than her conceptus", "replacement-heifer", pregnantHeifer(46, true),
         "Body Weight is 46 kg; it must be between 55 and 726 kg to carry the conceptus of 242 Days "
         "Pregnant with a Calf Birth Weight of 45 kg."},
        {"a heifer lighter than her conceptus in English units", "replacement-heifer",
         pregnantHeifer(46, false),
         "Body Weight is 101 lbs; it must be between 121 and 1600 lbs to carry the conceptus of 242 "
         "Days Pregnant with a Calf Birth Weight of 99 lbs."},
        {"a heifer just heavy enough for her conceptus", "replacement-heifer", pregnantHeifer(55, true),
         nullptr},
        {"a calf feed's own DE, which the calf grid's DE row does not hold", "young-calf",
         [](SimulationState& s) { s.feed(1).DE = -1; },
         "DE of Milk Replacer, a value its composition grid does not show (line 9 of the feed in the "
         "simulation file), is -1; it must be between 0 and 1000."},
        {"a calf feed's own fat, which the calf grid's fat row does not hold", "young-calf",
         [](SimulationState& s) { s.feed(1).Fat = 101; },
         "Fat of Milk Replacer, a value its composition grid does not show (line 22 of the feed in the "
         "simulation file), is 101; it must be between 0 and 100."},
        {"a calf feed's energy in the calf grid's row", "young-calf",
         [](SimulationState& s) { s.feed(1).cNEg = -1; },
         "NEg (Mcal/kg) of Milk Replacer is -1; it must be between 0 and 1000."},
        // The calf model takes it for an ordinary feed: it reads its CP, not its calf energies.
        {"an energy the calf model does not read of another calf category", "young-calf",
         [](SimulationState& s) {
             s.feed(1).Category = "Calf Feed - Other";
             s.feed(1).cME = -1;
         },
         nullptr},
        {"the CP the calf model reads of another calf category, named as its grid shows it", "young-calf",
         [](SimulationState& s) {
             s.feed(1).Category = "Calf Feed - Other";
             s.feed(1).CP = -1;
         },
         "CP (%DM) of Milk Replacer is -1; it must be between 0 and 625."},
        {"a quantity just beyond its limit", "lactating-cow",
         [](SimulationState& s) { s.feed(1).Amount = 10000.0005f; },
         "Quantity of Alfalfa Hay is 10000.001 kg/day; it must be between 0 and 10000 kg/day."},
        {"a feed value just beyond its limit", "lactating-cow",
         [](SimulationState& s) { s.feed(1).PAF = 1000000.06f; },
         "Processing Factor (PAF) of Alfalfa Hay is 1000000.1; it must be between 0 and 1000000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = loadSample(c.sample);
        c.spoil(s);
        const std::string refusal = errorDescriptionOf([&] { RunComputations(s); });
        EXPECT_EQ(refusal, c.refusal ? c.refusal : "");
        if (!c.refusal) {
            EXPECT_EQ(firstNonFinite(s), "");
        }
    }
}

TEST(InputCheck, ACalfsMilkReplacerWithANegativeNdfRuns) {
    SimulationState s = loadSample("young-calf");
    ASSERT_EQ(s.feed(1).Category, FeedCategories::CalfMilk);
    s.feed(1).NDF = -1;
    SimulationState ran = loadSample("young-calf");
    RunComputations(ran);
    ASSERT_NO_THROW(RunComputations(s));
    EXPECT_EQ(s.Results, ran.Results);
}

} // namespace
