#include "ration/RationGridLayout.h"

#include "widgets/Grid.h"
#include "widgets/TwipsGeometry.h"

#include <QFontMetricsF>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace kestrav::ration {

namespace {

using widgets::GridAlignment;

// Twips of the grid's frame under the last row and of the gap above the caption.
constexpr int FRAME_TWIPS = 75;
constexpr int CAPTION_GAP_TWIPS = 250;
constexpr float SMALLEST_FONT_SIZE = 8.25f; // points

class ColumnWidths {
  public:
    ColumnWidths(const widgets::Grid& grid, const QString& quantityCaption, const QString& longestName)
        : m_grid(grid), m_quantity(quantityCaption + QStringLiteral("    ")),
          m_name(longestName + QString(9, QLatin1Char(' '))) {}

    // The text widths in the grid's font, bold, at its current size, in whole pixels with the room
    // a cell keeps beside its text, to the nearest twip: the blanks around a header's caption are
    // part of its text, so a column measured without that room cuts its own header short.
    int textWidth(const QString& text) const {
        QFont font(m_grid.font().family());
        font.setPointSizeF(m_grid.FontSize());
        font.setBold(true);
        const double twipsPerPixel = widgets::screenMetrics().twipsPerPixelX;
        const double pixels =
            std::ceil(QFontMetricsF(font).horizontalAdvance(text)) + m_grid.cellTextPaddingPx();
        return static_cast<int>(std::lround(pixels * twipsPerPixel));
    }
    void measureNumbers() {
        m_percentWidth = textWidth(QStringLiteral("  % Total  "));
        m_quantityWidth = textWidth(m_quantity);
    }
    void measureAll() {
        measureNumbers();
        m_nameWidth = textWidth(m_name);
    }
    int sum() const { return m_nameWidth + m_quantityWidth + m_percentWidth; }

    int m_nameWidth = 0;
    int m_quantityWidth = 0;
    int m_percentWidth = 0;

  private:
    const widgets::Grid& m_grid;
    QString m_quantity;
    QString m_name;
};

// The width the columns share (twips): the grid inside its frame, less the vertical scroll bar
// when one shows, so the bar never covers the last column.
int columnsWidthPx(const widgets::Grid& grid, bool scrollBar) {
    int pixels = grid.width() - 2 * grid.frameWidth();
    if (scrollBar) pixels -= grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    return std::max(0, pixels);
}
int columnsWidth(const widgets::Grid& grid, bool scrollBar) {
    const double twipsPerPixel = widgets::screenMetrics().twipsPerPixelX;
    return static_cast<int>(std::lround(columnsWidthPx(grid, scrollBar) * twipsPerPixel));
}

// Lowers the font by whole points until the columns fit in `room` twips or the size is at the floor.
void shrinkToFit(widgets::Grid& grid, ColumnWidths& widths, bool remeasureNames, int room) {
    while (room < widths.sum()) {
        grid.setFontSize(grid.FontSize() - 1.0f);
        if (remeasureNames)
            widths.measureAll();
        else
            widths.measureNumbers();
        if (grid.FontSize() <= SMALLEST_FONT_SIZE) break;
    }
    for (int col = 0; col < 3; ++col)
        grid.setCellFontSize(0, col, grid.FontSize());
}

int rowsHeight(const widgets::Grid& grid) {
    return grid.RowHeight(0) * grid.Rows() + FRAME_TWIPS;
}

} // namespace

void layOutRationGrid(widgets::Grid& grid, const QWidget& caption, const QString& quantityCaption,
                      const std::vector<QString>& feedNames) {
    // The longest name by characters; on a tie the earlier one.
    QString longest = QStringLiteral("Feed Name");
    for (const QString& name : feedNames)
        if (name.size() > longest.size()) longest = name;

    ColumnWidths widths(grid, quantityCaption, longest);
    widths.measureAll();
    grid.setHeightTwips(rowsHeight(grid));

    const int captionTop =
        static_cast<int>(std::lround(caption.y() * widgets::screenMetrics().twipsPerPixelY));
    const int room = captionTop - grid.topTwips();
    if (room < grid.heightTwips()) {
        // Cut short: the grid scrolls unless the smaller font lets every row fit after all.
        grid.setHeightTwips(std::max(0, room - CAPTION_GAP_TWIPS));
        const int width = columnsWidth(grid, true);
        shrinkToFit(grid, widths, true, width);
        if (width <= widths.sum()) {
            widths.measureAll();
            widths.m_nameWidth = width - (widths.m_percentWidth + widths.m_quantityWidth);
        }
    } else {
        const int width = columnsWidth(grid, false);
        shrinkToFit(grid, widths, false, width);
        if (width < widths.sum()) {
            widths.measureNumbers();
            widths.m_nameWidth = width - (widths.m_percentWidth + widths.m_quantityWidth);
        }
    }
    // Names wider than the whole grid leave nothing for the first column, never less.
    widths.m_nameWidth = std::max(0, widths.m_nameWidth);
    if (grid.heightTwips() > rowsHeight(grid)) grid.setHeightTwips(rowsHeight(grid));
    // A grid with room for every row never scrolls: a scroll bar for the last pixel would cover the
    // totals row. Only a grid cut short scrolls, and only downwards; its columns share the width
    // beside the bar.
    const bool scrolls = grid.heightTwips() < rowsHeight(grid);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    grid.setColAlignment(1, GridAlignment::CentreCentre);
    grid.setColAlignment(2, GridAlignment::CentreCentre);

    // The spare width goes a third each to the first two columns; the last takes the rest.
    const int width = columnsWidth(grid, scrolls);
    const int extra = width - widths.sum();
    const int share = static_cast<int>(std::floor(extra / 3.0));
    widths.m_nameWidth = std::max(0, widths.m_nameWidth + share);
    widths.m_quantityWidth += share;
    widths.m_percentWidth = width - (widths.m_quantityWidth + widths.m_nameWidth);
    grid.setColWidth(0, widths.m_nameWidth);
    grid.setColWidth(1, widths.m_quantityWidth);
    grid.setColWidth(2, widths.m_percentWidth);
    // Each width rounds to whole pixels on its own: the last column gives back what they gained.
    const int over =
        grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2) - columnsWidthPx(grid, scrolls);
    if (over > 0) grid.setColumnWidth(2, std::max(0, grid.columnWidth(2) - over));
}

} // namespace kestrav::ration
