/*
 * Turns the header and footer item names saved in the settings into page stamp parts, and reads
 * the preview zoom setting. Both trim trailing characters with dropLastCharacters, which counts
 * UTF-8 code points rather than bytes.
 */
#include "ReportStamp.h"

#include "common/NumberParse.h"
#include "common/RuntimeError.h"

#include <QLocale>

namespace kestrav::reports {

namespace {

// The text without its last `count` characters (UTF-8 code points).
std::string_view dropLastCharacters(std::string_view text, int count) {
    std::size_t end = text.size();
    for (int i = 0; i < count && end > 0; ++i) {
        --end;
        // Steps back over continuation bytes (10xxxxxx) to the first byte of the character. "75%"
        // with count 1 gives "75", and a count above the number of characters gives an empty view.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    }
    return text.substr(0, end);
}

std::string formatted(const QDateTime& now, const char* format) {
    // A fixed US English locale keeps month names, day names and AM/PM from following the system's
    // language.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(now, QString::fromLatin1(format))
        .toStdString();
}

} // namespace

std::string shortSimulationName(std::string_view fileName) {
    if (fileName.find(".orv") == std::string_view::npos) return std::string(fileName);
    // "herd.orv" gives "herd".
    return std::string(dropLastCharacters(fileName, 4));
}

reportengine::ReportStampPart stampPartForItem(const std::string& item, std::string_view fileName,
                                               const QDateTime& now) {
    if (item == "Page Number") return {"Page %d", true};
    if (item == "Simulation File Name") return {shortSimulationName(fileName)};
    if (item == "General Date") return {formatted(now, "M/d/yyyy h:mm:ss AP")};
    if (item == "Long Date") return {formatted(now, "dddd, MMMM d, yyyy")};
    if (item == "Medium Date" || item == "Short Date") return {formatted(now, "dd-MMM-yy")};
    if (item == "Long Time") return {formatted(now, "h:mm:ss AP")};
    if (item == "Short Time") return {formatted(now, "h:mm AP")};
    if (item == "24 Hr Time (15:27)" || item == "24 Hr Time") return {formatted(now, "HH:mm")};
    return {item};
}

ZoomSetting zoomFromSetting(std::string_view text) {
    if (text == "Page Width") return {reportengine::ZoomMode::PageWidth, 100};
    if (text == "Thumbnail") return {reportengine::ZoomMode::Thumbnail, 100};
    if (text == "Two Pages") return {reportengine::ZoomMode::TwoPages, 100};
    if (text == "Whole Page") return {reportengine::ZoomMode::WholePage, 100};
    int percent = 100;
    // An empty setting skips the parse and keeps 100.
    if (!text.empty()) {
        try {
            percent = parseInt16(dropLastCharacters(text, 1));
        } catch (const RuntimeError&) {
            percent = 100;
        }
    }
    // A zero or negative reading also falls back to 100, so "0%" gives 100.
    if (percent < 1) percent = 100;
    return {reportengine::ZoomMode::Percentage, percent};
}

} // namespace kestrav::reports
