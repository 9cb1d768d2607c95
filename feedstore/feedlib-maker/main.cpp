// Builds the shipped feed library from the default feeds table: a tab-separated text file whose
// header names the 78 library fields (in any order) and whose rows are the feeds. An empty cell is
// Null; every feed must be "Read Only" True. The library is written beside the target and renamed
// over it, so a failed build leaves no half-made library.
#include "common/NumberParse.h"
#include "common/RuntimeError.h"
#include "feedstore/FeedLibrary.h"
#include "feedstore/FeedLibraryFields.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kestrav;
using namespace kestrav::feedstore;

namespace {

// Each tab ends a cell, so n tabs give n+1 cells and empty cells are kept. For example, "a\t\tb"
// gives "a", "", "b", and a trailing tab gives a trailing empty cell.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return cells;
        start = tab + 1;
    }
}

// The table is read in binary mode, so a CRLF line still ends in '\r'. Only that one character is
// removed.
std::string withoutCarriageReturn(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

struct Column {
    std::size_t field; // index in FEED_LIBRARY_FIELDS
};

// Columns follow the header's order. The set rejects a repeated field, and because it holds only
// distinct indices, the size check afterwards proves that every field was named.
std::vector<Column> readHeader(const std::string& line) {
    std::vector<Column> columns;
    std::set<std::size_t> seen;
    for (const std::string& name : splitTabs(line)) {
        const auto index = feedLibraryFieldIndex(name);
        if (!index) throw std::runtime_error("unknown field \"" + name + "\" in the header");
        if (!seen.insert(*index).second) throw std::runtime_error("field \"" + name + "\" appears twice");
        columns.push_back({*index});
    }
    if (seen.size() != FEED_LIBRARY_FIELDS.size())
        throw std::runtime_error("the header must name all 78 fields");
    return columns;
}

// An empty cell is Null whatever the field's kind. Parse failures throw RuntimeError, which
// addFeed rewraps with the field name.
FeedLibraryValue cellValue(const std::string& cell, FeedLibraryFieldKind kind) {
    if (cell.empty()) return std::monostate{};
    switch (kind) {
    case FeedLibraryFieldKind::Text:
        return cell;
    case FeedLibraryFieldKind::Boolean:
        return parseBoolean(cell);
    case FeedLibraryFieldKind::Float:
        return parseFloat(cell);
    }
    // Reached only for a kind value outside the three listed.
    return std::monostate{};
}

void addFeed(FeedLibrary& library, const std::vector<Column>& columns,
             const std::vector<std::string>& cells) {
    // A row with more or fewer cells than the header is rejected before any feed is added.
    if (cells.size() != columns.size()) throw std::runtime_error("the row does not have one cell per field");
    library.addNew();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const FeedLibraryField& field = FEED_LIBRARY_FIELDS[columns[c].field];
        FeedLibraryValue value;
        try {
            value = cellValue(cells[c], field.kind);
        } catch (const RuntimeError& e) {
            throw std::runtime_error("\"" + std::string(field.name) + "\": " + e.description());
        }
        // An empty "Read Only" cell is Null, so it fails this check as well as False does.
        if (field.name == "Read Only" && value != FeedLibraryValue{true})
            throw std::runtime_error("a default feed must be \"Read Only\" True");
        library.setField(field.name, value);
    }
    // Called after all fields of the row are set.
    library.update();
}

void build(const std::string& tablePath, const std::string& libraryPath) {
    std::ifstream table(tablePath, std::ios::binary);
    if (!table) throw std::runtime_error("cannot read " + tablePath);
    std::string line;
    // A table without even a header line is an error.
    if (!std::getline(table, line)) throw std::runtime_error("the table is empty");
    const std::vector<Column> columns = readHeader(withoutCarriageReturn(line));

    const std::string temporaryPath = libraryPath + ".new";
    // Clears any temporary left by an earlier run; a failure here, such as no such file, is
    // ignored.
    std::remove(temporaryPath.c_str());
    FeedLibrary::create(temporaryPath);
    {
        FeedLibrary library = FeedLibrary::open(temporaryPath, OPEN_FOR_WRITING);
        // Starts at 1 for the header and counts blank lines too, so messages name the file's real
        // line.
        int lineNumber = 1;
        while (std::getline(table, line)) {
            ++lineNumber;
            line = withoutCarriageReturn(line);
            if (line.empty()) continue;
            try {
                addFeed(library, columns, splitTabs(line));
            } catch (const std::exception& e) {
                throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + e.what());
            }
        }
        library.close();
    }
    if (std::rename(temporaryPath.c_str(), libraryPath.c_str()) != 0)
        throw std::runtime_error("cannot replace " + libraryPath);
}

} // namespace

// Exit status is 2 for wrong usage, 1 for a failed build and 0 for success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kestrav_feedlib_maker <default feeds table> <feed library>\n";
        return 2;
    }
    try {
        build(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << '\n';
        // Removes the temporary when the build failed after creating it, so the target is left as
        // it was.
        std::remove((std::string(argv[2]) + ".new").c_str());
        return 1;
    }
    return 0;
}
