// The control's properties and their set rules.
#include "numbox/OrvNumTextbox.h"

#include "numbox/NumberForms.h"
#include "numbox/OleColor.h"

#include <QApplication>
#include <QPalette>

#include <cmath>

namespace duvex {

namespace {

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}
// The text form is used both to write limits into the box and to test for a decimal point in
// whole-numbers mode.
QString formOf(float value) {
    return qText(textForm(value));
}

// Defaults of a newly created control, set by InitProperties over the blank state.
constexpr float NEW_MIN_VALUE = 0;
constexpr float NEW_MAX_VALUE = 100;
constexpr const char* NEW_DEC_FORMAT = "0";
constexpr const char* WHOLE_NUMBER_FORMAT = "0";
constexpr int16_t THREE_DIMENSIONAL = 1;

} // namespace

// The edit is a child of this widget. The constructor leaves the blank state, and the factory then
// calls InitProperties.
OrvNumTextbox::OrvNumTextbox(QWidget* parent) : QWidget(parent), m_txtValue(new NumEdit(*this)) {
    m_txtValue->setObjectName("txtValue");
    // Every character has to pass the key filter: no input method composition, no dropped text.
    m_txtValue->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_txtValue->setAcceptDrops(false);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_txtValue);
    // Change fires on every text change, including those made by SetText, writeText and typing.
    connect(m_txtValue, &QLineEdit::textChanged, this, [this] {
        if (m_events.Change) m_events.Change();
    });
    resetToBlank();
}

// Fields are set directly here, so no PropertyChanged events fire; limits 0..0 with text "0" keep
// the text inside the limits.
void OrvNumTextbox::resetToBlank() {
    m_MinValue = 0;
    m_MaxValue = 0;
    m_Natural = false;
    SavedValue = 0;
    m_TextBoxName.clear();
    m_DecFormat.clear();
    m_Units.clear();
    // The edit's own initial settings.
    writeText("0");
    m_txtValue->setEnabled(true);
    m_txtValue->setFont(QFont()); // inherited from the host window
    m_foreColor = SYSTEM_COLOR_WINDOW_TEXT;
    m_backColor = SYSTEM_COLOR_WINDOW;
    applyColors();
    m_txtValue->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_appearance = THREE_DIMENSIONAL;
    m_txtValue->setFrame(true);
}

void OrvNumTextbox::InitProperties() {
    // The defaults go over the blank state; "0" already lies in 0..100, so the text needs no
    // clamping.
    resetToBlank();
    m_MinValue = NEW_MIN_VALUE;
    m_MaxValue = NEW_MAX_VALUE;
    m_Natural = true;
    m_DecFormat = NEW_DEC_FORMAT;
}

void OrvNumTextbox::writeText(const QString& text) {
    m_txtValue->setText(text);
    // The caret goes to the start so a long text shows its beginning.
    m_txtValue->setCursorPosition(0);
}

void OrvNumTextbox::propertyChanged(const char* name) {
    if (m_events.PropertyChanged) m_events.PropertyChanged(QString::fromLatin1(name));
}

float OrvNumTextbox::singleValueOf(const QString& text) {
    return toSingle(leadingNumber(text.toStdString()));
}

void OrvNumTextbox::SetNatural(bool value) {
    // Turning the switch on floors both limits and the text when any of them shows a ".". For
    // example, limits 1.5..9.7 with text "3.2" become 1..9 with text "3". Turning it off changes
    // only the flag.
    if (value &&
        (formOf(m_MinValue).contains('.') || formOf(m_MaxValue).contains('.') || Text().contains('.'))) {
        // Still under the old switch, so the whole numbers pass the limit and text rules.
        SetMaxValue(std::floor(m_MaxValue));
        SetMinValue(std::floor(m_MinValue));
        SetText(formOf(toSingle(std::floor(leadingNumber(Text().toStdString())))));
    }
    m_Natural = value;
    propertyChanged("Natural");
}

void OrvNumTextbox::SetMinValue(float value) {
    // In whole-numbers mode a limit whose text form has "." is dropped silently, with no event.
    if (m_Natural && formOf(value).contains('.')) return;
    // A minimum above the maximum collapses onto it: with max 100, SetMinValue(150) gives min 100
    // and leaves the text alone.
    if (value > m_MaxValue) {
        m_MinValue = m_MaxValue;
    } else {
        // Raising the minimum above the current value pulls the text up first: with text "5",
        // SetMinValue(10) writes "10".
        if (singleValueOf(Text()) < value) SetText(formOf(value));
        m_MinValue = value;
    }
    propertyChanged("MinValue");
}

void OrvNumTextbox::SetMaxValue(float value) {
    if (m_Natural && formOf(value).contains('.')) return;
    if (value < m_MinValue) {
        m_MaxValue = m_MinValue;
    } else {
        // Lowering the maximum below the current value pulls the text down first.
        if (singleValueOf(Text()) > value) SetText(formOf(value));
        m_MaxValue = value;
    }
    propertyChanged("MaxValue");
}

QString OrvNumTextbox::Text() const {
    return m_txtValue->text();
}

void OrvNumTextbox::SetText(const QString& value) {
    // In whole-numbers mode any text with a "." is refused whole, and no event fires.
    if (m_Natural && value.contains('.')) return;
    // Text without a leading number reads as 0, so "abc" with a minimum of 1 becomes "1". Text
    // within the limits is stored as given, with any units.
    const float number = singleValueOf(value);
    QString text = value;
    if (number < m_MinValue || number > m_MaxValue) {
        // Clamped to the bare limit; a limit with a decimal point (loaded unchecked) cannot be
        // written into a whole-numbers box, which then keeps its text.
        const QString limit = formOf(number < m_MinValue ? m_MinValue : m_MaxValue);
        text = m_Natural && limit.contains('.') ? Text() : limit;
    }
    writeText(text);
    propertyChanged("Text");
}

bool OrvNumTextbox::Enabled() const {
    // The edit's parent is this widget, so this reports the edit's own enabled flag, whatever the
    // state of the host window.
    return m_txtValue->isEnabledTo(this);
}

void OrvNumTextbox::SetEnabled(bool value) {
    m_txtValue->setEnabled(value);
    propertyChanged("Enabled");
}

QFont OrvNumTextbox::Font() const {
    return m_txtValue->font();
}

void OrvNumTextbox::SetFont(const QFont& value) {
    m_txtValue->setFont(value);
    propertyChanged("Font");
}

QFont OrvNumTextbox::ambientFont() const {
    // The parent's font, or the application font when there is no parent.
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void OrvNumTextbox::applyColors() {
    QPalette palette = m_txtValue->palette();
    // Active and inactive only: a disabled box keeps the style's greyed text.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // System colours are resolved now, so a later palette change shows only after the next
        // applyColors.
        palette.setColor(group, QPalette::Text, colorOfValue(m_foreColor));
        palette.setColor(group, QPalette::Base, colorOfValue(m_backColor));
    }
    m_txtValue->setPalette(palette);
}

void OrvNumTextbox::SetForeColor(uint32_t value) {
    m_foreColor = value;
    applyColors();
    propertyChanged("ForeColor");
}

void OrvNumTextbox::SetBackColor(uint32_t value) {
    m_backColor = value;
    applyColors();
    propertyChanged("BackColor");
}

void OrvNumTextbox::SetUnits(const QString& value) {
    m_Units = value;
    propertyChanged("Units");
}

void OrvNumTextbox::SetDecFormat(const QString& value) {
    const QString accepted = qText(acceptedDecFormat(value.toStdString()));
    // In whole-numbers mode the requested format is dropped and "0" is stored.
    m_DecFormat = m_Natural ? QString(WHOLE_NUMBER_FORMAT) : accepted;
    propertyChanged("DecFormat");
}

float OrvNumTextbox::FontSize() const {
    const qreal size = m_txtValue->font().pointSizeF();
    // pointSizeF is -1 for a font sized in pixels, which is reported as 0.
    return size > 0 ? static_cast<float>(size) : 0.0f;
}

bool OrvNumTextbox::applyFontSize(float value) {
    // The negated test also rejects NaN.
    if (!(value > 0)) return false; // no font has a size of 0 or less
    QFont font = m_txtValue->font();
    font.setPointSizeF(value);
    m_txtValue->setFont(font);
    return true;
}

void OrvNumTextbox::SetFontSize(float value) {
    if (applyFontSize(value)) propertyChanged("FontSize");
}

int16_t OrvNumTextbox::Alignment() const {
    const Qt::Alignment horizontal = m_txtValue->alignment() & Qt::AlignHorizontal_Mask;
    // The codes are 0 left, 1 right and 2 centre, in the same order as the HORIZONTAL array in
    // applyAlignment.
    if (horizontal & Qt::AlignRight) return 1;
    if (horizontal & Qt::AlignHCenter) return 2;
    return 0;
}

bool OrvNumTextbox::applyAlignment(int16_t value) {
    static constexpr Qt::AlignmentFlag HORIZONTAL[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    // Values outside 0..2 are refused, so SetAlignment fires no event.
    if (value < 0 || value > 2) return false;
    m_txtValue->setAlignment(HORIZONTAL[value] | Qt::AlignVCenter);
    return true;
}

void OrvNumTextbox::SetAlignment(int16_t value) {
    if (applyAlignment(value)) propertyChanged("Alignment");
}

// The edit has one look; the value is kept for the stored properties.
bool OrvNumTextbox::applyAppearance(int16_t value) {
    // Only 0 and 1 are kept; other values are refused with no event.
    if (value != 0 && value != 1) return false;
    m_appearance = value;
    return true;
}

void OrvNumTextbox::SetAppearance(int16_t value) {
    if (applyAppearance(value)) propertyChanged("Appearance");
}

int16_t OrvNumTextbox::BorderStyle() const {
    return m_txtValue->hasFrame() ? 1 : 0;
}

bool OrvNumTextbox::applyBorderStyle(int16_t value) {
    if (value != 0 && value != 1) return false;
    m_txtValue->setFrame(value == 1);
    return true;
}

void OrvNumTextbox::SetBorderStyle(int16_t value) {
    if (applyBorderStyle(value)) propertyChanged("BorderStyle");
}

int32_t OrvNumTextbox::SelLength() const {
    return static_cast<int32_t>(m_txtValue->selectedText().size());
}

bool OrvNumTextbox::applySelLength(int32_t value) {
    if (value < 0) return false;
    const int start = SelStart();
    // The length is cut at the end of the text: with text "12345" and start 3, SetSelLength(10)
    // selects 2 characters.
    m_txtValue->setSelection(start, std::min<int>(value, static_cast<int>(Text().size()) - start));
    return true;
}

void OrvNumTextbox::SetSelLength(int32_t value) {
    if (applySelLength(value)) propertyChanged("SelLength");
}

int32_t OrvNumTextbox::SelStart() const {
    // The start of the selection if there is one, otherwise the caret.
    return m_txtValue->hasSelectedText() ? m_txtValue->selectionStart() : m_txtValue->cursorPosition();
}

// Moving the start drops the selection, as in every text box.
bool OrvNumTextbox::applySelStart(int32_t value) {
    if (value < 0) return false;
    // Positions past the end are clamped to the text length.
    m_txtValue->setCursorPosition(std::min<int>(value, static_cast<int>(Text().size())));
    return true;
}

void OrvNumTextbox::SetSelStart(int32_t value) {
    if (applySelStart(value)) propertyChanged("SelStart");
}

QString OrvNumTextbox::SelText() const {
    return m_txtValue->selectedText();
}

void OrvNumTextbox::SetSelText(const QString& value) {
    // Replaces the selection, or inserts at the caret, straight in the edit, without SetText's
    // limit and decimal-point rules.
    m_txtValue->insert(value);
    propertyChanged("SelText");
}

void OrvNumTextbox::SetTextBoxName(const QString& value) {
    m_TextBoxName = value;
    propertyChanged("TextBoxName");
}

QString OrvNumTextbox::ClearUnits(const QString& OText) const {
    // "12.5 kg" gives "12.5".
    return qText(clearUnits(OText.toStdString()));
}

void OrvNumTextbox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The edit always fills the whole control.
    m_txtValue->setGeometry(0, 0, width(), height());
}

} // namespace duvex
