#pragma once

#include "shell/WorkWindow.h"

#include <cstdint>
#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kestrav::widgets {
class Grid;
}

namespace kestrav::feeds {

// The work window "Feeds": the ration's feed list with the commands that change it on the left,
// the composition grid of the selected feed on the right. The grid is the working copy of the feed
// it shows (`DisplayedFeed`); it is stored into that feed when the list selection moves, when the
// window closes, when the main window commits it and before every command that refills it.
class frmFeeds : public shell::WorkWindow {
    Q_OBJECT
  public:
    explicit frmFeeds(QWidget* parent = nullptr);
    ~frmFeeds() override;

    // The open feeds window, or nullptr.
    static frmFeeds* current();

    void Form_Load() override;
    void Form_Unload() override;
    // The main window's commit: commitShownFeed while the ration has feeds.
    void storeIntoState() override;
    // The open editor first, then the grid into its feed by a move of the list selection; the first
    // feed ends selected and shown.
    void commitShownFeed();

    // Rebuilds the list, shows Feeds(Index) in the grid and selects it; 0 shows no feed.
    void SetUpFeeds(int16_t Index);
    // Feeds(Index) into the grid; 0 hides the grid and its caption.
    void FillFeedDataGrid(int16_t Index);
    // The grid into Feeds(Index); nothing while the grid is hidden.
    void RetrieveFeedData(int16_t Index);
    // The list refill: every feed's name in ration order, no selection.
    void RefreshFeedList();

    // Commands.
    void cmdAddFeed_Click();
    void cmdRemoveFeed_Click();
    void cmdMoveUp_Click();
    void cmdMoveDown_Click();
    // The library commands: saving the selected feed in the feed library (a new record, or in
    // place of a user record of its name) and removing its user record from there.
    void cmdSaveFeedToLibrary_Click();
    void cmdRemoveFromLibrary_Click();

    // The composition grid's edit cycle: choice lists and refused rows, the checks of a typed
    // value, and the recomputation that follows an accepted one.
    void grdFeedData_BeforeEdit(int Row, int Col, bool& Cancel);
    void grdFeedData_ValidateEdit(int Row, int Col, bool& Cancel);
    void grdFeedData_AfterEdit(int Row, int Col);

    // Controls, by their names.
    QGroupBox* fraFeedsCollection = nullptr;
    QLabel* lblFeedsList = nullptr;
    QListWidget* lstFeeds = nullptr;
    QPushButton* cmdMoveUp = nullptr;
    QPushButton* cmdMoveDown = nullptr;
    QPushButton* cmdAddFeed = nullptr;
    QPushButton* cmdRemoveFeed = nullptr;
    QPushButton* cmdSaveFeedToLibrary = nullptr;
    QPushButton* cmdRemoveFromLibrary = nullptr;
    QGroupBox* fraFeedComponents = nullptr;
    QLabel* lblFeedComponents = nullptr;
    widgets::Grid* grdFeedData = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildControls();
    // The list's current row changed to `position` (-1: none).
    void lstFeeds_Click(int position);
    void Form_Resize();
    // Stores the open editor and then the grid into the feed it shows.
    void storeShownFeed();
    // The selected list position, or -1.
    int selectedListPosition() const;
    // Selects a list position (-1: none) and runs the click handler when the selection changes.
    void selectListPosition(int position);
    void placeMoveButtons();
    void runCommand(const std::function<void()>& command);
    bool runLibraryCommand(const std::string& title, const std::function<void()>& command);

    bool Loading = false;
    bool Reselecting = false;
    // A calf feed's category or CP was edited since the grid was filled: its digestible protein is
    // derived again when the grid is stored.
    bool m_calfProteinEdited = false;
};

} // namespace kestrav::feeds
