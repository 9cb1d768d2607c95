#include "library/frmAddFeed.h"

#include "dialogs/MessageBoxes.h"
#include "feeds/FeedsWindow.h"
#include "feedstore/FeedLibraryRecords.h"
#include "help/HelpContext.h"
#include "library/FeedCategoryLists.h"
#include "library/FeedSelection.h"
#include "library/FeedSelectionLayout.h"
#include "library/FeedValuesTable.h"
#include "shell/CommandBoundary.h"
#include "state/ErrorReport.h"
#include "state/SimulationState.h"
#include "state/Vocabulary.h"
#include "widgets/Grid.h"
#include "widgets/ResizeForm.h"
#include "widgets/WindowPlacement.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace kestrav::library {

namespace {

using dialogs::MessageButtons;
using widgets::ControlKind;
using widgets::GridAlignment;
using widgets::TwipsRect;
using widgets::TwipsSize;

QPointer<frmAddFeed> g_current;

// The dialog's size on the 800 x 600 pixel design surface (twips).
constexpr float DESIGN_WIDTH = 12000;
constexpr float DESIGN_HEIGHT = 9000;
constexpr float LIST_FONT_SIZE = 9.75f;
constexpr float GRID_FONT_LIMIT = 12;
constexpr qreal NO_FEEDS_FONT_SIZE = 26;
constexpr int HELP_ADD_FEED = 10167;
constexpr int HELP_CANCEL = 10166;
// Extra width of each values column beyond its widest text (twips).
constexpr int COLUMN_EXTRA_SPACE = 150;

QString toQt(const std::string& text) {
    return QString::fromStdString(text);
}

QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

using widgets::twipsToPixelSize;

void place(QWidget* widget, const TwipsRect& r, int perPixelX, int perPixelY) {
    widget->setGeometry(twipsToPixelSize(r.left, perPixelX), twipsToPixelSize(r.top, perPixelY),
                        twipsToPixelSize(r.width, perPixelX), twipsToPixelSize(r.height, perPixelY));
}

// The scaled size of a control of the design table.
TwipsSize scaledSize(const widgets::TwipsForm& design, const QWidget* widget) {
    for (const widgets::TwipsControl& control : design.controls())
        if (control.widget == widget && control.rect) return {control.rect->width, control.rect->height};
    return {};
}

// The width (pixels) that shows the widest item of `list` whole: its text, the item's margins, the
// scroll bar and the frame.
int wholeItemsWidth(const QListWidget& list) {
    const QFontMetrics metrics(list.font());
    int widest = 0;
    for (int row = 0; row < list.count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(list.item(row)->text()));
    const QStyle* style = list.style();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    return widest + margins + style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) +
           2 * list.frameWidth();
}

// Alphabetical whatever the letter case, as Qt compares texts.
int caselessCompare(const std::string& a, const std::string& b) {
    return QString::compare(toQt(a), toQt(b), Qt::CaseInsensitive);
}

} // namespace

frmAddFeed* frmAddFeed::open(QWidget* parent) {
    QWidget* owner = parent ? parent->window() : widgets::mainWindow();
    // A failed load deletes the dialog, and the library with it.
    std::unique_ptr<frmAddFeed> loading(new frmAddFeed(owner));
    loading->Form_Load();
    frmAddFeed* dialog = loading.release();
    widgets::centreOver(dialog, nullptr);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    dialog->lstCategory[0]->setFocus();
    return dialog;
}

frmAddFeed* frmAddFeed::current() {
    return g_current;
}

frmAddFeed::frmAddFeed(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_design(this) {
    g_current = this;
    setObjectName(QStringLiteral("frmAddFeed"));
    setWindowTitle(QStringLiteral("Add Feeds to Ration"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Nothing else may change the ration while feeds are chosen for it.
    setWindowModality(Qt::ApplicationModal);
    buildControls();
}

frmAddFeed::~frmAddFeed() {
    closeLibrary();
}

void frmAddFeed::buildControls() {
    QFont bold = font();
    bold.setBold(true);
    QFont buttonFont = font();
    buttonFont.setWeight(QFont::DemiBold);

    for (int i = 0; i < CATEGORY_LIST_COUNT; ++i) {
        const CategoryList& category = CATEGORY_LISTS[static_cast<std::size_t>(i)];
        const QString caption = toQt(category.caption);
        auto* label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("lblCategory%1").arg(i));
        label->setFont(bold);
        label->setAlignment(Qt::AlignCenter);
        label->setAccessibleName(caption);
        auto* list = new QListWidget(this);
        list->setObjectName(QStringLiteral("lstCategory%1").arg(i));
        // A click or the space bar selects or unselects the one item.
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        list->setAccessibleName(caption);
        // The lists widen for their longest name as far as the dialog's width allows; a name too
        // long even then ends in "..." and shows whole as its tip.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setTextElideMode(Qt::ElideRight);
        label->setBuddy(list);
        help::offerContextHelp(list, category.helpId);
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, i](const QItemSelection& selected, const QItemSelection&) {
                    if (m_refusing) return;
                    shell::reportingErrors(shell::ErrorBox{.finalLineBreak = false},
                                           [&] { lstCategory_Click(i, selected); });
                });
        lblCategory[static_cast<std::size_t>(i)] = label;
        lstCategory[static_cast<std::size_t>(i)] = list;
    }

    grdFeedValues = new widgets::Grid(this);
    grdFeedValues->setObjectName(QStringLiteral("grdFeedValues"));
    grdFeedValues->setAccessibleName(QStringLiteral("Values of the Selected Feeds"));
    grdFeedValues->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The column names stay at the top while the values scroll, and so do the feed names at the
    // left (see keepFeedNamesInPlace), so that every value can be told by its row and column.
    grdFeedValues->setFixedRows(1);
    grdFeedValues->setFixedCols(1);
    // The header row, whose height the layout keeps room for.
    grdFeedValues->setRows(1);
    grdFeedValues->setCols(FEED_VALUE_COLUMN_COUNT);

    lblNoFeedsSelected = new QLabel(QStringLiteral("No Feeds Selected"), this);
    lblNoFeedsSelected->setObjectName(QStringLiteral("lblNoFeedsSelected"));
    lblNoFeedsSelected->setFont(bold);
    lblNoFeedsSelected->setAlignment(Qt::AlignCenter);
    lblNoFeedsSelected->setAccessibleName(lblNoFeedsSelected->text());

    const auto button = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setFont(buttonFont);
        b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
        // Enter presses no button by itself.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    cmdAddFeed = button("cmdAddFeed", QStringLiteral("&Add Feed"));
    cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"));
    help::offerContextHelp(cmdAddFeed, HELP_ADD_FEED);
    help::offerContextHelp(cmdCancel, HELP_CANCEL);
    connect(cmdAddFeed, &QPushButton::clicked, this, [this] { runCommand(&frmAddFeed::cmdAddFeed_Click); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { runCommand(&frmAddFeed::cmdCancel_Click); });
    // Escape cancels, as it does in every dialog of the program.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, cmdCancel, &QPushButton::click);

    // The design table; the layout places the lists, the grid and the buttons once they are scaled.
    for (int i = 0; i < CATEGORY_LIST_COUNT; ++i) {
        m_design.add(lblCategory[static_cast<std::size_t>(i)], ControlKind::Plain, {0, 0, 3000, 345},
                     LIST_FONT_SIZE);
        m_design.add(lstCategory[static_cast<std::size_t>(i)], ControlKind::Plain, {0, 0, 3135, 1410},
                     LIST_FONT_SIZE);
    }
    // The grid starts in the lists' font size, which it takes when it fills, so its rows are as high
    // as the layout expects.
    m_design.add(grdFeedValues, ControlKind::Plain, {0, 0, 10815, 1335}, LIST_FONT_SIZE);
    m_design.add(lblNoFeedsSelected, ControlKind::Plain, {2880, 7080, 6495, 615}, LIST_FONT_SIZE);
    m_design.add(cmdAddFeed, ControlKind::Plain, {0, 0, 2055, 495}, LIST_FONT_SIZE);
    m_design.add(cmdCancel, ControlKind::Plain, {0, 0, 2057, 495}, LIST_FONT_SIZE);
    m_design.m_outer = {DESIGN_WIDTH, DESIGN_HEIGHT};

    for (int i = CATEGORY_LIST_COUNT - 1; i > 0; --i)
        setTabOrder(lstCategory[static_cast<std::size_t>(i)], lstCategory[static_cast<std::size_t>(i - 1)]);
    setTabOrder(lstCategory[0], grdFeedValues);
    setTabOrder(grdFeedValues, cmdCancel);
    setTabOrder(cmdCancel, cmdAddFeed);
}

// ---- opening ---------------------------------------------------------------------------------------

void frmAddFeed::Form_Load() {
    m_databaseOpen = false;
    const widgets::ScreenMetrics screen = widgets::screenMetrics();
    TwipsSize clientArea = widgets::clientAreaTwips();
    // Without a main window the dialog keeps its design size.
    if (clientArea.width <= 0 || clientArea.height <= 0)
        clientArea = {static_cast<float>(widgets::DESIGN_CLIENT_WIDTH_PX * screen.twipsPerPixelX),
                      static_cast<float>(widgets::DESIGN_CLIENT_HEIGHT_PX * screen.twipsPerPixelY)};
    const widgets::ResizeRatios ratios = widgets::computeResizeRatios(screen, clientArea);
    widgets::ResizeControls(ratios.RatioX, ratios.RatioY, m_design);
    m_design.apply(ratios.TwipsPerPixelX, ratios.TwipsPerPixelY);
    // The dialog scales with its controls, so the gaps between them keep their design proportions.
    m_design.m_outer = {DESIGN_WIDTH * ratios.RatioX, DESIGN_HEIGHT * ratios.RatioY};

    m_dbFeedLibrary.emplace(feedstore::FeedLibrary::open(feedstore::feedLibraryPath(state().AppPath),
                                                         feedstore::OPEN_FOR_READING));
    m_databaseOpen = true;
    fillLists();

    QFont big = lblNoFeedsSelected->font();
    big.setPointSizeF(NO_FEEDS_FONT_SIZE);
    lblNoFeedsSelected->setFont(big);
    layOutControls();
    grdFeedValues->setVisible(false);
    lblNoFeedsSelected->setVisible(true);
    cmdAddFeed->setEnabled(false);
}

void frmAddFeed::fillLists() {
    m_selection.emplace(readLibraryFeeds(*m_dbFeedLibrary), caselessCompare,
                        state().AnimalType == AnimalTypes::YoungCalf);
    for (int i = 0; i < CATEGORY_LIST_COUNT; ++i) {
        QListWidget* list = lstCategory[static_cast<std::size_t>(i)];
        for (const ListEntry& entry : m_selection->entries(i)) {
            auto* item = new QListWidgetItem(toQt(entry.text), list);
            item->setToolTip(item->text());
        }
    }
}

void frmAddFeed::layOutControls() {
    const widgets::ScreenMetrics screen = widgets::screenMetrics();
    const int perPixelX = widgets::wholeTwipsPerPixel(screen.twipsPerPixelX);
    const int perPixelY = widgets::wholeTwipsPerPixel(screen.twipsPerPixelY);
    FeedSelectionSizes sizes;
    sizes.label = scaledSize(m_design, lblCategory[0]);
    sizes.list = scaledSize(m_design, lstCategory[0]);
    sizes.addButton = {static_cast<float>(cmdAddFeed->width() * perPixelX),
                       static_cast<float>(cmdAddFeed->height() * perPixelY)};
    sizes.cancelButton = {static_cast<float>(cmdCancel->width() * perPixelX),
                          static_cast<float>(cmdCancel->height() * perPixelY)};
    sizes.gridRowHeight = static_cast<float>(grdFeedValues->RowHeight(0));
    int widestItem = 0;
    for (const QListWidget* list : lstCategory)
        widestItem = std::max(widestItem, wholeItemsWidth(*list));
    sizes.widestItem = static_cast<float>(widestItem * perPixelX);

    // As high as the lists need, as large as the screen allows.
    const QSize screenRoom = widgets::availableScreenSize() -
                             QSize(widgets::SCREEN_FRAME_ALLOWANCE_PX, widgets::SCREEN_FRAME_ALLOWANCE_PX);
    const int widthPx = std::min(twipsToPixelSize(m_design.m_outer.width, perPixelX), screenRoom.width());
    const int heightPx = std::min(
        twipsToPixelSize(std::max(m_design.m_outer.height, feedSelectionMinimumHeight(sizes)), perPixelY),
        screenRoom.height());
    setFixedSize(widthPx, heightPx);

    const FeedSelectionLayout layout = layOutFeedSelection(
        {static_cast<float>(widthPx * perPixelX), static_cast<float>(heightPx * perPixelY)}, sizes);
    for (std::size_t i = 0; i < lstCategory.size(); ++i) {
        place(lblCategory[i], layout.labels[i], perPixelX, perPixelY);
        place(lstCategory[i], layout.lists[i], perPixelX, perPixelY);
    }
    place(cmdAddFeed, layout.addButton, perPixelX, perPixelY);
    place(cmdCancel, layout.cancelButton, perPixelX, perPixelY);
    // The grid's height is its own (the fill sets it).
    grdFeedValues->setGeometry(twipsToPixelSize(layout.grid.left, perPixelX),
                               twipsToPixelSize(layout.grid.top, perPixelY),
                               twipsToPixelSize(layout.grid.width, perPixelX), grdFeedValues->height());
    // The message stands where the grid will, whatever the dialog's height.
    const QSize message = lblNoFeedsSelected->size().expandedTo(lblNoFeedsSelected->sizeHint());
    const QRect room(
        twipsToPixelSize(layout.grid.left, perPixelX), twipsToPixelSize(layout.grid.top, perPixelY),
        twipsToPixelSize(layout.grid.width, perPixelX), twipsToPixelSize(layout.grid.height, perPixelY));
    lblNoFeedsSelected->setGeometry(
        QRect(QPoint(), message).translated(room.center() - QRect(QPoint(), message).center()));
}

// ---- selecting ------------------------------------------------------------------------------------

void frmAddFeed::lstCategory_Click(int Index, const QItemSelection& selected) {
    if (m_selection->refuses(Index) && !selected.isEmpty()) {
        refuseCalfFeeds(selected);
        return;
    }
    std::array<std::vector<int>, CATEGORY_LIST_COUNT> rows;
    for (std::size_t i = 0; i < lstCategory.size(); ++i)
        for (const QModelIndex& index : lstCategory[i]->selectionModel()->selectedIndexes())
            rows[i].push_back(index.row());
    m_selection->select(rows);
    if (const std::optional<std::string> caption = m_selection->addCaption()) {
        cmdAddFeed->setEnabled(true);
        cmdAddFeed->setText(toQt(*caption));
        cmdAddFeed->setAccessibleName(cmdAddFeed->text().remove(QLatin1Char('&')));
    } else {
        // The caption stays as it was.
        cmdAddFeed->setEnabled(false);
    }
    FillFeedValuesGrid();
}

void frmAddFeed::refuseCalfFeeds(const QItemSelection& selected) {
    QItemSelectionModel* selection = lstCategory[CALF_FEEDS_LIST]->selectionModel();
    m_refusing = true;
    selection->select(selected, QItemSelectionModel::Deselect);
    m_refusing = false;
    // One message however many items one gesture tried to select.
    if (m_refusalPending) return;
    m_refusalPending = true;
    QMetaObject::invokeMethod(this, shell::guarded([this] {
                                  m_refusalPending = false;
                                  dialogs::showMessage(
                                      "Cannot Select Calf Feeds", MessageIcon::None, MessageButtons::Ok,
                                      "Calf feeds can only be selected for a 'Young Calf' Animal Type.");
                              }),
                              Qt::QueuedConnection);
}

void frmAddFeed::FillFeedValuesGrid() {
    if (m_selection->selected().empty()) {
        grdFeedValues->setVisible(false);
        lblNoFeedsSelected->setVisible(true);
        return;
    }
    grdFeedValues->setVisible(true);
    lblNoFeedsSelected->setVisible(false);

    const std::vector<FeedValueRow> table = m_selection->valuesTable();
    const int rows = static_cast<int>(table.size());

    grdFeedValues->setRows(rows);
    grdFeedValues->setCols(FEED_VALUE_COLUMN_COUNT);
    grdFeedValues->setRedraw(false);
    for (int c = 0; c < FEED_VALUE_COLUMN_COUNT; ++c) {
        for (int r = 0; r < rows; ++r)
            grdFeedValues->setCellText(
                r, c,
                toQt(feedValueCellText(table[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], c)));
        grdFeedValues->setColAlignment(c, GridAlignment::CentreCentre);
    }
    grdFeedValues->setVisible(true);
    const qreal listFontSize = lstCategory[0]->font().pointSizeF();
    grdFeedValues->setFontSize(static_cast<float>(std::min<qreal>(listFontSize, GRID_FONT_LIMIT)));
    grdFeedValues->AutoSizeColumns(0, grdFeedValues->Cols() - 1, false, COLUMN_EXTRA_SPACE);
    fitValuesGridHeight();
    keepFeedNamesInPlace();
    grdFeedValues->setRedraw(true);
}

// A name column wider than half the view would leave the values too little room beside it: it then
// scrolls with them, so that every name and every value can still be shown whole.
void frmAddFeed::keepFeedNamesInPlace() {
    widgets::Grid& grid = *grdFeedValues;
    const int bar = grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    const int view = grid.width() - 2 * grid.frameWidth() - bar;
    grid.setFixedCols(2 * grid.columnWidth(0) <= view ? 1 : 0);
}

// The grid takes the free space above the buttons: every selected feed shows, with the horizontal
// scroll bar the wide columns need, when there is room; beyond it the rows scroll. Never less than
// the header and one feed.
void frmAddFeed::fitValuesGridHeight() {
    widgets::Grid& grid = *grdFeedValues;
    const int frame = 2 * grid.frameWidth();
    const int bar = grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    int rowsHeight = 0;
    for (int r = 0; r < grid.rowCount(); ++r)
        rowsHeight += grid.rowHeight(r);
    const int perPixelY = widgets::wholeTwipsPerPixel(widgets::screenMetrics().twipsPerPixelY);
    const int room = cmdAddFeed->y() - twipsToPixelSize(GRID_BUTTON_LEAST_SPACE, perPixelY) - grid.y();
    const bool scrollsDown = rowsHeight + frame + bar > room;
    int columnsWidth = 0;
    for (int c = 0; c < grid.columnCount(); ++c)
        columnsWidth += grid.columnWidth(c);
    const bool scrollsAcross = columnsWidth > grid.width() - frame - (scrollsDown ? bar : 0);
    const int needed = rowsHeight + frame + (scrollsAcross ? bar : 0);
    const int least = grid.rowHeight(0) + (grid.rowCount() > 1 ? grid.rowHeight(1) : 0) + frame + bar;
    grid.resize(grid.width(), std::max(least, std::min(needed, room)));
}

// ---- adding and leaving -----------------------------------------------------------------------------

void frmAddFeed::cmdAddFeed_Click() {
    dialogs::MessageBoxFileSink messages;
    if (!m_selection->addTo(state(), messages)) {
        // The dialog stays open with the library; the feeds window shows what was added.
        if (m_selection->appended() > 0) feeds::SetUpFeeds(1);
        return;
    }
    closeLibrary();
    feeds::SetUpFeeds(1);
    close();
}

void frmAddFeed::cmdCancel_Click() {
    closeLibrary();
    close();
}

void frmAddFeed::closeEvent(QCloseEvent* event) {
    // The close box cancels.
    closeLibrary();
    event->accept();
}

void frmAddFeed::closeLibrary() {
    if (!m_databaseOpen) return;
    m_dbFeedLibrary.reset();
    m_databaseOpen = false;
}

// A failed command closes the library before its box, and the dialog after it.
void frmAddFeed::runCommand(void (frmAddFeed::*command)()) {
    shell::reportingErrors(shell::ErrorBox{.finalLineBreak = false,
                                           .beforeBox = [this] { closeLibrary(); },
                                           .afterBox =
                                               [this] {
                                                   if (m_selection && m_selection->appended() > 0)
                                                       feeds::SetUpFeeds(1);
                                                   close();
                                               }},
                           [this, command] { (this->*command)(); });
}

} // namespace kestrav::library
