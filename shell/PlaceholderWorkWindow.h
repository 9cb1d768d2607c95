#pragma once

#include "shell/WorkWindow.h"

class QLabel;

namespace kestrav::shell {

// Stands in for a work window that is not built yet: it shows its name, scales with the client
// area, sets `CurrentForm` and stores nothing.
class PlaceholderWorkWindow : public WorkWindow {
    Q_OBJECT
  public:
    explicit PlaceholderWorkWindow(const QString& key, QWidget* parent = nullptr);

    void Form_Load() override;

  private:
    QLabel* m_title = nullptr;
};

} // namespace kestrav::shell
