#pragma once

#include <QObject>

namespace kestrav::shell {

// The What's This key: Shift+F1 shows the topic of the control with the focus (or of the nearest
// control it is part of that has one, as What's This shows it for a click) in every window and
// dialog of the program. A shortcut would not do: none fires while an application-modal dialog
// shadows its window, and the feed selection dialog is one. So the key is taken from the
// application's key events, by one filter that the main window installs and that goes with it.
class WhatsThisKey : public QObject {
  public:
    explicit WhatsThisKey(QObject* owner);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kestrav::shell
