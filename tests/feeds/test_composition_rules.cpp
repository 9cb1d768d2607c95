// The edit rules of the composition grid, on a table of cell texts.
#include "CompositionCellsFixture.h"

#include "feeds/CompositionEditRules.h"
#include "support/StateBuilders.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>

namespace kestrav::testing {
namespace {

using feeds::compositionBeforeEdit;
using feeds::compositionValidateEdit;
using feeds::EditMessage;

FeedRecord makeForage(const std::string& name) {
    FeedRecord f = makeFeed(name, "Grass/Legume Forage", 1);
    f.EnergyEqClass = "Forage";
    f.ForageDescription = "Dry";
    f.DM = 88;
    f.NDF = 40;
    f.ADF = 30;
    f.Lignin = 5;
    f.CP = 18;
    f.NDFIP = 4;
    f.ADFIP = 2;
    return f;
}

// A ration of a forage named `name` and a second feed "Corn", the forage shown.
class EditRules : public ::testing::Test {
  protected:
    void show(const FeedRecord& shown) {
        m_state = withFeeds(makeLactatingCow(), {shown, makeFeed("Corn", "Energy Source", 2)});
        m_state.CurrentFeed = m_state.DisplayedFeed = 1;
        m_cells.emplace(shown);
    }
    // Ends an edit of the row labelled `label` with `typed`.
    feeds::EditVerdict validate(const std::string& label, const std::string& typed) {
        return compositionValidateEdit(*m_cells, m_cells->rowOf(label), typed, m_state, m_messages.sink());
    }
    // A typed value for a row of the shown forage, and the message it gives ("" title: accepted).
    struct Verdict {
        const char* row;
        const char* typed;
        const char* title;
        const char* text;
    };
    void expectVerdicts(std::span<const Verdict> cases) {
        for (const Verdict& c : cases) {
            SCOPED_TRACE(std::string(c.row) + " " + c.typed);
            show(makeForage("Hay"));
            m_messages.shown.clear();
            EXPECT_EQ(validate(c.row, c.typed).accepted, *c.title == '\0');
            if (*c.title)
                EXPECT_EQ(m_messages.shown,
                          (std::vector<EditMessage>{{c.title, MessageIcon::Information, false, c.text}}));
            else
                EXPECT_TRUE(m_messages.shown.empty());
        }
    }
    // Shows `feed` and ends an edit of `row` with `typed`: accepted when `refusal` is "", else
    // refused in a "Value Cannot Be Worked Out" box saying `refusal`.
    void expectWorkedOut(const FeedRecord& feed, const char* row, const char* typed, const char* refusal) {
        show(feed);
        m_messages.shown.clear();
        const bool refused = *refusal != '\0';
        EXPECT_EQ(validate(row, typed).accepted, !refused);
        if (refused)
            EXPECT_EQ(m_messages.shown,
                      (std::vector<EditMessage>{
                          {"Value Cannot Be Worked Out", MessageIcon::Information, false, refusal}}));
        else
            EXPECT_TRUE(m_messages.shown.empty());
    }
    SimulationState m_state;
    std::optional<TextCells> m_cells;
    CollectedMessages m_messages;
};

// The limits of the row labelled `label`, in whichever layout shows it; labels both layouts show
// have the same limits.
feeds::EditLimits limitsOfRow(std::string_view label) {
    std::optional<feeds::EditLimits> found;
    for (const auto layout : {feeds::ordinaryLayout(), feeds::calfLayout()})
        for (const feeds::CompositionRow& row : layout)
            if (row.label == label) {
                if (found) {
                    EXPECT_TRUE(*found == row.limits) << label;
                }
                found = row.limits;
            }
    EXPECT_TRUE(found.has_value()) << label;
    return found.value_or(feeds::EditLimits{-1, -1});
}

TEST(EditLimits, FollowTheRowsField) {
    struct Case {
        const char* label;
        long low, high;
    };
    const Case cases[] = {
        {"Dry Matter (%As-Fed)", 1, 100},
        {"NDF Digestibility", 0, 1},
        {"CP (%DM)", 0, 625},
        {"Ash (%DM)", 0, 100},
        {"Lysine (%CP)", 0, 100},
        {"Protein Digestion Rate (%/hr)", 0, 500},
        {"RUP Digest (%)", 0, 100},
        {"NEg (Mcal/kg)", 0, 1000},
        {"Vit-A (1000 IU/kg)", 0, 500000},
        {"Vit-E (IU/kg)", 0, 500000},
        {"Zn - Bioavailability (g/g)", 0, 1},
        {"Copper (mg/kg)", 0, 1000000},
        {"Processing Factor (PAF)", 0, 1000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const feeds::EditLimits limits = limitsOfRow(c.label);
        EXPECT_EQ(limits.low, c.low);
        EXPECT_EQ(limits.high, c.high);
    }
}

TEST_F(EditRules, ChoiceListsFollowTheCategoryAndClass) {
    struct Case {
        const char* category;
        const char* energyClass;
        const char* row;
        const char* list;
    };
    const Case cases[] = {
        {"Grass/Legume Forage", "Forage", "Category",
         "Grass/Legume Forage|Grain Crop Forage|Energy Source|Fat|Plant Protein|Animal "
         "Protein|By-Product/Other|"
         "Vitamin/Mineral"},
        {"Fat", "Fat", "Energy Equation Class", "Fat|Fatty Acid"},
        {"Vitamin/Mineral", "Vitamin/Mineral", "Energy Equation Class", "Vitamin/Mineral"},
        {"Energy Source", "Concentrate", "Energy Equation Class", "Forage|Concentrate|Animal"},
        {"Grass/Legume Forage", "Forage", "Forage Description", "Dry|Wet"},
        {"Vitamin/Mineral", "Forage", "Forage Description", "Concentrate"},
        {"Energy Source", "Concentrate", "Forage Description", "Concentrate"},
        {"Grass/Legume Forage", "Forage", "Feed Name", ""},
        {"Grass/Legume Forage", "Forage", "NDF (%DM)", ""},
        {"Calf Feed - Starter", "", "Category", "Calf Feed - Milk"},
        {"Calf Feed - Starter", "", "DE (Mcal/kg)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " / " + c.row);
        FeedRecord f = makeForage("Hay");
        f.Category = c.category;
        f.EnergyEqClass = c.energyClass;
        show(f);
        const feeds::EditStart start =
            compositionBeforeEdit(*m_cells, m_cells->rowOf(c.row), m_messages.sink());
        EXPECT_EQ(start.comboList, c.list);
        EXPECT_FALSE(start.refused);
    }
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(EditRules, ComputedValuesCannotBeTyped) {
    struct Case {
        const char* category;
        const char* row;
        const char* text; // "" when the edit may start
    };
    const Case cases[] = {
        {"Grass/Legume Forage", "TDN (%DM)", "TDN cannot be directly edited by the user ."},
        {"Grass/Legume Forage", "DE (Mcal/kg)", "DE cannot be directly edited by the user ."},
        {"Grass/Legume Forage", "CP Digestibility",
         "CP Digestibility is only alterable for Animal Protein feeds."},
        {"Animal Protein", "CP Digestibility", ""},
        {"Calf Feed - Milk", "DE (Mcal/kg)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " / " + c.row);
        FeedRecord f = makeForage("Hay");
        f.Category = c.category;
        show(f);
        m_messages.shown.clear();
        const feeds::EditStart start =
            compositionBeforeEdit(*m_cells, m_cells->rowOf(c.row), m_messages.sink());
        EXPECT_EQ(start.refused, *c.text != '\0');
        if (*c.text)
            EXPECT_EQ(m_messages.shown, (std::vector<EditMessage>{
                                            {"Cannot Edit Value", MessageIcon::Information, false, c.text}}));
        else
            EXPECT_TRUE(m_messages.shown.empty());
    }
}

TEST_F(EditRules, NamesAreUniqueShortAndNotEmpty) {
    struct Case {
        const char* name;
        std::string typed;
        const char* title; // "" when accepted
    };
    const Case cases[] = {
        {"duplicate", "Corn", "Duplicate Feed Name Assigned"},
        {"case variant", "corn", ""},
        {"30 characters", std::string(30, 'x'), ""},
        {"31 characters", std::string(31, 'x'), "Feed Name Too Long"},
        // Characters, not bytes: 30 e-acutes are 60 bytes.
        {"30 accented characters",
         [] {
             std::string t;
             for (int i = 0; i < 30; ++i)
                 t += "\xC3\xA9";
             return t;
         }(),
         ""},
        {"empty", "", "Feed Name Missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(makeForage("Hay"));
        m_messages.shown.clear();
        const feeds::EditVerdict verdict = validate("Feed Name", c.typed);
        const bool accepted = *c.title == '\0';
        EXPECT_EQ(verdict.accepted, accepted);
        EXPECT_EQ(verdict.renamed, accepted);
        EXPECT_EQ(m_state.feed(1).FeedName, accepted ? c.typed : "Hay");
        EXPECT_EQ(m_messages.titles(),
                  accepted ? std::vector<std::string>{} : std::vector<std::string>{c.title});
    }
}

TEST_F(EditRules, NameMessagesAreCritical) {
    show(makeForage("Hay"));
    validate("Feed Name", "Corn");
    validate("Feed Name", std::string(31, 'y'));
    validate("Feed Name", "");
    EXPECT_EQ(m_messages.shown,
              (std::vector<EditMessage>{
                  {"Duplicate Feed Name Assigned", MessageIcon::Critical, false,
                   "The name you have given to this feed has already been assigned to another in the Feeds "
                   "List.\rPlease rename it"},
                  {"Feed Name Too Long", MessageIcon::Critical, false,
                   "The feed name cannot exceed 30 characters."},
                  {"Feed Name Missing", MessageIcon::Critical, false, "The feed name cannot be empty."}}));
}

// A name is taken and compared as a simulation file will hold it: each character the file's code
// page lacks is a "?", so a name that differs from another feed's only in such characters is that
// name and is refused, saying why.
TEST_F(EditRules, ANameIsTakenAndComparedAsAFileHoldsIt) {
    const std::string lookAlike =
        "A simulation file holds this name as 'X?' (it cannot hold some of its characters), and that name "
        "has already been assigned to another in the Feeds List.\rPlease rename it";
    struct Case {
        const char* name;
        std::string typed;
        std::string held;
        std::string refusal; // "" when accepted
    };
    const Case cases[] = {
        {"Greek letter", "Y\u0394", "Y?", ""},
        {"Greek letter reading as another feed's name", "X\u0394", "X?", lookAlike},
        {"another feed's name exactly", "X?", "X?",
         "The name you have given to this feed has already been assigned to another in the Feeds "
         "List.\rPlease rename it"},
        {"characters of the code page", "Caf\u00e9 \u20ac", "Caf\u00e9 \u20ac", ""},
        {"30 characters the code page lacks",
         [] {
             std::string t;
             for (int i = 0; i < 30; ++i)
                 t += "\u4e2d";
             return t;
         }(),
         std::string(30, '?'), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(makeForage("Hay"));
        m_state.feed(2).FeedName = "X?";
        m_messages.shown.clear();
        const feeds::EditVerdict verdict = validate("Feed Name", c.typed);
        const bool accepted = c.refusal.empty();
        EXPECT_EQ(verdict.accepted, accepted);
        EXPECT_EQ(verdict.renamed, accepted);
        if (accepted) {
            EXPECT_EQ(verdict.cellText, c.held);
        }
        EXPECT_EQ(m_state.feed(1).FeedName, accepted ? c.held : "Hay");
        if (accepted)
            EXPECT_TRUE(m_messages.shown.empty());
        else
            EXPECT_EQ(m_messages.shown,
                      (std::vector<EditMessage>{
                          {"Duplicate Feed Name Assigned", MessageIcon::Critical, false, c.refusal}}));
    }

    // A name that reads as the feed's own once held is no new name: the cell takes it as held.
    show(makeForage("X?"));
    const feeds::EditVerdict unchanged = validate("Feed Name", "X\u03a9");
    EXPECT_TRUE(unchanged.accepted);
    EXPECT_FALSE(unchanged.renamed);
    EXPECT_EQ(unchanged.cellText, "X?");
    EXPECT_EQ(m_state.feed(1).FeedName, "X?");
}

TEST_F(EditRules, TheUnchangedNameIsNotChecked) {
    // Two feeds of one name, from a file: ending the edit with the same text stores nothing.
    show(makeForage("Corn"));
    const feeds::EditVerdict verdict = validate("Feed Name", "Corn");
    EXPECT_TRUE(verdict.accepted);
    EXPECT_FALSE(verdict.renamed);
    EXPECT_TRUE(m_messages.shown.empty());
}

// Text rows have no limits, whatever their text looks like.
TEST_F(EditRules, AFeedNamedWithANumberTakesAnyName) {
    show(makeForage("45"));
    EXPECT_TRUE(validate("Feed Name", "Hay").accepted);
    EXPECT_EQ(m_state.feed(1).FeedName, "Hay");
    EXPECT_TRUE(validate("International Feed Number", "1-00-063").accepted);
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(EditRules, NumbersWithinTheirLimits) {
    const Verdict cases[] = {
        {"Dry Matter (%As-Fed)", "0.5", "Minimum Value Required", "This value must be greater than 1."},
        {"Dry Matter (%As-Fed)", "1", "", ""},
        {"Dry Matter (%As-Fed)", "100", "", ""},
        {"Dry Matter (%As-Fed)", "100.01", "Maximum Value Exceeded", "This value must be less than 100."},
        {"CP (%DM)", "625", "", ""},
        {"CP (%DM)", "625.5", "Maximum Value Exceeded", "This value must be less than 625."},
        {"Ca - Bioavailability (g/g)", "1.5", "Maximum Value Exceeded", "This value must be less than 1."},
        {"Copper (mg/kg)", "1000001", "Maximum Value Exceeded", "This value must be less than 1000000."},
        {"Copper (mg/kg)", "-1", "Minimum Value Required", "This value must be greater than 0."},
    };
    expectVerdicts(cases);
}

TEST_F(EditRules, WhatIsNotANumberIsRefusedSilently) {
    for (const char* typed : {"abc", "", "12abc", "nan", "inf", "-Infinity", "1e39", "1e400"}) {
        SCOPED_TRACE(typed);
        show(makeForage("Hay"));
        EXPECT_FALSE(validate("Copper (mg/kg)", typed).accepted);
        // Not even the relations speak.
        EXPECT_FALSE(validate("ADF (%DM)", typed).accepted);
    }
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(EditRules, FibreAndProteinRelations) {
    // NDF 40, CP 18, NDFIP 4, ADFIP 2.
    const Verdict cases[] = {
        {"ADF (%DM)", "40", "", ""},
        {"ADF (%DM)", "40.01", "ADF Too High", "ADF cannot exceed NDF"},
        {"Lignin (%DM)", "40", "", ""},
        {"Lignin (%DM)", "41", "Lignin Too High", "Lignin cannot exceed NDF"},
        {"NDFIP (%DM)", "16", "", ""},
        {"NDFIP (%DM)", "16.5", "NDFIP Too High", "NDFIP + ADFIP cannot exceed CP"},
        {"ADFIP (%DM)", "14", "", ""},
        {"ADFIP (%DM)", "14.5", "ADFIP Too High", "NDFIP + ADFIP cannot exceed CP"},
    };
    expectVerdicts(cases);
}

// An edit after which a value the grid works out would lie beyond the float range is refused,
// naming the value and the feed: a tiny NDF under lignin, and (from a library record beyond the
// grid's limits) a processing factor or an energy class that changes the energy equations.
TEST_F(EditRules, AnEditThatWouldWorkOutAValueNoFloatHoldsIsRefusedByName) {
    struct Case {
        const char* name;
        float cp;
        float ndfip;
        float adfip;
        const char* row;
        const char* typed;
        const char* text; // "": accepted
    };
    const Case cases[] = {
        {"tiny NDF", 18, 0, 2, "NDF (%DM)", "1E-25",
         "NDF Digestibility of Hay cannot be worked out from these values."},
        // Within the float range, but beyond what a run takes.
        {"small NDF", 18, 0, 2, "NDF (%DM)", "1E-10",
         "NDF Digestibility of Hay comes to 5.131499E+17 from these values; it must be between 0 and "
         "1000000."},
        {"tiny NDF below NDFIP", 18, 4, 2, "NDF (%DM)", "1E-25", ""},
        {"processing factor", 3e38f, 4, 2, "Processing Factor (PAF)", "2",
         "TDN (%DM) of Hay cannot be worked out from these values."},
        {"energy class", 1e37f, 4, -1e38f, "Energy Equation Class", "Forage",
         "TDN (%DM) of Hay cannot be worked out from these values."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FeedRecord hay = makeForage("Hay");
        hay.CP = c.cp;
        hay.NDFIP = c.ndfip;
        hay.ADFIP = c.adfip;
        hay.EnergyEqClass = "Concentrate";
        expectWorkedOut(hay, c.row, c.typed, c.text);
    }
}

// What an edit works out is held to what a run takes of the feed, as the check before each run
// holds it: a value beyond is refused by name where it is typed, not at every run after it. Only
// what a run reads counts: a run works an ordinary feed's TDN out afresh (a fat's lies above 100),
// but takes the TDN of a feed whose category names it a calf feed as it stands.
TEST_F(EditRules, AnEditThatWouldWorkOutAValueNoRunTakesIsRefusedByName) {
    struct Case {
        const char* name;
        const char* category;
        const char* row;
        const char* typed;
        const char* text; // "": accepted
    };
    const Case cases[] = {
        {"NDF under much lignin", "Grass/Legume Forage", "NDF (%DM)", "0.0001",
         "NDF Digestibility of Hay comes to 2.177506E+07 from these values; it must be between 0 and "
         "1000000."},
        {"NDF not quite as small", "Grass/Legume Forage", "NDF (%DM)", "0.01", ""},
        {"a fat's TDN above 100", "Fat", "Fat (%DM)", "99", ""},
        {"the TDN of a feed named a calf feed", "Calf Feed - Other", "NDF (%DM)", "0.01",
         "TDN (%DM) of Hay comes to 107.2 from these values; it must be between 0 and 100."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FeedRecord hay = makeForage("Hay");
        hay.Category = c.category;
        hay.NDFIP = 0;
        hay.Lignin = 3;
        hay.FatDigest = 1;
        expectWorkedOut(hay, c.row, c.typed, c.text);
    }
}

TEST_F(EditRules, ALimitAndARelationCanBothSpeak) {
    show(makeForage("Hay"));
    EXPECT_FALSE(validate("ADF (%DM)", "101").accepted);
    EXPECT_EQ(m_messages.titles(), (std::vector<std::string>{"Maximum Value Exceeded", "ADF Too High"}));
}

TEST_F(EditRules, CalfFeedsHaveLimitsButNoRelations) {
    FeedRecord milk = makeFeed("Milk", "Calf Feed - Milk", 1);
    milk.cCP = 20;
    show(milk);
    // Rows 10 and 11 of the calf layout are its fat and ash.
    EXPECT_TRUE(validate("Fat (%DM)", "100").accepted);
    EXPECT_TRUE(validate("Ash (%DM)", "90").accepted);
    EXPECT_TRUE(validate("CP (%DM)", "625").accepted);
    EXPECT_FALSE(validate("Ash (%DM)", "100.5").accepted);
    EXPECT_EQ(m_messages.titles(), (std::vector<std::string>{"Maximum Value Exceeded"}));
}

} // namespace
} // namespace kestrav::testing
