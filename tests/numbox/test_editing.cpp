/*
 * Tests the library's numeric box as a host window drives it, using simulated keys, clicks and
 * focus moves. Entering the box shows the bare number wholly selected, and leaving it reformats
 * with the decimal format and unit. Text that is not a number silently puts back the saved value,
 * while an out-of-range number raises a message only after the focus change, through deferred work
 * that QApplication::processEvents runs. The key filter beeps on refused keys. Host handlers see
 * and can alter keys, focus moves and text changes, and the fixture's recorders stand in for the
 * message box and beep.
 */
#include "NumboxFixture.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>

#include <algorithm>

namespace duvex::test {
namespace {

// A box for weights: limits 0 to 1000, decimals allowed, showing 650 kg.
class EditingTest : public NumboxTest {
  protected:
    // The base SetUp must run first because it creates m_box. The box starts with decimals
    // allowed, range 0 to 1000 and 650 kg shown.
    void SetUp() override {
        NumboxTest::SetUp();
        m_box->SetNatural(false);
        m_box->SetMaxValue(1000);
        m_box->SetUnits("kg");
        m_box->SetText("650 kg");
        // Each handler records the box text at the moment the event is raised, so tests can check
        // what the host saw, e.g. "650" on entry but "650 kg" on leaving.
        m_box->events().GotFocus = [this] { m_hostEvents << "GotFocus " + m_box->Text(); };
        m_box->events().LostFocus = [this] { m_hostEvents << "LostFocus " + m_box->Text(); };
    }
    // The host's focus events in order, each followed by the box text.
    QStringList m_hostEvents;
};

TEST_F(EditingTest, TabbingInShowsTheBareNumberWhollySelectedAndTypingReplacesIt) {
    tabIn();
    EXPECT_EQ(m_box->Text(), "650");
    EXPECT_TRUE(wholeTextSelected());
    EXPECT_EQ(m_hostEvents, QStringList{"GotFocus 650"});
    // Because the whole text is selected on entry, the typed digit replaces "650" rather than
    // being added to it.
    type("7");
    EXPECT_EQ(m_box->Text(), "7");
    tabOut();
    EXPECT_EQ(m_box->Text(), "7 kg");
    EXPECT_TRUE(m_after->hasFocus());
    EXPECT_EQ(m_hostEvents, QStringList({"GotFocus 650", "LostFocus 7 kg"}));
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(m_beeps, 0);
}

TEST_F(EditingTest, LeavingReformatsWithTheDecimalFormatAndUnit) {
    const struct {
        const char* format;
        const char* typed;
        const char* units;
        const char* shown;
    } cases[] = {
        {"0", "12.7", "kg", "13 kg"},          {"0", "-2.5", "kg", "-3 kg"}, // ties away from zero
        {"0.0", "12.25", "kg", "12.3 kg"},     {"0.00", "12.5", "kg", "12.50 kg"},
        {"0.000", "1.0005", "kg", "1.001 kg"}, {"0.0000", "2", "kg", "2.0000 kg"},
        {"0.00", "12.5", "", "12.50 "}, // an empty unit still follows one blank
    };
    // Lowering the minimum keeps -2.5 in range, so that case tests rounding rather than the range
    // message.
    m_box->SetMinValue(-10);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.typed);
        m_box->SetDecFormat(c.format);
        m_box->SetUnits(c.units);
        enterAndLeave(c.typed);
        EXPECT_EQ(m_box->Text(), c.shown);
    }
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(EditingTest, LeavingWithoutANumberSilentlyPutsBackTheSavedValue) {
    // The format is set before the saved value so the expectation below can show that the put-back
    // text ignores it.
    m_box->SetDecFormat("0.00");
    m_box->SetText("12.5 kg");
    const struct {
        const char* name;
        std::function<void()> edit;
    } cases[] = {
        {"empty", [this] { QTest::keyClick(edit(), Qt::Key_Backspace); }},
        {"a lone minus", [this] { type("-"); }},
        {"a lone point", [this] { type("."); }},
        {"two points", [this] { type("1.2.3"); }},
        {"pasted letters", [this] { edit()->insert("12abc"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Entering selects everything, so a single Backspace empties the box and each typed case
        // replaces the whole text.
        tabIn();
        c.edit();
        tabOut();
        // The plain text form of the saved value, not formatted with "0.00".
        EXPECT_EQ(m_box->Text(), "12.5 kg");
        EXPECT_TRUE(m_after->hasFocus());
    }
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(m_beeps, 0);
}

TEST_F(EditingTest, LeavingOutOfRangeWarnsAfterTheFocusChangeAndPutsBackTheSavedValue) {
    // With limits of 227 and 1364, typing 2000 is above the maximum.
    m_box->SetMinValue(227);
    m_box->SetMaxValue(1364);
    tabIn();
    type("2000");
    // A raw key click is used instead of tabOut so the state can be checked before the deferred
    // message runs.
    QTest::keyClick(edit(), Qt::Key_Tab);
    EXPECT_TRUE(m_messages.empty()); // not inside the focus-out handler
    EXPECT_TRUE(m_hostEvents.filter("LostFocus").isEmpty());

    // Only now does the deferred work show the message and put the focus back in the box.
    QApplication::processEvents();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].title, "Invalid Entry");
    EXPECT_EQ(m_messages[0].text, "Value must be between 227 and 1364.");
    EXPECT_EQ(m_messages[0].parent, m_window.get());
    EXPECT_EQ(m_messageHadFocusOn, m_after); // the focus change had finished
    // The box is re-entered, so it shows the saved 650 bare and selected, and GotFocus fires
    // again.
    EXPECT_TRUE(edit()->hasFocus());
    EXPECT_EQ(m_box->Text(), "650");
    EXPECT_TRUE(wholeTextSelected());
    // The host never sees the rejected entry.
    EXPECT_EQ(m_hostEvents, QStringList({"GotFocus 650", "LostFocus 650 kg", "GotFocus 650"}));

    // Leaving now is valid, so no second message appears.
    tabOut(); // the saved value is still 650, not 2000
    EXPECT_EQ(m_box->Text(), "650 kg");
    EXPECT_EQ(m_messages.size(), 1u);
}

TEST_F(EditingTest, AWindowClosedBeforeTheRangeMessageShowsNone) {
    tabIn();
    type("2000");
    QTest::keyClick(edit(), Qt::Key_Tab);
    // The window is hidden before the deferred work runs, so it finds no visible window to parent
    // the message to.
    m_window->hide();
    QApplication::processEvents();
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(m_box->Text(), "650 kg"); // put back all the same
    EXPECT_EQ(m_hostEvents.last(), "LostFocus 650 kg");
}

TEST_F(EditingTest, ABoxDestroyedBeforeTheRangeMessageShowsNone) {
    tabIn();
    type("2000");
    QTest::keyClick(edit(), Qt::Key_Tab);
    // The deferred work must notice that the widget is gone rather than show a message for it.
    delete m_box->widget();
    QApplication::processEvents();
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(EditingTest, ANumberBeyondTheFloatRangeIsOutOfRange) {
    // 1e39 exceeds the largest float and 1e999 the largest double, so each reads as out of range
    // and not as text without a number.
    for (const char* pasted : {"1e39", "-1e999", "1e999"}) {
        SCOPED_TRACE(pasted);
        m_messages.clear();
        tabIn();
        edit()->setText(pasted);
        tabOut();
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages[0].text, "Value must be between 0 and 1000.");
        EXPECT_EQ(m_box->Text(), "650");
        // Clicking with the oversized text in the box cannot save it: 650 stays the saved value.
        edit()->setText(pasted);
        // A click would make the current text the saved value, but an oversized number is not
        // taken.
        QTest::mouseClick(edit(), Qt::LeftButton);
        tabOut();
        EXPECT_EQ(m_box->Text(), "650");
        // This leaves the box with the saved 650 so the next case enters it afresh.
        tabOut();
    }
}

TEST_F(EditingTest, AClickTakesTheTextTypedSoFarAsTheSavedValue) {
    tabIn();
    type("30");
    // The click stores "30" as the saved value and selects the whole text again.
    QTest::mouseClick(edit(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(wholeTextSelected());
    type("2000");
    tabOut();
    ASSERT_EQ(m_messages.size(), 1u);
    // The rejected 2000 is replaced by the value saved at the click, not by the 650 from before
    // the edit.
    EXPECT_EQ(m_box->Text(), "30");
}

TEST_F(EditingTest, EnterMovesTheFocusOnAndTheBoxIsLeftAsByTab) {
    tabIn();
    type("12");
    // Return moves the focus on and reformats as Tab does, without a beep.
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_TRUE(m_after->hasFocus());
    EXPECT_EQ(m_box->Text(), "12 kg");
    EXPECT_EQ(m_beeps, 0);
}

TEST_F(EditingTest, TheKeyFilterRefusesWithABeep) {
    // With "99" on the clipboard, a Ctrl+V that got through would visibly change the text.
    QGuiApplication::clipboard()->setText("99");
    const struct {
        const char* name;
        bool natural;
        const char* shown; // the text before the key, wholly selected
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* after;
        bool beep;
    } cases[] = {
        {"a second minus, though it would replace the selection",
         false,
         "-5 kg",
         Qt::Key_Minus,
         {},
         "-5",
         true},
        {"a first minus", false, "5 kg", Qt::Key_Minus, {}, "-", false},
        {"a point in a whole-numbers box", true, "5 kg", Qt::Key_Period, {}, "5", true},
        {"a point elsewhere", false, "5 kg", Qt::Key_Period, {}, ".", false},
        {"a digit", true, "5 kg", Qt::Key_3, {}, "3", false},
        {"a letter", false, "5 kg", Qt::Key_A, {}, "5", true},
        {"a blank", false, "5 kg", Qt::Key_Space, {}, "5", true},
        {"a comma", false, "5 kg", Qt::Key_Comma, {}, "5", true},
        {"escape", false, "5 kg", Qt::Key_Escape, {}, "5", true},
        {"paste by keyboard", false, "5 kg", Qt::Key_V, Qt::ControlModifier, "5", true},
        {"backspace", false, "5 kg", Qt::Key_Backspace, {}, "", false},
        {"delete types nothing and is not filtered", false, "5 kg", Qt::Key_Delete, {}, "", false},
    };
    m_box->SetMinValue(-10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Natural set to true makes this a whole-numbers box, which refuses the decimal point.
        m_box->SetNatural(c.natural);
        m_box->SetText(c.shown);
        tabIn();
        m_beeps = 0;
        QTest::keyClick(edit(), c.key, c.modifiers);
        EXPECT_EQ(m_box->Text(), c.after);
        EXPECT_EQ(m_beeps, c.beep ? 1 : 0);
        // A valid "1" is put in before leaving, so no range message or put-back affects the next
        // case.
        edit()->setText("1");
        tabOut();
    }
}

TEST_F(EditingTest, TheHostSeesAndChangesTheKeys) {
    std::vector<std::pair<int16_t, int16_t>> keyDowns, keyUps;
    int16_t replaceWith = -1;
    bool cancelKeyDown = false;
    // The code and shift are passed by reference, so a handler can change them.
    m_box->events().KeyDown = [&](int16_t& code, int16_t& shift) {
        keyDowns.emplace_back(code, shift);
        if (cancelKeyDown) code = 0;
    };
    m_box->events().KeyUp = [&](int16_t& code, int16_t& shift) { keyUps.emplace_back(code, shift); };
    m_box->events().KeyPress = [&](int16_t& ascii) {
        if (replaceWith >= 0) ascii = replaceWith;
    };
    tabIn();

    // Shift+A reaches KeyDown as code 65 with shift 1, and the letter itself is then refused with
    // a beep.
    QTest::keyClick(edit(), Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(keyDowns.back(), std::make_pair(int16_t{65}, int16_t{1}));
    EXPECT_NE(std::find(keyUps.begin(), keyUps.end(), std::make_pair(int16_t{65}, int16_t{1})), keyUps.end());
    EXPECT_EQ(m_beeps, 1);

    // A value of -1 leaves the character untouched, while 0 clears it.
    replaceWith = 0; // a host clearing the character makes the box refuse it
    type("4");
    EXPECT_EQ(m_box->Text(), "650");
    EXPECT_EQ(m_beeps, 2);

    replaceWith = '2'; // the host's character is typed in place of the key's
    type("1");
    EXPECT_EQ(m_box->Text(), "2");
    replaceWith = -1;

    // Both Home and Delete are cancelled, so the cursor stays after "2" at position 1 and nothing
    // is deleted.
    cancelKeyDown = true; // a cleared key code cancels a key that types nothing
    QTest::keyClick(edit(), Qt::Key_Home);
    QTest::keyClick(edit(), Qt::Key_Delete);
    // 46 is the key code Delete arrives with.
    EXPECT_EQ(keyDowns.back().first, 46);
    EXPECT_EQ(m_box->Text(), "2");
    EXPECT_EQ(edit()->cursorPosition(), 1);
}

// Neither the switch to another window nor the pop-up focus events count as leaving, so the host
// hears only the first GotFocus.
TEST_F(EditingTest, AWindowDeactivationOrAPopUpIsNotAFocusChange) {
    tabIn();
    type("12");
    QWidget other;
    activate(other);
    EXPECT_EQ(m_box->Text(), "12");
    activate(*m_window);
    ASSERT_TRUE(edit()->hasFocus());
    EXPECT_EQ(m_box->Text(), "12"); // still being edited: not reformatted, not re-entered

    QFocusEvent popupOut(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(edit(), &popupOut);
    QFocusEvent popupIn(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(edit(), &popupIn);
    EXPECT_EQ(m_box->Text(), "12");
    EXPECT_EQ(m_hostEvents, QStringList{"GotFocus 650"});
}

// The focus is put in another box while the window is not active (a modal message had it): the box
// that had the focus is never told it lost it. The box that takes the focus leaves it then, as the
// user's move away: it shows its number with the unit again and its host hears it was left.
TEST_F(EditingTest, AFocusMovedToAnotherBoxWhileTheWindowIsInactiveLeavesTheFirstBox) {
    OrvNumTextboxInterface* second = library().createNumTextbox(m_window.get());
    ASSERT_NE(second, nullptr);
    m_window->layout()->addWidget(second->widget());
    second->SetUnits("kg");
    second->SetMaxValue(1000);
    second->SetText("40 kg");
    second->events().GotFocus = [&] { m_hostEvents << "second GotFocus " + second->Text(); };
    tabIn();
    type("12");
    QWidget other;
    activate(other);
    // The focus is moved while this window is inactive.
    second->txtValue()->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(m_box->Text(), "12") << "not told yet";

    activate(*m_window);
    ASSERT_TRUE(second->txtValue()->hasFocus());
    EXPECT_EQ(m_box->Text(), "12 kg");
    EXPECT_EQ(second->Text(), "40");
    EXPECT_EQ(m_hostEvents, QStringList({"GotFocus 650", "LostFocus 12 kg", "second GotFocus 40"}));

    // The first box was left for good: coming back to it enters it afresh.
    tabIn();
    EXPECT_EQ(m_box->Text(), "12");
    EXPECT_EQ(m_hostEvents.last(), "GotFocus 12");
}

TEST_F(EditingTest, AValidationRequestChecksSilently) {
    tabIn();
    type("2000");
    bool cancel = false;
    // Out of range, the request puts back the saved value with its unit and raises no message, and
    // cancel stays false.
    m_box->Validate(cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(m_box->Text(), "650 kg");
    EXPECT_TRUE(wholeTextSelected());
    edit()->setText("12.5");
    m_box->Validate(cancel);
    // The default format rounds to whole numbers, so 12.5 becomes 13.
    EXPECT_EQ(m_box->Text(), "13 kg");
    EXPECT_TRUE(m_messages.empty());
    tabOut(); // what the request left is a valid entry
    EXPECT_EQ(m_box->Text(), "13 kg");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(EditingTest, EveryTextChangeRaisesChange) {
    int changes = 0;
    m_box->events().Change = [&] { ++changes; };
    // The counts come from the three text changes: "650 kg" to "650", "650" to "7", and "7" to "7
    // kg".
    tabIn();   // 650 kg -> 650
    type("7"); // 650 -> 7
    tabOut();  // 7 -> 7 kg
    EXPECT_EQ(changes, 3);
}

} // namespace
} // namespace duvex::test
