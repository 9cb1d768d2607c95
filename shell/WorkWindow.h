#pragma once

#include "widgets/TwipsGeometry.h"

#include <QString>
#include <QWidget>

namespace kestrav::shell {

// The keys of the four work windows, which are also the toolbar's keys and the values of
// `CurrentForm`.
inline constexpr const char* INPUTS_KEY = "Inputs";
inline constexpr const char* FEEDS_KEY = "Feeds";
inline constexpr const char* RATION_KEY = "Ration";
inline constexpr const char* REPORTS_KEY = "Reports";
inline constexpr const char* HELP_KEY = "Help";

bool isWorkWindowKey(const QString& key);

// A work window: one of the four windows the main window shows one at a time in its client area.
// The main window creates it through the registry, calls Form_Load once, and Form_Unload before
// deleting it. A window fills itself from the state as it loads and stores into the state as it
// unloads; in between the main window asks the window in front, whichever it is, to store into or
// refresh from the state.
class WorkWindow : public QWidget {
    Q_OBJECT
  public:
    explicit WorkWindow(const QString& key, QWidget* parent = nullptr);

    const QString& key() const { return m_key; }

    // Load handler: placeInClientArea, ResizeForm on the design table, fill from the state, and set
    // `CurrentForm` to the key.
    virtual void Form_Load() = 0;
    // Unload handler: store the controls into the state (the windows that commit on closing).
    virtual void Form_Unload() {}

    // The main window's commit before a save, a new simulation or the exit: what the window shows
    // and has not stored yet goes into the state. Nothing for a window that stores every change.
    virtual void storeIntoState() {}
    // The main window's refill of the window it has just reopened after a cancelled exit.
    virtual void refreshFromState() {}
    // The "Go To" menu's input tab items: shows tab 0..3 (only the inputs window has tabs).
    virtual void selectInputTab(int /*tab*/) {}

  protected:
    // Puts the window at the top left of the main window's client area with the area's height and
    // width, and records that size as the design table's outer size.
    void placeInClientArea();
    widgets::TwipsForm& designTable() { return m_design; }

  private:
    QString m_key;
    widgets::TwipsForm m_design;
};

} // namespace kestrav::shell
