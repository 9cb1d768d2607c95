#pragma once

#include <cstdint>

class QKeyEvent;

namespace duvex {

// The virtual key code of a key (letters 65-90, digits 48-57, keypad digits 96-105, Enter 13,
// Delete 46, F1 112, ...); 0 for a key without one.
int16_t virtualKeyCode(const QKeyEvent& event);
// The shift state: 1 Shift, 2 Ctrl, 4 Alt, added.
int16_t shiftState(const QKeyEvent& event);
// The character code a key types, if it types one: its text's first character (control
// characters included, so Ctrl+V gives 22), Delete excluded.
bool characterCode(const QKeyEvent& event, int16_t& code);

} // namespace duvex
