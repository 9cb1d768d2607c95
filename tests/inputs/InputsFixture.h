#pragma once

#include "shell/ShellFixture.h"

#include "inputs/AnimalTypeDefaults.h"
#include "inputs/frmInputs.h"
#include "numbox/DuvexHost.h"
#include "support/StateBuilders.h"
#include "widgets/TabControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <string_view>
#include <vector>

namespace kestrav::testing {

// The inputs window in the real main window, with numeric boxes from the control library. Each
// test starts from the factory lactating cow in metric units; `m_procedures` records the window's
// fill and write-back procedures, and `m_rangeMessages` the boxes' own range messages.
class InputsTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(inputs::registerInputsWindow(DUVEX_PROGRAM_DIR));
        duvex::DuvexHooks hooks;
        hooks.criticalMessage = [this](QWidget*, const QString& title, const QString& text) {
            m_rangeMessages.push_back((title + ": " + text).toStdString());
        };
        hooks.beep = [] {};
        duvexLibrary().setHooks(&hooks);
        inputs::observeProcedures(
            [this](std::string_view procedure) { m_procedures.emplace_back(procedure); });
    }
    void TearDown() override {
        inputs::observeProcedures({});
        duvexLibrary().setHooks(nullptr);
        ShellTest::TearDown();
    }

    static duvex::DuvexLibrary& duvexLibrary() {
        static duvex::DuvexLibrary library(DUVEX_PROGRAM_DIR);
        return library;
    }

    // Opens the main window on the inputs window (or brings the inputs window to the front of the
    // open main window), on the tab `CurrentInputTab` names. Forgets the procedures run so far.
    inputs::frmInputs& openInputs(int16_t currentInputTab = 1) {
        state().CurrentInputTab = currentInputTab;
        if (shell::frmParent* open = m_session->existingMainWindow())
            open->Toolbar_ButtonClick(shell::INPUTS_KEY);
        shell::frmParent& main = openMainWindow("Inputs");
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        m_procedures.clear();
        return window();
    }
    inputs::frmInputs& window() {
        auto* front = dynamic_cast<inputs::frmInputs*>(m_session->mainWindow().frontWorkWindow());
        EXPECT_NE(front, nullptr);
        return *front;
    }
    shell::frmParent& mainWindow() { return m_session->mainWindow(); }
    // The factory animal of `type` in metric or English units, in the test's program folder.
    void useFactoryAnimal(const char* type, bool metric) {
        state() = makeLactatingCow();
        state().AppPath = m_folder.path().toStdString();
        inputs::applyAnimalTypeDefaults(state(), type);
        state().AnimalType = type;
        state().MetricUnits = metric;
    }

    duvex::OrvNumTextboxInterface* box(const char* name) { return window().numericBox(name); }
    std::string text(const char* name) { return box(name)->Text().toStdString(); }
    bool enabled(const char* name) { return box(name)->Enabled(); }
    template <typename W> W* widget(const char* name) { return qobject_cast<W*>(window().control(name)); }
    widgets::TabControl& tabs() { return *window().InputTabs; }
    int16_t shownTab() { return tabs().Tab(); }

    // Clicks the caption of tab `index`, as the user does.
    void clickTab(int index) {
        QTabBar* bar = tabs().tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // Types `keys` into a box as the user does: the focus goes in (which selects the whole text),
    // the keys replace it, and Tab leaves the box.
    void typeInto(const char* name, const char* keys) {
        QLineEdit* edit = box(name)->txtValue();
        edit->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClicks(edit, keys);
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Picks an item of a drop-down list or a list as the user does.
    void choose(const char* name, const char* item) {
        if (auto* combo = widget<QComboBox>(name))
            combo->setCurrentIndex(combo->findText(item));
        else if (auto* list = widget<QListWidget>(name))
            list->setCurrentItem(list->findItems(item, Qt::MatchExactly).value(0));
    }
    // Picks an item of a drop-down list by keys, as the user does: the focus goes in and the item's
    // first word is typed, which finds the item it begins.
    void chooseByKeys(const char* name, const char* item) {
        auto* combo = widget<QComboBox>(name);
        ASSERT_NE(combo, nullptr) << name;
        combo->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QString text = QString::fromLatin1(item);
        QTest::keyClicks(combo, text.section(QLatin1Char(' '), 0, 0));
        QApplication::processEvents();
        ASSERT_EQ(combo->currentText(), text) << "the first word finds another item";
    }
    void click(const char* name) {
        QAbstractButton* button = widget<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    std::vector<std::string> takeProcedures() { return std::exchange(m_procedures, {}); }

    std::vector<std::string> m_procedures;
    std::vector<std::string> m_rangeMessages;
};

} // namespace kestrav::testing
