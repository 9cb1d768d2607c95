#include "FeedsFixture.h"

#include "model/Model.h"
#include "support/GridScrolling.h"
#include "support/ScriptedFileDialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>

namespace kestrav::testing {
namespace {

// The feeds window as a user drives it: mouse clicks on what is shown and keys, never setters.
class FeedsByHandTest : public FeedsWindowTest {
  protected:
    void openThree() { openActive({makeHay("A", 1.5f), makeHay("B", 2.25f), makeHay("C", 3)}); }
    void openActive(std::initializer_list<FeedRecord> feeds) {
        openWith(feeds);
        QWidget* main = window().window();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    std::vector<std::string> valueColumn() {
        std::vector<std::string> texts;
        for (int r = 0; r < grid().Rows(); ++r)
            texts.push_back(grid().CellText(r, 1).toStdString());
        return texts;
    }
    void clickFeed(int position) {
        QListWidget* list = window().lstFeeds;
        const QRect item = list->visualItemRect(list->item(position));
        ASSERT_FALSE(item.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    }
    // Clicks the middle of a grid cell.
    void clickCell(int row, int col) { clickGridCell(grid(), row, col); }
    // Shows `hay` alone and types `ndf` into its NDF row: refused in a "Value Cannot Be Worked Out"
    // box saying `refusal`; after Escape the grid and the feed are as they were.
    void expectNdfRefused(const FeedRecord& hay, const QString& ndf, const std::string& refusal) {
        openActive({hay});
        const std::vector<std::string> before = valueColumn();
        m_messages.expect("Value Cannot Be Worked Out");
        clickCell(rowOf("NDF (%DM)"), 1);
        typeAndEnter(ndf);
        ASSERT_EQ(m_messages.shown().size(), 1u);
        EXPECT_EQ(m_messages.shown()[0].text, refusal);
        EXPECT_EQ(m_messages.shown()[0].icon, MessageIcon::Information);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(valueColumn(), before);
        window().storeIntoState();
        EXPECT_EQ(state().feed(1), hay);
    }
    // Types `text` where the keyboard is and ends the edit with Enter.
    static void typeAndEnter(const QString& text) {
        // Key by key: the first opens the editor, which takes the keyboard. Each key carries its
        // character, as a keyboard of any language types it.
        for (const QChar key : text)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(key.toUpper().unicode()),
                                QString(key), Qt::NoModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // Renames the feed at list `position` by clicks and keys.
    void rename(int position, const QString& name) {
        clickFeed(position);
        clickCell(rowOf("Feed Name"), 1);
        typeAndEnter(name);
    }
};

// A mouse click makes the list's current row change before its selection: the grid must still show
// the feed clicked, and the commands act on it.
TEST_F(FeedsByHandTest, AClickedFeedIsShownAndTheCommandsActOnIt) {
    openThree();
    clickFeed(2);
    EXPECT_EQ(valueOf("Feed Name"), "C");
    EXPECT_EQ(state().CurrentFeed, 3);

    // A value typed after the click goes into the clicked feed.
    clickCell(rowOf("Feed Name"), 1);
    typeAndEnter(QStringLiteral("C2"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "B", "C2"}));

    clickFeed(1);
    EXPECT_EQ(valueOf("Feed Name"), "B");
    QTest::mouseClick(window().cmdRemoveFeed, Qt::LeftButton);
    EXPECT_EQ(ration(), (std::vector<std::string>{"A", "C2"}));
    EXPECT_EQ(valueOf("Feed Name"), "C2");
}

// A name typed with characters a simulation file cannot hold is taken as the file will hold it, so
// the name shown is the one saved and read back; a second name that would read alike once saved is
// refused, saying why.
TEST_F(FeedsByHandTest, ANameIsTakenAsTheFileWillHoldItAndALookAlikeIsRefused) {
    openThree();
    rename(0, QStringLiteral("X\u03a3"));
    EXPECT_EQ(valueOf("Feed Name"), "X?");
    EXPECT_EQ(ration(), (std::vector<std::string>{"X?", "B", "C"}));
    EXPECT_EQ(listed(), ration());

    m_messages.expect("Duplicate Feed Name Assigned");
    rename(1, QStringLiteral("X\u0394"));
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].text,
              "A simulation file holds this name as 'X?' (it cannot hold some of its characters), and that "
              "name has already been assigned to another in the Feeds List.\rPlease rename it");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(valueOf("Feed Name"), "B");

    // The cells are stored with their feeds: the names stay as shown.
    clickFeed(0);
    EXPECT_EQ(valueOf("Feed Name"), "X?");
    EXPECT_EQ(ration(), (std::vector<std::string>{"X?", "B", "C"}));
    EXPECT_EQ(listed(), ration());
}

// Two feeds renamed with characters a simulation file cannot hold are saved and loaded back with
// the names that were shown, each its own.
TEST_F(FeedsByHandTest, RenamedFeedsLoadBackAsTheyWereShown) {
    openThree();
    rename(0, QStringLiteral("X\u03a3"));
    rename(1, QStringLiteral("X\u0394 2"));
    const std::vector<std::string> shown = listed();
    EXPECT_EQ(shown, (std::vector<std::string>{"X?", "X? 2", "C"}));

    testing::ScriptedFileDialogs dialogs;
    const std::string saved = state().AppPath + "/greek.orv";
    shell::frmParent& main = m_session->mainWindow();
    dialogs.choose(saved);
    m_messages.expect("Save File");
    main.mnuSaveSimulationAs->trigger();
    dialogs.choose(saved);
    main.mnuLoadSimulation->trigger();
    ASSERT_NE(feeds::frmFeeds::current(), nullptr);
    EXPECT_EQ(ration(), shown);
    EXPECT_EQ(listed(), shown);
    clickFeed(1);
    EXPECT_EQ(valueOf("Feed Name"), "X? 2");
}

// A hand-made file may give two feeds one name: the second is the one clicked, shown, edited and
// removed, and the first keeps its values.
TEST_F(FeedsByHandTest, TheSecondOfTwoFeedsOfOneNameIsTheOneClicked) {
    FeedRecord first = makeHay("Twin"), second = makeHay("Twin");
    first.CP = 10;
    second.CP = 20;
    openActive({first, second, makeHay("C")});
    clickFeed(1);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(state().CurrentFeed, 2);
    EXPECT_EQ(state().DisplayedFeed, 2);
    EXPECT_EQ(valueOf("CP (%DM)"), "20.00");

    clickCell(rowOf("CP (%DM)"), 1);
    typeAndEnter(QStringLiteral("25"));
    clickFeed(2);
    clickFeed(1);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(valueOf("CP (%DM)"), "25.00");
    EXPECT_EQ(state().feed(1).CP, 10.0f);
    EXPECT_EQ(state().feed(2).CP, 25.0f);

    QTest::mouseClick(window().cmdRemoveFeed, Qt::LeftButton);
    EXPECT_EQ(ration(), (std::vector<std::string>{"Twin", "C"}));
    EXPECT_EQ(state().feed(1).CP, 10.0f);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(valueOf("Feed Name"), "C");
}

TEST_F(FeedsByHandTest, ArrowKeysMoveTheShownFeedToo) {
    openThree();
    window().lstFeeds->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window().lstFeeds, Qt::Key_Down);
    EXPECT_EQ(valueOf("Feed Name"), "B");
    QTest::keyClick(window().lstFeeds, Qt::Key_End);
    EXPECT_EQ(valueOf("Feed Name"), "C");
    EXPECT_EQ(state().CurrentFeed, 3);
}

// A click on a row's label makes that row's value current: what is typed next goes there, and no
// other cell takes it.
TEST_F(FeedsByHandTest, ALabelClickThenTypingEditsThatRowOnly) {
    openThree();
    clickFeed(0);
    const int nameRow = rowOf("Feed Name");
    clickCell(nameRow, 1);
    // The protein of the feed, as its label says: the name stays.
    const int cpRow = rowOf("CP (%DM)");
    clickCell(cpRow, 0);
    EXPECT_EQ(grid().Row(), cpRow);
    EXPECT_EQ(grid().Col(), 1);
    typeAndEnter(QStringLiteral("5"));
    EXPECT_EQ(grid().CellText(cpRow, 1).toDouble(), 5.0);
    EXPECT_EQ(valueOf("Feed Name"), "A");
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "B", "C"}));

    // A row whose value nothing else is derived from: every other cell is as it was.
    const int ifnRow = rowOf("International Feed Number");
    clickCell(nameRow, 1);
    std::vector<QString> before;
    for (int r = 0; r < grid().Rows(); ++r)
        before.push_back(grid().CellText(r, 1));
    clickCell(ifnRow, 0);
    typeAndEnter(QStringLiteral("7"));
    for (int r = 0; r < grid().Rows(); ++r) {
        SCOPED_TRACE(grid().CellText(r, 0).toStdString());
        EXPECT_EQ(grid().CellText(r, 1),
                  r == ifnRow ? QStringLiteral("7") : before[static_cast<std::size_t>(r)]);
    }
}

// With 20 feeds in the ration, on both screens, the labels of the composition grid stay at the left:
// its rows scroll to the end under the wheel and the keys with each label beside its value. A label
// still picks its row.
TEST_F(FeedsByHandTest, TheLabelsStayAtTheLeftWhileTheValuesScroll) {
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
        newSessionOnScreen(screen);
        state().resetFeeds(0);
        for (int i = 1; i <= 20; ++i)
            state().appendFeed(makeHay("Hay " + std::to_string(i)));
        openMainWindow(shell::FEEDS_KEY);
        ASSERT_EQ(window().window()->size(), screen * 0.8);
        ASSERT_EQ(window().lstFeeds->count(), 20);
        const int labelLeft = grid().visualRect(grid().model()->index(0, 0)).left();

        // Down by the wheel and by the keys: each shown label beside its value, at the left.
        ASSERT_TRUE(wheelToEnd(grid()));
        const int last = grid().Rows() - 1;
        EXPECT_LE(grid().rowViewportPosition(last) + grid().rowHeight(last), grid().viewport()->height());
        for (int r = 0; r <= last; ++r) {
            const QRect label = grid().visualRect(grid().model()->index(r, 0));
            EXPECT_EQ(label.left(), labelLeft);
            EXPECT_EQ(label.top(), grid().visualRect(grid().model()->index(r, 1)).top());
        }
        clickCell(last, 1);
        QTest::keyClick(&grid(), Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(grid().Row(), 0);
        EXPECT_EQ(grid().verticalScrollBar()->value(), 0);
        QTest::keyClick(&grid(), Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(grid().Row(), last);
        expectWholeBesideFixedCells(grid(), last, 1);

        // Nothing scrolls the labels away: the wheel across leaves them where they are.
        const std::vector<ShownCell> labels = frozenCells(grid(), Qt::Horizontal);
        turnWheel(grid(), 3, Qt::Horizontal);
        expectInPlace(grid(), labels);

        // The label of a row shown picks the row.
        const int shown = grid().verticalScrollBar()->value() + 2;
        clickCell(shown, 0);
        EXPECT_EQ(grid().Row(), shown);
        EXPECT_EQ(grid().Col(), 1);
    }
}

// Ctrl+Tab leaves the long composition grid wherever its current cell is; Ctrl+Shift+Tab goes back.
TEST_F(FeedsByHandTest, CtrlTabLeavesTheCompositionGrid) {
    openThree();
    clickCell(rowOf("CP (%DM)"), 1);
    ASSERT_EQ(QApplication::focusWidget(), &grid());
    QTest::keyClick(&grid(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), window().cmdSaveFeedToLibrary);
    QTest::keyClick(window().cmdSaveFeedToLibrary, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), &grid());
    QTest::keyClick(&grid(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window().cmdAddFeed);

    // From an open editor the typed value is kept first.
    clickCell(rowOf("CP (%DM)"), 1);
    QTest::keyClicks(&grid(), QStringLiteral("9"));
    ASSERT_TRUE(grid().isEditing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), window().cmdSaveFeedToLibrary);
    EXPECT_EQ(valueOf("CP (%DM)").toDouble(), 9.0);
}

// An NDF so small that the NDF digestibility worked out from it under the feed's lignin lies beyond
// the float range is refused by name: the cell keeps its value and nothing else changes.
TEST_F(FeedsByHandTest, AnEditThatWouldWorkOutAValueNoFloatHoldsIsRefusedByName) {
    FeedRecord hay = makeHay("Lignified Hay");
    hay.NDF = 40;
    hay.Lignin = 7.5f;
    expectNdfRefused(hay, QStringLiteral("1E-25"),
                     "NDF Digestibility of Lignified Hay cannot be worked out from these values.");

    // A workable NDF goes through and works the values out.
    clickCell(rowOf("NDF (%DM)"), 1);
    typeAndEnter(QStringLiteral("45"));
    EXPECT_EQ(valueOf("NDF (%DM)"), "45");
    EXPECT_EQ(valueOf("NDF Digestibility"), "0.44");
    EXPECT_EQ(m_messages.shown().size(), 1u);
}

// An NDF that works out an NDF digestibility beyond what a run takes (a tiny NDF under lignin) is
// refused by name where it is typed, as one beyond the float range is: accepted, it would have the
// feed refused at every run after it.
TEST_F(FeedsByHandTest, AnEditThatWouldWorkOutAValueNoRunTakesIsRefusedByName) {
    FeedRecord hay = makeHay("Lignified Hay");
    hay.NDF = 40;
    hay.NDFIP = 0;
    hay.Lignin = 3;
    expectNdfRefused(hay, QStringLiteral("0.0001"),
                     "NDF Digestibility of Lignified Hay comes to 2.177506E+07 from these values; it must be "
                     "between 0 and 1000000.");
    SimulationState ran = state();
    EXPECT_NO_THROW(RunComputations(ran));
}

} // namespace
} // namespace kestrav::testing
