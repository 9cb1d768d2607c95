#pragma once

#include <optional>
#include <string>
#include <string_view>

// The check made when the user leaves the lactation number box: does the entered number fit the
// stored age, age at first calving and calving interval (months)?
namespace kestrav::inputs {

// The warning to show for the box text `text`, or none: none for a text that is no number or lies
// beyond a 16-bit integer, and none without a calving interval to count with.
std::optional<std::string> lactationNumberWarning(std::string_view text, float Age, float AgeAtFirstCalving,
                                                  float CalvingInterval);

} // namespace kestrav::inputs
