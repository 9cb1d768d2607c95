// The fixed rows and columns of the grid stay in place while the other cells scroll under them.
#include "support/GridScrolling.h"
#include "widgets/Grid.h"
#include "widgets/TwipsGeometry.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegion>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kestrav::widgets {
namespace {

using testing::drawnViewport;
using testing::expectInPlace;
using testing::expectWholeBesideFixedCells;
using testing::fixedLength;
using testing::frozenCells;
using testing::turnWheel;

constexpr int ROWS = 30;
constexpr int COLS = 12;

// A grid of 30 rows and 12 columns, far larger than its 320 x 200 pixels, with a header row and a
// wide label column, shown; its handlers record "Leave r,c", "Before r,c" and "After r,c".
class FrozenPanesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setScreenMetricsOverride(ScreenMetrics{1000, 750, 15, 15});
        grid.setRows(ROWS);
        grid.setCols(COLS);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        for (int c = 1; c < COLS; ++c)
            grid.setCellText(0, c, QStringLiteral("Col %1").arg(c));
        for (int r = 1; r < ROWS; ++r) {
            grid.setCellText(r, 0, QStringLiteral("Label %1").arg(r));
            for (int c = 1; c < COLS; ++c)
                grid.setCellText(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
        }
        grid.setColumnWidth(0, 110);
        for (int c = 1; c < COLS; ++c)
            grid.setColumnWidth(c, 50 + 7 * c);
        grid.resize(320, 200);
        grid.show();
        QApplication::processEvents();
        grid.setCurrentCell(1, 1);
        grid.LeaveCell = [this] { log.push_back("Leave " + cell(grid.Row(), grid.Col())); };
        grid.BeforeEdit = [this](int r, int c, bool&) { log.push_back("Before " + cell(r, c)); };
        grid.AfterEdit = [this](int r, int c) { log.push_back("After " + cell(r, c)); };
    }
    void TearDown() override { setScreenMetricsOverride(std::nullopt); }

    static std::string cell(int r, int c) { return std::to_string(r) + "," + std::to_string(c); }

    // The first row (column) shown below (beside) the fixed ones.
    int firstShownRow() const { return grid.FixedRows() + grid.verticalScrollBar()->value(); }
    int firstShownCol() const { return grid.FixedCols() + grid.horizontalScrollBar()->value(); }

    Grid grid;
    std::vector<std::string> log;
};

TEST_F(FrozenPanesTest, FixedCellsStayInPlaceWhileTheOthersScrollUnderThem) {
    struct Case {
        const char* name;
        Qt::Orientations scrolls;
        bool movesCurrentCell;
        std::function<void(Grid&)> scroll;
    };
    const auto keys = [](Qt::Key key, int times, Qt::KeyboardModifiers modifiers = {}) {
        return [=](Grid& g) {
            for (int i = 0; i < times; ++i)
                QTest::keyClick(&g, key, modifiers);
        };
    };
    const Case cases[] = {
        {"wheel down", Qt::Vertical, false, [](Grid& g) { turnWheel(g, 2); }},
        {"wheel right", Qt::Horizontal, false, [](Grid& g) { turnWheel(g, 2, Qt::Horizontal); }},
        {"a click in the scroll bar below its handle", Qt::Vertical, false,
         [](Grid& g) {
             QScrollBar* bar = g.verticalScrollBar();
             QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 20));
         }},
        {"Down to a row below the view", Qt::Vertical, true, keys(Qt::Key_Down, 12)},
        {"Page Down", Qt::Vertical, true, keys(Qt::Key_PageDown, 1)},
        {"End", Qt::Horizontal, true, keys(Qt::Key_End, 1)},
        {"Tab along the row", Qt::Horizontal, true, keys(Qt::Key_Tab, 6)},
        {"Ctrl+End", Qt::Vertical | Qt::Horizontal, true, keys(Qt::Key_End, 1, Qt::ControlModifier)},
    };
    grid.setFocus();
    const QImage unscrolled = drawnViewport(grid);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.setCurrentCell(1, 1);
        grid.horizontalScrollBar()->setValue(0);
        grid.verticalScrollBar()->setValue(0);
        const std::vector<testing::ShownCell> before = frozenCells(grid, c.scrolls);

        c.scroll(grid);
        QApplication::processEvents();

        expectInPlace(grid, before);
        // The fixed band is drawn as it was before the scroll, over the cells that went under it.
        const QRect band = testing::frozenBand(grid, c.scrolls);
        EXPECT_EQ(drawnViewport(grid).copy(band), unscrolled.copy(band));
        // The first cells beside the fixed ones are whole, never half under them.
        if (c.scrolls & Qt::Vertical) {
            EXPECT_GT(grid.verticalScrollBar()->value(), 0) << "it did not scroll down";
            EXPECT_EQ(grid.rowViewportPosition(firstShownRow()), fixedLength(grid, Qt::Vertical));
        }
        if (c.scrolls & Qt::Horizontal) {
            EXPECT_GT(grid.horizontalScrollBar()->value(), 0) << "it did not scroll across";
            EXPECT_EQ(grid.columnViewportPosition(firstShownCol()), fixedLength(grid, Qt::Horizontal));
        }
        // A current cell the keys moved shows whole beside the fixed cells.
        if (c.movesCurrentCell) expectWholeBesideFixedCells(grid, grid.Row(), grid.Col());
    }
}

TEST_F(FrozenPanesTest, TheLastCellsScrollIntoViewWholeAndTheFirstComeBack) {
    grid.setFocus();
    ASSERT_TRUE(testing::wheelToEnd(grid));
    ASSERT_TRUE(testing::wheelToEnd(grid, Qt::Horizontal));
    const int lastRowBottom = grid.rowViewportPosition(ROWS - 1) + grid.rowHeight(ROWS - 1);
    const int lastColRight = grid.columnViewportPosition(COLS - 1) + grid.columnWidth(COLS - 1);
    EXPECT_LE(lastRowBottom, grid.viewport()->height());
    EXPECT_LE(lastColRight, grid.viewport()->width());
    // Not a cell too far: one scroll less and the last row or column would not show whole.
    EXPECT_GT(lastRowBottom + grid.rowHeight(firstShownRow()), grid.viewport()->height() - 1);
    EXPECT_GT(lastColRight + grid.columnWidth(firstShownCol()), grid.viewport()->width() - 1);

    // The keys bring the first free cell back beside the fixed ones, never under them.
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    expectWholeBesideFixedCells(grid, 1, 1);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
}

// Where the user sees a header or a label after scrolling, a click acts on it: a header changes
// nothing, a label picks the row it labels.
TEST_F(FrozenPanesTest, AClickOnAFixedCellActsOnTheCellShownThere) {
    const QRect header = grid.visualRect(grid.model()->index(0, 2));
    const QRect corner = grid.visualRect(grid.model()->index(0, 0));
    turnWheel(grid, 3);
    turnWheel(grid, 2, Qt::Horizontal);
    ASSERT_GT(grid.verticalScrollBar()->value(), 0);
    ASSERT_GT(grid.horizontalScrollBar()->value(), 0);
    log.clear();

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, header.center());
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, header.center());
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_FALSE(grid.isEditing());
    EXPECT_TRUE(log.empty()) << log.front();

    const int row = firstShownRow() + 2;
    const QPoint label(corner.center().x(), grid.rowViewportPosition(row) + grid.rowHeight(row) / 2);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, label);
    EXPECT_EQ(grid.Row(), row);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(log, std::vector<std::string>{"Leave 1,1"});
}

TEST_F(FrozenPanesTest, AnEditorScrolledUnderTheFixedRowIsHiddenThereAndStillCommits) {
    // A wheel's notch scrolls three rows: the fourth row goes under the header.
    grid.setCurrentCell(3, 1);
    grid.setFocus();
    QTest::keyClicks(&grid, QStringLiteral("7"));
    auto* editor = qobject_cast<QLineEdit*>(grid.openEditor());
    ASSERT_NE(editor, nullptr);
    const QRect headerBand(0, 0, grid.viewport()->width(), fixedLength(grid, Qt::Vertical));

    // Scrolled under the header the editor shows none of itself there.
    turnWheel(grid, 1);
    ASSERT_TRUE(grid.isEditing());
    ASSERT_TRUE(editor->geometry().intersects(headerBand));
    const QRegion shown = editor->mask().isEmpty() ? QRegion(editor->rect()) : editor->mask();
    EXPECT_FALSE(shown.translated(editor->pos()).intersects(headerBand & editor->geometry()));

    // Back in view it shows whole, and Enter stores the text as before.
    turnWheel(grid, -1);
    EXPECT_TRUE(editor->mask().isEmpty());
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(grid.CellText(3, 1), "7");
    EXPECT_EQ(log, (std::vector<std::string>{"Before 3,1", "After 3,1"}));
}

// Without fixed cells the grid scrolls a whole row at a time too: at its end the top row is whole,
// not the remains of a row cut by the top edge.
TEST(GridScrolling, AGridWithoutFixedCellsShowsItsTopRowWholeAtTheEnd) {
    Grid plain;
    plain.setRows(ROWS);
    plain.setCols(2);
    plain.resize(200, 7 * plain.rowHeight(0) + plain.rowHeight(0) / 2);
    plain.show();
    QApplication::processEvents();
    ASSERT_TRUE(testing::wheelToEnd(plain));
    EXPECT_EQ(plain.rowViewportPosition(plain.verticalScrollBar()->value()), 0);
    EXPECT_LE(plain.rowViewportPosition(ROWS - 1) + plain.rowHeight(ROWS - 1), plain.viewport()->height());
}

} // namespace
} // namespace kestrav::widgets
