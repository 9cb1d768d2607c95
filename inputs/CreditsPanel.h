#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>

class QLabel;
class QTimer;
class QWidget;

namespace kestrav::widgets {
class TabControl;
}

namespace kestrav::inputs {

// The inputs window's hidden credits panel: Ctrl+Shift+V on the tab control replaces it by a large
// caption line and a picture; the caption cycles once a second; a key, a mouse press on the
// window's background or a click on the picture brings the tabs back as they were. It touches no
// state.
class CreditsPanel : public QObject {
    Q_OBJECT
  public:
    static constexpr int TICK_MILLISECONDS = 1000;
    static constexpr const char* CREDIT_LINE = "Kestrav development team";

    CreditsPanel(QWidget* window, widgets::TabControl* tabs);

    bool isOpen() const;
    void open();
    void close();
    // One tick of the caption cycle (the timer's; tests call it in place of waiting).
    void Timer1_Timer();

    QLabel* lblEasterEgg = nullptr;
    QLabel* picEasterEgg = nullptr;
    QTimer* Timer1 = nullptr;
    // Position in the caption cycle, 0 to 3; kept between openings.
    int16_t EasterEggStep = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeControls();

    QWidget* m_window;
    widgets::TabControl* m_tabs;
    // Where the focus was before opening: the panel takes it off the hidden boxes.
    QPointer<QWidget> m_focusBefore;
};

} // namespace kestrav::inputs
