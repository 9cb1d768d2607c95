// Building the inputs window from its design table.
#include "inputs/CreditsPanel.h"
#include "inputs/InputControls.h"
#include "inputs/frmInputs.h"

#include "help/HelpContext.h"
#include "numbox/DuvexHost.h"
#include "numbox/VariantMapPropertyBag.h"
#include "shell/WorkWindowRegistry.h"
#include "widgets/ControlLabels.h"
#include "widgets/TabControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <memory>
#include <stdexcept>
#include <string>

namespace kestrav::inputs {

namespace {

QString qText(const char* text) {
    return QString::fromUtf8(text);
}

QStringList itemsOf(const InputControl& row) {
    QStringList items;
    for (const std::string_view item : row.items)
        items << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
    return items;
}

QComboBox* makeComboBox(const InputControl& row, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->addItems(itemsOf(row));
    // An editable combo takes typed text, but NoInsert keeps that text out of its item list.
    if (row.kind == InputKind::EditableCombo) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    box->setCurrentIndex(-1);
    // Adding items to an empty combo selects the first one; index -1 clears that, so each combo
    // starts blank until a fill selects an item.
    return box;
}

// The design settings of a numeric box go in as stored properties, as a saved window's boxes are
// loaded: no property rule runs on them.
void applyDesign(duvex::OrvNumTextboxInterface& box, const InputControl& row) {
    const NumericBoxDesign& d = row.box;
    duvex::VariantMapPropertyBag bag(QVariantMap{
        {QStringLiteral("MinValue"), d.MinValue},
        {QStringLiteral("MaxValue"), d.MaxValue},
        {QStringLiteral("Natural"), d.Natural},
        {QStringLiteral("Text"), qText(d.Text)},
        {QStringLiteral("Units"), qText(d.Units)},
        {QStringLiteral("DecFormat"), qText(d.DecFormat)},
        {QStringLiteral("TextBoxName"), qText(row.name)},
    });
    // The bag's values are read in one call, so the box starts with the design limits, text,
    // units, format and the row's name.
    box.ReadProperties(bag);
}

// Combo kinds share one resize kind; every other kind without a case here, such as frames, labels,
// lists and check boxes, resizes as a plain control.
widgets::ControlKind resizeKind(InputKind kind) {
    switch (kind) {
    case InputKind::DropDownList:
    case InputKind::EditableCombo:
        return widgets::ControlKind::ComboBox;
    case InputKind::NumericBox:
        return widgets::ControlKind::NumericBox;
    default:
        return widgets::ControlKind::Plain;
    }
}

// Frames and the three label kinds stay out of the per-tab focus chain that buildControls builds;
// every other kind joins it in table order.
bool takesFocus(InputKind kind) {
    return kind != InputKind::Frame && kind != InputKind::Label && kind != InputKind::ColumnLabel &&
           kind != InputKind::LabelAbove;
}

} // namespace

// The steps depend on each other: bindControls finds controls in the maps buildControls fills, and
// connectHandlers uses the members bindControls sets, so their order cannot change.
frmInputs::frmInputs(const duvex::DuvexLibrary& duvex, QWidget* parent)
    : WorkWindow(shell::INPUTS_KEY, parent) {
    setWindowTitle(QStringLiteral("Inputs"));
    buildControls(duvex);
    bindControls();
    connectHandlers();
    m_credits = new CreditsPanel(this, InputTabs);
}

frmInputs::~frmInputs() = default;

void frmInputs::buildControls(const duvex::DuvexLibrary& duvex) {
    InputTabs = new widgets::TabControl(this);
    InputTabs->setObjectName(QStringLiteral("InputTabs"));
    // One page per tab, added in caption order; a row names its page by this index.
    std::array<QWidget*, INPUT_TAB_COUNT> pages{};
    for (int tab = 0; tab < INPUT_TAB_COUNT; ++tab) {
        pages[tab] = new QWidget;
        InputTabs->addTab(pages[tab], qText(INPUT_TAB_CAPTIONS[tab]));
    }
    designTable().add(InputTabs, widgets::ControlKind::TabControl, INPUT_TABS_RECT);

    // Holds the last focusable control seen on each tab, so the focus order is chained separately
    // within each page.
    std::array<QWidget*, INPUT_TAB_COUNT> lastInTabOrder{};
    for (const InputControl& row : inputControls()) {
        // A row inside a container needs that container already built, so the table must list a
        // frame before the controls it holds.
        QWidget* parent = row.container ? m_controls.at(row.container) : pages[row.tab];
        QWidget* widget = nullptr;
        // Each kind needs a case here, because widget is used unchecked after the switch.
        switch (row.kind) {
        case InputKind::Frame:
            widget = new QGroupBox(qText(row.caption), parent);
            break;
        case InputKind::Label:
        case InputKind::ColumnLabel:
        case InputKind::LabelAbove: {
            auto* label = new QLabel(qText(row.caption), parent);
            // Label is right-aligned, ColumnLabel centred and LabelAbove left-aligned, and all
            // three are centred vertically.
            const Qt::Alignment across = row.kind == InputKind::Label         ? Qt::AlignRight
                                         : row.kind == InputKind::ColumnLabel ? Qt::AlignHCenter
                                                                              : Qt::AlignLeft;
            label->setAlignment(across | Qt::AlignVCenter);
            widget = label;
            break;
        }
        case InputKind::NumericBox: {
            duvex::OrvNumTextboxInterface* box = duvex.createNumTextbox(parent);
            // A null box from the library stops the whole window build with an exception, so no
            // window is left half built.
            if (!box) throw std::runtime_error("the numeric entry control library is not loaded");
            applyDesign(*box, row);
            // m_boxes finds a box by row name; m_boxFields links it to its state field only when
            // the row names a field with an input, and fieldOf works only for linked boxes.
            m_boxes.emplace(row.name, box);
            if (row.field && row.field->input()) m_boxFields.emplace(box, row.field->input());
            widget = box->widget();
            break;
        }
        case InputKind::CheckBox:
            widget = new QCheckBox(qText(row.caption), parent);
            break;
        case InputKind::Option:
            widget = new QRadioButton(qText(row.caption), parent);
            break;
        case InputKind::ListBox: {
            auto* list = new QListWidget(parent);
            list->addItems(itemsOf(row));
            widget = list;
            break;
        }
        case InputKind::DropDownList:
        case InputKind::EditableCombo:
            widget = makeComboBox(row, parent);
            break;
        case InputKind::TextBox: {
            auto* text = new QPlainTextEdit(parent);
            text->setTabChangesFocus(true);
            widget = text;
            break;
        }
        }
        // The row name becomes the object name and the key in m_controls, which control(),
        // bindControls and the container lookup use.
        widget->setObjectName(qText(row.name));
        m_controls.emplace(row.name, widget);
        // Right-click help wins over a plain help identifier; a help id of 0 means no help.
        if (row.rightClickHelp)
            help::offerContextHelp(widget, row.helpId);
        else if (row.helpId != 0)
            help::setHelpIdentifier(widget, row.helpId);
        // Each control goes into the design table with its resize kind and design rectangle, after
        // the tab control added before the loop.
        designTable().add(widget, resizeKind(row.kind), row.rect);

        // A focusable control is placed after the previous one on its own tab, so Tab follows the
        // table order within each page.
        if (takesFocus(row.kind)) {
            if (lastInTabOrder[row.tab]) QWidget::setTabOrder(lastInTabOrder[row.tab], widget);
            lastInTabOrder[row.tab] = widget;
        }
    }

    // Names for assistive technology: the caption of the control's label, else its own caption.
    for (const InputControl& row : inputControls()) {
        // An unknown labelledBy name gives an empty accessible name rather than the row's own
        // caption.
        QString name;
        if (row.labelledBy) {
            const InputControl* label = findInputControl(row.labelledBy);
            name = qText(label ? label->caption : "");
        } else if (row.accessibleName) {
            name = qText(row.accessibleName);
        } else {
            name = qText(row.caption);
        }
        QWidget* widget = m_controls.at(row.name);
        // A label is read as the text it shows.
        if (qobject_cast<QLabel*>(widget)) continue;
        // A numeric box's inner line edit gets the same name as the box widget that holds it.
        widget->setAccessibleName(name);
        if (const auto box = m_boxes.find(row.name); box != m_boxes.end())
            box->second->txtValue()->setAccessibleName(name);
        if (row.labelledBy)
            if (auto* label = qobject_cast<QLabel*>(m_controls.at(row.labelledBy)))
                widgets::labelBy(label, widget);
    }
    // The header and footer lists are captioned by their column's label above them.
    for (const char* const side : {"Left", "Center", "Right"})
        for (const char* const line : {"Header", "Footer"})
            widgets::labelBy(qobject_cast<QLabel*>(m_controls.at(std::string("lbl") + line + side)),
                             m_controls.at(std::string("cbo") + side + line));
    // Applied once, after every control of every tab exists.
    widgets::tabFocusesCheckedOption(this);
}

// Each name must exist in the maps, because at() is used; qobject_cast leaves a member null when
// the named control has a different widget type.
void frmInputs::bindControls() {
    // W is deduced from the member's type, so each member is cast to its own widget class.
    const auto widget = [this]<typename W>(W*& target, const char* name) {
        target = qobject_cast<W*>(m_controls.at(name));
    };
    const auto box = [this](duvex::OrvNumTextboxInterface*& target, const char* name) {
        target = m_boxes.at(name);
    };
    widget(optMetric, "optMetric");
    widget(optEnglish, "optEnglish");
    widget(optAsFed, "optAsFed");
    widget(optDryMatter, "optDryMatter");
    widget(cboDefaultZoom, "cboDefaultZoom");
    widget(txtComments, "txtComments");
    // Index 0 is Left, 1 Center and 2 Right for both cboHeaders and cboFooters, e.g. cboHeaders[1]
    // is cboCenterHeader.
    const char* const sides[3] = {"Left", "Center", "Right"};
    for (int i = 0; i < 3; ++i) {
        widget(cboHeaders[i], (std::string("cbo") + sides[i] + "Header").c_str());
        widget(cboFooters[i], (std::string("cbo") + sides[i] + "Footer").c_str());
    }
    // Names carry the index in parentheses, from cboSumRes(0) up to the array size minus one.
    for (size_t i = 0; i < cboSumRes.size(); ++i)
        widget(cboSumRes[i], ("cboSumRes(" + std::to_string(i) + ")").c_str());
    widget(chkDefaultSumRes, "chkDefaultSumRes");
    widget(cboAnimalType, "cboAnimalType");
    box(txtAge, "txtAge");
    box(txtBodyWeight, "txtBodyWeight");
    box(txtDaysPregnant, "txtDaysPregnant");
    box(txtConditionScore, "txtConditionScore");
    box(txtDaysInMilk, "txtDaysInMilk");
    box(txtLactationNumber, "txtLactationNumber");
    box(txtAgeAtFirstCalving, "txtAgeAtFirstCalving");
    box(txtCalvingInterval, "txtCalvingInterval");
    widget(lblDesiredADG, "lblDesiredADG");
    box(txtDesiredADG, "txtDesiredADG");
    widget(chkUseTargetADG, "chkUseTargetADG");
    box(txtCalfBodyWeight, "txtCalfBodyWeight");
    box(txtCalfTemperature, "txtCalfTemperature");

    box(txtMatureWeight, "txtMatureWeight");
    widget(chkMWFromBreed, "chkMWFromBreed");
    widget(lstBreed, "lstBreed");
    box(txtCalfBirthWeight, "txtCalfBirthWeight");
    widget(chkCBWFromMW, "chkCBWFromMW");
    box(txtMilkProduction, "txtMilkProduction");
    box(txtMilkFat, "txtMilkFat");
    widget(optMilkCrudeProtein, "optMilkCrudeProtein");
    widget(optMilkTrueProtein, "optMilkTrueProtein");
    box(txtMilkProtein, "txtMilkProtein");
    box(txtLactose, "txtLactose");
    box(txtTemperature, "txtTemperature");
    box(txtPreviousTemperature, "txtPreviousTemperature");
    box(txtWindSpeed, "txtWindSpeed");
    box(txtHairDepth, "txtHairDepth");
    widget(cboNightCooling, "cboNightCooling");
    widget(fraCoatCondition, "fraCoatCondition");
    // optCoat[i] is bound to coats[i], so optCoat must not hold more than these four names.
    const char* const coats[4] = {"optCleanDry", "optSomeMud", "optWetMatted", "optCovered"};
    for (size_t i = 0; i < optCoat.size(); ++i)
        widget(optCoat[i], coats[i]);
    widget(fraHeatStress, "fraHeatStress");
    // Likewise optHeatStress[i] takes stresses[i], so it must not hold more than three.
    const char* const stresses[3] = {"optNoHeatStress", "optRapidShallow", "optOpenMouth"};
    for (size_t i = 0; i < optHeatStress.size(); ++i)
        widget(optHeatStress[i], stresses[i]);
    widget(optNoGrazing, "optNoGrazing");
    widget(optGrazing, "optGrazing");
    widget(cboTopography, "cboTopography");
    widget(lblDistance, "lblDistance");
    box(txtDistance, "txtDistance");
    box(txtTrips, "txtTrips");
    // At design "True Protein" is the selected option.
    optMilkTrueProtein->setChecked(true);
}

// Returns null for an unknown name, unlike the at() lookups used while building.
QWidget* frmInputs::control(std::string_view name) const {
    const auto found = m_controls.find(name);
    return found == m_controls.end() ? nullptr : found->second;
}

// A box whose row named no input field has no entry here, so fieldOf must never be called for it.
const InputField& frmInputs::fieldOf(const duvex::OrvNumTextboxInterface* box) const {
    return *m_boxFields.at(box);
}

// Returns null for an unknown name.
duvex::OrvNumTextboxInterface* frmInputs::numericBox(std::string_view name) const {
    const auto found = m_boxes.find(name);
    return found == m_boxes.end() ? nullptr : found->second;
}

// The loaded library is shared by the factory lambda, so it stays alive for every inputs window
// the factory creates; a library that fails to load registers nothing and returns false.
bool registerInputsWindow(const QString& duvexFolder) {
    auto library = std::make_shared<duvex::DuvexLibrary>(duvexFolder);
    if (!library->isLoaded()) return false;
    shell::registerWorkWindow(shell::INPUTS_KEY, [library] { return new frmInputs(*library); });
    return true;
}

} // namespace kestrav::inputs
