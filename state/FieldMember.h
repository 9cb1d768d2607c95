#pragma once

#include "common/NumberParse.h"
#include "common/NumberText.h"

#include <cstdint>
#include <string>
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

// Reads a line of a simulation file into the member (errors 13 and 6 as the number parsers raise).
template <typename Owner>
void readFileText(Owner& owner, const FieldMember<Owner>& field, FileForm form, const std::string& line) {
    std::visit(Overloaded{
                   [&](std::string Owner::*m) { owner.*m = line; },
                   [&](bool Owner::*m) { owner.*m = parseBoolean(line); },
                   [&](float Owner::*m) {
                       owner.*m = form == FileForm::WholeNumber ? parseInt16(line) : parseFloat(line);
                   },
                   [&](int16_t Owner::*m) { owner.*m = parseInt16(line); },
                   [&](uint8_t Owner::*m) { owner.*m = toByte(parseInt16(line)); },
               },
               field);
}

// Moves the member's value from one record to another.
template <typename Owner> void moveMember(Owner& to, Owner& from, const FieldMember<Owner>& field) {
    std::visit([&](auto m) { to.*m = std::move(from.*m); }, field);
}

} // namespace kestrav
