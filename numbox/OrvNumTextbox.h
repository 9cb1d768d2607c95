#pragma once

#include "numbox/OrvNumTextboxInterface.h"

#include <QLineEdit>
#include <QWidget>

namespace duvex {

class OrvNumTextbox;

// The inner edit `txtValue`: hands its focus, mouse and key events to the control's handlers.
class NumEdit : public QLineEdit {
  public:
    explicit NumEdit(OrvNumTextbox& owner);
    // Moves the focus to the next control of the window's tab order, as Tab does.
    void moveFocusOn() { focusNextPrevChild(true); }

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    OrvNumTextbox& m_owner;
};

// A single-line box for one number with a unit: limits, whole-numbers switch, decimal format, key
// filter, range check on leaving.
class OrvNumTextbox : public QWidget, public OrvNumTextboxInterface {
    Q_OBJECT
    Q_INTERFACES(duvex::OrvNumTextboxInterface)

  public:
    explicit OrvNumTextbox(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    QLineEdit* txtValue() override { return m_txtValue; }
    OrvNumTextboxEvents& events() override { return m_events; }

    bool Natural() const override { return m_Natural; }
    void SetNatural(bool value) override;
    float MinValue() const override { return m_MinValue; }
    void SetMinValue(float value) override;
    float MaxValue() const override { return m_MaxValue; }
    void SetMaxValue(float value) override;
    QString Text() const override;
    void SetText(const QString& value) override;
    bool Enabled() const override;
    void SetEnabled(bool value) override;
    QFont Font() const override;
    void SetFont(const QFont& value) override;
    uint32_t ForeColor() const override { return m_foreColor; }
    void SetForeColor(uint32_t value) override;
    uint32_t BackColor() const override { return m_backColor; }
    void SetBackColor(uint32_t value) override;
    QString Units() const override { return m_Units; }
    void SetUnits(const QString& value) override;
    QString DecFormat() const override { return m_DecFormat; }
    void SetDecFormat(const QString& value) override;
    float FontSize() const override;
    void SetFontSize(float value) override;
    int16_t Alignment() const override;
    void SetAlignment(int16_t value) override;
    int16_t Appearance() const override { return m_appearance; }
    void SetAppearance(int16_t value) override;
    int16_t BorderStyle() const override;
    void SetBorderStyle(int16_t value) override;
    int32_t SelLength() const override;
    void SetSelLength(int32_t value) override;
    int32_t SelStart() const override;
    void SetSelStart(int32_t value) override;
    QString SelText() const override;
    void SetSelText(const QString& value) override;
    QString TextBoxName() const override { return m_TextBoxName; }
    void SetTextBoxName(const QString& value) override;

    QString ClearUnits(const QString& OText) const override;
    void Validate(bool& Cancel) override;

    void InitProperties() override;
    void ReadProperties(PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) override;

    // Event handlers of txtValue.
    void txtValueFocusIn();
    void txtValueFocusOut(Qt::FocusReason reason);
    void leaveOtherBox();
    void txtValue_MouseUp();
    // Returns whether the edit should still handle the key itself.
    bool txtValueKeyPressed(QKeyEvent& event);
    void txtValue_KeyUp(QKeyEvent& event);

    QSize sizeHint() const override { return m_txtValue->sizeHint(); }
    QSize minimumSizeHint() const override { return m_txtValue->minimumSizeHint(); }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void txtValue_GotFocus();
    // Returns false when the range message is still to come.
    bool txtValue_LostFocus();
    void txtValue_KeyPress(int16_t& KeyAscii);
    void showRangeMessage(float savedValue);

    // The value of a text as a limit compares it.
    static float singleValueOf(const QString& text);
    bool isOutOfRange(const QString& text) const;
    bool isNumberEntry(const QString& text) const;
    QString formattedEntry(const QString& text) const;
    // The saved value with the unit, wholly selected: what a rejected entry is replaced by.
    void putBackSavedValue();
    // Text written by code starts with the caret at its beginning, as in every text box.
    void writeText(const QString& text);
    void propertyChanged(const char* name);
    QFont ambientFont() const;
    // The design settings of the edit, and of the members before anything is set or loaded.
    void resetToBlank();
    void applyColors();
    // Settings passed on to txtValue; false when the value is refused.
    bool applyFontSize(float value);
    bool applyAlignment(int16_t value);
    bool applyAppearance(int16_t value);
    bool applyBorderStyle(int16_t value);
    bool applySelLength(int32_t value);
    bool applySelStart(int32_t value);

    float m_MinValue = 0;
    float m_MaxValue = 0;
    bool m_Natural = false;
    // The value put back after a rejected entry: the box's value when it last got the focus or a click.
    float SavedValue = 0;
    QString m_TextBoxName;
    QString m_DecFormat;
    QString m_Units;

    // Settings of txtValue that a QLineEdit has no place for.
    uint32_t m_foreColor = 0;
    uint32_t m_backColor = 0;
    int16_t m_appearance = 1;

    NumEdit* m_txtValue;
    OrvNumTextboxEvents m_events;
    // The box holds the focus as the host sees it: kept through window deactivation and pop-ups.
    bool m_hasHostFocus = false;
};

} // namespace duvex
