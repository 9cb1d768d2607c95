#pragma once

#include "shell/WorkWindow.h"

class QLabel;

namespace kestrav::testing {

// Stands in for a work window a test does not need: it shows its name, scales with the client
// area, sets `CurrentForm` and stores nothing.
class PlaceholderWorkWindow : public shell::WorkWindow {
    Q_OBJECT
  public:
    explicit PlaceholderWorkWindow(const QString& key, QWidget* parent = nullptr);

    void Form_Load() override;

  private:
    QLabel* m_title = nullptr;
};

// Registers the placeholder for all four work window keys, replacing what was registered.
void registerPlaceholderWorkWindows();

} // namespace kestrav::testing
