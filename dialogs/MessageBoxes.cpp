#include "dialogs/MessageBoxes.h"

#include "dialogs/ModalDialogs.h"

#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace kestrav::dialogs {

namespace {

MessageBoxes* g_installedBoxes = nullptr;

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

// Room the window frame takes beside the title text: its icon and its buttons.
constexpr int TITLE_BAR_ALLOWANCE_PX = 120;
constexpr double TITLE_FONT_POINTS = 10.0;
// No box is narrower than this, so a short message does not leave its buttons crowded.
constexpr int MINIMUM_BOX_WIDTH_PX = 300;

// The narrowest share of the wrap width a paragraph's last line may fill: less leaves a word or two
// alone on their line.
constexpr double LEAST_LAST_LINE_SHARE = 0.3;

// `paragraph` wrapped at `width`, one string a line.
QStringList wrapped(const QString& paragraph, const QFont& font, int width) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

// The text with line breaks where it is too wide for `limit`: at the widest width up to the limit at
// which no paragraph ends in a nearly empty line. Qt's own wrapping would otherwise wrap at the
// width the box happens to take, and may leave one word alone on the last line.
QString wrappedText(const QString& text, const QFont& font, int limit) {
    const QFontMetrics metrics(font);
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    const bool fits = std::all_of(paragraphs.begin(), paragraphs.end(),
                                  [&](const QString& p) { return metrics.horizontalAdvance(p) <= limit; });
    if (fits) return text;
    const auto evenAt = [&](int width) {
        return std::all_of(paragraphs.begin(), paragraphs.end(), [&](const QString& paragraph) {
            const QStringList lines = wrapped(paragraph, font, width);
            return lines.size() == 1 ||
                   metrics.horizontalAdvance(lines.back()) >= LEAST_LAST_LINE_SHARE * width;
        });
    };
    int width = limit;
    for (int w = limit; w >= limit / 2; w -= metrics.averageCharWidth()) {
        if (evenAt(w)) {
            width = w;
            break;
        }
    }
    QStringList lines;
    for (const QString& paragraph : paragraphs)
        lines << wrapped(paragraph, font, width);
    return lines.join(QLatin1Char('\n'));
}

// The width of the longest line of `text`.
int longestLineWidth(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    int longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    return longest + metrics.averageCharWidth();
}

MessageAnswer showQtMessageBox(const MessageRequest& request) {
    const std::unique_ptr<QMessageBox> box = createMessageBox(request);
    switch (box->exec()) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        // Escape or the close box on a Yes/No box: the last button.
        return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : lastButton(request.buttons);
    }
}

} // namespace

std::unique_ptr<QMessageBox> createMessageBox(const MessageRequest& request) {
    auto box = std::make_unique<QMessageBox>(qtIcon(request.icon), QString::fromStdString(request.title),
                                             messageBoxText(request.text), qtButtons(request.buttons),
                                             widgets::dialogParent());
    box->setTextFormat(Qt::PlainText);
    const QSize screen = widgets::availableScreenSize();
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label) {
        label->setText(wrappedText(label->text(), label->font(), std::min(600, screen.width() * 3 / 5)));
        // Each line whole on its line, whatever width the box takes.
        label->setMinimumWidth(longestLineWidth(label->text(), label->font()));
    }

    // The whole title shows in the title bar.
    // Window managers draw titles larger than the interface font: measured at 10 points, bold.
    QFont titleFont = box->font();
    titleFont.setPointSizeF(TITLE_FONT_POINTS);
    titleFont.setBold(true);
    const int titleWidth =
        QFontMetrics(titleFont).horizontalAdvance(box->windowTitle()) + TITLE_BAR_ALLOWANCE_PX;
    const int boxWidth = std::min(std::max(titleWidth, MINIMUM_BOX_WIDTH_PX), screen.width() - 40);
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(boxWidth, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    return box;
}

QString messageBoxText(const std::string& text) {
    QString result = QString::fromStdString(text);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

MessageAnswer showMessage(const MessageRequest& request) {
    const ModalDialogScope open;
    return g_installedBoxes ? g_installedBoxes->show(request) : showQtMessageBox(request);
}

MessageAnswer showMessage(const std::string& title, MessageIcon icon, MessageButtons buttons,
                          const std::string& text) {
    return showMessage(MessageRequest{title, icon, buttons, text});
}

void installMessageBoxes(MessageBoxes* boxes) {
    g_installedBoxes = boxes;
}

MessageBoxes* installedMessageBoxes() {
    return g_installedBoxes;
}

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

void MessageBoxFileSink::show(const FileMessage& message) {
    showMessage(message.title, message.icon, MessageButtons::Ok, message.text);
}

} // namespace kestrav::dialogs
