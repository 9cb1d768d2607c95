#pragma once

#include "numbox/DuvexExport.h"
#include "numbox/DuvexIdentity.h"

#include <QFont>
#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>

class QLineEdit;
class QWidget;

// What a host sees of the numeric entry box. Hosts do not link the library: they load it, create the
// control by its ProgID (see DuvexHost.h) and reach it through this header-only interface.
namespace duvex {

// The host window's stored properties of one control. The host decides where they live (a
// QVariantMap, QSettings, ...). A reader that has no stored value returns the default; a writer may
// leave out a value equal to its default.
class DUVEX_EXPORT PropertyBag {
  public:
    virtual ~PropertyBag() = default;
    virtual QVariant ReadProperty(const QString& name, const QVariant& defaultValue) = 0;
    virtual void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) = 0;
};

// The control's events as callbacks. They are called synchronously on the user-interface thread;
// arguments passed by reference may be changed by the handler, and the control goes on with the
// changed value (a cleared KeyAscii refuses the character, a cleared KeyCode cancels a key that types
// no character). An empty callback is not called.
struct OrvNumTextboxEvents {
    // The text of the inner edit changed, by typing or by any property rule.
    std::function<void()> Change;
    // KeyCode: the virtual key code (letters 65-90, digits 48-57, Enter 13, Delete 46, ...);
    // Shift: 1 Shift, 2 Ctrl, 4 Alt, added.
    std::function<void(int16_t& KeyCode, int16_t& Shift)> KeyDown;
    // The character code, before the control's own key filter.
    std::function<void(int16_t& KeyAscii)> KeyPress;
    std::function<void(int16_t& KeyCode, int16_t& Shift)> KeyUp;
    // The control as a whole gained or lost the focus within its window. Raised after the control's
    // own focus step, so the host reads the finished text; a window deactivation or a pop-up menu is
    // not a focus change.
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // A typed number outside the limits is refused, with the message `message` ("Value must be
    // between 0 and 100."), which the host may rewrite (to name the unit it shows, say). Raised
    // before the message is shown; LostFocus follows once the saved value is back.
    std::function<void(QString& message)> RangeRefused;
    // A property was set; the host marks its stored properties out of date.
    std::function<void(const QString& propertyName)> PropertyChanged;
};

// Colour values are 0x00BBGGRR, or 0x800000NN for the system colour NN (5 window, 8 window text).
class DUVEX_EXPORT OrvNumTextboxInterface {
  public:
    virtual ~OrvNumTextboxInterface() = default;

    virtual QWidget* widget() = 0;
    // The inner single-line edit that fills the control.
    virtual QLineEdit* txtValue() = 0;
    virtual OrvNumTextboxEvents& events() = 0;

    virtual bool Natural() const = 0;
    virtual void SetNatural(bool value) = 0;
    virtual float MinValue() const = 0;
    virtual void SetMinValue(float value) = 0;
    virtual float MaxValue() const = 0;
    virtual void SetMaxValue(float value) = 0;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& value) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    virtual QFont Font() const = 0;
    virtual void SetFont(const QFont& value) = 0;
    virtual uint32_t ForeColor() const = 0;
    virtual void SetForeColor(uint32_t value) = 0;
    virtual uint32_t BackColor() const = 0;
    virtual void SetBackColor(uint32_t value) = 0;
    virtual QString Units() const = 0;
    virtual void SetUnits(const QString& value) = 0;
    virtual QString DecFormat() const = 0;
    virtual void SetDecFormat(const QString& value) = 0;
    virtual float FontSize() const = 0;
    virtual void SetFontSize(float value) = 0;
    // 0 left, 1 right, 2 centred.
    virtual int16_t Alignment() const = 0;
    virtual void SetAlignment(int16_t value) = 0;
    // 0 flat, 1 three-dimensional.
    virtual int16_t Appearance() const = 0;
    virtual void SetAppearance(int16_t value) = 0;
    // 0 none, 1 single line.
    virtual int16_t BorderStyle() const = 0;
    virtual void SetBorderStyle(int16_t value) = 0;
    virtual int32_t SelLength() const = 0;
    virtual void SetSelLength(int32_t value) = 0;
    virtual int32_t SelStart() const = 0;
    virtual void SetSelStart(int32_t value) = 0;
    virtual QString SelText() const = 0;
    virtual void SetSelText(const QString& value) = 0;
    virtual QString TextBoxName() const = 0;
    virtual void SetTextBoxName(const QString& value) = 0;

    // The number part of a box text: the text before the first blank, blanks trimmed.
    virtual QString ClearUnits(const QString& OText) const = 0;

    // The container's validation request: reformats a valid entry or silently puts back the saved
    // value. Cancel is left as passed.
    virtual void Validate(bool& Cancel) = 0;

    // The settings of a box placed for the first time. The factory applies them to every new control.
    virtual void InitProperties() = 0;
    // Loads the stored properties as they are (no property rule runs); a value that cannot be read
    // is skipped and leaves the setting of a blank control (0, False, empty; the edit's own initial
    // settings).
    virtual void ReadProperties(PropertyBag& bag) = 0;
    virtual void WriteProperties(PropertyBag& bag) = 0;
};

// Replaceable platform services of the library, so tests can script them. An empty function
// means the default: a modal critical message box with an OK button, and the system beep.
struct DuvexHooks {
    std::function<void(QWidget* parent, const QString& title, const QString& text)> criticalMessage;
    std::function<void()> beep;
};

// Entry points of the library, resolved by name by DuvexHost.h.
inline constexpr const char* CREATE_CONTROL_SYMBOL = "duvexCreateControl";
inline constexpr const char* SET_HOOKS_SYMBOL = "duvexSetHooks";
// Creates a new control of the class named by the ProgID, or returns nullptr for an unknown one.
using CreateControlFunction = QWidget* (*)(const char* progId, QWidget* parent);
// Installs the hooks (copied); nullptr restores the defaults.
using SetHooksFunction = void (*)(const DuvexHooks* hooks);

} // namespace duvex

Q_DECLARE_INTERFACE(duvex::OrvNumTextboxInterface, "{AF7B76E3-DD2E-4E04-87CD-2DE95EEF0A01}")
