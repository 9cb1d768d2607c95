/*
 * Shows message boxes through one entry point, using the installed MessageBoxes object when set
 * and a QMessageBox otherwise. It maps the program's icon, button and answer enums to and from
 * Qt's. ScriptedMessageBoxes installs itself while it lives and answers requests whose titles
 * match its queue, in order.
 */
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace kestrav::platform {

namespace {

MessageBoxes* g_installed = nullptr;

// Information is also returned for any value outside the listed cases.
QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// The answer that stands for dismissing the box: Cancel where there is one, otherwise No, and Ok
// for a lone Ok button.
MessageAnswer lastButton(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return MessageAnswer::Ok;
}

MessageAnswer showQtMessageBox(const MessageRequest& request) {
    QMessageBox box(qtIcon(request.icon), QString::fromStdString(request.title), messageBoxText(request.text),
                    qtButtons(request.buttons), QApplication::activeWindow());
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    default:
        // Escape or the close box: the last button.
        return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : lastButton(request.buttons);
    }
}

} // namespace

QString messageBoxText(const std::string& text) {
    QString result = QString::fromStdString(text);
    // CRLF is replaced first so it becomes one line break, not two. Example: "a\r\nb\rc" gives
    // "a\nb\nc".
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

MessageAnswer showMessage(const MessageRequest& request) {
    return g_installed ? g_installed->show(request) : showQtMessageBox(request);
}

MessageAnswer showMessage(const std::string& title, MessageIcon icon, MessageButtons buttons,
                          const std::string& text) {
    return showMessage(MessageRequest{title, icon, buttons, text});
}

void installMessageBoxes(MessageBoxes* boxes) {
    g_installed = boxes;
}

void MessageBoxFileSink::show(const FileMessage& message) {
    showMessage(message.title, message.icon, MessageButtons::Ok, message.text);
}

ScriptedMessageBoxes::ScriptedMessageBoxes() {
    installMessageBoxes(this);
}

// Uninstalls only if still installed, so destroying an older object does not remove a newer one.
ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    if (g_installed == this) installMessageBoxes(nullptr);
}

void ScriptedMessageBoxes::expect(std::string title, MessageAnswer answer) {
    m_script.push_back({std::move(title), answer});
}

MessageAnswer ScriptedMessageBoxes::show(const MessageRequest& request) {
    m_shown.push_back(request);
    // A request is unexpected when the queue is empty or the next title differs. The queue is not
    // advanced then, so a later box with that title still gets the queued answer.
    if (m_script.empty() || m_script.front().title != request.title) {
        m_unexpected.push_back(request);
        if (onUnexpected) onUnexpected(request);
        // Unexpected boxes are answered as if dismissed.
        return lastButton(request.buttons);
    }
    const MessageAnswer answer = m_script.front().answer;
    m_script.pop_front();
    return answer;
}

std::vector<std::string> ScriptedMessageBoxes::shownTitles() const {
    std::vector<std::string> titles;
    for (const MessageRequest& request : m_shown)
        titles.push_back(request.title);
    return titles;
}

} // namespace kestrav::platform
