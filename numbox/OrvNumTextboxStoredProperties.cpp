// Saving the box's settings into the host window's stored properties and loading them back.
#include "numbox/OrvNumTextbox.h"

#include "numbox/NumberForms.h"
#include "numbox/OleColor.h"

#include <QMetaType>

#include <cstdint>
#include <limits>
#include <optional>

namespace duvex {

namespace {

// Defaults of the stored values; "Font" defaults to the container's ambient font.
constexpr float DEFAULT_MIN_VALUE = 0;
constexpr float DEFAULT_MAX_VALUE = 100;
constexpr bool DEFAULT_NATURAL = true;
constexpr const char* DEFAULT_TEXT = "0";
constexpr bool DEFAULT_ENABLED = true;
constexpr const char* DEFAULT_DEC_FORMAT = "0";
constexpr float DEFAULT_FONT_SIZE = 0;
// In the interface's codes the defaults are a centred number, a three-dimensional look and a
// single-line border.
constexpr int16_t DEFAULT_ALIGNMENT = 2;
constexpr int16_t DEFAULT_APPEARANCE = 1;
constexpr int16_t DEFAULT_BORDER_STYLE = 1;

// Colours are stored as signed 32-bit integers, so the system colour 0x80000008 is written as
// -2147483640; readColor accepts this form as well as the unsigned one.
QVariant colorVariant(uint32_t value) {
    return QVariant(static_cast<qint32>(value));
}

// Alignment, Appearance and BorderStyle are 16-bit integers.
QVariant shortVariant(int16_t value) {
    // fromValue keeps the 16-bit type, so a typed bag stores a short rather than an int.
    return QVariant::fromValue(value);
}

// Readers of stored values: nullopt for a value that cannot be read as the property's type, so the
// property is skipped. Hosts may store typed values or their text (an INI file gives text).
std::optional<float> readSingle(const QVariant& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !fitsSingle(number)) return std::nullopt;
    return static_cast<float>(number);
}

// A Bool is taken as it is, and text may say True or False in any case with surrounding blanks.
// Anything else must read as a number, where any nonzero value is true ("2" gives true), while
// text such as "yes" is skipped.
std::optional<bool> readBoolean(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare("True", Qt::CaseInsensitive) == 0) return true;
        if (text.compare("False", Qt::CaseInsensitive) == 0) return false;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) return std::nullopt;
    return number != 0;
}

std::optional<QString> readString(const QVariant& value) {
    // A font can be converted to its description text, so it is refused instead of being taken as
    // a string.
    if (!value.canConvert<QString>() || value.typeId() == QMetaType::QFont) return std::nullopt;
    return value.toString();
}

std::optional<int64_t> readInteger(const QVariant& value, int64_t lowest, int64_t highest) {
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    // Both bounds are inclusive, and a value that cannot be read as a whole number is skipped just
    // like one outside the bounds.
    if (!ok || number < lowest || number > highest) return std::nullopt;
    return number;
}

template <typename Integer> std::optional<Integer> readIntegerOf(const QVariant& value) {
    // The limits of the target type bound the value, so 40000 read for an int16_t property is
    // skipped rather than wrapped.
    const auto number =
        readInteger(value, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max());
    if (!number) return std::nullopt;
    return static_cast<Integer>(*number);
}

// A colour value is a 32-bit integer, signed (0x80000008 stored as -2147483640) or unsigned.
std::optional<uint32_t> readColor(const QVariant& value) {
    const auto number =
        readInteger(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max());
    if (!number) return std::nullopt;
    return static_cast<uint32_t>(*number);
}

std::optional<QFont> readFont(const QVariant& value) {
    // Only a QFont or text that QFont::fromString accepts is read; every other value is skipped.
    if (value.typeId() == QMetaType::QFont) return value.value<QFont>();
    if (value.typeId() == QMetaType::QString) {
        QFont font;
        if (font.fromString(value.toString())) return font;
    }
    return std::nullopt;
}

} // namespace

// Each value is passed together with its default, so a writer may leave out unchanged settings.
// Text, Enabled, Font, FontSize, Alignment, BorderStyle and the selection are read through the
// getters, which take them from the edit.
void OrvNumTextbox::WriteProperties(PropertyBag& bag) {
    bag.WriteProperty("MinValue", m_MinValue, DEFAULT_MIN_VALUE);
    bag.WriteProperty("MaxValue", m_MaxValue, DEFAULT_MAX_VALUE);
    bag.WriteProperty("Natural", m_Natural, DEFAULT_NATURAL);
    bag.WriteProperty("Text", Text(), DEFAULT_TEXT);
    bag.WriteProperty("Enabled", Enabled(), DEFAULT_ENABLED);
    // The default is the container's ambient font, so a box that uses it stores nothing when the
    // writer drops defaults.
    bag.WriteProperty("Font", QVariant::fromValue(Font()), QVariant::fromValue(ambientFont()));
    bag.WriteProperty("ForeColor", colorVariant(m_foreColor), colorVariant(SYSTEM_COLOR_WINDOW_TEXT));
    bag.WriteProperty("BackColor", colorVariant(m_backColor), colorVariant(SYSTEM_COLOR_WINDOW));
    bag.WriteProperty("Units", m_Units, QString());
    bag.WriteProperty("DecFormat", m_DecFormat, DEFAULT_DEC_FORMAT);
    bag.WriteProperty("FontSize", FontSize(), DEFAULT_FONT_SIZE);
    bag.WriteProperty("Alignment", shortVariant(Alignment()), shortVariant(DEFAULT_ALIGNMENT));
    bag.WriteProperty("Appearance", shortVariant(m_appearance), shortVariant(DEFAULT_APPEARANCE));
    bag.WriteProperty("BorderStyle", shortVariant(BorderStyle()), shortVariant(DEFAULT_BORDER_STYLE));
    bag.WriteProperty("SelLength", SelLength(), 0);
    bag.WriteProperty("SelStart", SelStart(), 0);
    bag.WriteProperty("SelText", SelText(), QString());
    bag.WriteProperty("TextBoxName", m_TextBoxName, QString());
}

// Stored values go straight into the members and the edit: no set rule runs, so stored limits,
// text and format are taken as they are.
void OrvNumTextbox::ReadProperties(PropertyBag& bag) {
    // Resetting comes first, so a skipped value leaves the blank setting rather than one left over
    // from earlier.
    resetToBlank();
    if (auto value = readSingle(bag.ReadProperty("MinValue", DEFAULT_MIN_VALUE))) m_MinValue = *value;
    if (auto value = readSingle(bag.ReadProperty("MaxValue", DEFAULT_MAX_VALUE))) m_MaxValue = *value;
    if (auto value = readBoolean(bag.ReadProperty("Natural", DEFAULT_NATURAL))) m_Natural = *value;
    // Text is written before the selection values, so SelStart and SelLength refer to the loaded
    // text.
    if (auto value = readString(bag.ReadProperty("Text", DEFAULT_TEXT))) writeText(*value);
    if (auto value = readBoolean(bag.ReadProperty("Enabled", DEFAULT_ENABLED)))
        m_txtValue->setEnabled(*value);
    if (auto value = readFont(bag.ReadProperty("Font", QVariant::fromValue(ambientFont())))) SetFont(*value);
    if (auto value = readColor(bag.ReadProperty("ForeColor", colorVariant(SYSTEM_COLOR_WINDOW_TEXT))))
        m_foreColor = *value;
    if (auto value = readColor(bag.ReadProperty("BackColor", colorVariant(SYSTEM_COLOR_WINDOW))))
        m_backColor = *value;
    // The colours are applied once, after both have been read.
    applyColors();
    if (auto value = readString(bag.ReadProperty("Units", QString()))) m_Units = *value;
    if (auto value = readString(bag.ReadProperty("DecFormat", DEFAULT_DEC_FORMAT))) m_DecFormat = *value;
    // A refused size or code leaves the edit's current setting; the apply results are not checked
    // here.
    if (auto value = readSingle(bag.ReadProperty("FontSize", DEFAULT_FONT_SIZE))) applyFontSize(*value);
    if (auto value = readIntegerOf<int16_t>(bag.ReadProperty("Alignment", shortVariant(DEFAULT_ALIGNMENT))))
        applyAlignment(*value);
    if (auto value = readIntegerOf<int16_t>(bag.ReadProperty("Appearance", shortVariant(DEFAULT_APPEARANCE))))
        applyAppearance(*value);
    if (auto value =
            readIntegerOf<int16_t>(bag.ReadProperty("BorderStyle", shortVariant(DEFAULT_BORDER_STYLE))))
        applyBorderStyle(*value);
    if (auto value = readIntegerOf<int32_t>(bag.ReadProperty("SelLength", 0))) applySelLength(*value);
    if (auto value = readIntegerOf<int32_t>(bag.ReadProperty("SelStart", 0))) applySelStart(*value);
    // SelText is inserted last, at the selection that the two preceding values leave;
    // QLineEdit::insert replaces any selected text.
    if (auto value = readString(bag.ReadProperty("SelText", QString()))) m_txtValue->insert(*value);
    if (auto value = readString(bag.ReadProperty("TextBoxName", QString()))) m_TextBoxName = *value;
}

} // namespace duvex
