/*
 * Checks that TabControl's Click names the previous tab whether code or a user changes it, that a
 * tab set from inside Click completes before the outer handler goes on, that hiding keeps the tab,
 * and what KeyDown reports. It then checks that the ClickControls helpers raise a click only when
 * a value or selection really changes.
 */
#include "widgets/ClickControls.h"
#include "widgets/TabControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrav::widgets {
namespace {

// A tab control of four pages that records each click as "previous>current".
class TabControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i)
            m_tabs.addTab(new QLineEdit, QString("Tab %1").arg(i));
        // By the time Click runs, Tab() already returns the new tab, so each entry reads
        // previous>current.
        m_tabs.Click = [this](int16_t previous) {
            m_clicks.push_back(std::to_string(previous) + ">" + std::to_string(m_tabs.Tab()));
            if (m_onClick) m_onClick(previous);
        };
    }
    TabControl m_tabs;
    std::vector<std::string> m_clicks;
    std::function<void(int16_t)> m_onClick;
};

TEST_F(TabControlTest, ClickReportsThePreviousTabForCodeAndUserAlike) {
    EXPECT_EQ(m_tabs.Tab(), 0);
    m_tabs.setTab(2);
    m_tabs.setTab(2); // the tab stays: no click
    m_tabs.show();
    QTest::mouseClick(m_tabs.tabBar(), Qt::LeftButton, {}, m_tabs.tabBar()->tabRect(3).center());
    EXPECT_EQ(m_clicks, (std::vector<std::string>{"0>2", "2>3"}));
    EXPECT_EQ(m_tabs.Tab(), 3);
}

TEST_F(TabControlTest, ANestedSetFromTheClickFinishesFirst) {
    m_onClick = [this](int16_t previous) {
        if (m_tabs.Tab() == 2) m_tabs.setTab(previous); // refuse tab 2
        m_clicks.push_back("end " + std::to_string(m_tabs.Tab()));
    };
    m_tabs.setTab(1);
    m_clicks.clear();
    m_tabs.setTab(2);
    // setTab(2) logs 1>2. The handler sees tab 2 and sets 1, whose Click logs 2>1 and then,
    // finding tab 1, end 1. Only then does the outer handler resume, and it also sees tab 1.
    EXPECT_EQ(m_clicks, (std::vector<std::string>{"1>2", "2>1", "end 1", "end 1"}));
    EXPECT_EQ(m_tabs.Tab(), 1);
    EXPECT_EQ(m_tabs.currentIndex(), 1);
}

TEST_F(TabControlTest, HidingAndShowingKeepTheTab) {
    m_tabs.show();
    m_tabs.setTab(3);
    m_clicks.clear();
    m_tabs.hide();
    m_tabs.show();
    EXPECT_EQ(m_tabs.Tab(), 3);
    EXPECT_TRUE(m_clicks.empty());
}

TEST_F(TabControlTest, KeyDownReportsTheKeyCodeAndTheShiftMask) {
    std::vector<std::pair<int16_t, int16_t>> keys;
    m_tabs.KeyDown = [&](int16_t& keyCode, int16_t& shift) { keys.emplace_back(keyCode, shift); };
    m_tabs.show();
    m_tabs.tabBar()->setFocus();
    QTest::keyClick(m_tabs.tabBar(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(m_tabs.tabBar(), Qt::Key_V, Qt::AltModifier);
    // The modifier keys go down first, and are keys of their own.
    const std::vector<std::pair<int16_t, int16_t>> expected = {{16, 1}, {17, 3}, {86, 3}, {18, 4}, {86, 4}};
    EXPECT_EQ(keys, expected);
}

TEST(ClickControls, ClickFollowsEveryChangeByUserOrCodeAndNoOther) {
    int checks = 0, options = 0, lists = 0, combos = 0;
    QWidget window;
    auto* check = new QCheckBox(&window);
    auto* first = new QRadioButton(&window);
    auto* second = new QRadioButton(&window);
    auto* list = new QListWidget(&window);
    list->addItems({"A", "B"});
    auto* combo = new QComboBox(&window);
    combo->addItems({"A", "B"});
    onClick(check, [&] { ++checks; });
    onClick(second, [&] { ++options; });
    onClick(list, [&] { ++lists; });
    onClick(combo, [&] { ++combos; });

    setCheckValue(check, 1);
    setCheckValue(check, 1);
    EXPECT_EQ(checkValue(check), 1);
    second->setChecked(true);
    // toggled also fires on second as it is cleared, but the radio handler ignores the off state.
    first->setChecked(true); // `second` is cleared: not its click
    selectItem(list, "B");
    selectItem(list, "B");
    selectItem(combo, "B");
    EXPECT_EQ(selectedText(list), "B");
    EXPECT_EQ((std::vector<int>{checks, options, lists, combos}), (std::vector<int>{1, 1, 1, 1}));
    // No item has this text, so the index becomes -1, which is itself a change and so a second
    // click.
    selectItem(combo, "none");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combos, 2);
}

} // namespace
} // namespace kestrav::widgets
