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
            tabs.addTab(new QLineEdit, QString("Tab %1").arg(i));
        tabs.Click = [this](int16_t previous) {
            clicks.push_back(std::to_string(previous) + ">" + std::to_string(tabs.Tab()));
            if (onClick) onClick(previous);
        };
    }
    TabControl tabs;
    std::vector<std::string> clicks;
    std::function<void(int16_t)> onClick;
};

TEST_F(TabControlTest, ClickReportsThePreviousTabForCodeAndUserAlike) {
    EXPECT_EQ(tabs.Tab(), 0);
    tabs.setTab(2);
    tabs.setTab(2); // the tab stays: no click
    tabs.show();
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(3).center());
    EXPECT_EQ(clicks, (std::vector<std::string>{"0>2", "2>3"}));
    EXPECT_EQ(tabs.Tab(), 3);
}

TEST_F(TabControlTest, ANestedSetFromTheClickFinishesFirst) {
    onClick = [this](int16_t previous) {
        if (tabs.Tab() == 2) tabs.setTab(previous); // refuse tab 2
        clicks.push_back("end " + std::to_string(tabs.Tab()));
    };
    tabs.setTab(1);
    clicks.clear();
    tabs.setTab(2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"1>2", "2>1", "end 1", "end 1"}));
    EXPECT_EQ(tabs.Tab(), 1);
    EXPECT_EQ(tabs.currentIndex(), 1);
}

TEST_F(TabControlTest, HidingAndShowingKeepTheTab) {
    tabs.show();
    tabs.setTab(3);
    clicks.clear();
    tabs.hide();
    tabs.show();
    EXPECT_EQ(tabs.Tab(), 3);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(TabControlTest, KeyDownReportsTheKeyCodeAndTheShiftMask) {
    std::vector<std::pair<int16_t, int16_t>> keys;
    tabs.KeyDown = [&](int16_t& keyCode, int16_t& shift) { keys.emplace_back(keyCode, shift); };
    tabs.show();
    tabs.tabBar()->setFocus();
    QTest::keyClick(tabs.tabBar(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(tabs.tabBar(), Qt::Key_V, Qt::AltModifier);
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
    first->setChecked(true); // `second` is cleared: not its click
    selectItem(list, "B");
    selectItem(list, "B");
    selectItem(combo, "B");
    EXPECT_EQ(selectedText(list), "B");
    EXPECT_EQ((std::vector<int>{checks, options, lists, combos}), (std::vector<int>{1, 1, 1, 1}));
    selectItem(combo, "none");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combos, 2);
}

} // namespace
} // namespace kestrav::widgets
