/*
 * Derives one axis's scroll arithmetic from a QHeaderView's section positions and sizes. A scroll
 * value counts the whole sections scrolled past the fixed ones and turns into a pixel offset. The
 * largest value comes from how many trailing sections fit after the fixed length. The value chosen
 * to show a section is clamped to that largest value.
 */
#include "widgets/FrozenAxis.h"

#include <QHeaderView>

#include <algorithm>

namespace kestrav::widgets {

FrozenAxis::FrozenAxis(const QHeaderView& header, int fixed)
    : m_header(header), m_fixed(std::max(0, fixed)) {}

int FrozenAxis::count() const {
    return m_header.count();
}

// Past the last section: the end of all of them.
int FrozenAxis::position(int section) const {
    // This keeps position(m_fixed) valid when every section is fixed.
    return section >= count() ? m_header.length() : m_header.sectionPosition(section);
}

int FrozenAxis::size(int section) const {
    return m_header.sectionSize(section);
}

int FrozenAxis::fixedLength() const {
    return position(m_fixed);
}

int FrozenAxis::fixedSectionAt(int at) const {
    if (at < 0) return -1;
    const int fixed = std::min(m_fixed, count());
    for (int section = 0; section < fixed; ++section)
        if (at < position(section) + size(section)) return section;
    return -1;
}

int FrozenAxis::offsetAt(int value) const {
    const int scrolled = count() - m_fixed;
    if (scrolled <= 0) return 0;
    // With fixed 1 and sections of 50 px each, value 2 gives position(3) − position(1) = 100.
    // Values past the last scrolled section are held at it.
    return position(m_fixed + std::clamp(value, 0, scrolled - 1)) - position(m_fixed);
}

int FrozenAxis::pageAtEnd(int viewportLength) const {
    const int room = viewportLength - fixedLength();
    int shown = 0;
    int used = 0;
    for (int section = count() - 1; section >= m_fixed; --section) {
        used += size(section);
        // Counting stops at the first section that overflows, so with 100 px of room and last
        // sections of 40 px each, two are shown.
        if (used > room) break;
        ++shown;
    }
    // The last section counts even when it is longer than the room.
    return std::max(shown, 1);
}

int FrozenAxis::lastValue(int viewportLength) const {
    const int scrolled = count() - m_fixed;
    if (scrolled <= 0) return 0;
    return std::max(0, scrolled - pageAtEnd(viewportLength));
}

int FrozenAxis::firstValueEndingBy(int contentEnd, int room, int top) const {
    for (int value = 0; value < top; ++value)
        if (contentEnd - offsetAt(value) <= room) return value;
    return top;
}

int FrozenAxis::valueShowing(int section, QAbstractItemView::ScrollHint hint, int current,
                             int viewportLength) const {
    if (section < m_fixed || section >= count()) return current;
    const int room = viewportLength - fixedLength();
    // Where the section lies among the scrolled ones, and the value that shows it first.
    const int start = position(section) - position(m_fixed);
    const int end = start + size(section);
    const int top = section - m_fixed;
    int value = current;
    switch (hint) {
    case QAbstractItemView::PositionAtTop:
        value = top;
        break;
    case QAbstractItemView::PositionAtBottom:
        value = firstValueEndingBy(end, room, top);
        break;
    case QAbstractItemView::PositionAtCenter:
        // The section's middle must fall within half the room, which puts it near the centre.
        value = firstValueEndingBy((start + end) / 2, room / 2, top);
        break;
    case QAbstractItemView::EnsureVisible:
        // If the section's start is scrolled past, it is shown first. If its end lies beyond the
        // room, the value moves the least that shows the end. Otherwise the value stays.
        if (start < offsetAt(current))
            value = top;
        else if (end - offsetAt(current) > room)
            value = firstValueEndingBy(end, room, top);
        break;
    }
    return std::clamp(value, 0, lastValue(viewportLength));
}

} // namespace kestrav::widgets
