#include "feedstore/FeedLibraryRecords.h"

#include "common/LineReader.h"
#include "state/FeedFields.h"
#include "state/FeedRecordRules.h"
#include "state/Vocabulary.h"

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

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

FeedRecordSearch findFeedRecord(FeedLibrary& library, const FeedRecord& feed) {
    const std::optional<std::string>& remembered = feed.libraryRecordName;
    const bool standsForRemembered = remembered && feedLibraryText(*remembered) == feed.FeedName;
    std::size_t matches = 0, readAsName = 0, found = 0, index = 0;
    for (library.moveFirst(); !library.eof(); library.moveNext(), ++index) {
        const std::optional<std::string> stored = storedFeedName(library);
        // A Null name reads as empty, as the feed read from the record holds it.
        const bool readsAsName = feedLibraryText(stored.value_or(std::string())) == feed.FeedName;
        if (readsAsName) ++readAsName;
        if (standsForRemembered ? stored == remembered : readsAsName) {
            if (matches++ == 0) found = index;
        }
    }
    FeedRecordSearch search;
    search.keepsRecordName = readAsName > 1;
    if (matches > 1) search.match = FeedRecordMatch::Several;
    if (matches != 1) return search;
    search.match = FeedRecordMatch::One;
    library.moveFirst();
    for (std::size_t i = 0; i < found; ++i)
        library.moveNext();
    return search;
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

void writeFeedLibraryRecord(FeedLibrary& library, FeedRecord& feed, bool keepRecordName) {
    feed.ReadOnly = false;
    const bool calf = isCalfFeedCategory(feed.Category);
    for (const FeedField& field : FEED_FIELDS)
        if (keptInLibraryFor(field, calf) && !(keepRecordName && field.libraryColumn == "Feed Name"))
            writeColumn(library, feed, field);
    const std::optional<std::string> written = storedFeedName(library);
    library.update();
    feed.libraryRecordName = written;
}

} // namespace kestrav::feedstore
