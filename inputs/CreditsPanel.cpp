/*
 * Builds and drives the inputs window's hidden credits display. A large caption label and a
 * painted landscape are created hidden on the window. A KeyDown hook on the tab control opens the
 * display, and one event filter on the window and both labels closes it. Whether it is open is
 * read from the tab control's visibility rather than kept as a flag. While it is open, a
 * one-second timer steps the caption through a four-step cycle.
 */
#include "inputs/CreditsPanel.h"

#include "shell/CommandBoundary.h"
#include "widgets/TabControl.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace kestrav::inputs {

namespace {

// Compared with the key code and shift mask that KeyDown passes by reference; both bits must be
// set, so Ctrl+V or Shift+V alone does nothing.
constexpr int16_t KEY_V = 86;
constexpr int16_t SHIFT_BIT = 1;
constexpr int16_t CTRL_BIT = 2;
constexpr int CAPTION_POINT_SIZE = 40;
// 1500 twips and 200 twips at 15 twips a pixel.
constexpr int CAPTION_HEIGHT = 100;
// Space under the caption: the picture starts 100 + 13 = 113 pixels below the caption's top.
constexpr int PICTURE_GAP = 13;
constexpr int PICTURE_WIDTH = 320;
constexpr int PICTURE_HEIGHT = 200;

// A quiet landscape: sky, sun and two rolling pastures.
QPixmap drawPicture() {
    QPixmap picture(PICTURE_WIDTH, PICTURE_HEIGHT);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, PICTURE_HEIGHT);
    sky.setColorAt(0, QColor(120, 170, 220));
    sky.setColorAt(1, QColor(215, 232, 245));
    p.fillRect(picture.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 215, 90));
    p.drawEllipse(QPointF(250, 50), 26, 26);
    // Each hill is a closed shape down to the bottom edge. hill(130, 40) rises from (0, 130)
    // through control points (96, 90) and (192, 150) to (320, 110). The second hill, lower and
    // darker, is drawn over the first.
    const auto hill = [&](int baseline, int rise, const QColor& colour) {
        QPainterPath path;
        path.moveTo(0, PICTURE_HEIGHT);
        path.lineTo(0, baseline);
        path.cubicTo(PICTURE_WIDTH * 0.3, baseline - rise, PICTURE_WIDTH * 0.6, baseline + rise / 2.0,
                     PICTURE_WIDTH, baseline - rise / 2.0);
        path.lineTo(PICTURE_WIDTH, PICTURE_HEIGHT);
        p.setBrush(colour);
        p.drawPath(path);
    };
    hill(130, 40, QColor(120, 170, 90));
    hill(160, 30, QColor(85, 140, 65));
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(Qt::NoBrush);
    // The border is drawn last, over the hills; the 1-pixel inset keeps the 2-pixel pen inside the
    // pixmap.
    p.drawRect(picture.rect().adjusted(1, 1, -1, -1));
    return picture;
}

} // namespace

CreditsPanel::CreditsPanel(QWidget* window, widgets::TabControl* tabs)
    : QObject(window), m_window(window), m_tabs(tabs) {
    // Both labels are children of the window, and the timer is a child of the panel.
    lblEasterEgg = new QLabel(window);
    lblEasterEgg->setObjectName(QStringLiteral("lblEasterEgg"));
    lblEasterEgg->setAlignment(Qt::AlignCenter);
    QFont font = lblEasterEgg->font();
    font.setPointSize(CAPTION_POINT_SIZE);
    lblEasterEgg->setFont(font);
    lblEasterEgg->hide();
    picEasterEgg = new QLabel(window);
    picEasterEgg->setObjectName(QStringLiteral("picEasterEgg"));
    picEasterEgg->setPixmap(drawPicture());
    picEasterEgg->setFixedSize(PICTURE_WIDTH, PICTURE_HEIGHT);
    picEasterEgg->setAccessibleName(QStringLiteral("Click on Picture To Exit"));
    picEasterEgg->hide();
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, shell::guarded([this] { Timer1_Timer(); }));

    // This assignment replaces any KeyDown hook the tab control had. After opening, keyCode is set
    // to 0 through the reference the tab control passed.
    tabs->KeyDown = [this](int16_t& keyCode, int16_t& shift) {
        if (keyCode != KEY_V || !(shift & SHIFT_BIT) || !(shift & CTRL_BIT)) return;
        open();
        keyCode = 0;
    };
    window->installEventFilter(this);
    lblEasterEgg->installEventFilter(this);
    picEasterEgg->installEventFilter(this);
}

bool CreditsPanel::isOpen() const {
    // Hiding the tabs by any other means also counts as open, and open() then does nothing.
    return m_tabs->isHidden();
}

void CreditsPanel::open() {
    if (isOpen()) return;
    // Saved before the tabs hide, because hiding them takes the focus away from a box inside them.
    m_focusBefore = m_window->focusWidget();
    m_tabs->hide();
    placeControls();
    lblEasterEgg->show();
    picEasterEgg->show();
    // Keys must reach the window, not a box hidden with the tabs.
    m_window->setFocusPolicy(Qt::StrongFocus);
    m_window->setFocus(Qt::OtherFocusReason);
    // The caption gets no text until the first tick a second later, and the cycle resumes from the
    // EasterEggStep kept since the last opening.
    Timer1->start(TICK_MILLISECONDS);
}

void CreditsPanel::close() {
    if (!isOpen()) return;
    lblEasterEgg->hide();
    picEasterEgg->hide();
    m_tabs->show();
    Timer1->stop();
    m_window->setFocusPolicy(Qt::NoFocus);
    // If the saved widget has been deleted (the QPointer is then null) or is hidden, the tabs take
    // the focus instead.
    if (m_focusBefore && m_focusBefore->isVisible())
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    else
        m_tabs->setFocus(Qt::OtherFocusReason);
    m_focusBefore = nullptr;
}

void CreditsPanel::Timer1_Timer() {
    switch (EasterEggStep) {
    case 0:
        lblEasterEgg->setText(QStringLiteral("Programmed By..."));
        break;
    case 1:
        lblEasterEgg->setText(QString::fromUtf8(CREDIT_LINE));
        break;
    case 2:
        lblEasterEgg->setText(QStringLiteral("Click on Picture To Exit"));
        break;
    default:
        break;
    }
    // Steps wrap from 3 to 0. Step 3 changes nothing, so the last caption stays for two ticks and
    // a full cycle takes four seconds.
    EasterEggStep = static_cast<int16_t>((EasterEggStep + 1) % 4);
}

void CreditsPanel::placeControls() {
    const int width = m_window->width();
    const int height = m_window->height();
    const int captionWidth = width * 9 / 10;
    // The caption and the picture together are 300 pixels high and start a third of the spare
    // height down. In a 800 × 600 window the caption runs 720 wide from x 40 at y 100, and the
    // picture stands at (240, 213).
    const int captionTop = (height - (CAPTION_HEIGHT + PICTURE_HEIGHT)) / 3;
    lblEasterEgg->setGeometry((width - captionWidth) / 2, captionTop, captionWidth, CAPTION_HEIGHT);
    picEasterEgg->move((width - PICTURE_WIDTH) / 2, captionTop + CAPTION_HEIGHT + PICTURE_GAP);
    lblEasterEgg->raise();
    picEasterEgg->raise();
}

bool CreditsPanel::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Tested before the open check, so presses on the caption are swallowed even while the panel
    // is closed; its other events pass on.
    if (watched == lblEasterEgg) {
        // A press on the caption line is not one on the window's background.
        return type == QEvent::MouseButtonPress;
    }
    if (!isOpen()) return false;
    if (watched == picEasterEgg && type == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    // While the panel is open, any key or press that reaches the window closes it, and the event
    // is consumed.
    if (watched == m_window && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress)) {
        close();
        return true;
    }
    return false;
}

} // namespace kestrav::inputs
