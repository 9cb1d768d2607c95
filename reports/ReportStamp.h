#pragma once

#include "reportengine/ReportDocument.h"

#include <QDateTime>

#include <string>
#include <string_view>

// Texts of the report page header and footer, and the preview zoom read from the settings.
namespace kestrav::reports {

// The simulation file name without ".orv": when the name holds ".orv" anywhere (exact case), its last
// four characters are dropped, whatever they are.
std::string shortSimulationName(std::string_view fileName);

// The header or footer part that an item gives. Dates and times use fixed US English forms:
//   "General Date"  M/d/yyyy h:mm:ss AM   (12/14/2026 3:27:05 PM)
//   "Long Date"     Monday, December 14, 2026
//   "Medium Date", "Short Date"  14-Dec-26
//   "Long Time"     3:27:05 PM
//   "Short Time"    3:27 PM
//   "24 Hr Time (15:27)", "24 Hr Time"  15:27
// "Page Number" is the only part that shows the page number; any other item, a user's own text, is
// shown exactly as typed.
reportengine::ReportStampPart stampPartForItem(const std::string& item, std::string_view fileName,
                                               const QDateTime& now);

// The preview zoom for a zoom setting: the four named modes, or a percentage ("75%") read from the
// text without its last character, to the nearest whole number, halves to even; a text that does not
// read, or a percentage below 1, gives 100.
struct ZoomSetting {
    reportengine::ZoomMode mode;
    int percent;
};
ZoomSetting zoomFromSetting(std::string_view text);

} // namespace kestrav::reports
