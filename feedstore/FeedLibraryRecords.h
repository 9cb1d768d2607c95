#pragma once

#include "feedstore/FeedLibrary.h"
#include "state/FeedRecord.h"

// Copying feeds between the ration and the feed library's records.
namespace kestrav::feedstore {

// A new ration feed from the current record of the library, as the feed selection dialog adds it:
// a calf feed takes the calf fields and its ash from "cAsh (%DM)", an ordinary feed the ordinary
// fields. A Null, unreadable or missing value leaves its field at 0, empty or False, and then the
// defaults apply: "IFN" "None", bioavailabilities and digestibilities 1, NDF digestibility from
// the composition, "Concentrate" passage for vitamins and minerals.
FeedRecord readFeedLibraryRecord(const FeedLibrary& library);

// Writes a ration feed into the record the caller has started with addNew or edit, and stores
// it. Only the fields of the feed's kind (calf or ordinary) and the common ones are written, so a
// replaced record keeps the other kind's values. The record and the feed become "Read Only" False.
void writeFeedLibraryRecord(FeedLibrary& library, FeedRecord& feed);

} // namespace kestrav::feedstore
