// The fixed rows and columns of the grid stay in place while the other cells scroll under them.
#include "support/GridScrolling.h"
#include "widgets/Grid.h"
#include "widgets/TwipsGeometry.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegion>
#include <QScreen>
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
        m_grid.setRows(ROWS);
        m_grid.setCols(COLS);
        m_grid.setFixedRows(1);
        m_grid.setFixedCols(1);
        for (int c = 1; c < COLS; ++c)
            m_grid.setCellText(0, c, QStringLiteral("Col %1").arg(c));
        for (int r = 1; r < ROWS; ++r) {
            m_grid.setCellText(r, 0, QStringLiteral("Label %1").arg(r));
            for (int c = 1; c < COLS; ++c)
                m_grid.setCellText(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
        }
        m_grid.setColumnWidth(0, 110);
        for (int c = 1; c < COLS; ++c)
            m_grid.setColumnWidth(c, 50 + 7 * c);
        m_grid.resize(320, 200);
        m_grid.show();
        QApplication::processEvents();
        m_grid.setCurrentCell(1, 1);
        m_grid.LeaveCell = [this] { m_log.push_back("Leave " + cell(m_grid.Row(), m_grid.Col())); };
        m_grid.BeforeEdit = [this](int r, int c, bool&) { m_log.push_back("Before " + cell(r, c)); };
        m_grid.AfterEdit = [this](int r, int c) { m_log.push_back("After " + cell(r, c)); };
    }
    void TearDown() override { setScreenMetricsOverride(std::nullopt); }

    static std::string cell(int r, int c) { return std::to_string(r) + "," + std::to_string(c); }

    // The first row (column) shown below (beside) the fixed ones.
    int firstShownRow() const { return m_grid.FixedRows() + m_grid.verticalScrollBar()->value(); }
    int firstShownCol() const { return m_grid.FixedCols() + m_grid.horizontalScrollBar()->value(); }

    Grid m_grid;
    std::vector<std::string> m_log;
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
    m_grid.setFocus();
    const QImage unscrolled = drawnViewport(m_grid);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_grid.setCurrentCell(1, 1);
        m_grid.horizontalScrollBar()->setValue(0);
        m_grid.verticalScrollBar()->setValue(0);
        const std::vector<testing::ShownCell> before = frozenCells(m_grid, c.scrolls);

        c.scroll(m_grid);
        QApplication::processEvents();

        expectInPlace(m_grid, before);
        // The fixed band is drawn as it was before the scroll, over the cells that went under it.
        const QRect band = testing::frozenBand(m_grid, c.scrolls);
        EXPECT_EQ(drawnViewport(m_grid).copy(band), unscrolled.copy(band));
        // The first cells beside the fixed ones are whole, never half under them.
        if (c.scrolls & Qt::Vertical) {
            EXPECT_GT(m_grid.verticalScrollBar()->value(), 0) << "it did not scroll down";
            EXPECT_EQ(m_grid.rowViewportPosition(firstShownRow()), fixedLength(m_grid, Qt::Vertical));
        }
        if (c.scrolls & Qt::Horizontal) {
            EXPECT_GT(m_grid.horizontalScrollBar()->value(), 0) << "it did not scroll across";
            EXPECT_EQ(m_grid.columnViewportPosition(firstShownCol()), fixedLength(m_grid, Qt::Horizontal));
        }
        // A current cell the keys moved shows whole beside the fixed cells.
        if (c.movesCurrentCell) expectWholeBesideFixedCells(m_grid, m_grid.Row(), m_grid.Col());
    }
}

TEST_F(FrozenPanesTest, TheLastCellsScrollIntoViewWholeAndTheFirstComeBack) {
    m_grid.setFocus();
    ASSERT_TRUE(testing::wheelToEnd(m_grid));
    ASSERT_TRUE(testing::wheelToEnd(m_grid, Qt::Horizontal));
    const int lastRowBottom = m_grid.rowViewportPosition(ROWS - 1) + m_grid.rowHeight(ROWS - 1);
    const int lastColRight = m_grid.columnViewportPosition(COLS - 1) + m_grid.columnWidth(COLS - 1);
    EXPECT_LE(lastRowBottom, m_grid.viewport()->height());
    EXPECT_LE(lastColRight, m_grid.viewport()->width());
    // Not a cell too far: one scroll less and the last row or column would not show whole.
    EXPECT_GT(lastRowBottom + m_grid.rowHeight(firstShownRow()), m_grid.viewport()->height() - 1);
    EXPECT_GT(lastColRight + m_grid.columnWidth(firstShownCol()), m_grid.viewport()->width() - 1);

    // The keys bring the first free cell back beside the fixed ones, never under them.
    QTest::keyClick(&m_grid, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&m_grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(m_grid.Row(), 1);
    EXPECT_EQ(m_grid.Col(), 1);
    expectWholeBesideFixedCells(m_grid, 1, 1);
    EXPECT_EQ(m_grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(m_grid.horizontalScrollBar()->value(), 0);
}

// Where the user sees a header or a label after scrolling, a click acts on it: a header changes
// nothing, a label picks the row it labels.
TEST_F(FrozenPanesTest, AClickOnAFixedCellActsOnTheCellShownThere) {
    const QRect header = m_grid.visualRect(m_grid.model()->index(0, 2));
    const QRect corner = m_grid.visualRect(m_grid.model()->index(0, 0));
    turnWheel(m_grid, 3);
    turnWheel(m_grid, 2, Qt::Horizontal);
    ASSERT_GT(m_grid.verticalScrollBar()->value(), 0);
    ASSERT_GT(m_grid.horizontalScrollBar()->value(), 0);
    m_log.clear();

    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {}, header.center());
    QTest::mouseDClick(m_grid.viewport(), Qt::LeftButton, {}, header.center());
    EXPECT_EQ(m_grid.Row(), 1);
    EXPECT_EQ(m_grid.Col(), 1);
    EXPECT_FALSE(m_grid.isEditing());
    EXPECT_TRUE(m_log.empty()) << m_log.front();

    const int row = firstShownRow() + 2;
    const QPoint label(corner.center().x(), m_grid.rowViewportPosition(row) + m_grid.rowHeight(row) / 2);
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {}, label);
    EXPECT_EQ(m_grid.Row(), row);
    EXPECT_EQ(m_grid.Col(), 1);
    EXPECT_EQ(m_log, std::vector<std::string>{"Leave 1,1"});
}

TEST_F(FrozenPanesTest, AnEditorScrolledUnderTheFixedRowIsHiddenThereAndStillCommits) {
    // A wheel's notch scrolls three rows: the fourth row goes under the header.
    m_grid.setCurrentCell(3, 1);
    m_grid.setFocus();
    QTest::keyClicks(&m_grid, QStringLiteral("7"));
    auto* editor = qobject_cast<QLineEdit*>(m_grid.openEditor());
    ASSERT_NE(editor, nullptr);
    const QRect headerBand(0, 0, m_grid.viewport()->width(), fixedLength(m_grid, Qt::Vertical));

    // Scrolled under the header the editor shows none of itself there.
    turnWheel(m_grid, 1);
    ASSERT_TRUE(m_grid.isEditing());
    ASSERT_TRUE(editor->geometry().intersects(headerBand));
    const QRegion shown = editor->mask().isEmpty() ? QRegion(editor->rect()) : editor->mask();
    EXPECT_FALSE(shown.translated(editor->pos()).intersects(headerBand & editor->geometry()));

    // Back in view it shows whole, and Enter stores the text as before.
    turnWheel(m_grid, -1);
    EXPECT_TRUE(editor->mask().isEmpty());
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(m_grid.CellText(3, 1), "7");
    EXPECT_EQ(m_log, (std::vector<std::string>{"Before 3,1", "After 3,1"}));
}

// A cell scrolled under the fixed cells that changes is drawn again there on its own, not with the
// whole view: what the window shows of the fixed cells stays as it was.
TEST_F(FrozenPanesTest, ACellChangedUnderTheFixedCellsLeavesThemShownAsTheyWere) {
    turnWheel(m_grid, 1);
    turnWheel(m_grid, 1, Qt::Horizontal);
    ASSERT_GT(m_grid.verticalScrollBar()->value(), 0);
    ASSERT_GT(m_grid.horizontalScrollBar()->value(), 0);
    // What the window shows, as last drawn: a grab of the widget would draw all of it anew.
    const auto shown = [this](Qt::Orientations scrolls) {
        const QRect band = testing::frozenBand(m_grid, scrolls);
        const QPoint at = m_grid.viewport()->mapTo(&m_grid, band.topLeft());
        return m_grid.screen()
            ->grabWindow(m_grid.winId(), at.x(), at.y(), band.width(), band.height())
            .toImage();
    };
    struct Case {
        const char* name;
        Qt::Orientations band;
        int row;
        int col;
    };
    // The cells just above and just left of the first ones shown beside the fixed cells.
    const Case cases[] = {
        {"under the fixed row", Qt::Vertical, firstShownRow() - 1, firstShownCol()},
        {"under the fixed column", Qt::Horizontal, firstShownRow(), firstShownCol() - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage before = shown(c.band);
        ASSERT_TRUE(m_grid.visualRect(m_grid.model()->index(c.row, c.col))
                        .intersects(testing::frozenBand(m_grid, c.band)));

        m_grid.setCellText(c.row, c.col, QStringLiteral("Changed under the fixed cells"));
        QApplication::processEvents();

        EXPECT_EQ(shown(c.band), before);
    }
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
