/*
 * Checks the feeds window on its own. The tests cover how opening fills the list and grid, and how
 * a selection stores the grid into the feed it showed. They also cover how the grid's rows, number
 * patterns and sizes follow the feed's category and its frame, and how controls are laid out,
 * captioned, named and tied to context help. Several tests call the window's methods directly
 * (FillFeedDataGrid, RetrieveFeedData, SetUpFeeds, RefreshFeedList) to check each one alone. Grid
 * sizes are compared in twips, with pixel sizes multiplied by 15.
 */
#include "FeedsFixture.h"

#include "help/HelpContext.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace kestrav::testing {
namespace {

TEST_F(FeedsWindowTest, OpeningWithNoFeedHidesTheGridAndItsCaption) {
    // A stale name is set first so that its clearing shows that opening with no feed resets it.
    state().CurrentFeedName = "Old";
    feeds::frmFeeds& w = openWith({});
    EXPECT_EQ(w.lstFeeds->count(), 0);
    EXPECT_FALSE(w.grdFeedData->Visible());
    EXPECT_TRUE(w.lblFeedComponents->isHidden());
    EXPECT_EQ(state().CurrentFeedName, "");
    EXPECT_EQ(state().CurrentForm, "Feeds");
}

// The load selects the second feed and then the first: feeds 1 and 2 pass through the grid and
// keep only its two decimals; feed 3 is never shown.
TEST_F(FeedsWindowTest, OpeningStoresTheFeedsShownOnTheWay) {
    FeedRecord a = makeHay("A"), b = makeHay("B"), c = makeHay("C");
    // At 7.456 the grid's two decimals give 7.46, which tells feeds that passed through the grid
    // (1 and 2) from feed 3, which keeps 7.456.
    a.Cu = b.Cu = c.Cu = 7.456f;
    openWith({a, b, c});
    EXPECT_EQ(state().feed(1).Cu, 7.46f);
    EXPECT_EQ(state().feed(2).Cu, 7.46f);
    EXPECT_EQ(state().feed(3).Cu, 7.456f);
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(valueOf("Feed Name"), "A");
    EXPECT_EQ(state().CurrentFeed, 1);
    EXPECT_EQ(state().DisplayedFeed, 1);
    EXPECT_EQ(state().CurrentFeedName, "A");
}

TEST_F(FeedsWindowTest, OpeningWithOneFeedShowsAndStoresIt) {
    FeedRecord only = makeHay("Only");
    only.Cu = 7.456f;
    openWith({only});
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(valueOf("Feed Name"), "Only");
    EXPECT_EQ(state().feed(1).Cu, 7.46f);
}

TEST_F(FeedsWindowTest, SelectingAFeedStoresTheGridIntoTheFeedItShowed) {
    openWith({makeHay("A"), makeHay("B")});
    // setCellText changes only the grid. The selection change on the next line is what stores it
    // into feed 1.
    grid().setCellText(rowOf("Copper (mg/kg)"), 1, "12.5");
    window().lstFeeds->setCurrentRow(1);
    EXPECT_EQ(state().feed(1).Cu, 12.5f);
    EXPECT_EQ(valueOf("Feed Name"), "B");
    EXPECT_EQ(state().CurrentFeed, 2);
    EXPECT_EQ(state().DisplayedFeed, 2);
}

TEST_F(FeedsWindowTest, CalfLayoutOnlyForTheExactCategory) {
    // Only the exact category text gets the 29-row calf layout. The lowercase look-alike gets the
    // full 66 rows, so the comparison is case-sensitive.
    FeedRecord starter = makeFeed("Starter", "Calf Feed - Starter", 0.5f);
    starter.cDM = 90;
    starter.Ash = 7.5f;
    FeedRecord lookalike = makeFeed("Lookalike", "calf feed - starter", 0.5f);
    openWith({starter, lookalike});
    EXPECT_EQ(grid().Rows(), 29);
    // Int-Ref-Num is blank in the calf layout, while Ash keeps its two-decimal pattern.
    EXPECT_EQ(valueOf("Int-Ref-Num"), "");
    EXPECT_EQ(valueOf("Ash (%DM)"), "7.50");

    window().lstFeeds->setCurrentRow(1);
    EXPECT_EQ(grid().Rows(), 66);
    EXPECT_EQ(valueOf("Feed Name"), "Lookalike");
    EXPECT_EQ(valueOf("Zn - Bioavailability (g/g)"), "0.0000");
}

TEST_F(FeedsWindowTest, CellsShowTheirPatternAndACommitStoresThem) {
    FeedRecord hay = makeHay("Hay");
    // Selenium shows two decimals, so 0.004 shows as 0.00 and is stored back as 0. CuBio shows
    // four decimals, so 0.85 survives, and a negative zinc is kept as it is.
    hay.Se = 0.004f;
    hay.CuBio = 0.85f;
    hay.Zn = -1.5f;
    openWith({hay, makeHay("Straw")});
    // The load stored the first feed once already; so does the commit of the main window.
    EXPECT_EQ(valueOf("Selenium (mg/kg)"), "0.00");
    EXPECT_EQ(valueOf("Cu - Bioavailability (g/g)"), "0.8500");
    EXPECT_EQ(valueOf("Zinc (mg/kg)"), "-1.50");
    window().commitShownFeed();
    EXPECT_EQ(state().feed(1).Se, 0.0f);
    EXPECT_EQ(state().feed(1).CuBio, 0.85f);
    EXPECT_EQ(state().feed(1).Zn, -1.5f);
}

TEST_F(FeedsWindowTest, FillWithNoFeedHidesTheGridAndRetrieveThenChangesNothing) {
    openWith({makeHay("Hay")});
    grid().setCellText(rowOf("Copper (mg/kg)"), 1, "99");
    // Filling with feed 0 hides the grid and its label. The later RetrieveFeedData(1) must then
    // leave feed 1 as it was, so the 99 in the hidden cell is never stored.
    window().FillFeedDataGrid(0);
    EXPECT_FALSE(grid().Visible());
    EXPECT_FALSE(window().lblFeedComponents->isVisibleTo(&window()));
    const FeedRecord before = state().feed(1);
    window().RetrieveFeedData(1);
    EXPECT_EQ(state().feed(1), before);
}

TEST_F(FeedsWindowTest, GridColumnsAndHeightFollowItsFrame) {
    FeedRecord milk = makeFeed("Milk", "Calf Feed - Milk", 0.5f);
    openWith({makeHay("Hay"), milk});
    // Frame height in pixels times 15 gives twips. Each check allows 15 twips, one pixel, of
    // rounding.
    const int frameHeight = window().fraFeedComponents->height() * 15;
    const int width = grid().widthTwips();
    EXPECT_NEAR(grid().ColWidth(0), width / 2, 15);
    EXPECT_NEAR(grid().ColWidth(1), width / 2 - 300, 15);
    EXPECT_NEAR(grid().heightTwips(), frameHeight - 1000, 15);
    EXPECT_EQ(grid().CellAlignment(0, 1), widgets::GridAlignment::CentreCentre);

    window().lstFeeds->setCurrentRow(1);
    // For the milk feed the grid fits 29 rows plus 1%, capped at the frame minus 1000. For
    // example, a 240-twip row gives 240 * 29 * 1.01 = 7029.6.
    const float fitted = static_cast<float>(grid().RowHeight(0) * 29 * 1.01);
    EXPECT_NEAR(grid().heightTwips(), std::min<float>(fitted, frameHeight - 1000), 15);
}

// A frame too small for the design's margins gives sizes of 0, never negative ones.
TEST_F(FeedsWindowTest, SizesTheFormulasMakeNegativeAreZero) {
    feeds::frmFeeds& w = openWith({makeHay("Hay"), makeFeed("Milk", "Calf Feed - Milk", 1)});
    // A 40 px frame is 600 twips, so 600 - 1000 goes negative and must come out as 0. A 12 px grid
    // is 180 twips: column 0 gets half of it, 90, and column 1 would get 90 - 300 = -210, which
    // must come out as 0.
    w.fraFeedComponents->resize(w.fraFeedComponents->width(), 40);
    w.grdFeedData->resize(12, w.grdFeedData->height());
    for (int16_t feed : {1, 2}) {
        SCOPED_TRACE(feed);
        w.FillFeedDataGrid(feed);
        EXPECT_EQ(grid().heightTwips(), 0);
        EXPECT_EQ(grid().ColWidth(1), 0);
        EXPECT_EQ(grid().ColWidth(0), 90);
    }
}

TEST_F(FeedsWindowTest, RefillingTheListRunsNoClickHandler) {
    openWith({makeHay("A"), makeHay("B")});
    window().lstFeeds->setCurrentRow(1);
    // Refilling clears the selection to -1 but leaves CurrentFeed at 2, which shows that no click
    // handler ran.
    window().RefreshFeedList();
    EXPECT_EQ(state().CurrentFeed, 2);
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(FeedsWindowTest, MoveButtonsStandLevelWithTheList) {
    struct Case {
        const char* name;
        int listHeightPx;
        int buttonHeightPx;
    };
    // 2940 twips keep 600-twip buttons; 1500 twips give both 525 twips (35 px).
    const Case cases[] = {{"tall list", 196, 40}, {"short list", 100, 35}};
    feeds::frmFeeds& w = openWith({makeHay("Hay")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list's top is at y 40. Both buttons are reset to 40 px before each SetUpFeeds, so
        // each case starts alike. The up button must align with the list's top and the down
        // button's bottom with the list's bottom.
        w.lstFeeds->setGeometry(20, 40, 260, c.listHeightPx);
        w.cmdMoveUp->resize(25, 40);
        w.cmdMoveDown->resize(25, 40);
        w.SetUpFeeds(1);
        EXPECT_EQ(w.cmdMoveUp->height(), c.buttonHeightPx);
        EXPECT_EQ(w.cmdMoveDown->height(), c.buttonHeightPx);
        EXPECT_EQ(w.cmdMoveUp->y(), 40);
        EXPECT_EQ(w.cmdMoveDown->geometry().bottom() + 1, 40 + c.listHeightPx);
    }
}

TEST_F(FeedsWindowTest, ALargeListFontIsSetBackToTenPoints) {
    feeds::frmFeeds& w = openWith({makeHay("Hay")});
    QFont large = w.lstFeeds->font();
    large.setPointSizeF(14);
    w.lstFeeds->setFont(large);
    w.SetUpFeeds(1);
    // SetUpFeeds puts the list font back to 10 points whatever size it had.
    EXPECT_EQ(w.lstFeeds->font().pointSizeF(), 10.0);
}

TEST_F(FeedsWindowTest, TheFramesAreCentredInTheWindow) {
    feeds::frmFeeds& w = openWith({makeHay("Hay")});
    // spare is the width the two frames leave over. The left margin is expected at 3/8 of it and
    // the gap between the frames at 1/4. right() + 1 is the first pixel past the collection frame.
    const int spare = w.width() - w.fraFeedsCollection->width() - w.fraFeedComponents->width();
    EXPECT_NEAR(w.fraFeedsCollection->x(), 0.375 * spare, 1);
    EXPECT_NEAR(w.fraFeedComponents->x() - w.fraFeedsCollection->geometry().right() - 1, 0.25 * spare, 1);
}

TEST_F(FeedsWindowTest, NineControlsOfferContextHelpOnARightClick) {
    feeds::frmFeeds& w = openWith({makeHay("Hay")});
    std::vector<QWidget*> popped;
    // The runner records the control that WhatsThisControl names while the menu would show,
    // instead of running a menu that would block the test.
    help::setPopupMenuRunner([&](QMenu*, const QPoint&) { popped.push_back(help::WhatsThisControl()); });
    struct Case {
        QWidget* control;
        int id;
    };
    const Case cases[] = {
        {w.cmdAddFeed, 10121},        {w.cmdMoveDown, 10117},          {w.cmdMoveUp, 10118},
        {w.cmdRemoveFeed, 10120},     {w.cmdRemoveFromLibrary, 10127}, {w.cmdSaveFeedToLibrary, 10126},
        {w.lblFeedComponents, 10125}, {w.lblFeedsList, 10122},         {w.lstFeeds, 10119},
    };
    w.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        popped.clear();
        // A list takes its mouse events on its viewport.
        auto* area = qobject_cast<QAbstractScrollArea*>(c.control);
        QTest::mouseClick(area ? area->viewport() : c.control, Qt::RightButton, {}, QPoint(3, 3));
        ASSERT_EQ(popped.size(), 1u);
        EXPECT_EQ(popped.front(), c.control);
        EXPECT_EQ(help::helpIdentifier(c.control), c.id);
        // Once the menu is done, no control is left as the What's This target.
        EXPECT_EQ(help::WhatsThisControl(), nullptr);
    }
    // The frames and the grid carry help identifiers but take no right click here.
    EXPECT_EQ(help::helpIdentifier(w.fraFeedsCollection), 10116);
    EXPECT_EQ(help::helpIdentifier(w.fraFeedComponents), 10123);
    EXPECT_EQ(help::helpIdentifier(w.grdFeedData), 10124);
    // The runner is reset so that later tests get the normal popup.
    help::setPopupMenuRunner({});
}

// Shift+F1 shows the topic of the control with the focus, as What's This shows it.
TEST_F(FeedsWindowTest, TheWhatsThisKeyShowsTheFocusedControlsTopic) {
    feeds::frmFeeds& w = openWith({makeHay("Hay")});
    // The helper is called with four controls, each paired with the topic that Shift+F1 should
    // show while it has the focus.
    expectWhatsThisKeyShowsTheirTopics({{w.lstFeeds, 10119},
                                        {w.cmdAddFeed, 10121},
                                        {w.cmdSaveFeedToLibrary, 10126},
                                        {w.grdFeedData, 10124}});
}

TEST_F(FeedsWindowTest, ControlsHaveAccessibleNamesAndTheCaptionsOfTheirDesign) {
    feeds::frmFeeds& w = openWith({makeHay("Hay")});
    EXPECT_EQ(w.cmdAddFeed->text(), "&Add Feed(s) to Ration");
    EXPECT_EQ(w.cmdRemoveFeed->text(), "&Remove Feed from Ration");
    EXPECT_EQ(w.cmdSaveFeedToLibrary->text(), "&Save Feed in Feed Library");
    EXPECT_EQ(w.cmdRemoveFromLibrary->text(), "&Remove Feed from Feed Library");
    EXPECT_EQ(w.lblFeedsList->text(), "Feeds");
    EXPECT_EQ(w.lblFeedComponents->text(), "Feed Components");
    // Only widgets whose direct parent is one of the two frames must have an accessible name.
    // Deeper widgets are skipped.
    for (QWidget* control : w.findChildren<QWidget*>()) {
        if (control->parentWidget() != w.fraFeedsCollection && control->parentWidget() != w.fraFeedComponents)
            continue;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
    // The two move buttons are checked for an icon; their text is not checked.
    EXPECT_FALSE(w.cmdMoveUp->icon().isNull());
    EXPECT_FALSE(w.cmdMoveDown->icon().isNull());
}

} // namespace
} // namespace kestrav::testing
