#pragma once

#include "widgets/FrozenAxis.h"

#include <QPointer>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <vector>

class QPainter;

namespace kestrav::widgets {

// How a cell's text stands in it: left, centre or right by top, centre or bottom, or General (text
// to the left, numbers to the right, vertically centred). The values are the grid's alignment codes.
enum class GridAlignment {
    LeftTop = 0,
    LeftCentre = 1,
    LeftBottom = 2,
    CentreTop = 3,
    CentreCentre = 4,
    CentreBottom = 5,
    RightTop = 6,
    RightCentre = 7,
    RightBottom = 8,
    General = 9,
};

// The grid of the feed composition, feed values and ration windows: a table of text cells over
// QTableWidget with the operations those windows use, in their words.
//
// - Every value passes through the cell text (CellText); there are no typed cells.
// - The first FixedRows rows and FixedCols columns are fixed cells: grey, never current, never
//   edited. Headers are cells too (the Qt header views are hidden).
// - The fixed cells stay in place while the others scroll under them (frozen panes): fixed rows at
//   the top, fixed columns at the left. The grid scrolls a whole row or column at a time, so the
//   first one shown beside the fixed cells is whole. visualRect and indexAt answer for the cells
//   where they are shown.
// - Sizes are in twips (1/1440 inch) at the screen's twips per pixel; sizes below 0 become 0.
// - Scroll bars show as needed (a window may switch one off); the user may drag column borders.
// - Columns are aligned General unless set otherwise; a cell's own alignment wins over its column's.
//
// Editing, started from the keyboard (a typed key, F2 or Enter) or by a double click, raises for one
// cell, in this order:
//   BeforeEdit(row, col, cancel)   - the editor is about to open; cancel keeps it shut. The handler
//                                    may set ComboList and rewrite the cell.
//   ValidateEdit(row, col, cancel) - the typed text (EditText) is about to be stored; cancel
//                                    refuses it: the editor closes and the cell keeps its old text.
//   AfterEdit(row, col)            - the accepted text is in the cell.
// and LeaveCell() when the user moves the current cell away; during LeaveCell, Row and Col still
// name the cell being left. Writes from code (texts, counts, the current cell) raise no event.
// Tab walks the cells; Ctrl+Tab and Ctrl+Shift+Tab leave the grid from any cell. A click on a fixed
// cell of a row (its label) makes the row's first free cell current.
// A handler may show a message box: the focus the box takes never commits the edit a second time.
class Grid : public QTableWidget {
    Q_OBJECT
  public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // Counts. New cells are empty; cells of fixed rows and columns are fixed as they are made.
    int Rows() const { return rowCount(); }
    void setRows(int rows);
    int Cols() const { return columnCount(); }
    void setCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);

    // The text of a cell; "" outside the grid.
    QString CellText(int row, int col) const;
    void setCellText(int row, int col, const QString& text);

    // Alignment of a whole column (applied to its cells now and to cells made later) and of one cell.
    GridAlignment ColAlignment(int col) const;
    void setColAlignment(int col, GridAlignment alignment);
    GridAlignment CellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, GridAlignment alignment);
    // Bold and font size (points) of one cell; 0 is the grid's own size.
    void setCellFontBold(int row, int col, bool bold);
    bool CellFontBold(int row, int col) const;
    void setCellFontSize(int row, int col, float points);
    float CellFontSize(int row, int col) const;

    // The grid's font size (points); rows take the height of the new font.
    float FontSize() const;
    void setFontSize(float points);

    // Widths and heights in twips.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    // Sizes columns first..last to their widest text plus `extraSpaceTwips`; with `equal` they all
    // take the widest of them.
    void AutoSizeColumns(int first, int last, bool equal, int extraSpaceTwips);

    // The control on its window, in twips.
    int widthTwips() const;
    int heightTwips() const;
    void setHeightTwips(int twips);
    int topTwips() const;
    void setTopTwips(int twips);
    // The control's own visibility flag, whatever its window's (a grid on a hidden window is Visible).
    bool Visible() const { return !isHidden(); }

    // The current cell (-1 with none). Setting it from code raises nothing; a fixed cell is refused
    // (the current cell stays).
    int Row() const { return m_row; }
    int Col() const { return m_col; }
    void setRow(int row) { setCurrentCell(row, m_col); }
    void setCol(int col) { setCurrentCell(m_row, col); }
    void setCurrentCell(int row, int col);

    // The choice list of the next editor: items separated by "|"; "" means free text. With a list the
    // editor is a drop-down that offers only its items, and any other text is refused.
    QString ComboList() const { return m_comboList; }
    void setComboList(const QString& list) { m_comboList = list; }

    // The text in the editor while it is validated; setting it in ValidateEdit changes what is stored.
    QString EditText() const { return m_editText; }
    void setEditText(const QString& text) { m_editText = text; }

    // Whether an editor is open, and the open editor (a QLineEdit, or a QComboBox for a choice list).
    bool isEditing() const;
    QWidget* openEditor() const { return m_editor; }
    // Opens the editor on the current cell as the keyboard does (BeforeEdit first). True when it opened.
    bool startEdit();
    // Commits the open editor as if the user pressed Enter: ValidateEdit, then AfterEdit when accepted.
    // Nothing happens without an editor or while its commit is already running. True when a text was
    // stored.
    bool commitPendingEdit();
    // Closes the open editor without storing its text.
    void cancelPendingEdit();

    // Drawing on or off (a fill of many cells draws once).
    void setRedraw(bool on) { setUpdatesEnabled(on); }

    // Colour of the area outside the cells.
    void setBackColorBkg(const QColor& colour);

    // The pixels of a column that a cell's text cannot use: its margin on each side and the grid line.
    int cellTextPaddingPx() const;

    // Whether the user may drag column borders.
    void setAllowUserResizing(bool allow) { m_allowResizing = allow; }

    // Cells where they show: a fixed cell in its place, whatever the scrolling.
    QModelIndex indexAt(const QPoint& point) const override;
    QRect visualRect(const QModelIndex& index) const override;
    // Scrolls so the cell shows beside the fixed cells, never under them.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // Event handlers; an empty one is not called.
    std::function<void(int row, int col, bool& cancel)> BeforeEdit;
    std::function<void(int row, int col, bool& cancel)> ValidateEdit;
    std::function<void(int row, int col)> AfterEdit;
    std::function<void()> LeaveCell;

    // The items of a choice list.
    static QStringList comboItems(const QString& list);
    // The Qt alignment of a grid alignment (for the text given, for General).
    static Qt::Alignment alignmentOf(GridAlignment alignment, const QString& text);

  protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void updateEditorGeometries() override;

  private:
    class CellDelegate;
    friend class CellDelegate;

    bool isFixed(int row, int col) const;
    QTableWidgetItem* cell(int row, int col);
    const QTableWidgetItem* cell(int row, int col) const;
    void styleCell(QTableWidgetItem* item, int row, int col);
    void restyleAll();
    // Keeps one of a cell's own settings (an item role) and shows the cell with it.
    void setCellSetting(int row, int col, int role, const QVariant& value);
    int defaultRowHeightPx() const;
    // The editor's text now (the line's text or the chosen item).
    QString editorText(QWidget* editor) const;
    // ValidateEdit and the store; true when the text reached the cell.
    bool validateAndStore(QWidget* editor);
    void setCurrentQuietly(int row, int col);
    // Moves the focus to the window's next control (the one before with `backward`).
    void leaveGrid(bool backward);
    int columnBorderAt(int x) const;

    // ---- frozen panes (GridFrozenPanes.cpp) ----
    FrozenAxis frozenRows() const;
    FrozenAxis frozenCols() const;
    // The viewport's area the fixed cells cover: the fixed rows' band and the fixed columns' band.
    QRegion fixedCellsArea() const;
    // Sets the scrolled cells' offsets from the scroll bars, so the first cell shown beside the fixed
    // ones is whole; the view is drawn again when they change.
    void placeScrolledCells();
    // Draws the fixed cells of rows [firstRow, endRow) and columns [firstCol, endCol) over what
    // scrolled under them, inside `area` (the part of the viewport to draw again).
    void paintFixedCells(QPainter& painter, int firstRow, int endRow, int firstCol, int endCol,
                         const QRegion& area) const;

    CellDelegate* m_delegate = nullptr;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    int m_row = -1;
    int m_col = -1;
    QString m_comboList;
    QString m_editText;
    QPointer<QWidget> m_editor;
    QString m_editComboList; // the list of the open editor; "" for free text
    int m_editRow = -1;
    int m_editCol = -1;
    bool m_committing = false;
    bool m_storedByCommit = false;
    bool m_quiet = false;
    bool m_allowResizing = true;
    int m_resizingCol = -1;
    int m_resizeStartX = 0;
    int m_resizeStartWidth = 0;
    std::vector<GridAlignment> m_colAlignment;
};

} // namespace kestrav::widgets
