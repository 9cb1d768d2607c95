#pragma once

#include "feeds/CompositionCells.h"
#include "state/SimulationState.h"

#include <optional>
#include <string>
#include <string_view>

// The rules every edit of the composition grid passes: before an edit the choice list of the cell
// and the refusal of the values the user may not type; when the edit ends the feed name, the
// limits of the row and the fibre and protein relations. The layout (calf or ordinary) follows the
// text of the category cell.
namespace kestrav::feeds {

// The longest feed name, in characters.
inline constexpr std::size_t MAX_FEED_NAME_LENGTH = 30;

struct EditStart {
    // Items separated by "|"; "" for free text.
    std::string comboList;
    bool refused = false;
};

// The edit of `row` (column 1) is about to start.
EditStart compositionBeforeEdit(const CompositionCells& cells, int row, const ShowEditMessage& show);

struct EditVerdict {
    bool accepted = true;
    // The feed at CurrentFeed took the typed name: the feed list must show it.
    bool renamed = false;
    // The text the cell takes in place of the typed one: a feed name as a simulation file holds it.
    std::optional<std::string> cellText;
};

// The edit of `row` ends with `typed`. A feed name is taken as a simulation file will hold it (see
// fileLineText) and compared with the other feeds' names so; a new one that is accepted is written
// into the feed at s.CurrentFeed at once.
EditVerdict compositionValidateEdit(const CompositionCells& cells, int row, const std::string& typed,
                                    SimulationState& s, const ShowEditMessage& show);

} // namespace kestrav::feeds
