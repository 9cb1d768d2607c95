#include "RationWindowFixture.h"

#include "support/GridScrolling.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

namespace kestrav::testing {
namespace {

SimulationState cowWithFeeds(int count) {
    SimulationState s = makeLactatingCow();
    for (int i = 1; i <= count; ++i)
        s.appendFeed(feedWithDM("Feed " + std::to_string(i), "Energy Source", 1, 88));
    s.TotalDMI = static_cast<float>(count);
    return s;
}

// Every text of the grid shows whole (no "..."), in the room the style leaves a cell's text: its
// width less the grid line and a margin each side.
void expectEveryTextWhole(const widgets::Grid& grid) {
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < 3; ++c) {
            const QTableWidgetItem* item = grid.item(r, c);
            if (!item) continue;
            // The text's advance before it is rounded to whole pixels, as the cell lays it out.
            const qreal text = QFontMetricsF(item->font()).horizontalAdvance(item->text());
            EXPECT_LE(text, grid.columnWidth(c) - 1 - margins) << item->text().toStdString();
        }
}

// Long rations scroll; the columns then share the width beside the scroll bar and every text is whole.
TEST_F(RationWindowTest, EveryColumnIsWholeBesideTheScrollBar) {
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024)}) {
        for (const int feeds : {13, 20}) {
            SCOPED_TRACE(std::to_string(screen.width()) + " / " + std::to_string(feeds) + " feeds");
            newSessionOnScreen(screen);
            open(cowWithFeeds(feeds));
            if (feeds == 20) {
                EXPECT_TRUE(grid().verticalScrollBar()->isVisible());
            }
            EXPECT_LE(columnsWidth(), insideWidth());
            EXPECT_GE(columnsWidth(), insideWidth() - 1);
            expectEveryTextWhole(grid());
        }
    }
}

// Long names in a short ration take the width from the other columns, never so much that the
// quantity's header loses its unit ("Qty. (kg/da...").
TEST_F(RationWindowTest, LongFeedNamesLeaveTheHeadersWhole) {
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
        newSessionOnScreen(screen);
        SimulationState s = makeLactatingCow();
        for (const char* name : {"Calcium Salts of Palm Fatty Acids", "Hydrogenated Fatty Acids, Prilled",
                                 "Palmitic Acid-Enriched Fatty Acids", "Soybean Oil", "Tallow"})
            s.appendFeed(feedWithDM(name, "Fat", 0, 99));
        open(s);
        ASSERT_FALSE(grid().verticalScrollBar()->isVisible());
        expectEveryTextWhole(grid());
    }
}

// With 20 feeds at the program's window size on both screens, the feeds scroll to the end of the
// grid by the wheel and by the keys while the header row, with the unit of the quantities, stays at
// the top; a click on a header still changes nothing.
TEST_F(RationWindowTest, TheHeaderRowStaysAtTheTopWhileTheFeedsScroll) {
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
        newSessionOnScreen(screen);
        open(cowWithFeeds(20));
        ASSERT_EQ(m_window->window()->size(), screen * 0.8);
        ASSERT_TRUE(grid().verticalScrollBar()->isVisible());
        ASSERT_EQ(grid().CellText(0, 1).trimmed(), "Qty. (kg/day)");
        const std::vector<ShownCell> header = frozenCells(grid(), Qt::Vertical);
        ASSERT_NO_FATAL_FAILURE(expectWheelToTheEndUnderTheFixedRows(grid()));

        // The keys: back to the first row, which shows below the header, and down to the last.
        grid().setFocus(Qt::TabFocusReason);
        QTest::keyClick(&grid(), Qt::Key_Down);
        QTest::keyClick(&grid(), Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(grid().verticalScrollBar()->value(), 0);
        expectWholeBesideFixedCells(grid(), grid().Row(), grid().Col());
        const int last = grid().Rows() - 1;
        for (int i = 0; i < last; ++i)
            QTest::keyClick(&grid(), Qt::Key_Down);
        EXPECT_EQ(grid().Row(), last);
        EXPECT_EQ(grid().verticalScrollBar()->value(), grid().verticalScrollBar()->maximum());
        expectWholeBesideFixedCells(grid(), grid().Row(), grid().Col());
        expectInPlace(grid(), header);

        const int row = grid().Row();
        const int col = grid().Col();
        const int runsBefore = m_runs;
        for (const ShownCell& cell : header)
            QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell.rect.center());
        EXPECT_EQ(grid().Row(), row);
        EXPECT_EQ(grid().Col(), col);
        EXPECT_FALSE(grid().isEditing());
        EXPECT_EQ(m_runs, runsBefore);
    }
}

// The box shows its unit after every kind of change: a typed total, a visit, Estimate and Set to 100%.
TEST_F(RationWindowTest, TheTotalIntakeBoxAlwaysShowsItsUnit) {
    open(withFeeds(makeLactatingCow(), {feedWithDM("Hay", "Grass/Legume Forage", 10, 40)}));
    enterTotal(QStringLiteral("22"));
    EXPECT_EQ(box(), "22.00 kg/day");
    focusBox();
    QTest::keyClick(m_window->txtTotalIntake()->txtValue(), Qt::Key_Tab);
    EXPECT_TRUE(box().ends_with(" kg/day")) << box();
    QTest::mouseClick(m_window->cmdEstimateIntake(), Qt::LeftButton);
    EXPECT_TRUE(box().ends_with(" kg/day")) << box();
    QTest::mouseClick(m_window->cmdResetIntake(), Qt::LeftButton);
    EXPECT_TRUE(box().ends_with(" kg/day")) << box();
}

TEST_F(RationWindowTest, CtrlTabLeavesTheRationGrid) {
    open(cowWithFeeds(3));
    grid().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&grid(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), m_window->txtTotalIntake()->txtValue());
}

// Amounts finer than the grid shows, in pounds as fed where the factors round the most: a cell
// opened and closed with Enter, another feed's quantity typed over and the window left keep every
// digit of the amounts left alone.
TEST_F(RationWindowTest, AQuantityLeftAloneKeepsEveryDigit) {
    SimulationState s =
        withFeeds(makeLactatingCow(), {feedWithDM("Hay", "Grass/Legume Forage", 9.1234567f, 40),
                                       feedWithDM("Corn", "Energy Source", 11.7654321f, 88),
                                       feedWithDM("Premix", "Vitamin/Mineral", 0.0041234567f, 98)});
    s.MetricUnits = false;
    s.DryMatterBasis = false;
    open(s);
    clickGridCell(grid(), 2, 1);
    QTest::keyClick(&grid(), Qt::Key_Return);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_Return);
    QApplication::processEvents();
    QTest::keyClick(&grid(), Qt::Key_Down);
    QTest::keyClick(&grid(), Qt::Key_3);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_0);
    QTest::keyClick(editor(), Qt::Key_Return);
    QApplication::processEvents();
    QTest::keyClick(&grid(), Qt::Key_Down);
    ASSERT_EQ(cell(3, 1), "30.000");
    QTest::keyClick(&m_session->mainWindow(), Qt::Key_F7);
    ASSERT_EQ(state().CurrentForm, shell::FEEDS_KEY);

    EXPECT_EQ(state().feed(1).Amount, 9.1234567f);
    EXPECT_EQ(state().feed(3).Amount, 0.0041234567f);
    EXPECT_NEAR(state().feed(2).Amount, 30 / 2.20462f * 0.88f, 1e-5);
}

// Screen readers read each result line and the grid's caption as the text shown, and the window
// by its name.
TEST_F(RationWindowTest, ResultLinesAreReadAsTheirText) {
    open(cowWithFeeds(2));
    for (int i = 0; i < ration::RESULT_LINE_COUNT; ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(m_window->lblResults(i));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text(QAccessible::Name), m_window->lblResults(i)->text());
    }
    EXPECT_FALSE(m_window->lblResults(0)->text().isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(m_window->lblBasisLabel())->text(QAccessible::Name),
              "Ration List (Dry Matter Basis)");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(m_window)->text(QAccessible::Name), "Ration");
}

} // namespace
} // namespace kestrav::testing
