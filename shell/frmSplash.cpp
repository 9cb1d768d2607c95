/*
 * Shows the program's logo, titles and four read-only terms texts, and waits for the user to
 * accept or reject the terms. Accepting hides the window, schedules its deletion and runs StartUp;
 * rejecting, or closing the window, ends the session through ShellSession. The constructor sizes
 * each text area to show its whole text. When the window would then be taller than the available
 * screen, it lets the third and fourth areas shrink to two lines and scroll. m_finished records
 * that a choice was made, so a later close is not taken as a rejection.
 */
#include "shell/frmSplash.h"

#include "shell/CommandBoundary.h"
#include "shell/ProgramTexts.h"
#include "shell/ProgramVersion.h"
#include "shell/ShellSession.h"
#include "shell/StartUp.h"
#include "widgets/WindowPlacement.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>

namespace kestrav::shell {

// Appends a fixed parenthesised suffix to programVersionLabel(); the constructor puts this over
// lblSubVersion's design text.
QString splashVersionCaption() {
    return QString::fromStdString(programVersionLabel()) + " (December 2012)";
}

namespace {

// The logo's side in pixels: smaller on a screen too low for the full one.
constexpr int LOGO_SIDE_PX = 128;
constexpr int SMALL_LOGO_SIDE_PX = 64;
// A screen whose available height is below this counts as small: it gets the 64-pixel logo and a
// title scaled 2.0 instead of 2.4.
constexpr int SMALL_SCREEN_HEIGHT_PX = 700;
// Text heights are measured for this width less the layout's left and right margins.
constexpr int SPLASH_WIDTH_PX = 560;

// The height a read-only text area `width` pixels wide needs to show its whole text without
// scrolling.
int wholeTextHeight(const QPlainTextEdit* area, int width) {
    // The measuring is done on a separate document given the area's font, margin and inner width,
    // so the area itself is left unchanged.
    QTextDocument document;
    document.setDefaultFont(area->font());
    document.setDocumentMargin(area->document()->documentMargin());
    document.setPlainText(area->toPlainText());
    document.setTextWidth(width - 2 * area->frameWidth());
    // Rounds up so a last partial line is not cut, then adds the frame on both sides and 2 pixels:
    // a 101.3-pixel document in a 1-pixel frame gives 102 + 2 + 2 = 106.
    return static_cast<int>(std::ceil(document.size().height())) + 2 * area->frameWidth() + 2;
}

// The height of `lines` lines of a text area.
int textAreaHeight(const QPlainTextEdit* area, int lines) {
    // Counts the frame and the document margin above and below; e.g. 2 lines at a line spacing of
    // 16 with frame 1 and margin 4 give 32 + 10 = 42.
    const int margins = 2 * (area->frameWidth() + static_cast<int>(area->document()->documentMargin()));
    return lines * area->fontMetrics().lineSpacing() + margins;
}

} // namespace

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Kestrav"));
    setWindowIcon(QIcon(QLatin1String(widgets::PROGRAM_ICON)));
    setCursor(Qt::ArrowCursor);

    const bool smallScreen = widgets::availableScreenSize().height() < SMALL_SCREEN_HEIGHT_PX;
    const int logoSide = smallScreen ? SMALL_LOGO_SIDE_PX : LOGO_SIDE_PX;
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/pictures/logo.png"))
                           .scaled(logoSide, logoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // Each title starts from the window's own font, scaled: 2.4 turns a 9-point font into 21.6
    // points.
    auto label = [this](const char* name, const QString& text, double scale, bool bold) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        QFont f = font();
        f.setPointSizeF(f.pointSizeF() * scale);
        f.setBold(bold);
        l->setFont(f);
        return l;
    };
    lblVersion2 = label("lblVersion2", QLatin1String(PUBLICATION_TITLE), smallScreen ? 2.0 : 2.4, true);
    lblVersion = label("lblVersion", QLatin1String(EDITION), 1.2, false);
    // The design text is replaced as the window loads.
    lblSubVersion = label("lblSubVersion", QStringLiteral("Version 1.1.9  (December 2012)"), 1.0, false);
    lblSubVersion->setText(splashVersionCaption());
    Label1 = label("Label1", QStringLiteral("Terms of Use"), 1.2, true);

    Text1 = addTextArea("Text1", QLatin1String(PUBLISHER));
    Text2 = addTextArea("Text2", QLatin1String(AUTHORING_GROUP));
    Text3 = addTextArea("Text3", QLatin1String(MEMBERS));
    Text4 = addTextArea("Text4", QLatin1String(DISCLAIMER));

    cmdAcceptTerms = new QPushButton(QStringLiteral("&Accept Terms of Use"), this);
    cmdAcceptTerms->setObjectName(QStringLiteral("cmdAcceptTerms"));
    cmdAcceptTerms->setDefault(true);
    cmdRejectTerms = new QPushButton(QStringLiteral("&Reject Terms  (Exit Program)"), this);
    cmdRejectTerms->setObjectName(QStringLiteral("cmdRejectTerms"));
    connect(cmdAcceptTerms, &QPushButton::clicked, this, guarded(this, &frmSplash::cmdAcceptTerms_Click));
    connect(cmdRejectTerms, &QPushButton::clicked, this, guarded(this, &frmSplash::cmdRejectTerms_Click));

    auto* titles = new QVBoxLayout;
    titles->addStretch();
    titles->addWidget(lblVersion2);
    titles->addWidget(lblVersion);
    titles->addWidget(lblSubVersion);
    titles->addStretch();
    auto* header = new QHBoxLayout;
    header->addWidget(imgLogo, 0, Qt::AlignTop);
    header->addSpacing(12);
    header->addLayout(titles, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAcceptTerms);
    buttons->addWidget(cmdRejectTerms);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addSpacing(6);
    layout->addWidget(Label1);
    layout->addWidget(Text1);
    layout->addWidget(Text2);
    layout->addWidget(Text3);
    layout->addWidget(Text4);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // Each text shows whole where the screen allows; on a small screen the longer ones scroll.
    const int textWidth =
        SPLASH_WIDTH_PX - layout->contentsMargins().left() - layout->contentsMargins().right();
    // The whole heights are kept so the shrink step below can use them as maximums.
    std::map<QPlainTextEdit*, int> wholeHeights;
    for (QPlainTextEdit* area : {Text1, Text2, Text3, Text4}) {
        wholeHeights[area] = wholeTextHeight(area, textWidth);
        area->setFixedHeight(wholeHeights[area]);
    }
    // Makes the layout recompute now, so minimumSize reflects the fixed heights just set.
    layout->activate();
    const int wholeHeight = layout->minimumSize().height();
    if (wholeHeight > widgets::availableScreenSize().height() - widgets::SCREEN_FRAME_ALLOWANCE_PX) {
        // Only Text3 and Text4 give way: their fixed height becomes a range from two lines up to
        // their whole height, while Text1 and Text2 stay fixed.
        for (QPlainTextEdit* area : {Text3, Text4}) {
            area->setMinimumHeight(textAreaHeight(area, 2));
            area->setMaximumHeight(wholeHeights[area]);
        }
        layout->activate();
    }
    widgets::fitDialogToScreen(this, QSize(SPLASH_WIDTH_PX, wholeHeight));
    widgets::centreOver(this, nullptr);
    cmdAcceptTerms->setFocus();
}

QPlainTextEdit* frmSplash::addTextArea(const char* name, const QString& text) {
    auto* area = new QPlainTextEdit(text, this);
    area->setObjectName(QLatin1String(name));
    area->setReadOnly(true);
    // The filter goes on the viewport because a scroll area's mouse events arrive there rather
    // than at the area itself.
    area->viewport()->installEventFilter(this);
    return area;
}

// A click into a text area hands the focus to the accept button.
bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (QPlainTextEdit* area : {Text1, Text2, Text3, Text4}) {
            if (watched == area->viewport()) {
                cmdAcceptTerms->setFocus(Qt::OtherFocusReason);
                return false;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// m_finished is set first so no later close is taken as a rejection; deleteLater leaves the object
// alive until control returns to the event loop.
void frmSplash::cmdAcceptTerms_Click() {
    m_finished = true;
    hide();
    deleteLater();
    StartUp();
}

void frmSplash::cmdRejectTerms_Click() {
    m_finished = true;
    ShellSession::current().endProgram();
}

// The close box counts as Reject.
void frmSplash::closeEvent(QCloseEvent* event) {
    if (!m_finished) cmdRejectTerms_Click();
    event->accept();
}

} // namespace kestrav::shell
