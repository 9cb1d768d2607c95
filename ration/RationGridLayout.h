#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace kestrav::widgets {
class Grid;
}

namespace kestrav::ration {

// Sizes the ration grid to its rows and its columns to their texts: the grid stops above the total
// intake caption `caption`; a feed name too wide for the grid shrinks the grid's font by whole
// points (down to 8.25 or less) and then takes what is left; the three columns fill the grid's width.
// `quantityCaption` is the quantity header without its outer blanks ("Qty. (kg/day)").
void layOutRationGrid(widgets::Grid& grid, const QWidget& caption, const QString& quantityCaption,
                      const std::vector<QString>& feedNames);

} // namespace kestrav::ration
