#include "inputs/ControlSpacing.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kestrav::inputs {

namespace {

struct Settled {
    QWidget* widget;
    QRect scaled;  // as the resizing placed it
    QRect settled; // where it goes
};

// Side by side on one row: the middle of each lies within the height of the other.
bool onOneRow(const QRect& a, const QRect& b) {
    const auto within = [](int y, const QRect& r) { return y >= r.top() && y <= r.bottom(); };
    return within(a.center().y(), b) && within(b.center().y(), a);
}

bool overlapAcross(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right();
}

// The controls grouped in rows, the rows in order down the container.
std::vector<std::vector<std::size_t>> rowsOf(const std::vector<Settled>& controls) {
    std::vector<std::size_t> order(controls.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&controls](std::size_t a, std::size_t b) {
        return controls[a].scaled.top() < controls[b].scaled.top();
    });
    std::vector<std::vector<std::size_t>> rows;
    for (std::size_t i : order) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const std::vector<std::size_t>& members) {
            return std::any_of(members.begin(), members.end(), [&](std::size_t member) {
                return onOneRow(controls[member].scaled, controls[i].scaled);
            });
        });
        if (row != rows.end())
            row->push_back(i);
        else
            rows.push_back({i});
    }
    return rows;
}

// A caption stands level with the control on its right: a drop-down list keeps its height while the
// caption's scales, so their design tops no longer line them up.
void centreOnNextControl(Settled& caption, const std::vector<std::size_t>& row,
                         const std::vector<Settled>& controls) {
    if (!qobject_cast<QLabel*>(caption.widget)) return;
    const Settled* next = nullptr;
    for (std::size_t i : row) {
        const Settled& c = controls[i];
        if (qobject_cast<QLabel*>(c.widget) || c.scaled.left() <= caption.scaled.right()) continue;
        if (!next || c.scaled.left() < next->scaled.left()) next = &c;
    }
    if (!next || next->settled.height() < caption.settled.height()) return;
    caption.settled.moveTop(next->settled.top() + (next->settled.height() - caption.settled.height()) / 2);
}

// Frames whose bottoms were level stay level when one of them grew more, where the lower bottom
// meets nothing.
void levelFrameBottoms(std::vector<Settled>& controls) {
    const auto roomFor = [&controls](const Settled& frame, QRect grown) {
        grown.adjust(0, 0, 0, STACK_GAP);
        return std::none_of(controls.begin(), controls.end(),
                            [&](const Settled& c) { return &c != &frame && c.settled.intersects(grown); });
    };
    for (Settled& a : controls)
        for (const Settled& b : controls) {
            if (!qobject_cast<QGroupBox*>(a.widget) || !qobject_cast<QGroupBox*>(b.widget) ||
                std::abs(a.scaled.bottom() - b.scaled.bottom()) > 1 ||
                a.settled.bottom() >= b.settled.bottom())
                continue;
            QRect grown = a.settled;
            grown.setBottom(b.settled.bottom());
            if (roomFor(a, grown)) a.settled = grown;
        }
}

} // namespace

void keepControlsClear(QWidget* container) {
    std::vector<Settled> controls;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        const QRect scaled = child->geometry();
        if (qobject_cast<QGroupBox*>(child)) keepControlsClear(child);
        QRect settled = child->geometry();
        settled.setHeight(std::max(settled.height(), child->minimumSizeHint().height()));
        controls.push_back({child, scaled, settled});
    }

    auto* frame = qobject_cast<QGroupBox*>(container);
    const int firstTop = container->contentsRect().top() + (frame ? CAPTION_CLEARANCE : 0);
    std::vector<const Settled*> placed;
    const std::vector<std::vector<std::size_t>> rows = rowsOf(controls);
    for (const std::vector<std::size_t>& row : rows) {
        int shift = 0;
        for (std::size_t i : row) {
            const QRect& scaled = controls[i].scaled;
            shift = std::max(shift, firstTop - scaled.top());
            for (const Settled* above : placed) {
                if (above->scaled.top() >= scaled.top() || !overlapAcross(above->scaled, scaled)) continue;
                const int gap = std::max(STACK_GAP, scaled.top() - above->scaled.bottom() - 1);
                shift = std::max(shift, above->settled.bottom() + 1 + gap - scaled.top());
            }
        }
        for (std::size_t i : row) {
            controls[i].settled.translate(0, shift);
            placed.push_back(&controls[i]);
        }
    }
    levelFrameBottoms(controls);
    // Within the height of the control beside it, a caption can meet nothing else.
    for (const std::vector<std::size_t>& row : rows)
        for (std::size_t i : row)
            centreOnNextControl(controls[i], row, controls);

    if (frame) {
        // Each control keeps the room below it that it had, and at least the frame's border and a gap.
        const int height = frame->height();
        const int leastBelow = height - 1 - frame->contentsRect().bottom() + STACK_GAP;
        int settledHeight = height;
        for (const Settled& c : controls) {
            const int below = std::max(leastBelow, height - 1 - c.scaled.bottom());
            settledHeight = std::max(settledHeight, c.settled.bottom() + 1 + below);
        }
        frame->resize(frame->width(), settledHeight);
    }
    for (const Settled& c : controls)
        if (c.widget->geometry() != c.settled) c.widget->setGeometry(c.settled);
}

} // namespace kestrav::inputs
