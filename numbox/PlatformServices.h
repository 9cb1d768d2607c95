#pragma once

#include "numbox/OrvNumTextboxInterface.h"

class QString;
class QWidget;

// The library's replaceable services (see DuvexHooks).
namespace duvex {

void installHooks(const DuvexHooks* hooks);
void showCriticalMessage(QWidget* parent, const QString& title, const QString& text);
void beep();

} // namespace duvex
