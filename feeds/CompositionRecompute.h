#pragma once

#include "feeds/CompositionCells.h"

#include <string>

// What follows an accepted edit of the composition grid, inside the grid only: an ordinary feed's
// forage description follows its energy class and its NDF digestibility, TDN and DE are computed
// from the composition with the model's equations; a calf feed's five energy values keep their
// ratios, and its GE follows from CP, fat and ash.
namespace kestrav::feeds {

// After the edit of `row`, whose accepted text is in its cell.
void compositionAfterEdit(CompositionCells& cells, int row, const ShowEditMessage& show);

// Works out, on a copy of the cells, what compositionAfterEdit would after `row` took `typed`:
// raises UnworkableFeedValue, naming the value, when one of them would lie beyond the float range
// or beyond what a run takes of the feed.
void checkWorkableAfterEdit(const CompositionCells& cells, int row, const std::string& typed);

// True when an edit of `row` changes what a calf feed's digestible protein is derived from (its
// category or its CP).
bool changesCalfDigestibleProtein(const CompositionCells& cells, int row);

} // namespace kestrav::feeds
