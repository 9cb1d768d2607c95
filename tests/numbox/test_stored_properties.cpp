/*
 * Checks how the box saves and loads its eighteen properties through a PropertyBag. RecordingBag
 * notes the names read and written, and the types of each written value and default, then hands
 * the call on to VariantMapPropertyBag so the values still arrive. loaded() makes a box under a
 * host and reads a bag into it. The tests cover the order and types of the values, an empty bag, a
 * round trip of changed settings, stored values taken without set rules, and values that cannot be
 * read.
 */
#include "NumboxFixture.h"

#include "numbox/VariantMapPropertyBag.h"

namespace duvex::test {
namespace {

using StoredPropertiesTest = NumboxTest;

// Records the names in the order the control reads and writes them.
class RecordingBag : public VariantMapPropertyBag {
  public:
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) override {
        m_read << name;
        // The call is passed on, so the control still gets the stored value or the default.
        return VariantMapPropertyBag::ReadProperty(name, defaultValue);
    }
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) override {
        m_written << name;
        // Both type ids are kept, so a test can check that the value and its default share the
        // property's type.
        m_writtenTypes[name] = {value.typeId(), defaultValue.typeId()};
        VariantMapPropertyBag::WriteProperty(name, value, defaultValue);
    }
    QStringList m_read, m_written;
    // Type of the value and of its default, by name.
    QMap<QString, std::pair<int, int>> m_writtenTypes;
};

// Makes a box under host and loads it from bag, and the caller owns it.
std::unique_ptr<OrvNumTextboxInterface> loaded(QWidget* host, PropertyBag& bag) {
    std::unique_ptr<OrvNumTextboxInterface> control(library().createNumTextbox(host));
    control->ReadProperties(bag);
    return control;
}

// Writing and reading must walk the same eighteen names in the same order.
TEST_F(StoredPropertiesTest, SavesAndLoadsAllEighteenValuesInTheirOrder) {
    const QStringList order = {"MinValue", "MaxValue",  "Natural",    "Text",        "Enabled",
                               "Font",     "ForeColor", "BackColor",  "Units",       "DecFormat",
                               "FontSize", "Alignment", "Appearance", "BorderStyle", "SelLength",
                               "SelStart", "SelText",   "TextBoxName"};
    RecordingBag bag;
    m_box->WriteProperties(bag);
    EXPECT_EQ(bag.m_written, order);
    // The returned box is discarded at once, since only the order of the reads is checked.
    loaded(m_window.get(), bag);
    EXPECT_EQ(bag.m_read, order);
}

TEST_F(StoredPropertiesTest, EachValueIsStoredWithTheTypeOfItsProperty) {
    const struct {
        const char* name;
        QMetaType::Type type;
    } cases[] = {
        {"MinValue", QMetaType::Float},   {"MaxValue", QMetaType::Float},
        {"Natural", QMetaType::Bool},     {"Text", QMetaType::QString},
        {"Enabled", QMetaType::Bool},     {"Font", QMetaType::QFont},
        {"ForeColor", QMetaType::Int},    {"BackColor", QMetaType::Int},
        {"Units", QMetaType::QString},    {"DecFormat", QMetaType::QString},
        {"FontSize", QMetaType::Float},   {"Alignment", QMetaType::Short},
        {"Appearance", QMetaType::Short}, {"BorderStyle", QMetaType::Short},
        {"SelLength", QMetaType::Int},    {"SelStart", QMetaType::Int},
        {"SelText", QMetaType::QString},  {"TextBoxName", QMetaType::QString},
    };
    RecordingBag bag;
    m_box->WriteProperties(bag);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(bag.m_writtenTypes.contains(c.name));
        // Colors are stored as Int and the three styles as Short, with the default always of the
        // same type as the value.
        EXPECT_EQ(bag.m_writtenTypes[c.name], std::make_pair(int(c.type), int(c.type)));
    }
}

TEST_F(StoredPropertiesTest, AnEmptyBagGivesTheDefaults) {
    VariantMapPropertyBag empty;
    // Nothing is stored, so every read falls back to its default.
    auto control = loaded(m_window.get(), empty);
    EXPECT_EQ(control->MinValue(), 0.0f);
    EXPECT_EQ(control->MaxValue(), 100.0f);
    EXPECT_TRUE(control->Natural());
    EXPECT_EQ(control->Text(), "0");
    EXPECT_TRUE(control->Enabled());
    EXPECT_EQ(control->Font(), m_window->font()); // the container's ambient font
    EXPECT_EQ(control->ForeColor(), 0x80000008u);
    EXPECT_EQ(control->BackColor(), 0x80000005u);
    EXPECT_EQ(control->Units(), "");
    EXPECT_EQ(control->DecFormat(), "0");
    EXPECT_EQ(control->Alignment(), 2);
    EXPECT_EQ(control->Appearance(), 1);
    EXPECT_EQ(control->BorderStyle(), 1);
    EXPECT_EQ(control->SelText(), "");
    EXPECT_EQ(control->TextBoxName(), "");
}

// WriteProperties is called for all eighteen names, yet the bag keeps only FontSize. Every other
// value of a new box equals its default, and none of those is kept.
TEST_F(StoredPropertiesTest, ANewBoxStoresNothingButItsFontSize) {
    VariantMapPropertyBag bag;
    m_box->WriteProperties(bag);
    EXPECT_EQ(bag.values().keys(), QStringList{"FontSize"});
}

TEST_F(StoredPropertiesTest, ChangedSettingsComeBackAsSaved) {
    QFont font = m_window->font();
    font.setBold(true);
    // Whole numbers go off first, or the decimal limits 1364.5 and -2.25 would be refused.
    m_box->SetNatural(false);
    m_box->SetMaxValue(1364.5f);
    m_box->SetMinValue(-2.25f);
    // 650 lies within -2.25 and 1364.5, so the text keeps its unit.
    m_box->SetText("650 kg");
    m_box->SetEnabled(false);
    m_box->SetFont(font);
    m_box->SetForeColor(0x00336699);
    m_box->SetBackColor(0x80000018);
    m_box->SetUnits("kg");
    m_box->SetDecFormat("0.000");
    m_box->SetFontSize(13.5f);
    m_box->SetAlignment(0);
    m_box->SetAppearance(0);
    m_box->SetBorderStyle(0);
    m_box->SetTextBoxName("Observed DMI");

    VariantMapPropertyBag bag;
    m_box->WriteProperties(bag);
    auto control = loaded(m_window.get(), bag);
    EXPECT_EQ(control->MinValue(), -2.25f);
    EXPECT_EQ(control->MaxValue(), 1364.5f);
    EXPECT_FALSE(control->Natural());
    EXPECT_EQ(control->Text(), "650 kg");
    EXPECT_FALSE(control->Enabled());
    EXPECT_TRUE(control->Font().bold());
    EXPECT_EQ(control->FontSize(), 13.5f);
    EXPECT_EQ(control->ForeColor(), 0x00336699u);
    EXPECT_EQ(control->BackColor(), 0x80000018u);
    EXPECT_EQ(control->Units(), "kg");
    EXPECT_EQ(control->DecFormat(), "0.000");
    EXPECT_EQ(control->Alignment(), 0);
    EXPECT_EQ(control->Appearance(), 0);
    EXPECT_EQ(control->BorderStyle(), 0);
    EXPECT_EQ(control->TextBoxName(), "Observed DMI");
}

TEST_F(StoredPropertiesTest, StoredValuesAreTakenAsTheyAre) {
    // A minimum above the maximum, a text outside the limits and with a point in a whole-numbers
    // box, and a format outside the five: no set rule runs while loading.
    VariantMapPropertyBag bag(QVariantMap{{"MinValue", 50.0f},
                                          {"MaxValue", 10.0f},
                                          {"Natural", true},
                                          {"Text", "12.5 kg"},
                                          {"DecFormat", "#,##0.0"},
                                          {"Units", "kg"}});
    auto control = loaded(m_window.get(), bag);
    EXPECT_EQ(control->MinValue(), 50.0f);
    EXPECT_EQ(control->MaxValue(), 10.0f);
    EXPECT_EQ(control->Text(), "12.5 kg");
    EXPECT_EQ(control->DecFormat(), "#,##0.0");
    // A decimal limit cannot be written into a whole-numbers box: a text below it stays as it was.
    VariantMapPropertyBag decimalLimit(QVariantMap{{"MinValue", 2.5f}, {"Text", "7"}});
    // The same box reads a second bag over the first. Natural is true either way, from the first
    // bag or by default.
    control->ReadProperties(decimalLimit);
    control->SetText("1");
    EXPECT_EQ(control->Text(), "7");

    // A stored format outside the five is never used as a pattern: it writes two decimals.
    VariantMapPropertyBag usable(
        QVariantMap{{"Natural", false}, {"Text", "12.5 kg"}, {"DecFormat", "#,##0.0"}, {"Units", "kg"}});
    control->ReadProperties(usable);
    bool cancel = false;
    // Validate rewrites the text using the format. With "#,##0.0" unusable, 12.5 is written with
    // two decimals and the unit, as "12.50 kg".
    control->Validate(cancel);
    EXPECT_EQ(control->Text(), "12.50 kg");
}

TEST_F(StoredPropertiesTest, AValueThatCannotBeReadIsSkipped) {
    // Skipped members keep the blank control's settings (0, False, empty), not a new box's.
    VariantMapPropertyBag bag(QVariantMap{{"MaxValue", "abc"},
                                          {"Natural", QVariant::fromValue(QFont())},
                                          {"Alignment", 7},
                                          {"ForeColor", "red"},
                                          {"BackColor", "255"}, // text from an INI file reads
                                          {"MinValue", "-5"},
                                          {"TextBoxName", "Age"}});
    auto control = loaded(m_window.get(), bag);
    // "abc" cannot be read as a float, so MaxValue keeps 0.
    EXPECT_EQ(control->MaxValue(), 0.0f);
    // A font cannot be read as a bool, so Natural keeps false.
    EXPECT_FALSE(control->Natural());
    EXPECT_EQ(control->Alignment(), 2);
    EXPECT_EQ(control->ForeColor(), 0x80000008u);
    // The text "255" converts to the number 255, while "red" does not convert.
    EXPECT_EQ(control->BackColor(), 255u);
    // The text "-5" converts to -5.0.
    EXPECT_EQ(control->MinValue(), -5.0f);
    EXPECT_EQ(control->TextBoxName(), "Age");
}

} // namespace
} // namespace duvex::test
