#pragma once

#include "feeds/FeedsWindow.h"
#include "feeds/frmFeeds.h"
#include "shell/ShellFixture.h"
#include "support/StateBuilders.h"
#include "widgets/Grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <initializer_list>
#include <string>
#include <vector>

namespace kestrav::testing {

// A feed of the ordinary layout with a few values set.
inline FeedRecord makeHay(const std::string& name, float amount = 1) {
    FeedRecord f = makeFeed(name, "Grass/Legume Forage", amount);
    f.DM = 88;
    f.CP = 17.5f;
    f.Cu = 9;
    return f;
}

// The real feeds window in the real main window, over a state holding the given feeds.
class FeedsWindowTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        feeds::registerFeedsWindow();
    }
    void TearDown() override {
        feeds::setFeedSelectionOpener({});
        ShellTest::TearDown();
    }

    feeds::frmFeeds& openWith(std::initializer_list<FeedRecord> feeds) {
        SimulationState& s = state();
        s.resetFeeds(0);
        for (const FeedRecord& f : feeds)
            s.appendFeed(f);
        openMainWindow(shell::FEEDS_KEY);
        feeds::frmFeeds* window = feeds::frmFeeds::current();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    feeds::frmFeeds& window() { return *feeds::frmFeeds::current(); }
    widgets::Grid& grid() { return *window().grdFeedData; }

    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (int p = 0; p < window().lstFeeds->count(); ++p)
            names.push_back(window().lstFeeds->item(p)->text().toStdString());
        return names;
    }
    std::vector<std::string> ration() {
        std::vector<std::string> names;
        for (int i = 1; i <= state().NumFeeds; ++i)
            names.push_back(state().feed(i).FeedName);
        return names;
    }
    int selected() {
        const QList<QListWidgetItem*> items = window().lstFeeds->selectedItems();
        return items.isEmpty() ? -1 : window().lstFeeds->row(items.front());
    }
    // The value cell of the row labelled `label`, or -1.
    int rowOf(const QString& label) {
        for (int r = 0; r < grid().Rows(); ++r)
            if (grid().CellText(r, 0) == label) return r;
        return -1;
    }
    QString valueOf(const QString& label) { return grid().CellText(rowOf(label), 1); }

    // Opens the editor on a row's value and types `text` without ending the edit.
    void typeInto(const QString& label, const QString& text) {
        grid().setCurrentCell(rowOf(label), 1);
        ASSERT_TRUE(grid().startEdit());
        auto* editor = qobject_cast<QLineEdit*>(grid().openEditor());
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
    }
};

} // namespace kestrav::testing
