#pragma once

#include "common/NumberParse.h"
#include "common/NumberText.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

// A member of a record (the simulation state or a feed) held by type, so that one table row can
// name it and generic code can read, write and convert it.
namespace kestrav {

template <typename Owner>
using FieldMember =
    std::variant<std::string Owner::*, bool Owner::*, float Owner::*, int16_t Owner::*, uint8_t Owner::*>;

template <typename... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

// True when `field` holds exactly `member`.
template <typename Owner, typename T>
constexpr bool holds(const FieldMember<Owner>& field, T Owner::*member) {
    // No get_if: a sanitizer build does not take an object's address as non-null in a constant
    // expression, and the feed layouts are built from this at compile time.
    return std::holds_alternative<T Owner::*>(field) && std::get<T Owner::*>(field) == member;
}

// How a value is kept on its line of a simulation file: by the member's type, or, for a float
// kept as a whole number, through a 16-bit integer.
enum class FileForm { ByType, WholeNumber };

// The text of the member on its line of a simulation file.
template <typename Owner> std::string fileText(const Owner& owner, const FieldMember<Owner>& field) {
    return std::visit(Overloaded{
                          [&](std::string Owner::*m) { return owner.*m; },
                          [&](bool Owner::*m) { return std::string(owner.*m ? "True" : "False"); },
                          [&](float Owner::*m) { return generalText(owner.*m); },
                          [&](int16_t Owner::*m) { return std::to_string(owner.*m); },
                          [&](uint8_t Owner::*m) { return std::to_string(owner.*m); },
                      },
                      field);
}

// The value a line of a simulation file gives a member of type T (errors 13 and 6 as the number
// parsers raise).
template <typename T> T fileValue(const std::string& line, FileForm form) {
    if constexpr (std::is_same_v<T, std::string>)
        return line;
    else if constexpr (std::is_same_v<T, bool>)
        return parseBoolean(line);
    else if constexpr (std::is_same_v<T, float>)
        return form == FileForm::WholeNumber ? parseInt16(line) : parseFloat(line);
    else if constexpr (std::is_same_v<T, int16_t>)
        return parseInt16(line);
    else
        return toByte(parseInt16(line));
}

// Reads a line of a simulation file into the member (errors 13 and 6 as the number parsers raise).
template <typename Owner>
void readFileText(Owner& owner, const FieldMember<Owner>& field, FileForm form, const std::string& line) {
    std::visit(
        [&](auto m) {
            using T = std::remove_reference_t<decltype(owner.*m)>;
            owner.*m = fileValue<T>(line, form);
        },
        field);
}

// The member's line as readFileText reads it back; raises the error that reading would raise
// instead (a float that is not finite, a whole number beyond 16 bits), so no file is written that
// its reader refuses.
template <typename Owner>
std::string readableFileText(const Owner& owner, const FieldMember<Owner>& field, FileForm form) {
    std::string text = fileText(owner, field);
    std::visit(
        [&](auto m) {
            using T = std::remove_cvref_t<decltype(owner.*m)>;
            if constexpr (!std::is_same_v<T, std::string>) (void)fileValue<T>(text, form);
        },
        field);
    return text;
}

// Whether two records hold the same value of the member.
template <typename Owner> bool sameMember(const Owner& a, const Owner& b, const FieldMember<Owner>& field) {
    return std::visit([&](auto m) { return a.*m == b.*m; }, field);
}

// Moves the member's value from one record to another.
template <typename Owner> void moveMember(Owner& to, Owner& from, const FieldMember<Owner>& field) {
    std::visit([&](auto m) { to.*m = std::move(from.*m); }, field);
}

} // namespace kestrav
