#pragma once

#include "shell/ShellFixture.h"

#include "model/Model.h"
#include "numbox/OrvNumTextboxInterface.h"
#include "ration/frmRation.h"
#include "state/SimulationFile.h"
#include "support/GridScrolling.h"
#include "support/ScriptedFileDialogs.h"
#include "support/StateBuilders.h"
#include "widgets/Grid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <string>

namespace kestrav::testing {

// The real ration window in the real main window, offscreen, with its box from the program
// folder's control library. Model runs are counted.
class RationWindowTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(ration::registerRationWindow(QStringLiteral(DUVEX_PROGRAM_DIR)));
    }

    // Opens the ration window on `s` (the program settings and folders of the fixture are kept).
    ration::frmRation& open(const SimulationState& s) {
        const std::string appPath = state().AppPath;
        state() = s;
        state().AppPath = appPath;
        shell::frmParent& main = openMainWindow(shell::RATION_KEY);
        main.show();
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        m_window = qobject_cast<ration::frmRation*>(main.frontWorkWindow());
        EXPECT_NE(m_window, nullptr);
        m_window->sheet().m_runModel = [this](SimulationState& st) {
            ++m_runs;
            RunComputations(st);
        };
        m_runs = 0;
        return *m_window;
    }

    // The main window, active on the inputs window, with `s` saved as a file in the test's folder
    // and loaded through the File menu, the file dialog's answer scripted in `files`: a hand-edited
    // file as the user opens it. Returns the file's path.
    std::string loadThroughFileMenu(const SimulationState& s, ScriptedFileDialogs& files) {
        const std::string path = m_folder.path().toStdString() + "/hand-edited.orv";
        SaveSimulationDataFile(s, path);
        shell::frmParent& main = openMainWindow(shell::INPUTS_KEY);
        main.show();
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        files.choose(path);
        main.mnuLoadSimulation->trigger();
        return path;
    }

    widgets::Grid& grid() const { return *m_window->grdRation(); }
    std::string cell(int row, int col) const { return grid().CellText(row, col).toStdString(); }
    std::string box() const { return m_window->txtTotalIntake()->Text().toStdString(); }
    std::string line(int i) const { return m_window->lblResults(i)->text().toStdString(); }

    // The columns' width and the width they share inside the frame, beside a vertical scroll bar
    // (pixels).
    int columnsWidth() const { return grid().columnWidth(0) + grid().columnWidth(1) + grid().columnWidth(2); }
    int insideWidth() const {
        const QScrollBar* bar = grid().verticalScrollBar();
        return grid().width() - 2 * grid().frameWidth() - (bar->isVisible() ? bar->width() : 0);
    }

    // The editor the grid opened.
    QLineEdit* editor() const {
        for (QLineEdit* e : grid().findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }

    // Types `text` into the cell as a user does: the editor opens (false when it is refused), takes
    // the text and is committed with Enter.
    bool type(int row, int col, const QString& text) {
        grid().setCurrentCell(row, col);
        if (!grid().startEdit()) return false;
        QLineEdit* e = editor();
        EXPECT_NE(e, nullptr);
        if (!e) return false;
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        // The view commits an Enter on its next turn.
        QApplication::processEvents();
        QApplication::processEvents();
        return true;
    }
    // Types `text` into the cell as the user does: a click on it, the keys (the first opens the
    // editor over the cell's number) and Enter.
    void typeByHand(int row, int col, const QString& text) {
        clickGridCell(grid(), row, col);
        QTest::keyClicks(&grid(), text.left(1));
        QLineEdit* e = editor();
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e, text.mid(1));
        QTest::keyClick(e, Qt::Key_Return);
        // The view commits an Enter on its next turn.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Moves the cursor one row down from the current cell, as the arrow key does.
    void moveDown() { QTest::keyClick(&grid(), Qt::Key_Down); }

    // Puts the focus in the total intake box and out again to the grid, typing `text` when given.
    void focusBox() {
        m_window->txtTotalIntake()->txtValue()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    void leaveBox() {
        grid().setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    void enterTotal(const QString& text) {
        focusBox();
        QLineEdit* e = m_window->txtTotalIntake()->txtValue();
        e->selectAll();
        QTest::keyClicks(e, text);
        leaveBox();
    }

    ration::frmRation* m_window = nullptr;
    int m_runs = 0;
};

// Builders of the feeds the tests put in the ration.
inline FeedRecord feedWithDM(const std::string& name, const std::string& category, float amount, float dm) {
    FeedRecord f = makeFeed(name, category, amount);
    f.DM = dm;
    f.cDM = dm;
    return f;
}

} // namespace kestrav::testing
