#pragma once

#include "feedstore/FeedLibrary.h"
#include "state/FeedRecord.h"

#include <string>
#include <string_view>

// Copying feeds between the ration and the feed library's records.
namespace kestrav::feedstore {

// A text of a library record as the program takes it in, into the ration and the feed selection
// dialog's lists: one line, each line break a blank (a library edited by another program may hold
// them, which a feed's name or number never holds), of well-formed text (see wellFormedText).
std::string feedLibraryText(std::string_view stored);

// Moves to the record that a ration feed of this name stands for: the first record of exactly this
// name, or else the first whose name the program takes in as this name (one that held a line break
// or bytes that are not text, as the dialog listed it). False without one, the position then past
// the last record; like FeedLibrary::findFeedName, it fails on an empty table.
bool findFeedRecord(FeedLibrary& library, std::string_view feedName);

// A new ration feed from the current record of the library, as the feed selection dialog adds it:
// a calf feed takes the calf fields and its ash from "cAsh (%DM)", an ordinary feed the ordinary
// fields. A Null, unreadable or missing value leaves its field at 0, empty or False, and then the
// defaults apply: "IFN" "None", bioavailabilities and digestibilities 1, NDF digestibility from
// the composition, "Concentrate" passage for vitamins and minerals. An NDF digestibility that its
// composition gives beyond the float range raises UnworkableFeedValue: the feed cannot be added.
FeedRecord readFeedLibraryRecord(const FeedLibrary& library);

// Writes a ration feed into the record the caller has started with addNew or edit, and stores
// it. Only the fields of the feed's kind (calf or ordinary) and the common ones are written, so a
// replaced record keeps the other kind's values. The record and the feed become "Read Only" False.
void writeFeedLibraryRecord(FeedLibrary& library, FeedRecord& feed);

} // namespace kestrav::feedstore
