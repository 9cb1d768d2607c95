#pragma once

#include <functional>

class QWidget;

namespace kestrav::widgets {

// Ctrl+Tab (`backward` false) and Ctrl+Shift+Tab (`backward` true) anywhere inside `owner`, its
// children included. As shortcuts they come before a multiple-document area, which would take the
// keys to cycle its windows.
void onCtrlTab(QWidget* owner, std::function<void(bool backward)> handler);

} // namespace kestrav::widgets
