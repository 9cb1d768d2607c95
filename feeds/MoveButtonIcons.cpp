/*
 * Draws the move buttons' arrows into a transparent 32-pixel pixmap, using the palette's
 * ButtonText colour for both the outline and the fill. The down arrow is the up path mirrored
 * vertically, so one path serves both directions.
 */
#include "feeds/MoveButtonIcons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace kestrav::feeds {

namespace {

constexpr int ICON_SIZE = 32;

// An upward arrow on a square of `size`: a wide head over a shaft.
QPainterPath upArrow(qreal size) {
    // For size 32: the tip is at (16, 2.56), the head's wings run from x 3.2 to x 28.8 at y 16,
    // and the shaft runs from x 12.16 to x 19.84, down to y 29.44.
    const qreal head = size * 0.5;
    const qreal shaftHalf = size * 0.12;
    QPainterPath path;
    path.moveTo(size / 2, size * 0.08);
    path.lineTo(size * 0.9, head);
    path.lineTo(size / 2 + shaftHalf, head);
    path.lineTo(size / 2 + shaftHalf, size * 0.92);
    path.lineTo(size / 2 - shaftHalf, size * 0.92);
    path.lineTo(size / 2 - shaftHalf, head);
    path.lineTo(size * 0.1, head);
    path.closeSubpath();
    return path;
}

} // namespace

QIcon moveButtonIcon(MoveDirection direction) {
    QPixmap picture(ICON_SIZE, ICON_SIZE);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (direction == MoveDirection::Down) {
        // The translate and the flip map y to 32 − y, so the tip lands at y 29.44 and the arrow
        // points down.
        painter.translate(0, ICON_SIZE);
        painter.scale(1, -1);
    }
    // The palette is read on every call, so an icon made earlier keeps the colour it was drawn
    // with.
    const QColor ink = QGuiApplication::palette().color(QPalette::ButtonText);
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ink);
    painter.drawPath(upArrow(ICON_SIZE));
    painter.end();
    return QIcon(picture);
}

} // namespace kestrav::feeds
