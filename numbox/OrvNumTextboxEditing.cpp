// How the box behaves while the user works in it: focus entry, key filter, range check on leaving.
#include "numbox/OrvNumTextbox.h"

#include "numbox/KeyCodes.h"
#include "numbox/NumberForms.h"
#include "numbox/PlatformServices.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

namespace duvex {

namespace {

constexpr int16_t BACKSPACE = 8;
constexpr int16_t ENTER = 13;

bool isNavigationKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

// The box that has the host's focus: at most one at a time.
QPointer<OrvNumTextbox>& hostFocusBox() {
    static QPointer<OrvNumTextbox> box;
    return box;
}

} // namespace

NumEdit::NumEdit(OrvNumTextbox& owner) : QLineEdit(&owner), m_owner(owner) {}

void NumEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    m_owner.txtValueFocusIn();
}

void NumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    m_owner.txtValueFocusOut(event->reason());
}

void NumEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    m_owner.txtValue_MouseUp();
}

void NumEdit::keyPressEvent(QKeyEvent* event) {
    if (m_owner.txtValueKeyPressed(*event))
        QLineEdit::keyPressEvent(event);
    else
        event->accept();
}

void NumEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    m_owner.txtValue_KeyUp(*event);
}

bool OrvNumTextbox::isOutOfRange(const QString& text) const {
    const float value = singleValueOf(text);
    return value < m_MinValue || value > m_MaxValue;
}

bool OrvNumTextbox::isNumberEntry(const QString& text) const {
    return isNumberText(clearUnits(text.toStdString()));
}

QString OrvNumTextbox::formattedEntry(const QString& text) const {
    const std::string number = clearUnits(text.toStdString());
    const int decimals = decimalsOfDecFormat(m_DecFormat.toStdString());
    return QString::fromStdString(formatNumberText(number, decimals)) + ' ' + m_Units;
}

void OrvNumTextbox::putBackSavedValue() {
    const QString text = QString::fromStdString(textForm(SavedValue)) + ' ' + m_Units;
    m_txtValue->setText(text);
    m_txtValue->setSelection(0, static_cast<int>(text.size()));
}

void OrvNumTextbox::txtValueFocusIn() {
    // Coming back from another window or a pop-up menu: the box never lost the focus for the host.
    if (m_hasHostFocus) return;
    leaveOtherBox();
    m_hasHostFocus = true;
    hostFocusBox() = this;
    txtValue_GotFocus();
    if (m_events.GotFocus) m_events.GotFocus();
}

void OrvNumTextbox::txtValueFocusOut(Qt::FocusReason reason) {
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    if (!m_hasHostFocus) return;
    m_hasHostFocus = false;
    if (hostFocusBox() == this) hostFocusBox() = nullptr;
    if (txtValue_LostFocus() && m_events.LostFocus) m_events.LostFocus();
}

// A box that took the focus while a modal message was shown lost it to the message box, which the
// box does not count as leaving (the user comes back to it). When the focus is then put elsewhere
// while the window is not active yet, that box is never told: it is left now, as the user's move
// away from it, so it shows its number with the unit again and its host hears it was left.
void OrvNumTextbox::leaveOtherBox() {
    OrvNumTextbox* other = hostFocusBox();
    if (other && other != this) other->txtValueFocusOut(Qt::OtherFocusReason);
}

void OrvNumTextbox::txtValue_MouseUp() {
    txtValue_GotFocus();
}

// Shows the bare number, wholly selected, and remembers it for a rejected entry.
void OrvNumTextbox::txtValue_GotFocus() {
    const QString text = Text();
    const double value = leadingNumber(text.toStdString());
    // A pasted number beyond the float range cannot be saved; the last saved value stays.
    if (fitsSingle(value)) SavedValue = toSingle(value);
    const QString bare = ClearUnits(text);
    m_txtValue->setText(bare);
    m_txtValue->setSelection(0, static_cast<int>(bare.size()));
}

bool OrvNumTextbox::txtValue_LostFocus() {
    const QString text = Text();
    if (!isNumberEntry(text)) {
        putBackSavedValue();
        return true;
    }
    if (isOutOfRange(text)) {
        // The message waits until the focus change has finished: a modal box inside the focus-out
        // handler would leave the focus half moved.
        QMetaObject::invokeMethod(
            this, [this, saved = SavedValue] { showRangeMessage(saved); }, Qt::QueuedConnection);
        return false;
    }
    writeText(formattedEntry(text));
    return true;
}

void OrvNumTextbox::showRangeMessage(float savedValue) {
    // A box whose window was closed or that was disabled meanwhile cannot take the focus back.
    const bool canReturn = isVisible() && m_txtValue->isEnabled();
    // The message box and the host's handler run other events; the box may be gone after them.
    const QPointer<OrvNumTextbox> self(this);
    QString message = "Value must be between " + QString::fromStdString(textForm(m_MinValue)) + " and " +
                      QString::fromStdString(textForm(m_MaxValue)) + ".";
    if (m_events.RangeRefused) m_events.RangeRefused(message);
    if (!self) return;
    if (canReturn) {
        showCriticalMessage(window(), "Invalid Entry", message);
        if (!self) return;
    }
    SavedValue = savedValue;
    putBackSavedValue();
    if (m_events.LostFocus) m_events.LostFocus();
    if (!self || !canReturn) return;
    if (!m_txtValue->hasFocus()) {
        leaveOtherBox();
        if (!self) return;
        m_txtValue->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The focus came back before the message: show the put-back value as on entry.
    const bool announce = !m_hasHostFocus;
    m_hasHostFocus = true;
    txtValue_GotFocus();
    if (announce && m_events.GotFocus) m_events.GotFocus();
}

void OrvNumTextbox::Validate(bool& Cancel) {
    (void)Cancel; // the focus always moves on
    const QString text = Text();
    if (isNumberEntry(text) && !isOutOfRange(text))
        writeText(formattedEntry(text));
    else
        putBackSavedValue();
}

bool OrvNumTextbox::txtValueKeyPressed(QKeyEvent& event) {
    if (isNavigationKey(event)) return true;
    int16_t keyCode = virtualKeyCode(event);
    const int16_t pressedCode = keyCode;
    int16_t shift = shiftState(event);
    if (m_events.KeyDown) m_events.KeyDown(keyCode, shift);

    int16_t keyAscii = 0;
    // A key that types nothing (arrows, Delete, ...) is cancelled when the host cleared its code.
    if (!characterCode(event, keyAscii)) return !(pressedCode != 0 && keyCode == 0);
    const int16_t typed = keyAscii;
    txtValue_KeyPress(keyAscii);
    if (keyAscii == 0) return false;
    if (keyAscii == typed) return true;
    // The host's handler put another admitted character in place of the typed one.
    if (keyAscii == BACKSPACE)
        m_txtValue->backspace();
    else
        m_txtValue->insert(QString(QChar(static_cast<char16_t>(keyAscii))));
    return false;
}

void OrvNumTextbox::txtValue_KeyPress(int16_t& KeyAscii) {
    if (m_events.KeyPress) m_events.KeyPress(KeyAscii);
    switch (KeyAscii) {
    case BACKSPACE:
        return;
    case ENTER:
        KeyAscii = 0;
        m_txtValue->moveFocusOn();
        return;
    case '.':
        if (!m_Natural) return;
        break;
    case '-':
        if (!Text().contains('-')) return;
        break;
    default:
        if (KeyAscii >= '0' && KeyAscii <= '9') return;
        break;
    }
    KeyAscii = 0;
    beep();
}

void OrvNumTextbox::txtValue_KeyUp(QKeyEvent& event) {
    if (isNavigationKey(event) || event.isAutoRepeat()) return;
    int16_t keyCode = virtualKeyCode(event);
    int16_t shift = shiftState(event);
    if (m_events.KeyUp) m_events.KeyUp(keyCode, shift);
}

} // namespace duvex
