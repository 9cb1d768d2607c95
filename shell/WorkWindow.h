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
// unloads; the main window calls the hooks below on the front window by its key.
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

    // Inputs window: fill the tab `CurrentInputTab`; write one tab back; the tab shown, and
    // selecting one (which runs the window's own tab change).
    virtual void SetUpInputs() {}
    virtual void RetrieveProgramSettings() {}
    virtual void RetrieveDescription() {}
    virtual void RetrieveProduction() {}
    virtual void RetrieveManagement() {}
    virtual int shownInputTab() const { return 0; }
    virtual void selectInputTab(int /*tab*/) {}
    // Feeds window: store the composition shown into its feed (the window stores it when its list
    // selection moves), as the main window's commit before a save.
    virtual void commitShownFeed() {}
    // Ration window: read the grid back into the ration.
    virtual void RetrieveRation() {}
    // Reports window: list the report sections for the animal type.
    virtual void SetUpReports() {}

    // The inputs window's write-back of its shown tab, or of tab 0..3, by the four Retrieve
    // procedures.
    void retrieveShownInputTab() { retrieveInputTab(shownInputTab()); }
    void retrieveInputTab(int tab);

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
