/*
 * Turns a Qt key event into the numeric codes the control reports: a virtual key code, a shift
 * state of added bits, and the character code the key types. virtualKeyCode works out letters,
 * digits and function keys from Qt's ordered key ranges, then looks the remaining keys up in two
 * pair tables. The keypad table is tried only when the keypad modifier is set. characterCode reads
 * the event's text and falls back to Ctrl+letter when there is none. Each function reads only its
 * event.
 */
#include "numbox/KeyCodes.h"

#include <QKeyEvent>

#include <utility>

namespace duvex {

namespace {

// Keypad digits follow this base in order, so keypad 7 gives 96 + 7 = 103, while the main-row 7
// keeps Qt's own value, 55.
constexpr int16_t KEYPAD_ZERO = 96;
constexpr int16_t F1 = 112;
constexpr char16_t DELETE_CHARACTER = 127;
constexpr char16_t UNKNOWN_CHARACTER = '?';

constexpr std::pair<int, int16_t> NAMED_KEYS[] = {
    {Qt::Key_Backspace, 8},      {Qt::Key_Tab, 9},           {Qt::Key_Backtab, 9},
    {Qt::Key_Return, 13},        {Qt::Key_Enter, 13},        {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},       {Qt::Key_Alt, 18},          {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},      {Qt::Key_Escape, 27},       {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},        {Qt::Key_PageDown, 34},     {Qt::Key_End, 35},
    {Qt::Key_Home, 36},          {Qt::Key_Left, 37},         {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},         {Qt::Key_Down, 40},         {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},        {Qt::Key_NumLock, 144},     {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186},    {Qt::Key_Equal, 187},       {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189},        {Qt::Key_Period, 190},      {Qt::Key_Slash, 191},
    {Qt::Key_QuoteLeft, 192},    {Qt::Key_BracketLeft, 219}, {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_Apostrophe, 222},
};

// Keys of the numeric keypad that have codes of their own.
constexpr std::pair<int, int16_t> KEYPAD_KEYS[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Slash, 111},
};

} // namespace

int16_t virtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    // Qt's values for A to Z already are the codes 65 to 90, so they pass through unchanged.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<int16_t>(keypad ? KEYPAD_ZERO + (key - Qt::Key_0) : key);
    // Function keys map linearly: F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F16) return static_cast<int16_t>(F1 + (key - Qt::Key_F1));
    // The keypad table comes first because Qt::Key_Minus and Qt::Key_Period are in both tables:
    // keypad minus gives 109, main-row minus 189.
    if (keypad)
        for (const auto& [qtKey, code] : KEYPAD_KEYS)
            if (qtKey == key) return code;
    for (const auto& [qtKey, code] : NAMED_KEYS)
        if (qtKey == key) return code;
    // Keys in no range and neither table report 0.
    return 0;
}

int16_t shiftState(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // The bits add up, so Shift+Ctrl gives 3; Meta and the keypad flag are not reported.
    return static_cast<int16_t>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                                (modifiers & Qt::ControlModifier ? 2 : 0) |
                                (modifiers & Qt::AltModifier ? 4 : 0));
}

bool characterCode(const QKeyEvent& event, int16_t& code) {
    const QString text = event.text();
    if (!text.isEmpty()) {
        const char16_t character = text.at(0).unicode();
        // A DEL character counts as no character at all, so the caller gets false and code stays
        // as it was.
        if (character == DELETE_CHARACTER) return false;
        // Values above 0x7FFF would turn negative in int16_t, so they are reported as '?'.
        code = static_cast<int16_t>(character <= 0x7FFF ? character : UNKNOWN_CHARACTER);
        return true;
    }
    // Some platforms give no text with Ctrl+letter: the control character it stands for.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // With Alt also held, or with a key outside A to Z, no control character is made.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && event.key() >= Qt::Key_A &&
        event.key() <= Qt::Key_Z) {
        // Ctrl+A gives 1 and Ctrl+V gives 'V' - 'A' + 1 = 22.
        code = static_cast<int16_t>(event.key() - Qt::Key_A + 1);
        return true;
    }
    return false;
}

} // namespace duvex
