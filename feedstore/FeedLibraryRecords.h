#pragma once

#include "feedstore/FeedLibrary.h"
#include "state/FeedRecord.h"

#include <string>
#include <string_view>

// Copying feeds between the ration and the feed library's records.
namespace kestrav::feedstore {

// A text of a library record as the program takes it in, into the ration and the feed selection
// dialog's lists: as a simulation file will hold it (see fileLineText), so that a feed's name reads
// back as the user saw it. A library edited by another program may hold line breaks, bytes that are
// not text and characters the file's code page lacks.
std::string feedLibraryText(std::string_view stored);

// How many records of the library a ration feed stands for.
enum class FeedRecordMatch { None, One, Several };

// Moves to the record a ration feed stands for: while the feed keeps the name it was read with and
// the record it remembers (FeedRecord::libraryRecordName) is still there, that record; else the
// records whose names read as the feed's name (the same after feedLibraryText). The position is on
// the record for One, past the last record otherwise. Like FeedLibrary::findFeedName, it fails on an
// empty table.
FeedRecordMatch findFeedRecord(FeedLibrary& library, const FeedRecord& feed);

// A new ration feed from the current record of the library, as the feed selection dialog adds it:
// a calf feed takes the calf fields and its ash from "cAsh (%DM)", an ordinary feed the ordinary
// fields. A Null, unreadable or missing value leaves its field at 0, empty or False, and then the
// defaults apply: "IFN" "None", bioavailabilities and digestibilities 1, NDF digestibility from
// the composition, "Concentrate" passage for vitamins and minerals. An NDF digestibility that its
// composition gives beyond the float range raises UnworkableFeedValue: the feed cannot be added.
FeedRecord readFeedLibraryRecord(const FeedLibrary& library);

// The feed remembers the current record as the one it was added from.
void rememberFeedLibraryRecord(const FeedLibrary& library, FeedRecord& feed);

// Writes a ration feed into the record the caller has started with addNew or edit, and stores
// it. Only the fields of the feed's kind (calf or ordinary) and the common ones are written, so a
// replaced record keeps the other kind's values. The record and the feed become "Read Only" False,
// and the feed remembers the record. A record whose "Feed Name" already reads as the feed's name
// keeps it; any other takes the feed's name.
void writeFeedLibraryRecord(FeedLibrary& library, FeedRecord& feed);

} // namespace kestrav::feedstore
