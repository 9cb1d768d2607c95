#include "InputsFixture.h"

#include "inputs/InputControls.h"
#include "state/Vocabulary.h"

#include <QAccessible>

namespace kestrav::testing {
namespace {

// The control before `first` in the tab order that Tab can reach, outside the group of `first`.
QWidget* tabStopBefore(QWidget* first) {
    for (QWidget* w = first->previousInFocusChain(); w && w != first; w = w->previousInFocusChain()) {
        if (w->parentWidget() == first->parentWidget() && qobject_cast<QRadioButton*>(w)) continue;
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
    }
    return nullptr;
}

// Tab into a group of options lands on the checked one, whichever it is, so the arrow keys start
// from the choice in force.
TEST_F(InputsTest, TabIntoAnOptionGroupFocusesTheCheckedOption) {
    struct Case {
        int tab;
        const char* first;
        const char* checked;
    };
    const Case cases[] = {
        {0, "optMetric", "optEnglish"},
        {0, "optAsFed", "optDryMatter"},
        {2, "optMilkCrudeProtein", "optMilkTrueProtein"},
        {3, "optNoGrazing", "optGrazing"},
        {3, "optCleanDry", "optWetMatted"},
        {3, "optNoHeatStress", "optOpenMouth"},
    };
    state().AnimalType = AnimalTypes::ReplacementHeifer;
    state().MetricUnits = false;
    state().DryMatterBasis = true;
    state().TrueProteinBasis = true;
    state().Grazing = true;
    state().CoatCondition = "Wet/Matted";
    state().HeatStress = "Open Mouth";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checked);
        openInputs(static_cast<int16_t>(c.tab));
        auto* checked = widget<QRadioButton>(c.checked);
        ASSERT_TRUE(checked->isChecked());
        if (!checked->isEnabled()) continue;
        QWidget* before = tabStopBefore(widget<QWidget>(c.first));
        ASSERT_NE(before, nullptr);
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), checked)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : "none");
    }
}

// Screen readers hear each drop-down list with its caption: the list is labelled by the label
// beside or above it. A label is read as the text it shows, also after that text changes.
TEST_F(InputsTest, EveryDropDownListIsLabelledByItsCaption) {
    openInputs(1);
    int lists = 0;
    for (const inputs::InputControl& row : inputs::inputControls()) {
        auto* combo = widget<QComboBox>(row.name);
        if (!combo) continue;
        SCOPED_TRACE(row.name);
        ++lists;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(combo);
        ASSERT_NE(face, nullptr);
        QStringList captions;
        for (const auto& [label, relation] : face->relations(QAccessible::Label))
            captions << label->text(QAccessible::Name);
        EXPECT_FALSE(captions.isEmpty());
        if (row.labelledBy) {
            EXPECT_TRUE(
                captions.contains(QString::fromUtf8(inputs::findInputControl(row.labelledBy)->caption)))
                << captions.join(QStringLiteral(", ")).toStdString();
        }
    }
    EXPECT_GE(lists, 10);
    const QString caption = QAccessible::queryAccessibleInterface(widget<QComboBox>("cboAnimalType"))
                                ->relations(QAccessible::Label)
                                .value(0)
                                .first->text(QAccessible::Name);
    EXPECT_EQ(caption, "Animal Type");

    // The distance label follows the animal type.
    auto* distance = widget<QLabel>("lblDistance");
    distance->setText(QStringLiteral("Daily Distance"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(distance)->text(QAccessible::Name), "Daily Distance");
}

} // namespace
} // namespace kestrav::testing
