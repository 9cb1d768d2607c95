#pragma once

#include "state/FileMessages.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the composition grid's edit rules and recomputation see of the grid: the label and the
// value text of each row. The window passes its grid; tests pass a table of texts.
namespace kestrav::feeds {

class CompositionCells {
  public:
    virtual ~CompositionCells() = default;
    virtual int rows() const = 0;
    // Column 0 and column 1 of a row; "" outside the grid.
    virtual std::string label(int row) const = 0;
    virtual std::string value(int row) const = 0;
    virtual void setValue(int row, const std::string& text) = 0;
};

// A message of the edit rules: a box with a title, an icon, OK (or OK and Cancel) and a text whose
// lines are separated by CR or CR LF. The answer changes nothing.
struct EditMessage {
    std::string title;
    MessageIcon icon = MessageIcon::Information;
    bool withCancel = false;
    std::string text;

    bool operator==(const EditMessage&) const = default;
};
using ShowEditMessage = std::function<void(const EditMessage&)>;

// A cell text as a 32-bit float; empty for a text that is not a number, is not finite or lies
// beyond the float range.
std::optional<float> cellNumber(std::string_view text);

} // namespace kestrav::feeds
