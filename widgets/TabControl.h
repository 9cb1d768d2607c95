#pragma once

#include <QTabWidget>

#include <cstdint>
#include <functional>

// The tabbed dialog control of the work windows: a QTabWidget whose current tab is read and set as
// a 16-bit index and whose click reports the tab that was current before.
namespace kestrav::widgets {

class TabControl : public QTabWidget {
    Q_OBJECT
  public:
    explicit TabControl(QWidget* parent = nullptr);

    int16_t Tab() const { return m_tab; }
    // Makes `index` the current tab. A change raises Click before this returns; setting the tab
    // that is already current raises nothing.
    void setTab(int16_t index);

    // Raised after the current tab changed, by the user or by code. A handler that sets the tab
    // again runs the nested click to its end before it goes on. Hiding and showing the control keep
    // its tab and raise nothing.
    std::function<void(int16_t PreviousTab)> Click;
    // A key went down while the control had the focus. KeyCode: the virtual key code (letters
    // 65-90, Shift 16, Ctrl 17, ...); Shift: 1 Shift, 2 Ctrl, 4 Alt, added. A handler that clears
    // KeyCode keeps the key from the control.
    std::function<void(int16_t& KeyCode, int16_t& Shift)> KeyDown;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void tabChanged(int index);

    int16_t m_tab = 0;
};

} // namespace kestrav::widgets
