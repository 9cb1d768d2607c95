/*
 * Converts stored colour values to QColor, from packed RGB bytes or, when the flag bit is set,
 * from a role of the application palette.
 */
#include "numbox/OleColor.h"

#include <QApplication>
#include <QPalette>

namespace duvex {

namespace {

constexpr uint32_t SYSTEM_COLOR_FLAG = 0x80000000;

QPalette::ColorRole roleOfSystemColor(uint32_t index) {
    // Only the low byte selects the role; an index with no case falls back to WindowText.
    switch (index) {
    case 4:
        return QPalette::Window; // menu
    case 5:
        return QPalette::Base; // window
    case 7:
        return QPalette::WindowText; // menu text
    case 8:
        return QPalette::Text; // window text
    case 13:
        return QPalette::Highlight;
    case 14:
        return QPalette::HighlightedText;
    case 15:
        return QPalette::Button; // button face
    case 17:
        return QPalette::PlaceholderText; // grey text
    case 18:
        return QPalette::ButtonText;
    case 24:
        return QPalette::ToolTipBase;
    case 23:
        return QPalette::ToolTipText;
    default:
        return QPalette::WindowText;
    }
}

} // namespace

QColor colorOfValue(uint32_t value) {
    if (value & SYSTEM_COLOR_FLAG) return QApplication::palette().color(roleOfSystemColor(value & 0xFF));
    // Red is the low byte: 0x0000FF gives pure red and 0xFF0000 pure blue.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

} // namespace duvex
