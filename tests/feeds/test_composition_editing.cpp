// The edit rules and the recomputation through the real feeds window and its grid: one case of
// each kind of rule shows it is wired in; test_composition_rules.cpp covers the rules themselves.
#include "FeedsFixture.h"

#include <QComboBox>

namespace kestrav::testing {
namespace {

using dialogs::MessageButtons;
using dialogs::MessageRequest;

// Opens the real feeds window and edits cells of its composition grid as a user would, with Enter
// ending each edit.
class CompositionEditingTest : public FeedsWindowTest {
  protected:
    // Hay carries NDF 40 and ADF 30 so the ADF relation has a limit, plus the concentrate class
    // the energy test works from. Straw gives a second name to duplicate.
    void openForages() {
        FeedRecord hay = makeHay("Hay");
        hay.NDF = 40;
        hay.ADF = 30;
        hay.EnergyEqClass = "Concentrate";
        hay.ForageDescription = "Concentrate";
        openWith({hay, makeHay("Straw")});
    }
    // Types `text` into a row and ends the edit as Enter does; true when the cell took it.
    bool enter(const QString& label, const QString& text) {
        typeInto(label, text);
        // A failed ASSERT inside typeInto leaves only typeInto, so the open editor is checked here
        // before the edit is committed.
        if (!grid().isEditing()) return false;
        return grid().commitPendingEdit();
    }
    // Callers trigger at least one box before asking for the last.
    const MessageRequest& lastMessage() { return m_messages.shown().back(); }
};

// 0.5 is refused before the cell changes, so the cell keeps its formatted 88.00. The accepted 1
// stays as typed, and only the one expected box appears.
TEST_F(CompositionEditingTest, ALimitRefusesWithItsMessageAndKeepsTheValue) {
    openForages();
    m_messages.expect("Minimum Value Required");
    EXPECT_FALSE(enter("Dry Matter (%As-Fed)", "0.5"));
    EXPECT_EQ(lastMessage().text, "This value must be greater than 1.");
    EXPECT_EQ(lastMessage().icon, MessageIcon::Information);
    EXPECT_EQ(lastMessage().buttons, MessageButtons::Ok);
    EXPECT_EQ(valueOf("Dry Matter (%As-Fed)"), "88.00");

    EXPECT_TRUE(enter("Dry Matter (%As-Fed)", "1"));
    EXPECT_EQ(valueOf("Dry Matter (%As-Fed)"), "1");
    EXPECT_EQ(m_messages.shown().size(), 1u);
}

TEST_F(CompositionEditingTest, LettersAreRefusedSilently) {
    openForages();
    // Text that is no number is refused with no box, unlike a value outside a limit.
    EXPECT_FALSE(enter("Copper (mg/kg)", "abc"));
    EXPECT_EQ(valueOf("Copper (mg/kg)"), "9.00");
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(CompositionEditingTest, ARelationRefusesWithItsMessage) {
    openForages();
    m_messages.expect("ADF Too High");
    // 40.5 exceeds the feed's NDF of 40.
    EXPECT_FALSE(enter("ADF (%DM)", "40.5"));
    EXPECT_EQ(lastMessage().text, "ADF cannot exceed NDF");
    EXPECT_EQ(valueOf("ADF (%DM)"), "30.00");
}

TEST_F(CompositionEditingTest, ANewNameIsCheckedAndListedAtOnce) {
    openForages();
    m_messages.expect("Duplicate Feed Name Assigned");
    // A name already held by the other feed is refused with a critical box, leaving the list, cell
    // and state as they were.
    EXPECT_FALSE(enter("Feed Name", "Straw"));
    EXPECT_EQ(lastMessage().icon, MessageIcon::Critical);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Hay", "Straw"}));
    EXPECT_EQ(valueOf("Feed Name"), "Hay");
    EXPECT_EQ(state().feed(1).FeedName, "Hay");

    // An accepted name reaches the state and the list at once, without switching feeds.
    EXPECT_TRUE(enter("Feed Name", "Oat Hay"));
    EXPECT_EQ(state().feed(1).FeedName, "Oat Hay");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Oat Hay", "Straw"}));
    // The list is refilled without a selection; the grid still shows the feed.
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(state().CurrentFeed, 1);
    EXPECT_EQ(m_messages.shown().size(), 1u);
}

TEST_F(CompositionEditingTest, ComputedValuesDoNotOpenAnEditor) {
    openForages();
    m_messages.expect("Cannot Edit Value");
    // TDN is derived from other values, so the grid refuses to open an editor and shows the reason
    // instead.
    grid().setCurrentCell(rowOf("TDN (%DM)"), 1);
    EXPECT_FALSE(grid().startEdit());
    EXPECT_EQ(lastMessage().text, "TDN cannot be directly edited by the user .");
    EXPECT_EQ(lastMessage().icon, MessageIcon::Information);
}

TEST_F(CompositionEditingTest, AnAcceptedCompositionEditRecomputesTheEnergy) {
    openForages();
    // No fibre protein, CP 17.5, a concentrate class and no PAF.
    typeInto("Fat (%DM)", "3");
    ASSERT_TRUE(grid().commitPendingEdit());
    // NDF 40 > NDFIP 0, lignin 0: NDFD 0.75; tdNFC (100 - 40 - 17.5 - 3) x 0.98 x 0 = 0 (PAF 0);
    // tdCP 17.5; tdFA 4.5; tdNDF 30: TDN 45, DE 0.042 x 30 + 0.056 x 17.5 + 0.188 - 0.3 = 2.128.
    EXPECT_EQ(valueOf("NDF Digestibility"), "0.75");
    EXPECT_EQ(valueOf("TDN (%DM)"), "45.00");
    EXPECT_EQ(valueOf("DE (Mcal/kg)"), "2.13");
    // The grid is stored with the feed.
    window().lstFeeds->setCurrentRow(1);
    EXPECT_EQ(state().feed(1).TDN, 45.0f);
}

TEST_F(CompositionEditingTest, AClassChoiceComesFromItsListAndMovesTheDescription) {
    openForages();
    grid().setCurrentCell(rowOf("Energy Equation Class"), 1);
    ASSERT_TRUE(grid().startEdit());
    auto* box = qobject_cast<QComboBox*>(grid().openEditor());
    ASSERT_NE(box, nullptr);
    // The class list offers three choices, and picking Forage turns the description from
    // Concentrate to Dry.
    ASSERT_EQ(box->count(), 3);
    box->setCurrentIndex(box->findText(QStringLiteral("Forage")));
    ASSERT_TRUE(grid().commitPendingEdit());
    EXPECT_EQ(valueOf("Energy Equation Class"), "Forage");
    EXPECT_EQ(valueOf("Forage Description"), "Dry");
}

class CalfEditingTest : public FeedsWindowTest {
  protected:
    // The starter is listed first and Hay second, so selecting list row 1 stores the starter's
    // grid into feed(1).
    void openStarter() {
        FeedRecord starter = makeFeed("Starter", "Calf Feed - Starter", 0.5f);
        starter.cCP = 20;
        starter.cDigestibleCP = 15;
        starter.cEE = 3;
        starter.Ash = 7;
        openWith({starter, makeHay("Hay")});
    }
};

TEST_F(CalfEditingTest, GrossEnergyTypedGivesTheOthers) {
    openStarter();
    // Typing GE fills in DE, ME, NEm and NEg. The typed 5.2 comes back as 5.20, so the
    // recomputation rewrites the GE cell too.
    typeInto("GE (Mcal/kg)", "5.2");
    ASSERT_TRUE(grid().commitPendingEdit());
    EXPECT_EQ(valueOf("DE (Mcal/kg)"), "5.04");
    EXPECT_EQ(valueOf("ME (Mcal/kg)"), "4.84");
    EXPECT_EQ(valueOf("NEm (Mcal/kg)"), "4.16");
    EXPECT_EQ(valueOf("NEg (Mcal/kg)"), "3.34");
    EXPECT_EQ(valueOf("GE (Mcal/kg)"), "5.20");
}

TEST_F(CalfEditingTest, ACalfCategoryBecomesMilkOnly) {
    openStarter();
    grid().setCurrentCell(rowOf("Category"), 1);
    ASSERT_TRUE(grid().startEdit());
    auto* box = qobject_cast<QComboBox*>(grid().openEditor());
    ASSERT_NE(box, nullptr);
    // A calf starter's category can only become Calf Feed - Milk, the one entry the box holds.
    EXPECT_EQ(box->count(), 1);
    EXPECT_EQ(box->itemText(0), "Calf Feed - Milk");
    box->setCurrentIndex(0);
    ASSERT_TRUE(grid().commitPendingEdit());
    // Stored with the grid: the digestible protein of a milk feed.
    window().lstFeeds->setCurrentRow(1);
    EXPECT_EQ(state().feed(1).Category, "Calf Feed - Milk");
    // 18.6 is 93% of the starter's CP of 20.
    EXPECT_FLOAT_EQ(state().feed(1).cDigestibleCP, 18.6f);
}

TEST_F(CalfEditingTest, DigestibleProteinFollowsAnEditedProtein) {
    openStarter();
    typeInto("CP (%DM)", "24");
    ASSERT_TRUE(grid().commitPendingEdit());
    window().lstFeeds->setCurrentRow(1);
    EXPECT_EQ(state().feed(1).cCP, 24.0f);
    // 18 is 0.75 of the new CP of 24, the same share as the starting 15 of 20.
    EXPECT_FLOAT_EQ(state().feed(1).cDigestibleCP, 18.0f);

    // Other edits leave the stored derivation alone.
    state().feed(1).cDigestibleCP = 5;
    window().lstFeeds->setCurrentRow(0);
    typeInto("Calcium (%DM)", "1");
    ASSERT_TRUE(grid().commitPendingEdit());
    window().lstFeeds->setCurrentRow(1);
    EXPECT_EQ(state().feed(1).cDigestibleCP, 5.0f);
}

} // namespace
} // namespace kestrav::testing
