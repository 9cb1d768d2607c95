#include "widgets/Grid.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace kestrav::widgets {

// The grid's frozen panes: the hit test, geometry and painting of the fixed cells. Qt scrolls every
// cell; the grid keeps the fixed ones in place. The scrolled cells' offsets are set so that scroll
// value v shows row (column) FixedRows + v first and whole beside the fixed ones (or at the top left
// of a grid without them), and the fixed cells are drawn again in their place over whatever
// scrolled under them.

FrozenAxis Grid::frozenRows() const {
    return FrozenAxis(*verticalHeader(), m_fixedRows);
}

FrozenAxis Grid::frozenCols() const {
    return FrozenAxis(*horizontalHeader(), m_fixedCols);
}

QRegion Grid::fixedCellsArea() const {
    const QRect all = viewport()->rect();
    QRegion area;
    if (m_fixedRows > 0) area += QRect(all.left(), all.top(), all.width(), frozenRows().fixedLength());
    if (m_fixedCols > 0) area += QRect(all.left(), all.top(), frozenCols().fixedLength(), all.height());
    return area.intersected(all);
}

QModelIndex Grid::indexAt(const QPoint& point) const {
    const int fixedRow = frozenRows().fixedSectionAt(point.y());
    const int fixedCol = frozenCols().fixedSectionAt(point.x());
    if (fixedRow < 0 && fixedCol < 0) return QTableWidget::indexAt(point);
    const int row = fixedRow >= 0 ? fixedRow : rowAt(point.y());
    const int col = fixedCol >= 0 ? fixedCol : columnAt(point.x());
    return row >= 0 && col >= 0 ? model()->index(row, col) : QModelIndex();
}

QRect Grid::visualRect(const QModelIndex& index) const {
    QRect rect = QTableWidget::visualRect(index);
    if (!index.isValid() || !rect.isValid()) return rect;
    if (index.row() < m_fixedRows) rect.moveTop(verticalHeader()->sectionPosition(index.row()));
    if (index.column() < m_fixedCols) rect.moveLeft(horizontalHeader()->sectionPosition(index.column()));
    return rect;
}

void Grid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    const QSize room = viewport()->size();
    horizontalScrollBar()->setValue(
        frozenCols().valueShowing(index.column(), hint, horizontalScrollBar()->value(), room.width()));
    verticalScrollBar()->setValue(
        frozenRows().valueShowing(index.row(), hint, verticalScrollBar()->value(), room.height()));
}

void Grid::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    placeScrolledCells();
    if (m_fixedRows == 0 && m_fixedCols == 0) return;
    // The view moved every pixel, the fixed cells' and an open editor's too.
    updateEditorGeometries();
    viewport()->update();
}

void Grid::updateGeometries() {
    QTableWidget::updateGeometries();
    // The view's ranges let the last cells reach the top left corner; with fixed cells they stop
    // beside them. The room is the view's: all of it when everything fits without scroll bars.
    QSize room = viewport()->size();
    const QSize most = maximumViewportSize();
    if (most.width() >= horizontalHeader()->length() && most.height() >= verticalHeader()->length())
        room = most;
    const FrozenAxis cols = frozenCols();
    horizontalScrollBar()->setRange(0, cols.lastValue(room.width()));
    horizontalScrollBar()->setPageStep(cols.pageAtEnd(room.width()));
    const FrozenAxis rows = frozenRows();
    verticalScrollBar()->setRange(0, rows.lastValue(room.height()));
    verticalScrollBar()->setPageStep(rows.pageAtEnd(room.height()));
    placeScrolledCells();
}

void Grid::placeScrolledCells() {
    bool moved = false;
    const auto place = [&moved](QHeaderView* header, const FrozenAxis& axis, const QScrollBar* bar) {
        const int offset = axis.offsetAt(bar->value());
        if (header->offset() == offset) return;
        header->setOffset(offset);
        moved = true;
    };
    place(horizontalHeader(), frozenCols(), horizontalScrollBar());
    place(verticalHeader(), frozenRows(), verticalScrollBar());
    if (!moved) return;
    updateEditorGeometries();
    viewport()->update();
}

void Grid::updateEditorGeometries() {
    QTableWidget::updateEditorGeometries();
    if (!m_editor) return;
    // An editor scrolled under the fixed cells shows only beside them.
    const QRect at = m_editor->geometry();
    const QRegion covered = fixedCellsArea();
    if (!covered.intersects(at)) {
        m_editor->clearMask();
        return;
    }
    const QRegion shown = (QRegion(at) - covered).translated(-at.topLeft());
    // An empty mask would be no mask: one pixel outside the editor shows none of it.
    m_editor->setMask(shown.isEmpty() ? QRegion(-1, -1, 1, 1) : shown);
}

void Grid::paintEvent(QPaintEvent* event) {
    QTableWidget::paintEvent(event);
    // Unscrolled, the view has just drawn every fixed cell in its place: nothing lies under them.
    const bool rowsScrolled = m_fixedRows > 0 && verticalHeader()->offset() != 0;
    const bool colsScrolled = m_fixedCols > 0 && horizontalHeader()->offset() != 0;
    if (!rowsScrolled && !colsScrolled) return;
    QPainter painter(viewport());
    const QRect all = viewport()->rect();
    const QRect corner(0, 0, frozenCols().fixedLength(), frozenRows().fixedLength());
    const QRegion& dirty = event->region();
    // The fixed rows across the scrolled columns, the fixed columns down the scrolled rows, and the
    // corner over the ends of both.
    if (rowsScrolled)
        paintFixedCells(painter, 0, m_fixedRows, m_fixedCols, columnCount(),
                        dirty.intersected(QRect(corner.right() + 1, 0, all.width(), corner.height())));
    if (colsScrolled)
        paintFixedCells(painter, m_fixedRows, rowCount(), 0, m_fixedCols,
                        dirty.intersected(QRect(0, corner.bottom() + 1, corner.width(), all.height())));
    paintFixedCells(painter, 0, m_fixedRows, 0, m_fixedCols, dirty.intersected(corner));
}

// As the view draws a cell and its grid lines; only the cells that reach into `area`.
void Grid::paintFixedCells(QPainter& painter, int firstRow, int endRow, int firstCol, int endCol,
                           const QRegion& area) const {
    if (area.isEmpty() || firstRow >= endRow || firstCol >= endCol) return;
    painter.save();
    painter.setClipRegion(area);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    if (option.state & QStyle::State_Enabled) option.palette.setCurrentColorGroup(QPalette::Normal);
    const QPen gridPen(QColor::fromRgba(static_cast<QRgb>(
                           style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this))),
                       1, gridStyle());
    QRect drawn;
    for (int r = firstRow; r < endRow; ++r) {
        for (int c = firstCol; c < endCol; ++c) {
            const QModelIndex index = model()->index(r, c);
            option.rect = visualRect(index);
            // With the grid lines below and right of the cell, which it draws too.
            if (!option.rect.isValid() || !area.intersects(option.rect.adjusted(0, 0, 1, 1))) continue;
            style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
            itemDelegateForIndex(index)->paint(&painter, option, index);
            if (showGrid()) {
                const QRect& cell = option.rect;
                painter.save();
                painter.setPen(gridPen);
                painter.drawLine(QLineF(cell.left(), cell.bottom() + 1, cell.right() + 1, cell.bottom() + 1)
                                     .translated(0.5, 0.5));
                painter.drawLine(QLineF(cell.right() + 1, cell.top(), cell.right() + 1, cell.bottom() + 1)
                                     .translated(0.5, 0.5));
                painter.restore();
            }
            drawn |= option.rect;
        }
    }
    // The lines along the top and left edges, where the style draws them with hidden headers.
    if (showGrid() && !drawn.isEmpty() &&
        style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, this)) {
        painter.setPen(gridPen);
        if (firstRow == 0) painter.drawLine(drawn.left(), 0, drawn.right() + 1, 0);
        if (firstCol == 0) painter.drawLine(0, drawn.top(), 0, drawn.bottom() + 1);
    }
    painter.restore();
}

} // namespace kestrav::widgets
