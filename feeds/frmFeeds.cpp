#include "feeds/frmFeeds.h"

#include "dialogs/MessageBoxes.h"
#include "feeds/CompositionEditRules.h"
#include "feeds/CompositionLayouts.h"
#include "feeds/CompositionRecompute.h"
#include "feeds/FeedLibraryMessages.h"
#include "feeds/FeedLibraryUpkeep.h"
#include "feeds/FeedsWindow.h"
#include "feeds/MoveButtonIcons.h"
#include "help/HelpContext.h"
#include "shell/CommandBoundary.h"
#include "state/ErrorReport.h"
#include "state/FeedRecordRules.h"
#include "state/SimulationState.h"
#include "state/Vocabulary.h"
#include "widgets/Grid.h"
#include "widgets/ResizeForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>
#include <utility>

namespace kestrav::feeds {

namespace {

using dialogs::MessageButtons;
using widgets::ControlKind;
using widgets::GridAlignment;

QPointer<frmFeeds> g_current;

// Help identifiers of the window's controls.
constexpr int HELP_FEEDS_COLLECTION = 10116;
constexpr int HELP_MOVE_DOWN = 10117;
constexpr int HELP_MOVE_UP = 10118;
constexpr int HELP_FEED_LIST = 10119;
constexpr int HELP_REMOVE_FEED = 10120;
constexpr int HELP_ADD_FEED = 10121;
constexpr int HELP_FEEDS_LABEL = 10122;
constexpr int HELP_FEED_COMPONENTS = 10123;
constexpr int HELP_COMPOSITION_GRID = 10124;
constexpr int HELP_COMPONENTS_LABEL = 10125;
constexpr int HELP_SAVE_TO_LIBRARY = 10126;
constexpr int HELP_REMOVE_FROM_LIBRARY = 10127;

constexpr float FONT_SIZE = 9.75f;
constexpr float GRID_FONT_SIZE = 8.25f;
// A list font that the resizing made this large or larger is set back to the smaller size.
constexpr qreal LIST_FONT_LIMIT = 12;
constexpr qreal LIST_FONT_SIZE = 10;
// Room the composition grid leaves below it in its frame, and the part of the other column's half
// the value column gives up (twips).
constexpr int GRID_FRAME_MARGIN = 1000;
constexpr int VALUE_COLUMN_MARGIN = 300;
constexpr int MOVE_ICON_MARGIN_PX = 8;

int twipsPerPixelY() {
    return widgets::wholeTwipsPerPixel(widgets::screenMetrics().twipsPerPixelY);
}

int roundToWhole(double value) {
    return static_cast<int>(std::nearbyint(value));
}

QString toQt(const std::string& text) {
    return QString::fromStdString(text);
}

// The composition grid as the edit rules see it: labels in column 0, values in column 1.
class GridCells : public CompositionCells {
  public:
    explicit GridCells(widgets::Grid& grid) : m_grid(grid) {}
    int rows() const override { return m_grid.Rows(); }
    std::string label(int row) const override { return m_grid.CellText(row, 0).toStdString(); }
    std::string value(int row) const override { return m_grid.CellText(row, 1).toStdString(); }
    void setValue(int row, const std::string& text) override { m_grid.setCellText(row, 1, toQt(text)); }

  private:
    widgets::Grid& m_grid;
};

void showEditMessage(const EditMessage& message) {
    dialogs::showMessage(message.title, message.icon,
                         message.withCancel ? MessageButtons::OkCancel : MessageButtons::Ok, message.text);
}

// The upkeep commands' boxes, shown through the program's message boxes.
bool showUpkeepMessage(const UpkeepMessage& message) {
    const dialogs::MessageAnswer answer =
        dialogs::showMessage(message.title, message.icon, message.buttons, message.text);
    return answer == dialogs::MessageAnswer::Yes || answer == dialogs::MessageAnswer::Ok;
}

FeedLibraryUpkeep libraryUpkeep() {
    return FeedLibraryUpkeep(feedLibraryFileStore(state().AppPath), showUpkeepMessage);
}

} // namespace

frmFeeds::frmFeeds(QWidget* parent) : WorkWindow(QString::fromLatin1(shell::FEEDS_KEY), parent) {
    g_current = this;
    buildControls();
}

frmFeeds::~frmFeeds() = default;

frmFeeds* frmFeeds::current() {
    return g_current;
}

void frmFeeds::buildControls() {
    setFont(QFont(QStringLiteral("MS Sans Serif")));
    QFont bold = font();
    bold.setBold(true);

    const auto button = [&](QWidget* parent, const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QLatin1String(name));
        b->setFont(bold);
        b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
        return b;
    };
    const auto caption = [&](QWidget* parent, const char* name, const QString& text) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(bold);
        l->setAccessibleName(text);
        return l;
    };

    fraFeedsCollection = new QGroupBox(this);
    fraFeedsCollection->setObjectName(QStringLiteral("fraFeedsCollection"));
    fraFeedsCollection->setAccessibleName(QStringLiteral("Feeds"));
    lblFeedsList = caption(fraFeedsCollection, "lblFeedsList", QStringLiteral("Feeds"));
    lstFeeds = new QListWidget(fraFeedsCollection);
    lstFeeds->setObjectName(QStringLiteral("lstFeeds"));
    lstFeeds->setSelectionMode(QAbstractItemView::SingleSelection);
    lstFeeds->setAccessibleName(QStringLiteral("Feeds"));
    lblFeedsList->setBuddy(lstFeeds);
    cmdMoveUp = button(fraFeedsCollection, "cmdMoveUp", QString());
    cmdMoveUp->setIcon(moveButtonIcon(MoveDirection::Up));
    cmdMoveUp->setAccessibleName(QStringLiteral("Move Feed Up"));
    cmdMoveUp->setToolTip(QStringLiteral("Move the selected feed up (Ctrl+Up)"));
    cmdMoveDown = button(fraFeedsCollection, "cmdMoveDown", QString());
    cmdMoveDown->setIcon(moveButtonIcon(MoveDirection::Down));
    cmdMoveDown->setAccessibleName(QStringLiteral("Move Feed Down"));
    cmdMoveDown->setToolTip(QStringLiteral("Move the selected feed down (Ctrl+Down)"));
    cmdAddFeed = button(fraFeedsCollection, "cmdAddFeed", QStringLiteral("&Add Feed(s) to Ration"));
    cmdRemoveFeed = button(fraFeedsCollection, "cmdRemoveFeed", QStringLiteral("&Remove Feed from Ration"));
    cmdSaveFeedToLibrary =
        button(fraFeedsCollection, "cmdSaveFeedToLibrary", QStringLiteral("&Save Feed in Feed Library"));
    cmdRemoveFromLibrary =
        button(fraFeedsCollection, "cmdRemoveFromLibrary", QStringLiteral("&Remove Feed from Feed Library"));

    fraFeedComponents = new QGroupBox(this);
    fraFeedComponents->setObjectName(QStringLiteral("fraFeedComponents"));
    fraFeedComponents->setAccessibleName(QStringLiteral("Feed Components"));
    lblFeedComponents = caption(fraFeedComponents, "lblFeedComponents", QStringLiteral("Feed Components"));
    grdFeedData = new widgets::Grid(fraFeedComponents);
    grdFeedData->setObjectName(QStringLiteral("grdFeedData"));
    grdFeedData->setAccessibleName(QStringLiteral("Feed Components"));
    grdFeedData->setCols(2);
    grdFeedData->setFixedCols(1);
    grdFeedData->setFixedRows(0);
    grdFeedData->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The design table, in the order of the window's controls; places inside a frame are relative
    // to the frame.
    widgets::TwipsForm& design = designTable();
    design.add(fraFeedsCollection, ControlKind::Plain, {300, 200, 5205, 6800}, std::nullopt);
    design.add(lblFeedsList, ControlKind::Plain, {300, 240, 4000, 330}, FONT_SIZE);
    design.add(lstFeeds, ControlKind::Plain, {300, 600, 4000, 2940}, FONT_SIZE);
    design.add(cmdMoveUp, ControlKind::Plain, {4515, 1080, 375, 600}, std::nullopt);
    design.add(cmdMoveDown, ControlKind::Plain, {4515, 2640, 375, 600}, std::nullopt);
    design.add(cmdAddFeed, ControlKind::Plain, {300, 3795, 4000, 450}, FONT_SIZE);
    design.add(cmdRemoveFeed, ControlKind::Plain, {300, 4500, 4000, 450}, FONT_SIZE);
    design.add(cmdSaveFeedToLibrary, ControlKind::Plain, {300, 5160, 4000, 500}, FONT_SIZE);
    design.add(cmdRemoveFromLibrary, ControlKind::Plain, {300, 5880, 4000, 500}, FONT_SIZE);
    design.add(fraFeedComponents, ControlKind::Plain, {5820, 200, 6000, 6800}, std::nullopt);
    design.add(lblFeedComponents, ControlKind::Plain, {200, 240, 5600, 315}, FONT_SIZE);
    design.add(grdFeedData, ControlKind::Plain, {200, 600, 5600, 5800}, GRID_FONT_SIZE);

    setTabOrder(cmdMoveDown, cmdMoveUp);
    setTabOrder(cmdMoveUp, lstFeeds);
    setTabOrder(lstFeeds, cmdRemoveFeed);
    setTabOrder(cmdRemoveFeed, cmdAddFeed);
    setTabOrder(cmdAddFeed, grdFeedData);
    setTabOrder(grdFeedData, cmdSaveFeedToLibrary);
    setTabOrder(cmdSaveFeedToLibrary, cmdRemoveFromLibrary);

    // The frames and the grid show their topics in What's This mode; the other controls also on a
    // right click.
    const std::pair<QWidget*, int> helpOnly[] = {{fraFeedsCollection, HELP_FEEDS_COLLECTION},
                                                 {fraFeedComponents, HELP_FEED_COMPONENTS},
                                                 {grdFeedData, HELP_COMPOSITION_GRID}};
    for (const auto& [control, id] : helpOnly)
        help::setHelpIdentifier(control, id);
    const std::pair<QWidget*, int> rightClickHelp[] = {
        {cmdAddFeed, HELP_ADD_FEED},
        {cmdMoveDown, HELP_MOVE_DOWN},
        {cmdMoveUp, HELP_MOVE_UP},
        {cmdRemoveFeed, HELP_REMOVE_FEED},
        {cmdRemoveFromLibrary, HELP_REMOVE_FROM_LIBRARY},
        {cmdSaveFeedToLibrary, HELP_SAVE_TO_LIBRARY},
        {lblFeedComponents, HELP_COMPONENTS_LABEL},
        {lblFeedsList, HELP_FEEDS_LABEL},
        {lstFeeds, HELP_FEED_LIST},
    };
    for (const auto& [control, id] : rightClickHelp)
        help::offerContextHelp(control, id);

    // The picture buttons have no mnemonic: keys of their own, anywhere in the window.
    for (const auto& [keys, target] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Up), cmdMoveUp},
                                       std::pair{QKeySequence(Qt::CTRL | Qt::Key_Down), cmdMoveDown}}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, target, &QPushButton::click);
    }
    // The row the user chose: a mouse press makes it current before it selects it, so the
    // selection may still name the row before.
    connect(lstFeeds, &QListWidget::currentRowChanged, this,
            [this](int row) { runCommand([this, row] { lstFeeds_Click(row); }); });
    const std::pair<QPushButton*, void (frmFeeds::*)()> commands[] = {
        {cmdAddFeed, &frmFeeds::cmdAddFeed_Click},
        {cmdRemoveFeed, &frmFeeds::cmdRemoveFeed_Click},
        {cmdMoveUp, &frmFeeds::cmdMoveUp_Click},
        {cmdMoveDown, &frmFeeds::cmdMoveDown_Click},
        {cmdSaveFeedToLibrary, &frmFeeds::cmdSaveFeedToLibrary_Click},
        {cmdRemoveFromLibrary, &frmFeeds::cmdRemoveFromLibrary_Click},
    };
    for (const auto& [commandButton, handler] : commands)
        connect(commandButton, &QPushButton::clicked, this,
                [this, handler] { runCommand([this, handler] { (this->*handler)(); }); });

    grdFeedData->BeforeEdit = [this](int row, int col, bool& cancel) {
        // A fault keeps the editor shut.
        cancel = true;
        runCommand([&] {
            cancel = false;
            grdFeedData_BeforeEdit(row, col, cancel);
        });
    };
    grdFeedData->ValidateEdit = [this](int row, int col, bool& cancel) {
        // A fault refuses the text: nothing unchecked reaches the cell.
        cancel = true;
        runCommand([&] {
            cancel = false;
            grdFeedData_ValidateEdit(row, col, cancel);
        });
    };
    grdFeedData->AfterEdit = [this](int row, int col) {
        runCommand([&] { grdFeedData_AfterEdit(row, col); });
    };
}

// A fault that reaches a handler is reported in the "Error" box, and the window goes on.
void frmFeeds::runCommand(const std::function<void()>& command) {
    shell::reportingErrors(shell::ErrorBox{.finalLineBreak = false}, command);
}

// A library command's fault: a missing library has a box of its own; other faults go under
// `title` (empty: the error's own description).
bool frmFeeds::runLibraryCommand(const std::string& title, const std::function<void()>& command) {
    return shell::reportingErrors(
        shell::ErrorBox{.title = title, .finalLineBreak = false, .ownBox = reportedAsMissingLibrary},
        command);
}

// ---- loading, closing, committing -----------------------------------------------------------------

void frmFeeds::Form_Load() {
    SimulationState& s = state();
    Loading = true;
    placeInClientArea();
    widgets::ResizeForm(designTable());
    if (s.NumFeeds > 0) {
        s.CurrentFeedName = s.feed(1).FeedName;
        SetUpFeeds(1);
    } else {
        s.CurrentFeedName.clear();
        SetUpFeeds(0);
    }
    s.CurrentForm = shell::FEEDS_KEY;
    Form_Resize();
    Loading = false;
    // With Loading off these selections run the whole click handler: the first feed ends selected
    // and shown, and the feeds shown on the way have been stored.
    if (lstFeeds->count() >= 2) {
        selectListPosition(1);
        selectListPosition(0);
    } else if (lstFeeds->count() == 1) {
        selectListPosition(-1);
        selectListPosition(0);
    }
    lstFeeds->setFocus();
}

void frmFeeds::Form_Unload() {
    storeShownFeed();
}

void frmFeeds::storeIntoState() {
    if (state().NumFeeds > 0) commitShownFeed();
}

void frmFeeds::commitShownFeed() {
    grdFeedData->commitPendingEdit();
    // The selection always moves, so the click handler stores the grid.
    if (selectedListPosition() == 0) selectListPosition(state().NumFeeds >= 2 ? 1 : -1);
    selectListPosition(0);
}

void frmFeeds::storeShownFeed() {
    grdFeedData->commitPendingEdit();
    RetrieveFeedData(state().DisplayedFeed);
}

void frmFeeds::resizeEvent(QResizeEvent* event) {
    WorkWindow::resizeEvent(event);
    Form_Resize();
}

// The two frames centred: 3/8 of the spare width outside each, 1/4 between them.
void frmFeeds::Form_Resize() {
    const int spare = width() - (fraFeedsCollection->width() + fraFeedComponents->width());
    const int left = roundToWhole(0.375 * spare);
    fraFeedsCollection->move(left, fraFeedsCollection->y());
    fraFeedComponents->move(left + fraFeedsCollection->width() + roundToWhole(0.25 * spare),
                            fraFeedComponents->y());
}

// ---- the list -------------------------------------------------------------------------------------

void frmFeeds::RefreshFeedList() {
    // Emptying the list is no change of selection the click handler should see.
    {
        const QSignalBlocker quiet(lstFeeds);
        lstFeeds->clear();
    }
    const SimulationState& s = state();
    for (int i = 1; i <= s.NumFeeds; ++i)
        lstFeeds->addItem(toQt(s.feed(i).FeedName));
}

int frmFeeds::selectedListPosition() const {
    const QList<QListWidgetItem*> selected = lstFeeds->selectedItems();
    return selected.isEmpty() ? -1 : lstFeeds->row(selected.front());
}

void frmFeeds::selectListPosition(int position) {
    if (position < 0) {
        lstFeeds->clearSelection();
        lstFeeds->setCurrentRow(-1);
    } else {
        lstFeeds->setCurrentRow(position, QItemSelectionModel::ClearAndSelect);
    }
}

void frmFeeds::SetUpFeeds(int16_t Index) {
    SimulationState& s = state();
    RefreshFeedList();
    FillFeedDataGrid(Index);
    if (Index == 0) return;
    s.DisplayedFeed = Index;
    QFont listFont = lstFeeds->font();
    if (listFont.pointSizeF() >= LIST_FONT_LIMIT) {
        listFont.setPointSizeF(LIST_FONT_SIZE);
        lstFeeds->setFont(listFont);
    }
    // Row 0; its label column is fixed and never current, so the value beside it.
    grdFeedData->setCurrentCell(0, 1);
    // Outside the load this runs the click handler: the grid, holding Feeds(Index) as just filled,
    // is stored back into it and the selected feed shown. The feed's own position, not the first of
    // its name: a hand-made file may give two feeds one name.
    selectListPosition(Index - 1);
    placeMoveButtons();
}

void frmFeeds::lstFeeds_Click(int position) {
    SimulationState& s = state();
    s.CurrentFeed = static_cast<int16_t>(position + 1);
    if (s.CurrentFeed == 0) return;
    if (!Loading && !Reselecting) {
        storeShownFeed();
        s.CurrentFeedName = s.feed(s.CurrentFeed).FeedName;
        FillFeedDataGrid(s.CurrentFeed);
        // A name the store took from the grid refilled the list without a selection: the feed
        // clicked is selected again by its position, which names it even where two feeds of a
        // hand-made file share a name.
        Reselecting = true;
        selectListPosition(s.CurrentFeed - 1);
    }
    Reselecting = false;
    s.DisplayedFeed = s.CurrentFeed;
}

// The up button level with the top of the list, the down button ending level with its bottom; both
// share at most 70 % of the list's height.
void frmFeeds::placeMoveButtons() {
    const int perPixel = twipsPerPixelY();
    const double listTop = lstFeeds->y() * perPixel;
    const double listHeight = lstFeeds->height() * perPixel;
    double upHeight = cmdMoveUp->height() * perPixel;
    double downHeight = cmdMoveDown->height() * perPixel;
    if (0.7 * listHeight < upHeight + downHeight) upHeight = downHeight = 0.35 * listHeight;
    const auto pixels = [perPixel](double twips) { return widgets::twipsToPixelSize(twips, perPixel); };
    cmdMoveUp->setGeometry(cmdMoveUp->x(), pixels(listTop), cmdMoveUp->width(), pixels(upHeight));
    cmdMoveDown->setGeometry(cmdMoveDown->x(), pixels(listTop + listHeight - downHeight),
                             cmdMoveDown->width(), pixels(downHeight));
    // The arrows fill their buttons, less a margin.
    for (QPushButton* button : {cmdMoveUp, cmdMoveDown}) {
        const int side = std::max(0, std::min(button->width(), button->height()) - MOVE_ICON_MARGIN_PX);
        button->setIconSize(QSize(side, side));
    }
}

// ---- the composition grid -------------------------------------------------------------------------

void frmFeeds::FillFeedDataGrid(int16_t Index) {
    if (Index == 0) {
        lblFeedComponents->setVisible(false);
        grdFeedData->setVisible(false);
        return;
    }
    lblFeedComponents->setVisible(true);
    grdFeedData->setVisible(true);
    m_calfProteinEdited = false;
    const FeedRecord& feed = state().feed(Index);
    const std::span<const CompositionRow> layout = compositionLayoutFor(feed.Category);
    const int rows = static_cast<int>(layout.size());

    grdFeedData->setRedraw(false);
    grdFeedData->setRows(rows);
    grdFeedData->setCols(2);
    for (int r = 0; r < rows; ++r) {
        const CompositionRow& row = layout[static_cast<std::size_t>(r)];
        grdFeedData->setCellText(
            r, 0, QString::fromUtf8(row.label.data(), static_cast<qsizetype>(row.label.size())));
        grdFeedData->setCellText(r, 1, toQt(compositionCellText(feed, row)));
    }
    grdFeedData->setColAlignment(0, GridAlignment::CentreCentre);
    grdFeedData->setColAlignment(1, GridAlignment::CentreCentre);

    const double gridWidth = grdFeedData->widthTwips();
    grdFeedData->setColWidth(0, roundToWhole(gridWidth / 2));
    grdFeedData->setColWidth(1, std::max(0, roundToWhole(gridWidth / 2 - VALUE_COLUMN_MARGIN)));

    const int frameHeight = fraFeedComponents->height() * twipsPerPixelY();
    const int room = frameHeight - GRID_FRAME_MARGIN;
    double gridHeight = room;
    if (rows == CALF_ROW_COUNT) {
        // Tall enough for its rows when the frame has the room.
        const auto fitted = static_cast<float>(static_cast<double>(grdFeedData->RowHeight(0) * rows) * 1.01);
        gridHeight = room < fitted ? room : fitted;
    }
    grdFeedData->setHeightTwips(std::max(0, roundToWhole(gridHeight)));
    grdFeedData->setCellAlignment(0, 1, GridAlignment::CentreCentre);
    grdFeedData->setRedraw(true);
}

void frmFeeds::RetrieveFeedData(int16_t Index) {
    if (!grdFeedData->Visible()) return;
    FeedRecord& feed = state().feed(Index);
    // The layout of the category stored before this copy changes it.
    const std::span<const CompositionRow> layout = compositionLayoutFor(feed.Category);
    const int rows = std::min(static_cast<int>(layout.size()), grdFeedData->Rows());
    for (int r = 0; r < rows; ++r)
        storeCompositionCellText(feed, layout[static_cast<std::size_t>(r)],
                                 grdFeedData->CellText(r, 1).toStdString());
    // The grid has no row for it: derived from the protein and category just stored.
    if (m_calfProteinEdited && isCalfFeedCategory(feed.Category))
        feed.cDigestibleCP = calfDigestibleCP(feed.Category, feed.cCP);
}

// ---- the composition grid's edit cycle ------------------------------------------------------------

void frmFeeds::grdFeedData_BeforeEdit(int Row, int /*Col*/, bool& Cancel) {
    const EditStart start = compositionBeforeEdit(GridCells(*grdFeedData), Row, showEditMessage);
    grdFeedData->setComboList(toQt(start.comboList));
    if (start.refused) Cancel = true;
}

void frmFeeds::grdFeedData_ValidateEdit(int Row, int /*Col*/, bool& Cancel) {
    const EditVerdict verdict = compositionValidateEdit(
        GridCells(*grdFeedData), Row, grdFeedData->EditText().toStdString(), state(), showEditMessage);
    if (!verdict.accepted) {
        Cancel = true;
        return;
    }
    if (verdict.cellText) grdFeedData->setEditText(toQt(*verdict.cellText));
    if (verdict.renamed) RefreshFeedList();
}

void frmFeeds::grdFeedData_AfterEdit(int Row, int /*Col*/) {
    GridCells cells(*grdFeedData);
    if (changesCalfDigestibleProtein(cells, Row)) m_calfProteinEdited = true;
    compositionAfterEdit(cells, Row, showEditMessage);
}

// ---- commands -------------------------------------------------------------------------------------

void frmFeeds::cmdAddFeed_Click() {
    runLibraryCommand("Error", [this] {
        // Proves that the library opens; nothing is read.
        libraryUpkeep().proveLibraryOpens();
        // The dialog appends feeds and shows the first: what was typed into the grid is kept first.
        storeShownFeed();
        if (const FeedSelectionOpener& open = feedSelectionOpener()) open(this);
    });
}

void frmFeeds::cmdRemoveFeed_Click() {
    SimulationState& s = state();
    if (s.NumFeeds == 0) return;
    if (s.NumFeeds == 1 && s.NewFeedIndex == 1) {
        const dialogs::MessageAnswer answer =
            dialogs::showMessage("Warning", MessageIcon::Critical, MessageButtons::OkCancel,
                                 "You are about to remove your last feed.  Continue?");
        if (answer != dialogs::MessageAnswer::Ok) return;
    }
    const int removed = s.CurrentFeed;
    if (removed < 1 || removed > s.NumFeeds) return;
    storeShownFeed();
    if (s.NumFeeds > 1)
        s.removeFeed(removed);
    else
        s.resetFeeds(0);

    if (s.NumFeeds == 0)
        SetUpFeeds(0);
    else if (s.NumFeeds == 1)
        SetUpFeeds(1);
    else if (s.CurrentFeed <= s.NumFeeds)
        SetUpFeeds(s.CurrentFeed);
    else
        SetUpFeeds(static_cast<int16_t>(s.CurrentFeed - 1));
}

void frmFeeds::cmdSaveFeedToLibrary_Click() {
    SimulationState& s = state();
    if (s.CurrentFeed < 1 || s.CurrentFeed > s.NumFeeds) return;
    // The title of a fault's box is the error's own description.
    runLibraryCommand("", [this, &s] {
        grdFeedData->commitPendingEdit();
        const FeedLibraryUpkeep::SaveOutcome outcome = libraryUpkeep().saveFeed([this, &s]() -> FeedRecord& {
            RetrieveFeedData(s.CurrentFeed);
            return s.feed(s.CurrentFeed);
        });
        if (outcome == FeedLibraryUpkeep::SaveOutcome::Replaced) SetUpFeeds(s.CurrentFeed);
    });
}

void frmFeeds::cmdRemoveFromLibrary_Click() {
    SimulationState& s = state();
    if (s.CurrentFeed < 1 || s.CurrentFeed > s.NumFeeds) return;
    bool removeFromRation = false;
    runLibraryCommand("Error", [&] {
        // The feed as the ration holds it: a name edited in the grid is already there.
        removeFromRation = libraryUpkeep().removeFeed(s.feed(s.CurrentFeed));
    });
    // As the user's own press of the button, with that command's question for the last feed.
    if (removeFromRation) cmdRemoveFeed->click();
}

void frmFeeds::cmdMoveUp_Click() {
    SimulationState& s = state();
    const int i = selectedListPosition();
    if (s.NumFeeds == 0 || i <= 0) return;
    storeShownFeed();
    s.swapFeeds(i, i + 1);
    SetUpFeeds(static_cast<int16_t>(i));
}

void frmFeeds::cmdMoveDown_Click() {
    SimulationState& s = state();
    const int i = selectedListPosition();
    // Signed: no selection (-1) and the last feed both stop here.
    if (s.NumFeeds == 0 || i < 0 || i >= static_cast<int>(s.NumFeeds) - 1) return;
    storeShownFeed();
    s.swapFeeds(i + 1, i + 2);
    SetUpFeeds(static_cast<int16_t>(i + 2));
}

} // namespace kestrav::feeds
