/*
 * Tests the hidden credits panel of the inputs window and the window's help hooks. CreditsTest
 * opens the panel by key presses on the tab bar, steps its caption by calling the timer handler
 * directly and closes it three ways. It checks that no fill or write-back procedure runs and that
 * the shown tab and typed text survive. The InputsTest cases check each help identifier in
 * inputControls against the shipped help file, the right-click menu on captions, and Shift+F1 on
 * the focused control.
 */
#include "InputsFixture.h"

#include "help/HelpContext.h"
#include "help/HelpFile.h"
#include "inputs/CreditsPanel.h"
#include "inputs/InputControls.h"

#include <QMenu>
#include <QTimer>

namespace kestrav::testing {
namespace {

using inputs::CreditsPanel;

class CreditsTest : public InputsTest {
  protected:
    CreditsPanel& panel() { return window().credits(); }
    // Sends V with the given modifiers to the tab bar and lets the events settle before any check.
    void press(Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(tabs().tabBar(), Qt::Key_V, modifiers);
        QApplication::processEvents();
    }
    QString caption() { return panel().lblEasterEgg->text(); }
};

TEST_F(CreditsTest, OnlyCtrlShiftVOnTheTabsOpensThePanel) {
    openInputs(1);
    tabs().tabBar()->setFocus();
    // Ctrl+V and Shift+V alone must leave the panel closed; only both modifiers together open it.
    press(Qt::ControlModifier);
    press(Qt::ShiftModifier);
    EXPECT_FALSE(panel().isOpen());
    press(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(panel().isOpen());
    EXPECT_TRUE(tabs().isHidden());
    EXPECT_TRUE(panel().picEasterEgg->isVisible());
    EXPECT_TRUE(panel().Timer1->isActive());
    // The caption changes on a timer of 1000 ms, once a second.
    EXPECT_EQ(panel().Timer1->interval(), 1000);
    // The focus is off the hidden boxes: a key reaches the window and closes the panel.
    EXPECT_EQ(QApplication::focusWidget(), &window());
    // Opening the panel runs none of the fill or write-back procedures.
    EXPECT_TRUE(takeProcedures().empty());
}

TEST_F(CreditsTest, TheCaptionCyclesOnceASecondAndContinuesAfterReopening) {
    openInputs(1);
    panel().open();
    // The caption starts empty; each call of Timer1_Timer advances it one step.
    EXPECT_EQ(caption(), "");
    // Five ticks show the whole cycle, with the exit line twice, before it comes round to
    // Programmed By... again.
    const QString expected[] = {"Programmed By...", CreditsPanel::CREDIT_LINE, "Click on Picture To Exit",
                                "Click on Picture To Exit", "Programmed By..."};
    for (const QString& text : expected) {
        panel().Timer1_Timer();
        EXPECT_EQ(caption(), text);
    }
    panel().close();
    panel().open();
    panel().Timer1_Timer();
    // After reopening, the next tick gives the credit line, so the step count goes on from where
    // closing left it rather than starting over.
    EXPECT_EQ(caption(), CreditsPanel::CREDIT_LINE);
}

TEST_F(CreditsTest, AKeyAMousePressOrThePictureClosesIt) {
    state().CurrentInputTab = 2;
    openInputs(2);
    // A value typed into a box on tab 2 must still be shown after the panel closes.
    typeInto("txtMilkFat", "3.7");
    const std::string typed = text("txtMilkFat");
    const std::vector<std::pair<const char*, std::function<void()>>> closers = {
        {"key", [&] { QTest::keyClick(&window(), Qt::Key_A); }},
        {"background", [&] { QTest::mousePress(&window(), Qt::LeftButton, {}, QPoint(3, 3)); }},
        {"picture", [&] { QTest::mouseClick(panel().picEasterEgg, Qt::LeftButton); }},
    };
    for (const auto& [name, closeIt] : closers) {
        SCOPED_TRACE(name);
        panel().open();
        // The caption line itself does not close it.
        QTest::mouseClick(panel().lblEasterEgg, Qt::LeftButton);
        EXPECT_TRUE(panel().isOpen());
        closeIt();
        EXPECT_FALSE(panel().isOpen());
        EXPECT_FALSE(panel().lblEasterEgg->isVisible());
        EXPECT_FALSE(panel().Timer1->isActive());
        EXPECT_EQ(shownTab(), 2);
        EXPECT_EQ(text("txtMilkFat"), typed);
    }
    // Closing, by any of the three ways, runs no fill or write-back.
    EXPECT_TRUE(takeProcedures().empty());
}

// Every help identifier of the window has its topic in the help file; the right-click rule is on
// the 41 labels, frames and check boxes only.
TEST_F(InputsTest, EveryHelpIdentifierHasATopicAndOnlyCaptionsOfferTheMenu) {
    const QString html = help::readHelpFile(QStringLiteral(KESTRAV_HELP_FILE));
    ASSERT_FALSE(html.isEmpty());
    int rightClick = 0;
    int others = 0;
    for (const inputs::InputControl& row : inputs::inputControls()) {
        // Rows with identifier 0 have no help and are skipped.
        if (row.helpId == 0) continue;
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(help::helpTopicHtml(html, row.helpId).isEmpty()) << row.helpId;
        (row.rightClickHelp ? rightClick : others) += 1;
        if (row.rightClickHelp) {
            EXPECT_TRUE(row.kind == inputs::InputKind::Label || row.kind == inputs::InputKind::LabelAbove ||
                        row.kind == inputs::InputKind::Frame || row.kind == inputs::InputKind::CheckBox);
        }
    }
    EXPECT_EQ(rightClick, 41);
    EXPECT_EQ(others, 69);
}

TEST_F(InputsTest, RightClicksShowTheTopicsOfAgeAndGrazingAndNoneOnABox) {
    std::vector<QWidget*> popUps;
    // Replaces the pop-up menu with a function that records the What's This control and triggers
    // the menu's first action, so no real menu is shown.
    help::setPopupMenuRunner([&](QMenu* menu, const QPoint&) {
        popUps.push_back(help::WhatsThisControl());
        menu->actions().at(0)->trigger();
    });
    state().CurrentInputTab = 1;
    openInputs(1);
    QTest::mouseClick(window().control("lblAge"), Qt::RightButton, {}, QPoint(3, 3));
    openInputs(3);
    QTest::mouseClick(window().control("fraGrazing"), Qt::RightButton, {}, QPoint(3, 3));
    // A right-click on a numeric box's edit offers no menu, so only two pop-ups are recorded.
    QTest::mouseClick(box("txtDistance")->txtValue(), Qt::RightButton, {}, QPoint(3, 3));
    help::setPopupMenuRunner({});
    ASSERT_EQ(popUps.size(), 2u);
    // The topics shown are those of lblAge and fraGrazing, in the order clicked.
    EXPECT_EQ(m_help.m_topics, (std::vector<int>{10037, 10083}));
}

// Shift+F1 shows the topic of the control with the focus.
TEST_F(InputsTest, ShiftF1ShowsTheFocusedControlsTopic) {
    openInputs(1);
    // Each pair is a widget and the topic expected when it has the focus and Shift+F1 is pressed.
    expectWhatsThisKeyShowsTheirTopics(
        {{box("txtBodyWeight")->txtValue(), 10991}, {window().control("cboAnimalType"), 10036}});
}

} // namespace
} // namespace kestrav::testing
