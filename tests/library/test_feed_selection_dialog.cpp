// The feed selection dialog as the feeds window opens it: its lists, the selection, the calf feed
// refusal, the Add button and the ways out, over a copy of the shipped library.
#include "FeedSelectionFixture.h"

#include "help/HelpContext.h"
#include "library/FeedCategoryLists.h"
#include "state/SimulationFile.h"
#include "state/Vocabulary.h"

#include <QSignalSpy>
#include <QWidget>

#include <algorithm>

namespace kestrav::testing {
namespace {

using library::CATEGORY_LISTS;
using library::frmAddFeed;

// Of the five planted records, only "My Hay" and "aardvark hay" use a category name exactly as a
// list takes it. The test expects "Mineral Mix" (category "Mineral"), "Lower Case" (the right
// category in lower case) and "No Category" (empty category) to appear in no list.
TEST_F(FeedSelectionTest, EachRecordIsListedUnderItsCategorySortedAndOthersNowhere) {
    plant({{"Mineral Mix", "Mineral"},
           {"My Hay", "Grass/Legume Forage", false},
           {"aardvark hay", "Grass/Legume Forage"},
           {"Lower Case", "grass/legume forage"},
           {"No Category", ""}});
    openDialog();

    // The nine lists are summed by index 0 to 8. The total is the 125 shipped records plus the two
    // planted ones that name a listed category exactly.
    EXPECT_EQ(list(0).count() + list(1).count() + list(2).count() + list(3).count() + list(4).count() +
                  list(5).count() + list(6).count() + list(7).count() + list(8).count(),
              125 + 2)
        << "the shipped feeds and the two planted in a listed category";
    for (int i = 0; i < library::CATEGORY_LIST_COUNT; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(list(i).count(), 0);
        const std::vector<std::string> items = itemsOf(i);
        // The order is checked with a case-insensitive QString comparison, so a lower-case name
        // may sit among capitalised ones without breaking the sort.
        EXPECT_TRUE(
            std::is_sorted(items.begin(), items.end(), [](const std::string& a, const std::string& b) {
                return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
            }));
        for (const std::string& text : items) {
            EXPECT_NE(text, "Mineral Mix");
            EXPECT_NE(text, "Lower Case");
            EXPECT_NE(text, "No Category");
        }
    }
    // The three calf categories share the last list.
    for (const char* calf : {"Whole Milk", "Calf Starter", "Calf Trace Mineral Premix"})
        EXPECT_NE(itemOf(8, calf), nullptr);
    // A user's feed is marked and sorts first; letter case does not change the order.
    EXPECT_EQ(itemsOf(0)[0], "* My Hay");
    // "* My Hay" comes first because '*' sorts before any letter. "aardvark hay" precedes "Alfalfa
    // Hay, Early Bloom" because, ignoring case, "aa" sorts before "al".
    EXPECT_EQ(itemsOf(0)[1], "aardvark hay");
    EXPECT_EQ(itemsOf(0)[2], "Alfalfa Hay, Early Bloom");
}

// A user's feed (Read Only false) is listed with a "* " mark, but the grid and the ration use its
// stored name. "*Star Hay" is read-only, so it is listed exactly as stored, and clicking it must
// select its own record.
TEST_F(FeedSelectionTest, AUsersFeedIsFoundByItsOwnName) {
    plant({{"My Hay", "Grass/Legume Forage", false, {{"CP (%DM)", 14.0f}}},
           // A default feed whose own name begins with "*" is its own record too.
           {"*Star Hay", "Grass/Legume Forage", true, {{"CP (%DM)", 9.0f}}}});
    openDialog();
    click(0, "* My Hay");
    click(0, "*Star Hay");
    // The grid has one more row than the number of selected feeds. Feed rows start at row 1 in
    // list order, and column 12 shows the value planted as "CP (%DM)" with two decimals.
    ASSERT_EQ(values().Rows(), 3);
    EXPECT_EQ(values().CellText(1, 0), "My Hay");
    EXPECT_EQ(values().CellText(1, 12), "14.00");
    EXPECT_EQ(values().CellText(2, 0), "*Star Hay");
    EXPECT_EQ(values().CellText(2, 12), "9.00");

    dialog().cmdAddFeed->click();
    ASSERT_EQ(state().NumFeeds, 2);
    EXPECT_EQ(state().feed(1).FeedName, "My Hay");
    EXPECT_FALSE(state().feed(1).ReadOnly);
    EXPECT_EQ(state().feed(1).CP, 14.0f);
    EXPECT_EQ(state().feed(2).FeedName, "*Star Hay");
    EXPECT_TRUE(state().feed(2).ReadOnly);
}

// failInBox makes the calf-refusal box fail with "list lost". The failure is then shown as an
// "Error" box carrying number 5 and that description. The dialog must stay open, and a later click
// in another list must still select.
TEST_F(FeedSelectionTest, AFaultInAListClickIsReportedAndTheDialogGoesOn) {
    openWith({makeHay("Hay")});
    state().AnimalType = std::string(AnimalTypes::LactatingCow);
    pressAdd();
    failInBox("Cannot Select Calf Feeds", "list lost");
    click(8, "Calf Starter");
    EXPECT_EQ(m_messages.shown().back().title, "Error");
    EXPECT_EQ(m_messages.shown().back().text, "Error Number :   5\rError Description :  list lost\r");
    ASSERT_TRUE(dialogOpen());

    click(0, "Grass Hay, Mature");
    EXPECT_TRUE(isSelected(0, "Grass Hay, Mature"));
    dialog().cmdCancel->click();
}

// For each non-calf animal type, a fresh dialog is opened with one ordinary feed selected. A calf
// feed clicked in list 8 must leave that selection, the Add caption and the two grid rows (the
// first row plus one feed) unchanged.
TEST_F(FeedSelectionTest, CalfFeedsAreRefusedForEveryOtherAnimal) {
    openWith({makeHay("Hay")});
    for (std::string_view type :
         {AnimalTypes::LactatingCow, AnimalTypes::DryCow, AnimalTypes::ReplacementHeifer}) {
        SCOPED_TRACE(std::string(type));
        state().AnimalType = std::string(type);
        // The message count is taken per animal type, because m_messages keeps every box shown
        // across iterations.
        const std::size_t before = m_messages.shown().size();
        pressAdd();
        click(0, "Grass Hay, Mature");
        const QString caption = dialog().cmdAddFeed->text();

        m_messages.expect("Cannot Select Calf Feeds");
        click(8, "Calf Starter");
        ASSERT_EQ(m_messages.shown().size(), before + 1);
        EXPECT_EQ(m_messages.shown().back().text,
                  "Calf feeds can only be selected for a 'Young Calf' Animal Type.");
        EXPECT_EQ(m_messages.shown().back().icon, MessageIcon::None);
        EXPECT_FALSE(isSelected(8, "Calf Starter"));
        EXPECT_EQ(selectedTexts(), std::vector<std::string>{"Grass Hay, Mature"});
        EXPECT_EQ(dialog().cmdAddFeed->text(), caption);
        EXPECT_EQ(values().Rows(), 2);

        // Selecting the whole list at once gives one message and selects nothing.
        m_messages.expect("Cannot Select Calf Feeds");
        // Ctrl+A asks to select every row of list 8 in one step. The test expects a single refusal
        // for the whole step rather than one per calf feed, and list 8 must end with nothing
        // selected.
        list(8).setFocus();
        QTest::keyClick(&list(8), Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_messages.shown().size(), before + 2);
        EXPECT_TRUE(list(8).selectedItems().isEmpty());

        // Cancel closes this dialog, so the next iteration's pressAdd opens a new one.
        dialog().cmdCancel->click();
    }
}

// Feeds chosen from the keyboard (the space bar in a list) reach the feed list and the simulation
// file.
TEST_F(FeedSelectionTest, TwoFeedsChosenWithTheKeyboardReachTheSavedSimulation) {
    openWith({});
    pressAdd();
    // The dialog is activated and awaited so that the key clicks below reach the widget that
    // really has keyboard focus.
    dialog().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog()));

    QWidget* keys = QApplication::focusWidget();
    ASSERT_EQ(keys, &list(0));
    // Space selects the current row. The two Down presses pass over the second row, so the second
    // Space selects the third row, and the selection holds the first and third items of list 0.
    QTest::keyClick(keys, Qt::Key_Space);
    QTest::keyClick(keys, Qt::Key_Down);
    QTest::keyClick(keys, Qt::Key_Down);
    QTest::keyClick(keys, Qt::Key_Space);
    EXPECT_EQ(selectedTexts(),
              (std::vector<std::string>{"Alfalfa Hay, Early Bloom", "Alfalfa Hay, Mid Bloom"}));
    // The '&' in the caption makes Alt+A the button's keyboard shortcut.
    EXPECT_EQ(QKeySequence::mnemonic(dialog().cmdAddFeed->text()), QKeySequence(Qt::ALT | Qt::Key_A));
    dialog().cmdAddFeed->click();
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(listed(), (std::vector<std::string>{"Alfalfa Hay, Early Bloom", "Alfalfa Hay, Mid Bloom"}));

    const std::string saved = state().AppPath + "/two feeds.orv";
    // The simulation is saved and loaded back into a separate state. The feed names and feed 2's
    // CP must survive the file unchanged.
    SaveSimulationDataFile(state(), saved);
    SimulationState reread;
    dialogs::MessageBoxFileSink sink;
    ASSERT_TRUE(LoadSimulationDataFile(reread, saved, sink));
    ASSERT_EQ(reread.NumFeeds, 2);
    EXPECT_EQ(reread.feed(1).FeedName, "Alfalfa Hay, Early Bloom");
    EXPECT_EQ(reread.feed(2).FeedName, "Alfalfa Hay, Mid Bloom");
    EXPECT_EQ(reread.feed(2).CP, state().feed(2).CP);
}

// For a young calf, calf feeds and other feeds can be selected together. The selection lists "Corn
// Grain, Dry Ground" (list 2) before "Calf Starter" (list 8), even though the calf feed was
// clicked first.
TEST_F(FeedSelectionTest, AYoungCalfTakesCalfFeedsWithOtherFeeds) {
    state().AnimalType = std::string(AnimalTypes::YoungCalf);
    openDialog();
    click(8, "Calf Starter");
    click(2, "Corn Grain, Dry Ground");
    EXPECT_EQ(selectedTexts(), (std::vector<std::string>{"Corn Grain, Dry Ground", "Calf Starter"}));
    // Taken when the dialog opened.
    state().AnimalType = std::string(AnimalTypes::LactatingCow);
    // The animal type was changed after the dialog opened, yet the calf feed is still selected
    // without a refusal. The dialog judges calf feeds by the type it read when it opened.
    click(8, "Whole Milk");
    EXPECT_TRUE(isSelected(8, "Whole Milk"));
}

// Clicking toggles an item, so the sequence goes from one to two selected feeds, back to one, then
// to none.
TEST_F(FeedSelectionTest, TheAddButtonFollowsTheSelection) {
    openDialog();
    QPushButton& add = *dialog().cmdAddFeed;
    // The button's state, its caption, and the grid shown in place of "No Feeds Selected".
    const auto expectShown = [&](bool enabled, const char* caption, bool grid) {
        EXPECT_EQ(add.isEnabled(), enabled);
        EXPECT_EQ(add.text(), caption);
        EXPECT_EQ(add.accessibleName(), QString(caption).remove(QLatin1Char('&')));
        EXPECT_EQ(values().isVisible(), grid);
        EXPECT_EQ(dialog().lblNoFeedsSelected->isVisible(), !grid);
    };
    // With two or more selected the caption is plural, and with one it is singular. At zero the
    // button is disabled and the grid gives way to the "No Feeds Selected" label.
    expectShown(false, "&Add Feed", false);
    click(1, "Oat Hay");
    expectShown(true, "&Add Feed", true);
    click(3, "Tallow");
    expectShown(true, "&Add Feeds", true);
    click(1, "Oat Hay");
    expectShown(true, "&Add Feed", true);
    click(3, "Tallow");
    expectShown(false, "&Add Feed", false);

    // Two unselected at once leave the plural caption.
    click(1, "Oat Hay");
    click(1, "Barley Straw");
    list(1).clearSelection();
    // Going straight from two selected to none (clearSelection) leaves the plural caption. At zero
    // the caption keeps whatever it showed last.
    expectShown(false, "&Add Feeds", false);
}

// Four feeds are clicked alternately from lists 5 and 2. The selection, the grid rows and the
// feeds added must all run by list index first and then by row within each list, regardless of
// click order.
TEST_F(FeedSelectionTest, TheSelectionRunsInListOrderWhateverTheClicks) {
    openDialog();
    click(5, "Fish Meal, Menhaden");
    click(2, "Corn Grain, Dry Ground");
    click(5, "Blood Meal, Ring Dried");
    click(2, "Barley Grain, Rolled");
    const std::vector<std::string> expected = {"Barley Grain, Rolled", "Corn Grain, Dry Ground",
                                               "Blood Meal, Ring Dried", "Fish Meal, Menhaden"};
    EXPECT_EQ(selectedTexts(), expected);
    ASSERT_EQ(values().Rows(), 5);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(values().CellText(r, 0).toStdString(), expected[static_cast<std::size_t>(r - 1)]);

    dialog().cmdAddFeed->click();
    std::vector<std::string> names;
    for (int i = 1; i <= state().NumFeeds; ++i)
        names.push_back(state().feed(i).FeedName);
    EXPECT_EQ(names, expected);
}

// libraryHeld succeeds only while the dialog keeps the library open, because a new read-only
// opening is refused then. Each way of leaving must release the library and leave the ration as it
// was.
TEST_F(FeedSelectionTest, TheDialogHoldsTheLibraryUntilItIsLeftAnyWay) {
    openWith({makeHay("Hay")});
    struct Way {
        const char* name;
        std::function<void(frmAddFeed&)> leave;
    };
    const Way ways[] = {
        {"Cancel", [](frmAddFeed& d) { d.cmdCancel->click(); }},
        {"Escape", [](frmAddFeed& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](frmAddFeed& d) { d.close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        pressAdd();
        click(0, "Grass Hay, Mature");
        EXPECT_TRUE(dialog().DatabaseOpen());
        EXPECT_TRUE(libraryHeld());
        // Nothing else changes the ration meanwhile.
        EXPECT_EQ(dialog().windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(dialog().isWindow());

        way.leave(dialog());
        QCoreApplication::processEvents();
        EXPECT_FALSE(dialogOpen());
        EXPECT_FALSE(libraryHeld());
        EXPECT_EQ(ration(), std::vector<std::string>{"Hay"});
    }
    // Enter adds nothing by itself.
    pressAdd();
    click(0, "Grass Hay, Mature");
    // Return in a list must not act as the Add button. The dialog stays open and the ration keeps
    // its single feed.
    QTest::keyClick(&list(0), Qt::Key_Return);
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(state().NumFeeds, 1);
}

TEST_F(FeedSelectionTest, AnEmptyLibraryGivesEmptyLists) {
    // Every record is deleted through SQLCipher with the test key, so the dialog opens over a
    // library that exists but holds no records.
    executeOnLibrary("DELETE FROM \"Feed Library\"");
    openDialog();
    for (int i = 0; i < library::CATEGORY_LIST_COUNT; ++i)
        EXPECT_EQ(list(i).count(), 0);
    EXPECT_TRUE(dialog().lblNoFeedsSelected->isVisible());
    dialog().cmdCancel->click();
    EXPECT_FALSE(libraryHeld());
}

// One damaged record keeps no one from the other feeds: a record that cannot be listed is left out,
// and the dialog offers and adds the others.
TEST_F(FeedSelectionTest, ADamagedRecordIsLeftOutAndTheOthersAreOffered) {
    // "Read Only" is given a text value where a true/false value is read. Only Tallow is damaged,
    // which is why 124 of the 125 shipped feeds are expected.
    executeOnLibrary("UPDATE \"Feed Library\" SET \"Read Only\" = 'maybe' WHERE \"Feed Name\" = 'Tallow'");
    openDialog({makeHay("Hay")});
    ASSERT_TRUE(dialogOpen());
    int listed = 0;
    for (int i = 0; i < library::CATEGORY_LIST_COUNT; ++i) {
        listed += list(i).count();
        for (const std::string& text : itemsOf(i))
            EXPECT_NE(text, "Tallow");
    }
    EXPECT_EQ(listed, 124) << "every shipped feed but the damaged one";
    click(0, "Alfalfa Hay, Early Bloom");
    QTest::mouseClick(dialog().cmdAddFeed, Qt::LeftButton);
    EXPECT_EQ(ration(), (std::vector<std::string>{"Hay", "Alfalfa Hay, Early Bloom"}));
    EXPECT_FALSE(libraryHeld());
}

TEST_F(FeedSelectionTest, ItsControlsAreNamedHelpedAndInTabOrder) {
    openDialog();
    frmAddFeed& d = dialog();
    for (int i = 0; i < library::CATEGORY_LIST_COUNT; ++i) {
        SCOPED_TRACE(i);
        // Each label's caption and each list's accessible name come from the same CATEGORY_LISTS
        // entry.
        const QString caption = QString::fromUtf8(CATEGORY_LISTS[static_cast<std::size_t>(i)].caption.data());
        EXPECT_EQ(d.lblCategory[static_cast<std::size_t>(i)]->text(), caption);
        EXPECT_EQ(d.lstCategory[static_cast<std::size_t>(i)]->accessibleName(), caption);
        // Help topics count down from list 0: list 0 has 10164 and list 8 has 10156, the values
        // the What's This test below expects.
        EXPECT_EQ(help::helpIdentifier(d.lstCategory[static_cast<std::size_t>(i)]), 10164 - i);
        EXPECT_TRUE(d.lblCategory[static_cast<std::size_t>(i)]->font().bold());
    }
    EXPECT_EQ(help::helpIdentifier(d.cmdAddFeed), 10167);
    EXPECT_EQ(help::helpIdentifier(d.cmdCancel), 10166);
    EXPECT_EQ(d.cmdCancel->text(), "&Cancel");
    EXPECT_EQ(d.cmdCancel->accessibleName(), "Cancel");
    EXPECT_EQ(d.lblNoFeedsSelected->text(), "No Feeds Selected");
    EXPECT_EQ(d.lblNoFeedsSelected->font().pointSizeF(), 26);
    EXPECT_FALSE(d.grdFeedValues->accessibleName().isEmpty());

    // The widgets the Tab key visits, from the first.
    std::vector<QWidget*> order;
    // The walk goes once round the circular focus chain starting at list 8 and keeps only the
    // widgets Tab can reach. The expected order therefore starts at list 8 and wraps from Add back
    // to it, so Tab from list 0 leads to the grid, then Cancel, then Add.
    QWidget* w = d.lstCategory[8];
    do {
        if (w->focusPolicy() & Qt::TabFocus) order.push_back(w);
        w = w->nextInFocusChain();
    } while (w != d.lstCategory[8]);
    const std::vector<QWidget*> expected = {d.lstCategory[8], d.lstCategory[7], d.lstCategory[6],
                                            d.lstCategory[5], d.lstCategory[4], d.lstCategory[3],
                                            d.lstCategory[2], d.lstCategory[1], d.lstCategory[0],
                                            d.grdFeedValues,  d.cmdCancel,      d.cmdAddFeed};
    EXPECT_EQ(order, expected);
    // The keyboard starts in the first list.
    EXPECT_EQ(d.focusWidget(), d.lstCategory[0]);
}

// Shift+F1 shows the topic of the control with the focus in the dialog too, which is
// application-modal: no shortcut of the main window fires while it is open.
TEST_F(FeedSelectionTest, TheWhatsThisKeyShowsTheFocusedControlsTopic) {
    openDialog();
    frmAddFeed& d = dialog();
    ASSERT_EQ(d.windowModality(), Qt::ApplicationModal);
    // Each pair gives a control and the help topic Shift+F1 must show while that control has the
    // focus.
    expectWhatsThisKeyShowsTheirTopics({
        {d.lstCategory[0], 10164},
        {d.lstCategory[8], 10156},
        {d.cmdCancel, 10166},
    });
    // The key shows help without closing the dialog.
    EXPECT_TRUE(dialogOpen());
}

// The lists, the grid's room and the buttons never overlap, on small screens and large.
TEST_F(FeedSelectionTest, TheLayoutKeepsItsGapsOnEveryScreen) {
    openWith({});
    // For each screen size, the screen metrics are overridden and the main window is resized to
    // 80% of the screen. A new dialog is then opened, so its layout is worked out for that screen.
    for (const QSize screen : {QSize(800, 600), QSize(1000, 750), QSize(1280, 1024), QSize(1920, 1200)}) {
        SCOPED_TRACE(screen.width());
        widgets::setScreenMetricsOverride(widgets::ScreenMetrics{screen.width(), screen.height(), 15, 15});
        m_session->mainWindow().resize(screen * 0.8);
        QCoreApplication::processEvents();
        frmAddFeed& d = pressAdd();
        EXPECT_LE(d.width(), screen.width());
        EXPECT_LE(d.height(), screen.height());
        for (int i = 0; i < 9; ++i) {
            const QRect label = d.lblCategory[static_cast<std::size_t>(i)]->geometry();
            const QRect list = d.lstCategory[static_cast<std::size_t>(i)]->geometry();
            EXPECT_GE(label.top(), 0);
            // A QRect's bottom is its last pixel row, so a list top at label.bottom() + 1 means
            // the label sits directly on its list. The tolerance allows one pixel of rounding.
            EXPECT_NEAR(list.top(), label.bottom() + 1, 1);
            EXPECT_LE(list.right(), d.width());
            // The lists form a three-by-three grid in index order. From the second row on, each
            // label lies below the list three places before it, the one above it in the grid.
            if (i >= 3) {
                EXPECT_GT(label.top(), d.lstCategory[static_cast<std::size_t>(i - 3)]->geometry().bottom());
            }
            // Within a row, each list must start to the right of the list before it. The first
            // list of a row (i % 3 == 0) has no left neighbour to compare with.
            if (i % 3 != 0) {
                EXPECT_GT(list.left(), d.lstCategory[static_cast<std::size_t>(i - 1)]->geometry().right());
            }
        }
        // The value grid and the "No Feeds Selected" label share the room below the lists, so both
        // must start below list 8.
        const int listsBottom = d.lstCategory[8]->geometry().bottom();
        EXPECT_GT(d.grdFeedValues->y(), listsBottom);
        EXPECT_GT(d.lblNoFeedsSelected->y(), listsBottom);
        EXPECT_GT(d.cmdAddFeed->y(), d.lblNoFeedsSelected->geometry().bottom());
        // Add and Cancel sit on one line, below the label's room and inside the dialog.
        EXPECT_EQ(d.cmdAddFeed->y(), d.cmdCancel->y());
        EXPECT_LT(d.cmdCancel->geometry().bottom(), d.height());
        // Cancel closes this dialog so that the next screen size gets a new one.
        d.cmdCancel->click();
    }
}

} // namespace
} // namespace kestrav::testing
