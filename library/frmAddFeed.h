#pragma once

#include "feedstore/FeedLibrary.h"
#include "library/FeedSelection.h"
#include "widgets/TwipsGeometry.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QItemSelection;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kestrav::widgets {
class Grid;
}

namespace kestrav::library {

// The feed selection dialog: the feed library in nine category lists, the library values of the
// selected feeds in a grid below them, and the commands that add the selected feeds to the ration
// or cancel. While the dialog is open it holds the feed library exclusively and read-only, and it
// is application-modal, so the ration cannot change under it; every way out closes the library.
class frmAddFeed : public QWidget {
    Q_OBJECT
  public:
    // Loads the dialog over `parent` and shows it; returns at once with the dialog open. An error
    // while the library is opened or read closes it again, leaves no dialog and is thrown on.
    static frmAddFeed* open(QWidget* parent);
    // The open dialog, or nullptr.
    static frmAddFeed* current();

    ~frmAddFeed() override;

    void cmdAddFeed_Click();
    void cmdCancel_Click();
    void lstCategory_Click(int Index, const QItemSelection& selected);

    // Controls, by their names.
    std::array<QLabel*, 9> lblCategory{};
    std::array<QListWidget*, 9> lstCategory{};
    widgets::Grid* grdFeedValues = nullptr;
    QLabel* lblNoFeedsSelected = nullptr;
    QPushButton* cmdAddFeed = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The selected items: list 0 to list 8, each list in its own order.
    const std::vector<SelectedFeed>& SelectedFeeds() const { return m_selection->selected(); }
    int NumSelected() const { return static_cast<int>(SelectedFeeds().size()); }
    bool DatabaseOpen() const { return m_databaseOpen; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    explicit frmAddFeed(QWidget* parent);
    void buildControls();
    void Form_Load();
    void fillLists();
    void layOutControls();
    void FillFeedValuesGrid();
    void fitValuesGridHeight();
    void keepFeedNamesInPlace();
    void closeLibrary();
    // Refuses a calf feed chosen for another animal type: the items are unselected at once, the
    // message follows once the list has finished with the key or click.
    void refuseCalfFeeds(const QItemSelection& selected);
    // A fault in a command: reported, and the dialog closes with the library.
    void runCommand(void (frmAddFeed::*command)());

    widgets::TwipsForm m_design;
    std::optional<feedstore::FeedLibrary> m_dbFeedLibrary;
    bool m_databaseOpen = false;
    // The library's records, read once as the dialog loads, and what the user has chosen.
    std::optional<FeedSelection> m_selection;
    // While the dialog itself unselects refused items.
    bool m_refusing = false;
    bool m_refusalPending = false;
};

} // namespace kestrav::library
