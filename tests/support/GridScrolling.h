#pragma once

#include "widgets/Grid.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Scrolling a grid and clicking its cells as the user does, and what must hold of its fixed cells
// while it scrolls.
namespace kestrav::testing {

// Clicks the middle of the cell where the grid shows it.
inline void clickGridCell(widgets::Grid& grid, int row, int col) {
    const QRect cell = grid.visualRect(grid.model()->index(row, col));
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Turns the mouse wheel over the middle of the grid by `notches`: positive down (or right with
// `orientation` horizontal), as a wheel turned towards the user.
inline void turnWheel(widgets::Grid& grid, int notches, Qt::Orientation orientation = Qt::Vertical) {
    const QPoint at = grid.viewport()->rect().center();
    const QPoint turn = orientation == Qt::Vertical ? QPoint(0, -120 * notches) : QPoint(-120 * notches, 0);
    QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), QPoint(), turn, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &wheel);
    QApplication::processEvents();
}

// Turns the wheel until the grid has scrolled as far as it goes; false when it never gets there.
inline bool wheelToEnd(widgets::Grid& grid, Qt::Orientation orientation = Qt::Vertical) {
    const QScrollBar* bar =
        orientation == Qt::Vertical ? grid.verticalScrollBar() : grid.horizontalScrollBar();
    for (int turns = 0; turns < 100 && bar->value() < bar->maximum(); ++turns)
        turnWheel(grid, 1, orientation);
    return bar->value() == bar->maximum();
}

// The length the fixed rows (vertical) or columns (horizontal) take at the top or left of the viewport.
inline int fixedLength(const widgets::Grid& grid, Qt::Orientation orientation) {
    int pixels = 0;
    if (orientation == Qt::Vertical)
        for (int r = 0; r < grid.FixedRows(); ++r)
            pixels += grid.rowHeight(r);
    else
        for (int c = 0; c < grid.FixedCols(); ++c)
            pixels += grid.columnWidth(c);
    return pixels;
}

// A cell and where it shows in the grid's viewport.
struct ShownCell {
    int row = 0;
    int col = 0;
    QRect rect;
};

// The fixed cells that stay in place while the grid scrolls the ways `scrolls` names: the fixed rows'
// for a scroll down, the fixed columns' for a scroll across, the corner's for both.
inline std::vector<ShownCell> frozenCells(const widgets::Grid& grid, Qt::Orientations scrolls) {
    std::vector<ShownCell> cells;
    const int rows = scrolls & Qt::Vertical ? grid.FixedRows() : grid.Rows();
    const int cols = scrolls & Qt::Horizontal ? grid.FixedCols() : grid.Cols();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            cells.push_back({r, c, grid.visualRect(grid.model()->index(r, c))});
    return cells;
}

// The viewport's band those cells cover.
inline QRect frozenBand(const widgets::Grid& grid, Qt::Orientations scrolls) {
    QRect band = grid.viewport()->rect();
    if (scrolls & Qt::Vertical) band.setHeight(fixedLength(grid, Qt::Vertical));
    if (scrolls & Qt::Horizontal) band.setWidth(fixedLength(grid, Qt::Horizontal));
    return band;
}

// Each cell is where it was, whole inside the viewport when it was before, and is the cell found there.
inline void expectInPlace(const widgets::Grid& grid, const std::vector<ShownCell>& before) {
    const QRect view = grid.viewport()->rect();
    for (const ShownCell& cell : before) {
        SCOPED_TRACE("cell " + std::to_string(cell.row) + "," + std::to_string(cell.col));
        const QRect now = grid.visualRect(grid.model()->index(cell.row, cell.col));
        EXPECT_EQ(now, cell.rect);
        if (!view.contains(cell.rect)) continue;
        EXPECT_TRUE(view.contains(now));
        EXPECT_EQ(grid.indexAt(now.center()), grid.model()->index(cell.row, cell.col));
    }
}

// The cells of the fixed rows (`fixed` vertical) or columns (horizontal) keep their place on that axis
// while the grid scrolls either way; each that shows whole in the viewport, clear of the other axis's
// fixed cells, is the cell found there, and some do.
inline void expectFixedAlong(const widgets::Grid& grid, const std::vector<ShownCell>& before,
                             Qt::Orientation fixed) {
    const QRect view = grid.viewport()->rect();
    int shown = 0;
    for (const ShownCell& cell : before) {
        SCOPED_TRACE("cell " + std::to_string(cell.row) + "," + std::to_string(cell.col));
        const QModelIndex index = grid.model()->index(cell.row, cell.col);
        const QRect now = grid.visualRect(index);
        bool underOtherFixed = false;
        if (fixed == Qt::Vertical) {
            EXPECT_EQ(now.top(), cell.rect.top());
            EXPECT_EQ(now.height(), cell.rect.height());
            underOtherFixed = cell.col >= grid.FixedCols() && now.left() < fixedLength(grid, Qt::Horizontal);
        } else {
            EXPECT_EQ(now.left(), cell.rect.left());
            EXPECT_EQ(now.width(), cell.rect.width());
            underOtherFixed = cell.row >= grid.FixedRows() && now.top() < fixedLength(grid, Qt::Vertical);
        }
        if (!view.contains(now) || underOtherFixed) continue;
        ++shown;
        EXPECT_EQ(grid.indexAt(now.center()), index);
    }
    EXPECT_GT(shown, 0) << "none of the cells shows";
}

// The cell shows whole beside the fixed cells, inside the viewport.
inline void expectWholeBesideFixedCells(const widgets::Grid& grid, int row, int col) {
    SCOPED_TRACE("cell " + std::to_string(row) + "," + std::to_string(col));
    const QRect cell = grid.visualRect(grid.model()->index(row, col));
    EXPECT_GE(cell.top(), fixedLength(grid, Qt::Vertical));
    EXPECT_GE(cell.left(), fixedLength(grid, Qt::Horizontal));
    EXPECT_LT(cell.bottom(), grid.viewport()->height());
    EXPECT_LT(cell.right(), grid.viewport()->width());
}

// The viewport as drawn now.
inline QImage drawnViewport(widgets::Grid& grid) {
    return grid.viewport()->grab().toImage();
}

// Turns the wheel until the grid, which has fixed rows, has scrolled to its end: the fixed rows stay
// where they were and are drawn as before over the rows that went under them, the first row below
// them shows whole, and so does the last row.
inline void expectWheelToTheEndUnderTheFixedRows(widgets::Grid& grid) {
    ASSERT_GT(grid.FixedRows(), 0);
    const std::vector<ShownCell> fixedRows = frozenCells(grid, Qt::Vertical);
    const QRect band = frozenBand(grid, Qt::Vertical);
    const QImage unscrolled = drawnViewport(grid);

    ASSERT_TRUE(wheelToEnd(grid));
    expectInPlace(grid, fixedRows);
    EXPECT_EQ(drawnViewport(grid).copy(band), unscrolled.copy(band));
    EXPECT_EQ(grid.rowViewportPosition(grid.FixedRows() + grid.verticalScrollBar()->value()), band.height());
    const int last = grid.Rows() - 1;
    EXPECT_LE(grid.rowViewportPosition(last) + grid.rowHeight(last), grid.viewport()->height());
}

} // namespace kestrav::testing
