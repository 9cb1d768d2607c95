/*
 * Checks the rules the box's setters keep. Limits and text depend on the order they are set, and
 * out-of-range texts are replaced by the bare limit. DecFormat accepts five patterns, ClearUnits
 * cuts at a blank, and only accepted sets notify the host. Other settings are passed on to the
 * inner line edit. The limit cases each build their own box. The other tests use the fixture's
 * m_box, which starts at 0 to 100 in whole numbers.
 */
#include "NumboxFixture.h"

#include <functional>

namespace duvex::test {
namespace {

using PropertyRulesTest = NumboxTest;

// One limit case: a trace name, the setters run on a fresh box, and the minimum, maximum and text
// expected afterwards.
struct LimitCase {
    const char* name;
    std::function<void(OrvNumTextboxInterface&)> steps;
    float minValue;
    float maxValue;
    const char* text;
};

TEST_F(PropertyRulesTest, LimitsAndTextFollowTheOrderOfTheirChanges) {
    // In the case that stops at the first other character, the blanks in "1 5 0x" are skipped, so
    // the number read is 150. That is above 100 and gives "100". "1e39" overflows float and
    // "-1e999" overflows double, and they land on the maximum and the minimum respectively.
    const LimitCase cases[] = {
        {"a minimum above the maximum takes the maximum", [](auto& b) { b.SetMinValue(120); }, 100, 100, "0"},
        {"a maximum below the minimum takes the minimum",
         [](auto& b) {
             // A minimum of 20 raises the text "0" to "20", and the later maximum of 10 is taken
             // as 20.
             b.SetMinValue(20);
             b.SetMaxValue(10);
         },
         20, 20, "20"},
        {"a limit equal to the other is accepted",
         [](auto& b) {
             // Min 100 equals max 100 and is kept, and the text 40 rises to "100".
             b.SetText("40");
             b.SetMinValue(100);
         },
         100, 100, "100"},
        {"a text above a new maximum becomes the bare maximum",
         [](auto& b) {
             b.SetText("80 kg");
             // 80 exceeds the new maximum 50, so the text becomes "50" and drops its unit.
             b.SetMaxValue(50);
         },
         0, 50, "50"},
        {"the minimum set first is lost", [](auto& b) { b.SetMinValue(227); }, 100, 100, "0"},
        {"maximum first, then minimum",
         [](auto& b) {
             // Raising the maximum first makes room for 227, which is kept, and the text "0" rises
             // to "227".
             b.SetMaxValue(1364);
             b.SetMinValue(227);
         },
         227, 1364, "227"},
        {"a text above the maximum becomes the bare maximum", [](auto& b) { b.SetText("150 kg"); }, 0, 100,
         "100"},
        {"a text without a number is stored unchanged", [](auto& b) { b.SetText("abc"); }, 0, 100, "abc"},
        {"a text below the minimum becomes the bare minimum",
         [](auto& b) {
             // -3 is below the minimum 5, so the text becomes "5".
             b.SetMinValue(5);
             b.SetText("-3 kg");
         },
         5, 100, "5"},
        {"a text within the limits is kept with its unit", [](auto& b) { b.SetText(" 65 kg"); }, 0, 100,
         " 65 kg"},
        {"a number beyond the float range is above the maximum", [](auto& b) { b.SetText("1e39"); }, 0, 100,
         "100"},
        {"a number beyond the double range is below the minimum", [](auto& b) { b.SetText("-1e999"); }, 0,
         100, "0"},
        {"the leading number skips blanks and stops at the first other character",
         [](auto& b) { b.SetText("1 5 0x"); }, 0, 100, "100"},
        {"a whole-numbers box ignores a decimal minimum",
         [](auto& b) {
             // Natural starts true, so both the 2.5 minimum and the "12.5 kg" text are refused.
             // Min stays 0 and the text stays "0".
             b.SetMinValue(2.5f);
             b.SetText("12.5 kg");
         },
         0, 100, "0"},
        {"switching whole numbers on rounds the limits and the text down",
         [](auto& b) {
             // With whole numbers off, 99.9 and -0.5 are accepted. Switching them on rounds down:
             // 99.9 to 99, -0.5 to -1, and "12.7 kg" to "12" without its unit.
             b.SetNatural(false);
             b.SetMaxValue(99.9f);
             b.SetMinValue(-0.5f);
             b.SetText("12.7 kg");
             b.SetNatural(true);
         },
         -1, 99, "12"},
        {"switching whole numbers off changes nothing else",
         [](auto& b) {
             b.SetText("12 kg");
             // Switching off keeps "12 kg" with its unit.
             b.SetNatural(false);
         },
         0, 100, "12 kg"},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new box per case, parented to the fixture window, so no case sees another's changes.
        // The unique_ptr deletes it at the end of each pass.
        std::unique_ptr<OrvNumTextboxInterface> fresh(library().createNumTextbox(m_window.get()));
        c.steps(*fresh);
        EXPECT_EQ(fresh->MinValue(), c.minValue);
        EXPECT_EQ(fresh->MaxValue(), c.maxValue);
        EXPECT_EQ(fresh->Text(), c.text);
    }
}

// The five kept patterns are "0" to "0.0000". Any other value, such as five decimals, a thousands
// separator or empty, becomes "0.00".
TEST_F(PropertyRulesTest, DecFormatKeepsOnlyTheFiveFormats) {
    const struct {
        const char* set;
        const char* kept;
    } cases[] = {{"0", "0"},           {"0.0", "0.0"},      {"0.00", "0.00"},    {"0.000", "0.000"},
                 {"0.0000", "0.0000"}, {"0.00000", "0.00"}, {"#,##0.0", "0.00"}, {"", "0.00"}};
    // Whole numbers are switched off first, because in a whole-numbers box any format is stored as
    // "0".
    m_box->SetNatural(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        m_box->SetDecFormat(c.set);
        EXPECT_EQ(m_box->DecFormat(), c.kept);
    }
    m_box->SetNatural(true);
    m_box->SetDecFormat("0.00");
    EXPECT_EQ(m_box->DecFormat(), "0");
    m_box->SetNatural(false); // switching whole numbers off or on does not touch the format
    m_box->SetDecFormat("0.000");
    // A format set while Natural was off survives switching it back on.
    m_box->SetNatural(true);
    EXPECT_EQ(m_box->DecFormat(), "0.000");
}

// Leading blanks are dropped, the text is cut at the next blank, and a tab is not a blank. A
// 300-character number comes back whole.
TEST_F(PropertyRulesTest, ClearUnitsKeepsTheTextBeforeTheFirstBlank) {
    const struct {
        QString text;
        QString number;
    } cases[] = {
        {"  650 kg  ", "650"},
        {"12.5", "12.5"},
        {"", ""},
        {"   ", ""},
        {"1 2 3", "1"},
        {"\t12 kg", "\t12"}, // only the blank counts
        {QString(300, 'x') + " kg", QString(300, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(m_box->ClearUnits(c.text), c.number);
    }
}

TEST_F(PropertyRulesTest, SetsNotifyTheHostButRefusedValuesDoNot) {
    QStringList changed;
    int changes = 0;
    // PropertyChanged carries the property's name, while Change carries nothing and counts text
    // changes.
    m_box->events().PropertyChanged = [&](const QString& name) { changed << name; };
    m_box->events().Change = [&] { ++changes; };
    m_box->SetMinValue(2.5f); // refused: whole numbers
    m_box->SetText("3.5");    // refused: whole numbers
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(changes, 0);

    m_box->SetUnits("kg");
    m_box->SetMaxValue(50);
    m_box->SetText("70 kg"); // clamped: the text changes, so does Change
    // Each accepted set reports its own name once, in call order. Only the Text set also fires
    // Change.
    EXPECT_EQ(changed, QStringList({"Units", "MaxValue", "Text"}));
    EXPECT_EQ(changes, 1);
}

TEST_F(PropertyRulesTest, PassedOnSettingsReachTheInnerEdit) {
    m_box->SetAlignment(1);
    // Alignment 1 makes the inner edit right-aligned.
    EXPECT_TRUE(edit()->alignment() & Qt::AlignRight);
    m_box->SetAlignment(7); // not an alignment: ignored
    EXPECT_EQ(m_box->Alignment(), 1);
    // BorderStyle 0 removes the edit's frame.
    m_box->SetBorderStyle(0);
    EXPECT_FALSE(edit()->hasFrame());
    m_box->SetEnabled(false);
    EXPECT_FALSE(edit()->isEnabled());
    m_box->SetFontSize(14);
    EXPECT_EQ(edit()->font().pointSizeF(), 14.0);
    m_box->SetFontSize(0); // no font has size 0
    EXPECT_EQ(m_box->FontSize(), 14.0f);
    m_box->SetForeColor(0x000000FF); // red, as 0x00BBGGRR
    EXPECT_EQ(edit()->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));

    // The maximum is raised so that 650 is within the limits and "650 kg" keeps its unit, where
    // the default maximum would make it "100".
    m_box->SetMaxValue(1000);
    m_box->SetText("650 kg");
    // In "650 kg", start 4 with length 2 selects "kg".
    m_box->SetSelStart(4);
    m_box->SetSelLength(2);
    EXPECT_EQ(m_box->SelText(), "kg");
    m_box->SetSelText("lb");
    EXPECT_EQ(m_box->Text(), "650 lb");
    m_box->SetSelStart(1); // moving the start drops the selection
    EXPECT_EQ(m_box->SelLength(), 0);
}

TEST_F(PropertyRulesTest, TheInnerEditFillsTheControl) {
    // The control is taken out of the layout so that setGeometry is not overridden by it. The
    // edit's rectangle is relative to the control, hence the origin 0, 0.
    m_window->layout()->removeWidget(m_box->widget());
    m_box->widget()->setGeometry(10, 10, 200, 40);
    EXPECT_EQ(edit()->geometry(), QRect(0, 0, 200, 40));
}

} // namespace
} // namespace duvex::test
