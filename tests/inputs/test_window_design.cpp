#include "InputsFixture.h"

#include "help/HelpContext.h"
#include "inputs/InputControls.h"

#include <QAccessible>
#include <QLabel>

#include <set>
#include <string_view>

namespace kestrav::testing {
namespace {

// Every control of the design table is built: named for assistive technology by its label, with
// its help identifier, and every numeric box is a Duvex box with the design settings of its row.
TEST_F(InputsTest, EveryControlIsBuiltFromItsRowOfTheDesignTable) {
    inputs::frmInputs window(duvexLibrary()); // not loaded: the boxes keep their design settings
    for (const inputs::InputControl& row : inputs::inputControls()) {
        SCOPED_TRACE(row.name);
        QWidget* control = window.control(row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->objectName(), row.name);
        // A label is read as the text it shows; other controls carry a name.
        if (qobject_cast<QLabel*>(control)) {
            EXPECT_TRUE(control->accessibleName().isEmpty());
            EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), row.caption);
        } else {
            EXPECT_FALSE(control->accessibleName().isEmpty());
        }
        if (row.labelledBy) {
            EXPECT_EQ(control->accessibleName(), inputs::findInputControl(row.labelledBy)->caption);
        }
        if (row.helpId != 0) {
            EXPECT_EQ(help::helpIdentifier(control), row.helpId);
        }
        // Every field named is a member the state knows: an animal input's row, or a setting.
        if (row.field && !row.field->input()) {
            const std::set<std::string_view> settings = {
                "Comments",      "MetricUnits", "DryMatterBasis", "ReportHeaders",   "ReportFooters",
                "DefaultSumRes", "SumRes",      "DefaultZoom",    "TrueProteinBasis"};
            EXPECT_TRUE(settings.count(row.field->name)) << row.field->name;
        }
        if (row.kind != inputs::InputKind::NumericBox) continue;

        auto* box = qobject_cast<duvex::OrvNumTextboxInterface*>(control);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->MinValue(), row.box.MinValue);
        EXPECT_EQ(box->MaxValue(), row.box.MaxValue);
        EXPECT_EQ(box->Natural(), row.box.Natural);
        EXPECT_EQ(box->Units(), row.box.Units);
        EXPECT_EQ(box->DecFormat(), row.box.DecFormat);
        EXPECT_EQ(box->Text(), row.box.Text);
        EXPECT_EQ(box->txtValue()->accessibleName(), control->accessibleName());
        ASSERT_TRUE(row.field && row.field->input()) << "a numeric box shows an animal input";
    }
}

TEST_F(InputsTest, TabGoesDownTheColumnThenToTheNext) {
    openInputs(1);
    widget<QComboBox>("cboAnimalType")->setFocus(Qt::TabFocusReason);
    const char* const order[] = {
        "txtAge",        "txtBodyWeight",      "txtDaysPregnant",      "txtConditionScore",
        "txtDaysInMilk", "txtLactationNumber", "txtAgeAtFirstCalving", "txtCalvingInterval"};
    for (const char* name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), box(name)->txtValue()) << name;
    }
}

TEST_F(InputsTest, TheWindowFillsTheClientAreaAndBoxesStayLow) {
    openInputs(1);
    // A 1000 x 750 pixel screen gives the main window a client area larger than the design's.
    EXPECT_GT(tabs().width(), 800 * 0.9);
    for (const char* name : {"txtAge", "txtCalfTemperature"})
        EXPECT_LE(box(name)->widget()->height(), 24) << name; // at most 360 twips
}

} // namespace
} // namespace kestrav::testing
