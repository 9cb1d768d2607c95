#include "widgets/Grid.h"

#include "widgets/CtrlTabKeys.h"
#include "widgets/TwipsGeometry.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrav::widgets {

namespace {

// Item roles that keep a cell's own settings; the font and alignment shown are made from them.
constexpr int ALIGNMENT_ROLE = Qt::UserRole;     // int of GridAlignment; unset: the column's
constexpr int BOLD_ROLE = Qt::UserRole + 1;      // bool
constexpr int FONT_SIZE_ROLE = Qt::UserRole + 2; // float points; unset or 0: the grid's size
constexpr GridAlignment DEFAULT_COL_ALIGNMENT = GridAlignment::General;
// How near a column border (pixels) a drag resizes the column.
constexpr int RESIZE_MARGIN_PX = 3;
// Room above and below a row's text (pixels).
constexpr int ROW_PADDING_PX = 6;

int twipsPerPixelX() {
    return wholeTwipsPerPixel(screenMetrics().twipsPerPixelX);
}
int twipsPerPixelY() {
    return wholeTwipsPerPixel(screenMetrics().twipsPerPixelY);
}

bool isNumber(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

// Makes the editors (a line or a drop-down of the choice list) and leaves the store to the grid.
class Grid::CellDelegate : public QStyledItemDelegate {
  public:
    explicit CellDelegate(Grid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        QWidget* editor = nullptr;
        if (!m_grid->m_editComboList.isEmpty()) {
            auto* box = new QComboBox(parent);
            box->setEditable(false);
            box->addItems(comboItems(m_grid->m_editComboList));
            // Choosing an item with the mouse ends the edit, as Enter does.
            connect(box, &QComboBox::activated, this, [this, box] {
                emit const_cast<CellDelegate*>(this)->commitData(box);
                emit const_cast<CellDelegate*>(this)->closeEditor(box, NoHint);
            });
            editor = box;
        } else {
            auto* line = new QLineEdit(parent);
            line->setFrame(false);
            editor = line;
        }
        editor->setFont(m_grid->font());
        // The grid's own colours, not the grey of the area outside the cells it stands on.
        QPalette colours = editor->palette();
        colours.setColor(QPalette::Base, m_grid->palette().color(QPalette::Base));
        editor->setPalette(colours);
        m_grid->m_editor = editor;
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setText(text);
            line->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
        }
    }

    // The grid stores the text itself, after ValidateEdit.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

  private:
    Grid* m_grid;
};

Grid::Grid(QWidget* parent) : QTableWidget(parent), m_delegate(new CellDelegate(this)) {
    setItemDelegate(m_delegate);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(defaultRowHeightPx());
    // A row or column at a time, so the first one shown (beside the fixed ones) is always whole.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    for (const QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        // After the view's own handlers, which place the scrolled cells as if nothing were fixed.
        connect(header, &QHeaderView::sectionResized, this, [this] {
            placeScrolledCells();
            if (m_fixedRows > 0 || m_fixedCols > 0) viewport()->update();
        });
        connect(header, &QHeaderView::sectionCountChanged, this, [this] { placeScrolledCells(); });
    }
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setMouseTracking(true);
    setBackColorBkg(QColor(192, 192, 192));

    // Ctrl+Tab and Ctrl+Shift+Tab leave the grid from any cell, an open editor included (its text
    // is stored first), as they leave any control that Tab walks inside.
    onCtrlTab(this, [this](bool backward) {
        commitPendingEdit();
        leaveGrid(backward);
    });
}

Grid::~Grid() = default;

// ---- cells ----------------------------------------------------------------------------------------

bool Grid::isFixed(int row, int col) const {
    return row < m_fixedRows || col < m_fixedCols;
}

QTableWidgetItem* Grid::cell(int row, int col) {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return nullptr;
    QTableWidgetItem* found = item(row, col);
    if (!found) {
        found = new QTableWidgetItem;
        setItem(row, col, found);
        styleCell(found, row, col);
    }
    return found;
}

const QTableWidgetItem* Grid::cell(int row, int col) const {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return nullptr;
    return item(row, col);
}

void Grid::styleCell(QTableWidgetItem* item, int row, int col) {
    if (isFixed(row, col)) {
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(palette().button());
        item->setForeground(palette().buttonText());
    } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        item->setBackground(palette().base());
        item->setForeground(palette().text());
    }
    item->setTextAlignment(alignmentOf(CellAlignment(row, col), item->text()));

    const bool bold = item->data(BOLD_ROLE).toBool();
    const float size = item->data(FONT_SIZE_ROLE).toFloat();
    if (bold || size > 0) {
        QFont f = font();
        f.setBold(bold);
        if (size > 0) f.setPointSizeF(size);
        item->setFont(f);
    } else {
        item->setData(Qt::FontRole, QVariant());
    }
}

void Grid::restyleAll() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            styleCell(cell(r, c), r, c);
}

void Grid::setRows(int rows) {
    const int old = rowCount();
    const QScopedValueRollback quiet(m_quiet, true);
    setRowCount(std::max(0, rows));
    for (int r = old; r < rowCount(); ++r) {
        setRowHeight(r, -1);
        for (int c = 0; c < columnCount(); ++c)
            cell(r, c);
    }
    if (m_row >= rowCount()) m_row = m_col = -1;
}

void Grid::setCols(int cols) {
    const int old = columnCount();
    const QScopedValueRollback quiet(m_quiet, true);
    setColumnCount(std::max(0, cols));
    m_colAlignment.resize(static_cast<std::size_t>(columnCount()), DEFAULT_COL_ALIGNMENT);
    for (int c = old; c < columnCount(); ++c)
        for (int r = 0; r < rowCount(); ++r)
            cell(r, c);
    if (m_col >= columnCount()) m_row = m_col = -1;
}

void Grid::setFixedRows(int rows) {
    m_fixedRows = std::max(0, rows);
    restyleAll();
    updateGeometries();
    viewport()->update();
}

void Grid::setFixedCols(int cols) {
    m_fixedCols = std::max(0, cols);
    restyleAll();
    updateGeometries();
    viewport()->update();
}

QString Grid::CellText(int row, int col) const {
    const QTableWidgetItem* found = cell(row, col);
    return found ? found->text() : QString();
}

void Grid::setCellText(int row, int col, const QString& text) {
    QTableWidgetItem* target = cell(row, col);
    if (!target) return;
    target->setText(text);
    // The general alignment follows the text.
    target->setTextAlignment(alignmentOf(CellAlignment(row, col), text));
}

// ---- alignment and fonts --------------------------------------------------------------------------

Qt::Alignment Grid::alignmentOf(GridAlignment alignment, const QString& text) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    Qt::Alignment vertical = Qt::AlignVCenter;
    const int code = static_cast<int>(alignment);
    if (alignment != GridAlignment::General) {
        horizontal = code < 3 ? Qt::AlignLeft : code < 6 ? Qt::AlignHCenter : Qt::AlignRight;
        vertical = code % 3 == 0 ? Qt::AlignTop : code % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    } else if (isNumber(text)) {
        horizontal = Qt::AlignRight;
    }
    return horizontal | vertical;
}

GridAlignment Grid::ColAlignment(int col) const {
    if (col < 0 || col >= static_cast<int>(m_colAlignment.size())) return DEFAULT_COL_ALIGNMENT;
    return m_colAlignment[static_cast<std::size_t>(col)];
}

void Grid::setColAlignment(int col, GridAlignment alignment) {
    if (col < 0 || col >= columnCount()) return;
    m_colAlignment[static_cast<std::size_t>(col)] = alignment;
    for (int r = 0; r < rowCount(); ++r)
        styleCell(cell(r, col), r, col);
}

GridAlignment Grid::CellAlignment(int row, int col) const {
    const QTableWidgetItem* found = cell(row, col);
    const QVariant own = found ? found->data(ALIGNMENT_ROLE) : QVariant();
    return own.isValid() ? static_cast<GridAlignment>(own.toInt()) : ColAlignment(col);
}

void Grid::setCellSetting(int row, int col, int role, const QVariant& value) {
    QTableWidgetItem* target = cell(row, col);
    if (!target) return;
    target->setData(role, value);
    styleCell(target, row, col);
}

void Grid::setCellAlignment(int row, int col, GridAlignment alignment) {
    setCellSetting(row, col, ALIGNMENT_ROLE, static_cast<int>(alignment));
}

void Grid::setCellFontBold(int row, int col, bool bold) {
    setCellSetting(row, col, BOLD_ROLE, bold);
}

bool Grid::CellFontBold(int row, int col) const {
    const QTableWidgetItem* found = cell(row, col);
    return found && found->data(BOLD_ROLE).toBool();
}

void Grid::setCellFontSize(int row, int col, float points) {
    setCellSetting(row, col, FONT_SIZE_ROLE, points);
}

float Grid::CellFontSize(int row, int col) const {
    const QTableWidgetItem* found = cell(row, col);
    const float own = found ? found->data(FONT_SIZE_ROLE).toFloat() : 0.0f;
    return own > 0 ? own : FontSize();
}

float Grid::FontSize() const {
    return static_cast<float>(font().pointSizeF());
}

void Grid::setFontSize(float points) {
    if (!(points > 0)) return;
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void Grid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    // A new font, set here or by the window's resizing: rows take its height, cells its face.
    verticalHeader()->setDefaultSectionSize(defaultRowHeightPx());
    for (int r = 0; r < rowCount(); ++r)
        QTableWidget::setRowHeight(r, defaultRowHeightPx());
    restyleAll();
}

int Grid::cellTextPaddingPx() const {
    // As the delegate lays out a cell's text, and as the view draws the grid line inside the cell.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return 2 * margin + (showGrid() ? 1 : 0);
}

int Grid::defaultRowHeightPx() const {
    return fontMetrics().height() + ROW_PADDING_PX;
}

// ---- sizes in twips -------------------------------------------------------------------------------

int Grid::ColWidth(int col) const {
    return columnWidth(col) * twipsPerPixelX();
}

void Grid::setColWidth(int col, int twips) {
    if (col < 0 || col >= columnCount()) return;
    setColumnWidth(col, twipsToPixelSize(twips, twipsPerPixelX()));
}

int Grid::RowHeight(int row) const {
    return rowHeight(row) * twipsPerPixelY();
}

void Grid::setRowHeight(int row, int twips) {
    if (row < 0 || row >= rowCount()) return;
    // -1: the height of the grid's font.
    QTableWidget::setRowHeight(row,
                               twips < 0 ? defaultRowHeightPx() : twipsToPixelSize(twips, twipsPerPixelY()));
}

void Grid::AutoSizeColumns(int first, int last, bool equal, int extraSpaceTwips) {
    first = std::max(first, 0);
    last = std::min(last, columnCount() - 1);
    const int extra = twipsToPixelSize(extraSpaceTwips, twipsPerPixelX());
    std::vector<int> widths;
    for (int c = first; c <= last; ++c) {
        int widest = 0;
        for (int r = 0; r < rowCount(); ++r) {
            const QTableWidgetItem* found = cell(r, c);
            if (!found) continue;
            const QFont f = found->data(Qt::FontRole).isValid() ? found->font() : font();
            widest = std::max(widest, QFontMetrics(f).horizontalAdvance(found->text()));
        }
        widths.push_back(widest + extra);
    }
    const int widestOfAll = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    for (int c = first; c <= last; ++c)
        setColumnWidth(c, equal ? widestOfAll : widths[static_cast<std::size_t>(c - first)]);
}

int Grid::widthTwips() const {
    return width() * twipsPerPixelX();
}

int Grid::heightTwips() const {
    return height() * twipsPerPixelY();
}

void Grid::setHeightTwips(int twips) {
    resize(width(), twipsToPixelSize(twips, twipsPerPixelY()));
}

int Grid::topTwips() const {
    return y() * twipsPerPixelY();
}

void Grid::setTopTwips(int twips) {
    move(x(), twipsToPixelSize(twips, twipsPerPixelY()));
}

void Grid::setBackColorBkg(const QColor& colour) {
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Base, colour);
    viewport()->setPalette(p);
    viewport()->setAutoFillBackground(true);
}

// ---- current cell ---------------------------------------------------------------------------------

void Grid::setCurrentQuietly(int row, int col) {
    const QScopedValueRollback quiet(m_quiet, true);
    QTableWidget::setCurrentCell(row, col);
    m_row = row;
    m_col = col;
}

void Grid::setCurrentCell(int row, int col) {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount() || isFixed(row, col)) return;
    setCurrentQuietly(row, col);
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The base commits and closes an editor open on the cell being left (ValidateEdit, AfterEdit).
    QTableWidget::currentChanged(current, previous);
    if (m_quiet) return;
    if (!current.isValid()) return;
    const int row = current.row();
    const int col = current.column();
    if (isFixed(row, col)) {
        // Never current: stay, or take the first cell that can be current.
        if (m_row >= 0 && m_col >= 0)
            setCurrentQuietly(m_row, m_col);
        else if (m_fixedRows < rowCount() && m_fixedCols < columnCount())
            setCurrentQuietly(m_fixedRows, m_fixedCols);
        return;
    }
    if (row == m_row && col == m_col) return;
    if (m_row >= 0 && m_col >= 0 && LeaveCell) LeaveCell();
    setCurrentQuietly(row, col);
}

QModelIndex Grid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const QModelIndex here = currentIndex();
    QModelIndex next = QTableWidget::moveCursor(cursorAction, modifiers);
    if (!next.isValid() || !isFixed(next.row(), next.column())) return next;
    int row = next.row();
    if (cursorAction == MovePrevious && here.isValid() && next.row() == here.row()) {
        // Shift+Tab from the first free column goes to the end of the row above.
        row = here.row() - 1;
        if (row < m_fixedRows) return here;
        return model()->index(row, columnCount() - 1);
    }
    row = std::max(row, m_fixedRows);
    const int col = std::max(next.column(), m_fixedCols);
    if (row >= rowCount() || col >= columnCount()) return here;
    return model()->index(row, col);
}

// ---- editing --------------------------------------------------------------------------------------

QStringList Grid::comboItems(const QString& list) {
    return list.split(QLatin1Char('|'));
}

bool Grid::isEditing() const {
    return m_editor != nullptr;
}

bool Grid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // The view offers every click and key as a possible edit; only the triggers in use start one.
    const bool starts = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (!index.isValid() || !starts || m_editor || m_committing)
        return QTableWidget::edit(index, trigger, event);
    if (isFixed(index.row(), index.column())) return false;
    bool cancel = false;
    if (BeforeEdit) BeforeEdit(index.row(), index.column(), cancel);
    // A refused edit swallows its key, so the key does not move the cursor by a keyboard search.
    if (cancel) return true;
    m_editRow = index.row();
    m_editCol = index.column();
    m_editComboList = m_comboList;
    m_storedByCommit = false;
    // The trigger itself, so a typed key reaches the editor.
    return QTableWidget::edit(index, trigger, event);
}

bool Grid::startEdit() {
    if (m_row < 0 || m_col < 0) return false;
    edit(model()->index(m_row, m_col), AllEditTriggers, nullptr);
    return isEditing();
}

QString Grid::editorText(QWidget* editor) const {
    if (const auto* box = qobject_cast<QComboBox*>(editor))
        return box->currentIndex() < 0 ? QString() : box->currentText();
    if (const auto* line = qobject_cast<QLineEdit*>(editor)) return line->text();
    return QString();
}

bool Grid::validateAndStore(QWidget* editor) {
    const QScopedValueRollback committing(m_committing, true);
    m_editText = editorText(editor);
    bool cancel = false;
    if (!m_editComboList.isEmpty() && !comboItems(m_editComboList).contains(m_editText))
        cancel = true;
    else if (ValidateEdit)
        ValidateEdit(m_editRow, m_editCol, cancel);
    if (cancel) return false;
    setCellText(m_editRow, m_editCol, m_editText);
    return true;
}

void Grid::commitData(QWidget* editor) {
    // A commit while one runs comes from the focus a message box took: it is the same edit.
    if (m_committing || editor != m_editor) return;
    m_storedByCommit = validateAndStore(editor);
}

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (m_committing || editor != m_editor) return;
    const bool stored = std::exchange(m_storedByCommit, false);
    const int row = m_editRow;
    const int col = m_editCol;
    m_editor = nullptr;
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (stored && AfterEdit) AfterEdit(row, col);
    // Tab and Shift+Tab in the editor move on without opening the next cell's editor.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) {
        const QModelIndex next =
            moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
        if (next.isValid()) setCurrentIndex(next);
    }
}

bool Grid::commitPendingEdit() {
    if (!m_editor || m_committing) return false;
    QWidget* editor = m_editor;
    m_storedByCommit = validateAndStore(editor);
    const bool stored = m_storedByCommit;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return stored;
}

void Grid::cancelPendingEdit() {
    if (!m_editor || m_committing) return;
    m_storedByCommit = false;
    closeEditor(m_editor, QAbstractItemDelegate::NoHint);
}

void Grid::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Tab and Ctrl+Shift+Tab leave the grid at once, wherever its current cell is, as they
    // leave any control that Tab walks inside.
    if (!m_editor && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        startEdit();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void Grid::leaveGrid(bool backward) {
    QWidget::focusNextPrevChild(!backward);
}

// Tab walks the cells, and leaves the grid from its last cell (Shift+Tab from its first) instead of
// wrapping round, so the keyboard reaches the window's other controls.
bool Grid::focusNextPrevChild(bool next) {
    const QModelIndex here = currentIndex();
    if (tabKeyNavigation() && here.isValid() && !m_editor) {
        const QModelIndex to = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
        const auto order = [this](const QModelIndex& i) { return i.row() * columnCount() + i.column(); };
        const bool onward = to.isValid() && (next ? order(to) > order(here) : order(to) < order(here));
        if (!onward) return QWidget::focusNextPrevChild(next);
    }
    return QTableWidget::focusNextPrevChild(next);
}

// ---- mouse: fixed cells and column borders --------------------------------------------------------

int Grid::columnBorderAt(int x) const {
    const int fixedWidth = frozenCols().fixedLength();
    for (int c = 0; c < columnCount(); ++c) {
        const int left = c < m_fixedCols ? horizontalHeader()->sectionPosition(c) : columnViewportPosition(c);
        const int edge = left + columnWidth(c);
        // A border scrolled under the fixed columns is not there to drag.
        if (c >= m_fixedCols && edge < fixedWidth) continue;
        if (std::abs(x - edge) <= RESIZE_MARGIN_PX) return c;
    }
    return -1;
}

void Grid::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (m_allowResizing && event->button() == Qt::LeftButton) {
        const int border = columnBorderAt(pos.x());
        if (border >= 0) {
            m_resizingCol = border;
            m_resizeStartX = pos.x();
            m_resizeStartWidth = columnWidth(border);
            event->accept();
            return;
        }
    }
    const QModelIndex at = indexAt(pos);
    if (at.isValid() && isFixed(at.row(), at.column())) {
        setFocus(Qt::MouseFocusReason);
        // A row's label stands for the row: its first free cell becomes current, as a click there
        // would make it, so the next key edits the row the user pointed at. A fixed row (a header)
        // leaves the current cell where it was.
        if (at.row() >= m_fixedRows && m_fixedCols < columnCount())
            setCurrentIndex(model()->index(at.row(), m_fixedCols));
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (m_resizingCol >= 0) {
        setColumnWidth(m_resizingCol, std::max(0, m_resizeStartWidth + pos.x() - m_resizeStartX));
        event->accept();
        return;
    }
    if (m_allowResizing && event->buttons() == Qt::NoButton && columnBorderAt(pos.x()) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
    QTableWidget::mouseMoveEvent(event);
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    if (m_resizingCol >= 0) {
        m_resizingCol = -1;
        event->accept();
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
}

} // namespace kestrav::widgets
