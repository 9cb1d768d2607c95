/*
 * Exercises Grid through simulated keys, mouse clicks and direct calls, checking both the cell
 * texts and the exact order in which the grid calls its handlers. The first fixture fills a shown
 * 3 x 3 grid whose column 0 is a fixed label column and hooks BeforeEdit, ValidateEdit, AfterEdit
 * and LeaveCell so that each appends a line to a log. The tests below show the edit cycle:
 * BeforeEdit may refuse to open the editor, ValidateEdit sees the typed text and may refuse or
 * change it, AfterEdit follows only an edit that was stored, and LeaveCell comes when the user
 * moves away. The second fixture places the grid between two line edits in an active window, to
 * check how Tab and Ctrl+Tab move the keyboard focus in and out of it. Screen metrics are fixed in
 * SetUp and cleared in TearDown, so twip sizes convert to the same pixels on every machine.
 */
#include "dialogs/MessageBoxes.h"
#include "support/ScriptedMessageBoxes.h"
#include "widgets/Grid.h"
#include "widgets/TwipsGeometry.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kestrav::widgets {
namespace {

// A 3 x 3 grid with a fixed label column, shown, whose handlers record what they see as
// "Before r,c", "Validate r,c <text>", "After r,c <cell text>" and "Leave r,c".
class GridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // With these metrics, 1500 twips come out as 100 pixels, as the twips test checks.
        setScreenMetricsOverride(ScreenMetrics{1000, 750, 15, 15});
        m_grid.setRows(3);
        m_grid.setCols(3);
        m_grid.setFixedCols(1);
        for (int r = 0; r < 3; ++r) {
            // The free cells hold "r.c", so cell 0,1 starts as "0.1"; the tests compare against it
            // to see that an edit was refused.
            m_grid.setCellText(r, 0, QStringLiteral("Label %1").arg(r));
            for (int c = 1; c < 3; ++c)
                m_grid.setCellText(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
        }
        // The grid is sized and shown so that key and mouse events reach the viewport and
        // visualItemRect has real geometry.
        m_grid.resize(400, 200);
        m_grid.show();
        // This is set before the handlers are hooked, and code-driven moves raise nothing in any
        // case, so the log starts empty.
        m_grid.setCurrentCell(0, 1);
        m_grid.BeforeEdit = [this](int r, int c, bool& cancel) {
            record("Before", r, c);
            cancel = m_cancelBefore;
        };
        m_grid.ValidateEdit = [this](int r, int c, bool& cancel) {
            // The editor's text is recorded before anything is stored, which shows what the user
            // typed.
            record("Validate", r, c, m_grid.EditText());
            // The hook runs before the cancel flag is read, so it can act on the text that is
            // about to be stored.
            if (m_duringValidate) m_duringValidate();
            cancel = m_cancelValidate;
        };
        // The stored cell text is recorded, which shows what validation left in the cell.
        m_grid.AfterEdit = [this](int r, int c) { record("After", r, c, m_grid.CellText(r, c)); };
        // LeaveCell takes no arguments; Row and Col still name the cell being left, as "Leave 0,1"
        // after Down shows.
        m_grid.LeaveCell = [this] { record("Leave", m_grid.Row(), m_grid.Col()); };
    }
    // Restores the real metrics so that later tests are not affected.
    void TearDown() override { setScreenMetricsOverride(std::nullopt); }

    void record(const char* what, int r, int c, const QString& text = {}) {
        std::string line = std::string(what) + " " + std::to_string(r) + "," + std::to_string(c);
        // The default text is a null QString, so Before and Leave lines get no trailing text; an
        // empty but non-null text would still add a space.
        if (!text.isNull()) line += " " + text.toStdString();
        m_log.push_back(line);
    }

    // Gives null when no editor is open or when the editor is not a line edit, such as a combo
    // box.
    QLineEdit* lineEditor() { return qobject_cast<QLineEdit*>(m_grid.openEditor()); }

    // Types `text` into the current cell (the first key opens the editor) and presses Enter.
    void typeAndEnter(const QString& text) {
        // The first character goes to the grid itself, which opens the editor with it; the
        // remaining characters go to the editor.
        QTest::keyClicks(&m_grid, text.left(1));
        QLineEdit* editor = lineEditor();
        ASSERT_NE(editor, nullptr) << "no editor opened";
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits an Enter on its next turn.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    Grid m_grid;
    std::vector<std::string> m_log;
    bool m_cancelBefore = false;
    bool m_cancelValidate = false;
    // Empty unless a test sets it, and ValidateEdit calls it only when it is set.
    std::function<void()> m_duringValidate;
};

TEST_F(GridTest, AnEditRaisesBeforeValidateAfterAndMovingOnLeavesTheCell) {
    typeAndEnter(QStringLiteral("7.5"));
    EXPECT_FALSE(m_grid.isEditing());
    EXPECT_EQ(m_grid.CellText(0, 1), "7.5");

    QTest::keyClick(&m_grid, Qt::Key_Down);
    EXPECT_EQ(m_grid.Row(), 1);
    EXPECT_EQ(m_grid.Col(), 1);
    // Enter logs no Leave, because it does not move the current cell; only Down adds one.
    const std::vector<std::string> expected{"Before 0,1", "Validate 0,1 7.5", "After 0,1 7.5", "Leave 0,1"};
    EXPECT_EQ(m_log, expected);
}

TEST_F(GridTest, TabInTheEditorStoresAndMovesOnWithoutOpeningTheNextCell) {
    QTest::keyClicks(&m_grid, QStringLiteral("4"));
    ASSERT_NE(lineEditor(), nullptr);
    // Tab is sent to the open editor, not to the grid.
    QTest::keyClick(lineEditor(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_grid.isEditing());
    EXPECT_EQ(m_grid.CellText(0, 1), "4");
    EXPECT_EQ(m_grid.Row(), 0);
    EXPECT_EQ(m_grid.Col(), 2);
    const std::vector<std::string> expected{"Before 0,1", "Validate 0,1 4", "After 0,1 4", "Leave 0,1"};
    EXPECT_EQ(m_log, expected);

    // Tab from the last column goes to the first free column of the next row, never to the labels.
    m_log.clear();
    // From column 2, the last one, Tab wraps to row 1 and skips the label column 0.
    QTest::keyClick(&m_grid, Qt::Key_Tab);
    EXPECT_EQ(m_grid.Row(), 1);
    EXPECT_EQ(m_grid.Col(), 1);
}

TEST_F(GridTest, CancelInBeforeEditKeepsTheEditorShut) {
    m_cancelBefore = true;
    QTest::keyClicks(&m_grid, QStringLiteral("9"));
    // Both the typed "9" and F2 ask BeforeEdit to open the editor, and both are refused, hence the
    // two Before lines.
    QTest::keyClick(&m_grid, Qt::Key_F2);
    EXPECT_FALSE(m_grid.isEditing());
    EXPECT_EQ(lineEditor(), nullptr);
    EXPECT_EQ(m_grid.CellText(0, 1), "0.1");
    // The refused key moved nothing either.
    EXPECT_EQ(m_grid.Row(), 0);
    const std::vector<std::string> expected{"Before 0,1", "Before 0,1"};
    EXPECT_EQ(m_log, expected);
}

TEST_F(GridTest, CancelInValidateEditKeepsTheOldTextAndRaisesNoAfterEdit) {
    m_cancelValidate = true;
    typeAndEnter(QStringLiteral("abc"));
    EXPECT_FALSE(m_grid.isEditing());
    EXPECT_EQ(m_grid.CellText(0, 1), "0.1");
    // There is no After line, because nothing was stored.
    const std::vector<std::string> expected{"Before 0,1", "Validate 0,1 abc"};
    EXPECT_EQ(m_log, expected);
}

TEST_F(GridTest, ValidateEditMayChangeTheTextStored) {
    // The hook appends "0" to the editor text, so typing "12" stores "120".
    m_duringValidate = [this] { m_grid.setEditText(m_grid.EditText() + QStringLiteral("0")); };
    typeAndEnter(QStringLiteral("12"));
    EXPECT_EQ(m_grid.CellText(0, 1), "120");
}

TEST_F(GridTest, AMessageBoxInsideValidateEditNeverCommitsTheEditAgain) {
    // Message boxes are scripted: exactly one box titled "Error" is expected, and no real modal
    // dialog runs.
    testing::ScriptedMessageBoxes boxes;
    boxes.expect("Error");
    m_duringValidate = [this] {
        dialogs::showMessage("Error", MessageIcon::Critical, dialogs::MessageButtons::Ok, "Refused");
        // What a real box does to the editor: it takes the focus away from it.
        if (QLineEdit* editor = lineEditor()) {
            // The focus-out is sent while ValidateEdit is still running.
            QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(editor, &focusOut);
        }
        // Nor does a commit asked for meanwhile.
        EXPECT_FALSE(m_grid.commitPendingEdit());
    };
    // The log below holds only one Validate and one After, so neither the focus loss nor the
    // commit requested during validation started a second commit.
    typeAndEnter(QStringLiteral("5"));
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(m_grid.CellText(0, 1), "5");
    const std::vector<std::string> expected{"Before 0,1", "Validate 0,1 5", "After 0,1 5"};
    EXPECT_EQ(m_log, expected);
}

TEST_F(GridTest, AChoiceListOffersOnlyItsItemsAndRefusesAnyOtherText) {
    // BeforeEdit is replaced so that it sets a choice list, with items separated by '|', for the
    // editor about to open.
    m_grid.BeforeEdit = [this](int, int, bool&) {
        m_grid.setComboList(QStringLiteral("Dry|Wet|Concentrate"));
    };
    m_grid.setCellText(0, 1, QStringLiteral("Wet"));
    // startEdit opens the editor on the current cell 0,1 without any key.
    ASSERT_TRUE(m_grid.startEdit());
    auto* box = qobject_cast<QComboBox*>(m_grid.openEditor());
    ASSERT_NE(box, nullptr);
    // Not editable, so the user can pick only one of the three items.
    EXPECT_FALSE(box->isEditable());
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentText(), "Wet");
    box->setCurrentIndex(2);
    // The chosen item is stored and commitPendingEdit returns true.
    EXPECT_TRUE(m_grid.commitPendingEdit());
    EXPECT_EQ(m_grid.CellText(0, 1), "Concentrate");

    // A cell whose text is not an item opens with no choice; committing that stores nothing.
    m_grid.setCellText(1, 1, QStringLiteral("Moist"));
    m_grid.setCurrentCell(1, 1);
    ASSERT_TRUE(m_grid.startEdit());
    // The combo box opens with no choice, so nothing is stored, false is returned and the cell
    // keeps "Moist".
    EXPECT_FALSE(m_grid.commitPendingEdit());
    EXPECT_EQ(m_grid.CellText(1, 1), "Moist");

    // An empty list is free text again.
    m_grid.BeforeEdit = [this](int, int, bool&) { m_grid.setComboList(QString()); };
    ASSERT_TRUE(m_grid.startEdit());
    EXPECT_NE(lineEditor(), nullptr);
    // Closes the line editor without storing anything.
    m_grid.cancelPendingEdit();
}

TEST_F(GridTest, TheFixedColumnIsNeverCurrentNorEdited) {
    // Making the label column current is refused, and the current cell stays at 0,1.
    m_grid.setCurrentCell(1, 0);
    EXPECT_EQ(m_grid.Row(), 0);
    EXPECT_EQ(m_grid.Col(), 1);

    // Left and Home both stop at the first free column.
    QTest::keyClick(&m_grid, Qt::Key_Left);
    EXPECT_EQ(m_grid.Col(), 1);
    QTest::keyClick(&m_grid, Qt::Key_Home);
    EXPECT_EQ(m_grid.Col(), 1);

    // A click on a row's label moves to the row's first free cell, as a user's move does; the label
    // itself is never edited, and the next key edits the row pointed at.
    const QRect label = m_grid.visualItemRect(m_grid.item(2, 0));
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {}, label.center());
    // A double click on the label opens no editor, because the label cell is not editable.
    QTest::mouseDClick(m_grid.viewport(), Qt::LeftButton, {}, label.center());
    EXPECT_EQ(m_grid.Row(), 2);
    EXPECT_EQ(m_grid.Col(), 1);
    EXPECT_FALSE(m_grid.isEditing());
    // The only entry is the Leave for cell 0,1; no Before shows that no edit was started.
    EXPECT_EQ(m_log, (std::vector<std::string>{"Leave 0,1"}));
    EXPECT_FALSE(m_grid.item(2, 0)->flags() & Qt::ItemIsEditable);
    typeAndEnter(QStringLiteral("6"));
    EXPECT_EQ(m_grid.CellText(2, 1), "6");
    // Only row 2 changed, which shows that typing edits the row pointed at by the click.
    EXPECT_EQ(m_grid.CellText(0, 1), "0.1");
}

// Every setter below is called from code, and none of them calls a handler.
TEST_F(GridTest, WritesFromCodeRaiseNothing) {
    m_grid.setCellText(1, 1, QStringLiteral("x"));
    m_grid.setCurrentCell(2, 2);
    m_grid.setRow(1);
    m_grid.setCols(4);
    m_grid.setRows(5);
    // Shrinking to two rows keeps the current row at 1, which is still in range; column 2 survives
    // the change to four columns.
    m_grid.setRows(2);
    m_grid.setColAlignment(1, GridAlignment::CentreCentre);
    m_grid.setCellFontBold(0, 1, true);
    m_grid.setFontSize(12);
    // m_log.front() is evaluated only when the check fails, that is, when the log is not empty.
    EXPECT_TRUE(m_log.empty()) << m_log.front();
    EXPECT_EQ(m_grid.Row(), 1);
    EXPECT_EQ(m_grid.Col(), 2);
}

TEST_F(GridTest, APendingEditorIsCommittedOnDemand) {
    // With no editor open there is nothing to commit, so the call returns false.
    EXPECT_FALSE(m_grid.commitPendingEdit()) << "no editor";
    QTest::keyClicks(&m_grid, QStringLiteral("3"));
    ASSERT_TRUE(m_grid.isEditing());
    EXPECT_TRUE(m_grid.commitPendingEdit());
    EXPECT_FALSE(m_grid.isEditing());
    EXPECT_EQ(m_grid.CellText(0, 1), "3");
    const std::vector<std::string> expected{"Before 0,1", "Validate 0,1 3", "After 0,1 3"};
    EXPECT_EQ(m_log, expected);
}

TEST_F(GridTest, SizesAreInTwipsAndNegativeOnesBecomeZero) {
    m_grid.setColWidth(1, 1500);
    EXPECT_EQ(m_grid.ColWidth(1), 1500);
    // ColWidth is in twips and columnWidth in pixels: 1500 twips become 100 pixels with the
    // metrics set in SetUp.
    EXPECT_EQ(m_grid.columnWidth(1), 100);
    m_grid.setColWidth(2, -300);
    // A negative width is stored as zero.
    EXPECT_EQ(m_grid.ColWidth(2), 0);
    m_grid.setRowHeight(0, 300);
    EXPECT_EQ(m_grid.RowHeight(0), 300);
    m_grid.setHeightTwips(3000);
    EXPECT_EQ(m_grid.heightTwips(), 3000);
    m_grid.setHeightTwips(-1000);
    EXPECT_EQ(m_grid.heightTwips(), 0);
}

TEST_F(GridTest, TheUserDragsAColumnBorder) {
    m_grid.setColWidth(1, 1500);
    // The x position of column 1's right border in the viewport; the press is 2 pixels below the
    // top of row 1, so it lands inside the cells and not on a header.
    const int border = m_grid.columnViewportPosition(1) + m_grid.columnWidth(1);
    const int y = m_grid.rowViewportPosition(1) + 2;
    QTest::mousePress(m_grid.viewport(), Qt::LeftButton, {}, QPoint(border, y));
    QTest::mouseMove(m_grid.viewport(), QPoint(border + 30, y));
    QTest::mouseRelease(m_grid.viewport(), Qt::LeftButton, {}, QPoint(border + 30, y));
    // A drag of 30 pixels widens the column from 100 to 130, and no handler is called.
    EXPECT_EQ(m_grid.columnWidth(1), 130);
    EXPECT_TRUE(m_log.empty()) << m_log.front();

    // With resizing turned off, the same kind of drag leaves the width at 130.
    m_grid.setAllowUserResizing(false);
    QTest::mousePress(m_grid.viewport(), Qt::LeftButton, {}, QPoint(border + 30, y));
    QTest::mouseMove(m_grid.viewport(), QPoint(border + 60, y));
    QTest::mouseRelease(m_grid.viewport(), Qt::LeftButton, {}, QPoint(border + 60, y));
    EXPECT_EQ(m_grid.columnWidth(1), 130);
}

TEST_F(GridTest, VisibleIsTheControlsOwnFlag) {
    QWidget window;
    Grid inner(&window);
    // isVisible is false because the window was never shown, while Visible still reports the
    // grid's own flag as true until it is set to false.
    EXPECT_FALSE(inner.isVisible());
    EXPECT_TRUE(inner.Visible());
    inner.setVisible(false);
    EXPECT_FALSE(inner.Visible());
}

TEST(GridAlignment, CodesMapToQtAlignments) {
    struct Case {
        const char* name;
        GridAlignment alignment;
        const char* text;
        Qt::Alignment expected;
    };
    // General alignment puts text that reads as a number, leading space and minus included, on the
    // right and other text on the left, both centred vertically.
    const Case cases[] = {
        {"left top", GridAlignment::LeftTop, "x", Qt::AlignLeft | Qt::AlignTop},
        {"left centre", GridAlignment::LeftCentre, "x", Qt::AlignLeft | Qt::AlignVCenter},
        {"centre centre", GridAlignment::CentreCentre, "x", Qt::AlignHCenter | Qt::AlignVCenter},
        {"right bottom", GridAlignment::RightBottom, "x", Qt::AlignRight | Qt::AlignBottom},
        {"general number", GridAlignment::General, " -1.5", Qt::AlignRight | Qt::AlignVCenter},
        {"general text", GridAlignment::General, "Hay", Qt::AlignLeft | Qt::AlignVCenter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Grid::alignmentOf(c.alignment, QString::fromLatin1(c.text)), c.expected);
    }
}

TEST_F(GridTest, ACellsOwnAlignmentWinsOverItsColumns) {
    m_grid.setCellAlignment(0, 1, GridAlignment::CentreCentre);
    // The column alignment is set after the cell's own; it does not override cell 0,1 but does
    // apply to row 1.
    m_grid.setColAlignment(1, GridAlignment::General);
    EXPECT_EQ(m_grid.CellAlignment(0, 1), GridAlignment::CentreCentre);
    EXPECT_EQ(m_grid.CellAlignment(1, 1), GridAlignment::General);
    // The item's Qt alignment follows the cell's own code.
    EXPECT_EQ(m_grid.item(0, 1)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
}

// A grid with a label column between two boxes of an active window, as the windows place it; its
// handlers record "Before r,c", "Validate r,c", "After r,c" and "Leave r,c".
class GridAmongControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&m_window);
        layout->addWidget(m_before);
        layout->addWidget(m_grid);
        layout->addWidget(m_after);
        m_grid->setRows(3);
        m_grid->setCols(3);
        m_grid->setFixedCols(1);
        // These handlers never cancel; they only record.
        m_grid->BeforeEdit = [this](int r, int c, bool&) { record("Before", r, c); };
        m_grid->ValidateEdit = [this](int r, int c, bool&) { record("Validate", r, c); };
        m_grid->AfterEdit = [this](int r, int c) { record("After", r, c); };
        m_grid->LeaveCell = [this] { record("Leave", m_grid->Row(), m_grid->Col()); };
        m_window.show();
        m_window.activateWindow();
        // Focus moves only in an active window, so without one every focus check below would be
        // meaningless.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        focusGridAt(0, 1);
    }

    void focusGridAt(int row, int col) {
        m_grid->setCurrentCell(row, col);
        // Focuses the grid as a Tab key would, then runs the event loop so that the focus event is
        // delivered.
        m_grid->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    void record(const char* what, int r, int c) {
        m_log.push_back(std::string(what) + " " + std::to_string(r) + "," + std::to_string(c));
    }
    // Keys are sent to whichever widget holds the application focus, as a user's keys would be.
    static QWidget* focused() { return QApplication::focusWidget(); }

    QWidget m_window;
    // Members are initialised in the order they are declared, so the children are created as
    // m_before, the grid, then m_after, which is Qt's default tab order; the window owns and
    // deletes all three.
    QLineEdit* m_before = new QLineEdit(&m_window);
    Grid* m_grid = new Grid(&m_window);
    QLineEdit* m_after = new QLineEdit(&m_window);
    std::vector<std::string> m_log;
};

// Tab walks the free cells row by row and leaves the grid from its last one, Shift+Tab from its first,
// so the keyboard reaches the window's other controls.
TEST_F(GridAmongControlsTest, TabWalksTheCellsAndLeavesFromTheLastOne) {
    // Five steps from 0,1 to 2,2, each one skipping the label column.
    const std::vector<std::pair<int, int>> walk{{0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2}};
    for (const auto& [row, col] : walk) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        ASSERT_EQ(focused(), m_grid);
        EXPECT_EQ(m_grid->Row(), row);
        EXPECT_EQ(m_grid->Col(), col);
    }
    // Tab from the last free cell leaves the grid and keeps its current cell.
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), m_after);
    EXPECT_EQ(m_grid->Row(), 2);
    EXPECT_EQ(m_grid->Col(), 2);

    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), m_grid);
    // Back at the first free cell, Shift+Tab leaves the grid towards m_before.
    focusGridAt(0, 1);
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), m_before);
    EXPECT_EQ(m_grid->Row(), 0);
    EXPECT_EQ(m_grid->Col(), 1);
}

// Ctrl+Tab and Ctrl+Shift+Tab leave the grid from any cell without moving its current cell; from an
// open editor the typed text is stored first.
TEST_F(GridAmongControlsTest, CtrlTabLeavesFromAnyCellAndStoresAnOpenEdit) {
    focusGridAt(1, 1);
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focused(), m_after);
    focusGridAt(1, 2);
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(focused(), m_before);
    EXPECT_EQ(m_grid->Row(), 1);
    EXPECT_EQ(m_grid->Col(), 2);
    // Moving the focus out raised no handler.
    EXPECT_TRUE(m_log.empty()) << m_log.front();

    focusGridAt(1, 1);
    // The typed "5" opens the editor, which then holds the focus, so Ctrl+Tab is sent to the
    // editor.
    QTest::keyClicks(focused(), QStringLiteral("5"));
    ASSERT_TRUE(m_grid->isEditing());
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focused(), m_after);
    EXPECT_FALSE(m_grid->isEditing());
    EXPECT_EQ(m_grid->CellText(1, 1), "5");
    // The full edit sequence runs but no Leave does, because the current cell did not change.
    EXPECT_EQ(m_log, (std::vector<std::string>{"Before 1,1", "Validate 1,1", "After 1,1"}));
}

} // namespace
} // namespace kestrav::widgets
