/*
 * Tests for the feeds window's list commands: removing a feed, moving it up or down, and adding
 * one from the library. Each test builds a ration with openWith, clicks the window's buttons and
 * checks the ration's order, the list and its selection, the grid's values, the total dry-matter
 * intake and the message boxes shown. The add command first checks that the library opens; its
 * selection dialog is replaced through setFeedSelectionOpener, so the tests can count openings,
 * throw from it or simulate its hand-back. Unlike the upkeep tests, this fixture copies no
 * library, so the library is missing until a test creates one.
 */
#include "FeedsFixture.h"

#include "feedstore/FeedLibrary.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>

namespace kestrav::testing {
namespace {

using dialogs::MessageAnswer;

class RemoveFeedTest : public FeedsWindowTest {
  protected:
    // Amounts 1.5, 2.25 and 3: removing B leaves a total of 1.5 + 3 = 4.5, and removing C leaves
    // 1.5 + 2.25 = 3.75.
    void openThree() { openWith({makeHay("A", 1.5f), makeHay("B", 2.25f), makeHay("C", 3)}); }
};

TEST_F(RemoveFeedTest, RemovingTheMiddleFeedSelectsTheOneAfterIt) {
    openThree();
    window().lstFeeds->setCurrentRow(1);
    // A wrong total of 99 shows that the command sums the remaining amounts anew instead of
    // adjusting the old total.
    state().TotalDMI = 99;
    window().cmdRemoveFeed->click();
    EXPECT_EQ(ration(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(listed(), ration());
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(valueOf("Feed Name"), "C");
    // CurrentFeed counts from 1, so the selected row 1 is feed 2.
    EXPECT_EQ(state().CurrentFeed, 2);
    EXPECT_EQ(state().TotalDMI, 4.5f);
}

TEST_F(RemoveFeedTest, RemovingTheLastFeedSelectsTheNewLast) {
    openThree();
    window().lstFeeds->setCurrentRow(2);
    window().cmdRemoveFeed->click();
    EXPECT_EQ(ration(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(valueOf("Feed Name"), "B");
    EXPECT_EQ(state().TotalDMI, 3.75f);
}

TEST_F(RemoveFeedTest, TheOnlyFeedIsRemovedWithoutAQuestionUnlessJustAdded) {
    openWith({makeHay("Only", 2)});
    // 0 marks no feed as just added, so the only feed goes without the warning.
    state().NewFeedIndex = 0;
    window().cmdRemoveFeed->click();
    EXPECT_EQ(state().NumFeeds, 0);
    EXPECT_TRUE(state().Feeds.empty());
    EXPECT_EQ(window().lstFeeds->count(), 0);
    EXPECT_FALSE(grid().Visible());
    EXPECT_FALSE(window().lblFeedComponents->isVisibleTo(&window()));
    EXPECT_EQ(state().TotalDMI, 0.0f);
    EXPECT_TRUE(m_messages.shown().empty());
    // Nothing left: the command does nothing.
    window().cmdRemoveFeed->click();
    EXPECT_EQ(state().NumFeeds, 0);
}

TEST_F(RemoveFeedTest, TheLastFeedJustAddedIsRemovedOnlyAfterOk) {
    openWith({makeHay("Only", 2)});
    // The only feed is the one just added, so removing it asks first.
    state().NewFeedIndex = 1;
    m_messages.expect("Warning", MessageAnswer::Cancel);
    window().cmdRemoveFeed->click();
    EXPECT_EQ(state().NumFeeds, 1);
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].text, "You are about to remove your last feed.  Continue?");
    EXPECT_EQ(m_messages.shown()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(m_messages.shown()[0].buttons, dialogs::MessageButtons::OkCancel);

    m_messages.expect("Warning", MessageAnswer::Ok);
    window().cmdRemoveFeed->click();
    EXPECT_EQ(state().NumFeeds, 0);
    EXPECT_EQ(state().TotalDMI, 0.0f);
}

TEST_F(RemoveFeedTest, AFaultInTheCommandIsReportedAndTheWindowGoesOn) {
    openWith({makeHay("Only", 2)});
    state().NewFeedIndex = 1;
    // The "Warning" box throws an error with the description "no answer"; the command reports it
    // as error number 5 and keeps the feed.
    failInBox("Warning", "no answer");
    QTest::mouseClick(window().cmdRemoveFeed, Qt::LeftButton);
    EXPECT_EQ(m_messages.shown().back().title, "Error");
    EXPECT_EQ(m_messages.shown().back().icon, MessageIcon::Critical);
    EXPECT_EQ(m_messages.shown().back().text, "Error Number :   5\rError Description :  no answer");
    EXPECT_EQ(state().NumFeeds, 1);

    // The window still works after the fault: the next click asks again and removes the feed.
    m_messages.expect("Warning", MessageAnswer::Ok);
    QTest::mouseClick(window().cmdRemoveFeed, Qt::LeftButton);
    EXPECT_EQ(state().NumFeeds, 0);
}

TEST_F(FeedsWindowTest, MovesAtTheEndsAndWithoutASelectionDoNothing) {
    openWith({makeHay("A"), makeHay("B"), makeHay("C")});
    const std::vector<std::string> order{"A", "B", "C"};
    // The first row starts selected, so "up" has nowhere to go.
    window().cmdMoveUp->click();
    EXPECT_EQ(ration(), order);
    window().lstFeeds->setCurrentRow(2);
    window().cmdMoveDown->click();
    EXPECT_EQ(ration(), order);
    window().lstFeeds->clearSelection();
    window().cmdMoveUp->click();
    window().cmdMoveDown->click();
    EXPECT_EQ(ration(), order);
}

TEST_F(FeedsWindowTest, AMovedFeedStaysSelected) {
    openWith({makeHay("A"), makeHay("B"), makeHay("C")});
    window().lstFeeds->setCurrentRow(1);
    window().cmdMoveUp->click();
    EXPECT_EQ(ration(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(listed(), ration());
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(valueOf("Feed Name"), "B");

    window().cmdMoveDown->click();
    window().cmdMoveDown->click();
    EXPECT_EQ(ration(), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(selected(), 2);
    // DisplayedFeed counts from 1: B in row 2 is feed 3.
    EXPECT_EQ(state().DisplayedFeed, 3);
}

// A float sum depends on its order: after a move the total is the sum of the amounts as they now
// stand (1 + 4E-08 + 4E-08 is 1, 4E-08 + 4E-08 + 1 is not).
TEST_F(FeedsWindowTest, AMoveSumsTheTotalInTheNewOrder) {
    // 4e-8 is under half the float spacing at 1 (about 5.96e-8), so 1 + 4e-8 rounds back to 1; but
    // 4e-8 + 4e-8 = 8e-8 is over it, so adding 1 last gives the next float above 1.
    openWith({makeHay("A", 1.0f), makeHay("B", 4e-8f), makeHay("C", 4e-8f)});
    ASSERT_EQ(state().TotalDMI, 1.0f);
    QListWidget* list = window().lstFeeds;
    // A real click on item 0 in the viewport selects A, as a user would.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTest::mouseClick(window().cmdMoveDown, Qt::LeftButton);
    QTest::mouseClick(window().cmdMoveDown, Qt::LeftButton);
    EXPECT_EQ(ration(), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(state().TotalDMI, 8e-8f + 1.0f);
    EXPECT_NE(state().TotalDMI, 1.0f);
}

// Typed values are stored before a command refills the grid, an open editor's text included.
TEST_F(FeedsWindowTest, ATypedValueSurvivesAMoveOrAChangeOfSelection) {
    openWith({makeHay("A"), makeHay("B"), makeHay("C")});
    typeInto("Copper (mg/kg)", "12.5");
    window().cmdMoveDown->click();
    EXPECT_EQ(ration(), (std::vector<std::string>{"B", "A", "C"}));
    // After the move A is feed 2, and it keeps the typed 12.5.
    EXPECT_EQ(state().feed(2).Cu, 12.5f);
    EXPECT_EQ(valueOf("Copper (mg/kg)"), "12.50");

    // Sets the cell's text with no commit; the move must still store it into A, which moves up to
    // feed 1.
    grid().setCellText(rowOf("Copper (mg/kg)"), 1, "4");
    window().cmdMoveUp->click();
    EXPECT_EQ(state().feed(1).Cu, 4.0f);

    // So does a change of selection.
    typeInto("Copper (mg/kg)", "6");
    // Selecting B stores the 6 typed for A, which is feed 1.
    window().lstFeeds->setCurrentRow(1);
    EXPECT_EQ(state().feed(1).Cu, 6.0f);
}

// The add command proves that the library opens before it goes further.
class AddFeedTest : public FeedsWindowTest {
  protected:
    std::string libraryPath() { return feedstore::feedLibraryPath(state().AppPath); }
    // Counts calls of the replacement selection dialog; 0 proves the command stopped at the
    // library check.
    int m_opened = 0;
    void countOpenings() {
        feeds::setFeedSelectionOpener([this](QWidget* parent) {
            // The dialog must be opened with the feeds window as its parent.
            EXPECT_EQ(parent, &window());
            ++m_opened;
        });
    }
};

TEST_F(AddFeedTest, AMissingLibraryGivesItsMessageAndNoDialog) {
    openWith({makeHay("Hay")});
    countOpenings();
    m_messages.expect("Cannot Find Feed Library");
    window().cmdAddFeed->click();
    EXPECT_EQ(m_opened, 0);
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].icon, MessageIcon::Critical);
    // Carriage returns separate the lines; the text names the application path and the library
    // file name the user should restore.
    EXPECT_EQ(m_messages.shown()[0].text,
              "The Feed Library is not in the program directory.\r\r"
              "1. If it has been moved, please move it back to :  " +
                  state().AppPath +
                  "\r\r2. If the name has been changed, please rename it :  "
                  "Kestrav - Feed Library.db\r\r3.  If the Library has been lost, "
                  "please re-install the program to get a new copy.");
}

TEST_F(AddFeedTest, ADamagedLibraryGivesTheErrorMessage) {
    openWith({makeHay("Hay")});
    countOpenings();
    QFile damaged(QString::fromStdString(libraryPath()));
    // Opening for writing creates the file, so the library is present but unreadable.
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a database at all, not even close to one");
    damaged.close();
    m_messages.expect("Error");
    window().cmdAddFeed->click();
    EXPECT_EQ(m_opened, 0);
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].text.rfind("Error Number :  ", 0), 0u) << m_messages.shown()[0].text;
    EXPECT_NE(m_messages.shown()[0].text.find("\rError Description :  "), std::string::npos);
}

TEST_F(AddFeedTest, ALibraryThatOpensLeadsToTheSelectionDialogWithTheGridStored) {
    // A newly created library passes the check that precedes the dialog.
    feedstore::FeedLibrary::create(libraryPath());
    openWith({makeHay("Hay")});
    countOpenings();
    typeInto("Copper (mg/kg)", "3.25");
    window().cmdAddFeed->click();
    EXPECT_EQ(m_opened, 1);
    EXPECT_EQ(state().feed(1).Cu, 3.25f);
    // The check let go of the library: it opens again at once, exclusively.
    EXPECT_NO_THROW(feedstore::FeedLibrary::open(libraryPath(), feedstore::OPEN_FOR_WRITING));

    // Without a dialog the command ends after the check.
    feeds::setFeedSelectionOpener({});
    window().cmdAddFeed->click();
    EXPECT_EQ(state().NumFeeds, 1);
}

TEST_F(AddFeedTest, AnErrorWhileTheDialogOpensIsReported) {
    feedstore::FeedLibrary::create(libraryPath());
    openWith({makeHay("Hay")});
    // The thrown overflow error is reported as number 6 with its description.
    feeds::setFeedSelectionOpener([](QWidget*) { throw RuntimeError(ErrorNumber::Overflow); });
    m_messages.expect("Error");
    window().cmdAddFeed->click();
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].text, "Error Number :   6\rError Description :  Overflow");
}

// The selection dialog hands back through SetUpFeeds(1): the first feed is shown and selected.
TEST_F(AddFeedTest, TheDialogsHandBackShowsTheFirstFeed) {
    feedstore::FeedLibrary::create(libraryPath());
    openWith({makeHay("Hay")});
    window().lstFeeds->setCurrentRow(0);
    // Simulates the dialog's hand-back: a feed is appended, marked as just added, and the window
    // is set up again from feed 1.
    feeds::setFeedSelectionOpener([](QWidget*) {
        state().appendFeed(makeHay("Straw"));
        state().NewFeedIndex = state().NumFeeds;
        feeds::SetUpFeeds(1);
    });
    window().cmdAddFeed->click();
    EXPECT_EQ(listed(), (std::vector<std::string>{"Hay", "Straw"}));
    // Row 0 stays selected and the grid shows the first feed, not the newly added Straw.
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(valueOf("Feed Name"), "Hay");
}

} // namespace
} // namespace kestrav::testing
