#include "feedstore/FeedLibraryRecords.h"

#include "common/LineReader.h"
#include "state/FeedFields.h"
#include "state/FeedRecordRules.h"
#include "state/Vocabulary.h"

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kestrav::feedstore {

namespace {

// Each read is guarded on its own: a value that is Null, cannot be read as the field's kind or
// whose column is missing leaves the target as it is.
template <typename T> void readValue(const FeedLibrary& library, std::string_view name, T& target) {
    try {
        const FeedLibraryValue value = library.field(name);
        if (const T* read = std::get_if<T>(&value)) {
            if constexpr (std::is_same_v<T, std::string>)
                target = feedLibraryText(*read);
            else
                target = *read;
        }
    } catch (const RuntimeError&) {
    }
}

// The library holds texts, flags and floats only.
template <typename T>
constexpr bool IS_LIBRARY_TYPE =
    std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_same_v<T, float>;

void readColumn(const FeedLibrary& library, FeedRecord& feed, const FeedField& field) {
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(feed.*member)>;
            if constexpr (IS_LIBRARY_TYPE<T>) readValue(library, field.libraryColumn, feed.*member);
        },
        field.member);
}

void writeColumn(FeedLibrary& library, const FeedRecord& feed, const FeedField& field) {
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(feed.*member)>;
            if constexpr (IS_LIBRARY_TYPE<T>) library.setField(field.libraryColumn, feed.*member);
        },
        field.member);
}

// The current record's "Feed Name" exactly as stored; none for a Null or unreadable one.
std::optional<std::string> storedFeedName(const FeedLibrary& library) {
    try {
        FeedLibraryValue value = library.field("Feed Name");
        if (auto* name = std::get_if<std::string>(&value)) return std::move(*name);
    } catch (const RuntimeError&) {
    }
    return std::nullopt;
}

void readColumns(const FeedLibrary& library, FeedRecord& feed, FeedKinds kinds) {
    for (const FeedField& field : FEED_FIELDS)
        if (field.libraryKinds == kinds && field.readFromLibrary) readColumn(library, feed, field);
}

void applyCalfFeedRules(FeedRecord& feed) {
    feed.cDigestibleCP = calfDigestibleCP(feed.Category, feed.cCP);
    applyBioavailabilityDefaults(feed);
}

void applyOrdinaryFeedRules(FeedRecord& feed) {
    if (feed.Category == FeedCategories::VitaminMineral) feed.ForageDescription = "Concentrate";
    applyBioavailabilityDefaults(feed);
    feed.NFCDigest = zeroMeansOne(feed.NFCDigest);
    feed.CPDigest = zeroMeansOne(feed.CPDigest);
    if (feed.NDFDigest == 0) {
        try {
            feed.NDFDigest =
                ndfDigestibilityFromComposition(feed.NDF, feed.NDFIP, feed.Lignin).value_or(0.0f);
        } catch (const RuntimeError&) {
            // Left at 0 the feed would not be what the library describes; beyond the float range it
            // would make an infinity that no simulation file holds.
            throw UnworkableFeedValue(std::string(ndfDigestibilityLabel()), feed.FeedName);
        }
    }
    feed.FatDigest = zeroMeansOne(feed.FatDigest);
}

} // namespace

std::string feedLibraryText(std::string_view stored) {
    return fileLineText(std::string(stored));
}

FeedRecordMatch findFeedRecord(FeedLibrary& library, const FeedRecord& feed) {
    // On an empty table this fails, as a walk from the first record does.
    library.moveFirst();
    const std::vector<std::optional<std::string>> names = library.feedNames();
    const std::string feedName = feedLibraryText(feed.FeedName);
    const std::optional<std::string>& remembered = feed.libraryRecordName;
    std::vector<std::size_t> storedAsRemembered, readAsName;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (remembered && names[i] == remembered) storedAsRemembered.push_back(i);
        // A Null name reads as empty, as the feed read from the record holds it.
        if (feedLibraryText(names[i].value_or(std::string())) == feedName) readAsName.push_back(i);
    }
    // The remembered record while the feed keeps the name read from it and the record is still
    // there; else, as for any feed, the records that read as its name.
    const bool keepsRememberedName = remembered && feedLibraryText(*remembered) == feedName;
    const std::vector<std::size_t>& matches =
        keepsRememberedName && !storedAsRemembered.empty() ? storedAsRemembered : readAsName;
    if (matches.size() == 1) {
        library.moveToPosition(matches.front());
        return FeedRecordMatch::One;
    }
    library.moveToPosition(names.size());
    return matches.empty() ? FeedRecordMatch::None : FeedRecordMatch::Several;
}

FeedRecord readFeedLibraryRecord(const FeedLibrary& library) {
    FeedRecord feed;
    for (const FeedField& field : FEED_FIELDS)
        if (const auto* text = std::get_if<std::string FeedRecord::*>(&field.member);
            text && !field.libraryDefault.empty())
            feed.** text = field.libraryDefault;
    // The category read with the columns of all feeds decides which of the others are read.
    readColumns(library, feed, FeedKinds::All);
    if (isCalfFeedCategory(feed.Category)) {
        readColumns(library, feed, FeedKinds::Calf);
        applyCalfFeedRules(feed);
    } else {
        readColumns(library, feed, FeedKinds::Ordinary);
        applyOrdinaryFeedRules(feed);
    }
    return feed;
}

void rememberFeedLibraryRecord(const FeedLibrary& library, FeedRecord& feed) {
    feed.libraryRecordName = storedFeedName(library);
}

void writeFeedLibraryRecord(FeedLibrary& library, FeedRecord& feed) {
    feed.ReadOnly = false;
    // A record whose name already reads as the feed's keeps the name it has: the feed stands for it
    // by that name, and the feed's name in its place could be one another record holds or reads as.
    const std::optional<std::string> stored = storedFeedName(library);
    const bool keepsItsName = stored && feedLibraryText(*stored) == feedLibraryText(feed.FeedName);
    const bool calf = isCalfFeedCategory(feed.Category);
    for (const FeedField& field : FEED_FIELDS)
        if (keptInLibraryFor(field, calf) && !(keepsItsName && field.libraryColumn == "Feed Name"))
            writeColumn(library, feed, field);
    const std::optional<std::string> written = storedFeedName(library);
    library.update();
    feed.libraryRecordName = written;
}

} // namespace kestrav::feedstore
