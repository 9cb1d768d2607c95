// The values grid of the feed selection dialog: one row per selected feed with the library's
// values, as the dialog shows them after each click.
#include "FeedSelectionFixture.h"

#include "state/Vocabulary.h"
#include "support/GridScrolling.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <functional>

namespace kestrav::testing {
namespace {

class FeedValuesGridTest : public FeedSelectionTest {
  protected:
    std::vector<std::string> rowTexts(int row) {
        std::vector<std::string> texts;
        for (int c = 0; c < values().Cols(); ++c)
            texts.push_back(values().CellText(row, c).toStdString());
        return texts;
    }
    // The dialog over the feeds window of a program started on a `screen` of that size.
    void openDialogOn(QSize screen) {
        newSessionOnScreen(screen);
        openDialog();
        EXPECT_EQ(m_session->mainWindow().size(), screen * 0.8);
    }
    // Selects the first 20 feeds of the lists other than the calf feeds, at once.
    void chooseTwentyFeeds() {
        int chosen = 0;
        for (int i = 0; i < 8 && chosen < 20; ++i)
            for (int row = 0; row < list(i).count() && chosen < 20; ++row, ++chosen)
                list(i).item(row)->setSelected(true);
        QApplication::processEvents();
        ASSERT_EQ(values().Rows(), 21);
    }
    std::vector<int> notApplicableColumns(int row) {
        std::vector<int> columns;
        for (int c = 0; c < values().Cols(); ++c)
            if (values().CellText(row, c) == "N/A") columns.push_back(c);
        return columns;
    }
};

TEST_F(FeedValuesGridTest, TheHeaderRowNamesTheSeventyColumns) {
    openDialog();
    click(0, "Grass Hay, Mature");
    const std::vector<std::string> headers = {"Feed Name",
                                              "Int-Feed-Num",
                                              "Category",
                                              "Energy Equation Class",
                                              "Forage Description",
                                              "PAF",
                                              "TDN (%DM)",
                                              "DE (Mcal/kg)",
                                              "DM (%As-Fed)",
                                              "NDF (%DM)",
                                              "ADF (%DM)",
                                              "Lignin (%DM)",
                                              "CP (%DM)",
                                              "NDFIP (%DM)",
                                              "ADFIP (%DM)",
                                              "Prt-A (%CP)",
                                              "Prt-B (%CP)",
                                              "Prt-C (%CP)",
                                              "Protein Digestion Rate (%/hr)",
                                              "RUP Digestibility (%)",
                                              "Fat (%DM)",
                                              "Ash (%DM)",
                                              "CP Digestibility (g/g)",
                                              "NDF Digestibility (g/g)",
                                              "Fat Digestibility (g/g)",
                                              "Ca (%DM)",
                                              "P (%DM)",
                                              "Mg (%DM)",
                                              "Cl (%DM)",
                                              "K (%DM)",
                                              "Na (%DM)",
                                              "S (%DM)",
                                              "Co (mg/kg)",
                                              "Cu (mg/kg)",
                                              "I (mg/kg)",
                                              "Fe (mg/kg)",
                                              "Mn (mg/kg)",
                                              "Se (mg/kg)",
                                              "Zn (mg/kg)",
                                              "Vit-A (1000 IU/kg)",
                                              "Vit-D (1000 IU/kg)",
                                              "Vit-E (IU/kg)",
                                              "Ca-Bio (g/g)",
                                              "P-Bio (g/g)",
                                              "Mg-Bio (g/g)",
                                              "Cl-Bio (g/g)",
                                              "K-Bio (g/g)",
                                              "Na-Bio (g/g)",
                                              "S-Bio (g/g)",
                                              "Co-Bio (g/g)",
                                              "Cu-Bio (g/g)",
                                              "I-Bio (g/g)",
                                              "Fe-Bio (g/g)",
                                              "Mn-Bio (g/g)",
                                              "Se-Bio (g/g)",
                                              "Zn-Bio (g/g)",
                                              "Arg (%CP)",
                                              "His (%CP)",
                                              "Ile (%CP)",
                                              "Leu (%CP)",
                                              "Lys (%CP)",
                                              "Met (%CP)",
                                              "Phe (%CP)",
                                              "Thr (%CP)",
                                              "Trp (%CP)",
                                              "Val (%CP)",
                                              "GE (Mcal/kg)",
                                              "ME (Mcal/kg)",
                                              "NEm (Mcal/kg)",
                                              "NEg (Mcal/kg)"};
    ASSERT_EQ(values().Rows(), 2);
    ASSERT_EQ(values().Cols(), 70);
    EXPECT_EQ(rowTexts(0), headers);
    EXPECT_EQ(values().FixedRows(), 1);
    for (int c = 0; c < values().Cols(); ++c)
        EXPECT_EQ(values().ColAlignment(c), widgets::GridAlignment::CentreCentre) << c;
}

TEST_F(FeedValuesGridTest, CalfAndOrdinaryRowsShowNotApplicableWhereTheyHaveNoValue) {
    plant({{"Test Starter",
            "Calf Feed - Starter",
            true,
            {{"cDE (Mcal/kg)", 3.9f},
             {"DE (Mcal/kg)", 1.1f},
             {"cDM (%)", 90.0f},
             {"cCP (%DM)", 20.0f},
             {"cEE (%DM)", 3.0f},
             {"cAsh (%DM)", 7.5f},
             {"Ca (%DM)", 0.8f},
             {"cGE (Mcal/kg)", 4.4f},
             {"cME (Mcal/kg)", 3.2f},
             {"cNEm (Mcal/kg)", 2.1f},
             {"cNEg (Mcal/kg)", 1.4f}}}});
    state().AnimalType = std::string(AnimalTypes::YoungCalf);
    openDialog();
    click(8, "Test Starter");
    click(0, "Grass Hay, Mature");
    ASSERT_EQ(values().Rows(), 3);
    // The ordinary feed first: lists in order.
    EXPECT_EQ(notApplicableColumns(1), (std::vector<int>{66, 67, 68, 69}));

    std::vector<int> calfColumns;
    for (const auto& [first, last] : {std::pair{3, 6}, {9, 11}, {13, 19}, {22, 24}, {42, 65}})
        for (int c = first; c <= last; ++c)
            calfColumns.push_back(c);
    EXPECT_EQ(notApplicableColumns(2), calfColumns);
    const std::vector<std::string> row = rowTexts(2);
    EXPECT_EQ(row[2], "Calf Feed - Starter");
    EXPECT_EQ(row[7], "3.90");
    EXPECT_EQ(row[8], "90.00");
    EXPECT_EQ(row[12], "20.00");
    EXPECT_EQ(row[20], "3.00");
    EXPECT_EQ(row[21], "7.50");
    EXPECT_EQ(row[25], "0.80");
    EXPECT_EQ(row[66], "4.40");
    EXPECT_EQ(row[67], "3.20");
    EXPECT_EQ(row[68], "2.10");
    EXPECT_EQ(row[69], "1.40");
}

TEST_F(FeedValuesGridTest, ValuesShowInTheLibrarysUnitsAndForms) {
    plant({{"My Forms",
            "Energy Source",
            false,
            {{"CP (%DM)", 12.5f}, {"Vit-E (IU/kg)", 1500.0f}, {"Fat (%DM)", 0.0f}, {"IFN", std::string()}}},
           {"2000", "Energy Source", true, {{"IFN", std::string("4-02-935")}}},
           {"Bare Milk", "Calf Feed - Milk", true, {{"cNEm (Mcal/kg)", 2.5f}}}});
    state().AnimalType = std::string(AnimalTypes::YoungCalf);
    // No unit conversion: the library's metric values whatever the settings.
    state().MetricUnits = false;
    openDialog();
    click(2, "* My Forms");
    click(2, "2000");
    click(8, "Bare Milk");
    ASSERT_EQ(values().Rows(), 4);
    // The user's feed is listed first, marked, and shown by its plain name.
    const std::vector<std::string> forms = rowTexts(1);
    EXPECT_EQ(forms[0], "My Forms");
    EXPECT_EQ(forms[1], "0.00") << "an empty IFN text is no Null";
    EXPECT_EQ(forms[12], "12.50");
    EXPECT_EQ(forms[41], "1500.00");
    EXPECT_EQ(forms[20], "0.00");
    EXPECT_EQ(forms[9], "0.00") << "Null";
    const std::vector<std::string> named = rowTexts(2);
    EXPECT_EQ(named[0], "2000.00");
    EXPECT_EQ(named[1], "4-02-935");
    const std::vector<std::string> bare = rowTexts(3);
    EXPECT_EQ(bare[1], "None");
    EXPECT_EQ(bare[66], "0.00");
    EXPECT_EQ(bare[68], "2.50");
    EXPECT_EQ(bare[69], "1.00");
}

// Texts that another program wrote with line breaks or bytes that are not text show as the lists
// show the names: on one line, each such byte a "?".
TEST_F(FeedValuesGridTest, OddTextsShowAsTheListsShowThem) {
    plant({{"A\r\nB", "Energy Source", true, {{"IFN", std::string("4-\r\n1")}}},
           {"X\xFF",
            "Energy Source",
            true,
            {{"IFN", std::string("4-\xFF")}, {"Forage Description", std::string("Dry\n")}}}});
    openDialog();
    click(2, "A B");
    click(2, "X?");
    ASSERT_EQ(values().Rows(), 3);
    std::vector<std::vector<std::string>> shown;
    for (int r = 1; r < values().Rows(); ++r) {
        const std::vector<std::string> row = rowTexts(r);
        shown.push_back({row[0], row[1], row[4]});
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"A B", "4- 1", "0.00"}, {"X?", "4-?", "Dry "}}));
}

// The grid takes the free space between the lists and the buttons: five feeds show whole, with the
// scroll bar of the wide columns; more scroll, and the grid never reaches the buttons.
TEST_F(FeedValuesGridTest, TheGridTakesTheRoomAboveTheButtons) {
    openDialog();
    std::vector<QListWidgetItem*> items;
    for (int i = 0; i < 8; ++i)
        for (int row = 0; row < list(i).count(); ++row)
            items.push_back(list(i).item(row));
    ASSERT_GE(items.size(), 40u);

    const auto rowsHeight = [this] {
        int pixels = 0;
        for (int r = 0; r < values().rowCount(); ++r)
            pixels += values().rowHeight(r);
        return pixels;
    };
    for (int selected = 1; selected <= 40; ++selected) {
        items[static_cast<std::size_t>(selected - 1)]->setSelected(true);
        if (selected != 1 && selected != 4 && selected != 5 && selected != 40) continue;
        SCOPED_TRACE(selected);
        EXPECT_EQ(values().Rows(), selected + 1);
        EXPECT_GT(values().y(), list(8).geometry().bottom());
        EXPECT_LT(values().geometry().bottom(), dialog().cmdAddFeed->y());
        if (selected <= 5) {
            EXPECT_GE(values().viewport()->height(), rowsHeight());
        } else {
            EXPECT_LT(values().viewport()->height(), rowsHeight());
        }
    }
    EXPECT_EQ(values().FontSize(), std::min<float>(static_cast<float>(list(0).font().pointSizeF()), 12));
    // Columns fit their widest text.
    EXPECT_GT(values().ColWidth(0), values().ColWidth(5));

    // Unselecting everything hides the grid and leaves its rows for the next selection.
    for (int i = 0; i < 7; ++i)
        list(i).clearSelection();
    const int rowsLeft = values().Rows();
    list(7).clearSelection();
    EXPECT_FALSE(values().isVisible());
    EXPECT_TRUE(dialog().lblNoFeedsSelected->isVisible());
    EXPECT_EQ(values().Rows(), rowsLeft);
}

// At the size the program gives its window on a 1024 x 768 and on a 1280 x 1024 screen, five chosen
// feeds show whole, with no scroll bar down, and every name of the shipped library shows whole in
// its list.
TEST_F(FeedValuesGridTest, FiveFeedsAndEveryListedNameShowWholeOnBothScreens) {
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
        openDialogOn(screen);

        for (int i = 0; i < 9; ++i) {
            QListWidget& l = list(i);
            // The room the item's text has: the item's width inside the view, less the style's margins.
            const int margins = 2 * (l.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &l) + 1);
            const QFontMetrics metrics(l.font());
            for (int row = 0; row < l.count(); ++row) {
                const QRect at = l.visualItemRect(l.item(row));
                const int room = std::min(at.right() + 1, l.viewport()->width()) - std::max(at.left(), 0);
                const QString text = l.item(row)->text();
                EXPECT_LE(metrics.horizontalAdvance(text), room - margins) << text.toStdString();
            }
        }

        for (int row = 0; row < 5; ++row)
            list(0).item(row)->setSelected(true);
        QApplication::processEvents();
        ASSERT_EQ(values().Rows(), 6);
        EXPECT_FALSE(values().verticalScrollBar()->isVisible());
        // Each row with its grid line inside the view, above the scroll bar of the wide columns.
        for (int r = 0; r < values().Rows(); ++r) {
            SCOPED_TRACE(r);
            EXPECT_GE(values().rowViewportPosition(r), 0);
            EXPECT_LE(values().rowViewportPosition(r) + values().rowHeight(r), values().viewport()->height());
        }
        EXPECT_TRUE(values().horizontalScrollBar()->isVisible());
        dialog().cmdCancel->click();
    }
}

// With 20 feeds chosen, on both screens, the rows scroll to the end by the wheel and by the keys while
// the column names stay at the top; a click on a column name changes nothing.
TEST_F(FeedValuesGridTest, TheColumnNamesStayAtTheTopWhileTwentyFeedsScroll) {
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
        openDialogOn(screen);
        ASSERT_NO_FATAL_FAILURE(chooseTwentyFeeds());
        ASSERT_TRUE(values().verticalScrollBar()->isVisible());
        ASSERT_NO_FATAL_FAILURE(expectWheelToTheEndUnderTheFixedRows(values()));

        // The keys take the current row to the first feed and to the last, each shown below the names.
        values().setFocus(Qt::TabFocusReason);
        QTest::keyClick(&values(), Qt::Key_Down);
        QTest::keyClick(&values(), Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(values().Row(), 1);
        EXPECT_EQ(values().verticalScrollBar()->value(), 0);
        const std::vector<ShownCell> columnNames = frozenCells(values(), Qt::Vertical);
        QTest::keyClick(&values(), Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(values().Row(), 20);
        expectWholeBesideFixedCells(values(), values().Row(), values().Col());
        expectFixedAlong(values(), columnNames, Qt::Vertical);

        const int row = values().Row();
        const int col = values().Col();
        const QString caption = dialog().cmdAddFeed->text();
        clickGridCell(values(), 0, col);
        EXPECT_EQ(values().Row(), row);
        EXPECT_EQ(values().Col(), col);
        EXPECT_EQ(dialog().NumSelected(), 20);
        EXPECT_EQ(dialog().cmdAddFeed->text(), caption);
        dialog().cmdCancel->click();
    }
}

// With 20 feeds chosen, on both screens, the values scroll sideways to the last column by the keys
// and by the wheel while the feed names stay at the left, each in its row.
TEST_F(FeedValuesGridTest, TheFeedNamesStayAtTheLeftWhileTheValuesScrollSideways) {
    struct Way {
        const char* name;
        std::function<void(widgets::Grid&)> scroll;
    };
    const Way ways[] = {
        {"End", [](widgets::Grid& g) { QTest::keyClick(&g, Qt::Key_End); }},
        {"Ctrl+End", [](widgets::Grid& g) { QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier); }},
        {"wheel", [](widgets::Grid& g) { ASSERT_TRUE(wheelToEnd(g, Qt::Horizontal)); }},
    };
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
        openDialogOn(screen);
        ASSERT_NO_FATAL_FAILURE(chooseTwentyFeeds());
        values().setFocus(Qt::TabFocusReason);
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            QTest::keyClick(&values(), Qt::Key_Home, Qt::ControlModifier);
            ASSERT_EQ(values().horizontalScrollBar()->value(), 0);
            const std::vector<ShownCell> names = frozenCells(values(), Qt::Horizontal);

            ASSERT_NO_FATAL_FAILURE(way.scroll(values()));
            QApplication::processEvents();

            const QScrollBar* across = values().horizontalScrollBar();
            EXPECT_EQ(across->value(), across->maximum());
            const int last = values().Cols() - 1;
            EXPECT_LE(values().columnViewportPosition(last) + values().columnWidth(last),
                      values().viewport()->width());
            expectFixedAlong(values(), names, Qt::Horizontal);
            for (int r = 1; r < values().Rows(); ++r)
                EXPECT_EQ(values().CellText(r, 0).toStdString(),
                          selectedTexts()[static_cast<std::size_t>(r - 1)]);
        }
        dialog().cmdCancel->click();
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab leave the values grid wherever its current cell is.
TEST_F(FeedValuesGridTest, CtrlTabLeavesTheValuesGrid) {
    openDialog();
    QWidget* d = &dialog();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    click(0, "Alfalfa Hay, Early Bloom");
    values().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&values(), Qt::Key_Right);
    QTest::keyClick(&values(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog().cmdCancel);
    values().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&values(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog().lstCategory[0]);
}

// A name too long to stay beside the values scrolls with them: the last column can still be brought
// whole into view, and so can the whole name.
TEST_F(FeedValuesGridTest, AVeryLongNameScrollsWithTheValues) {
    const std::string name(300, 'W');
    plant({{name, "Energy Source", true}});
    openDialogOn(QSize(1024, 768));
    click(2, name);
    ASSERT_GT(values().columnWidth(0), values().viewport()->width());
    values().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&values(), Qt::Key_End);
    const int last = values().Cols() - 1;
    EXPECT_EQ(values().Col(), last);
    EXPECT_GE(values().columnViewportPosition(last), 0);
    EXPECT_LE(values().columnViewportPosition(last) + values().columnWidth(last),
              values().viewport()->width());
    QTest::keyClick(&values(), Qt::Key_Home);
    EXPECT_EQ(values().columnViewportPosition(0), 0);
}

} // namespace
} // namespace kestrav::testing
