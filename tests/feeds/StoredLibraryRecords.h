#pragma once

#include "feedstore/FeedLibrary.h"

#include <optional>
#include <string>
#include <variant>

// Reading back what the library file at `path` holds, as the tests of its upkeep check it.
namespace kestrav::testing {

// A field of the record stored as `name`; nullopt without one.
inline std::optional<feedstore::FeedLibraryValue>
storedField(const std::string& path, const std::string& name, const std::string& field) {
    feedstore::FeedLibrary library = feedstore::FeedLibrary::open(path, feedstore::OPEN_FOR_READING);
    if (!library.findFeedName(name)) return std::nullopt;
    return library.field(field);
}

// The number of that field; -1 without the record or a number.
inline float storedNumber(const std::string& path, const std::string& name, const std::string& field) {
    const std::optional<feedstore::FeedLibraryValue> value = storedField(path, name, field);
    const float* number = value ? std::get_if<float>(&*value) : nullptr;
    return number ? *number : -1;
}

} // namespace kestrav::testing
