#pragma once

#include <QAbstractItemView>

class QHeaderView;

namespace kestrav::widgets {

// One direction (the rows or the columns) of a grid whose first `fixed` sections stay in place while
// the others scroll under them a whole section at a time, as a spreadsheet's frozen panes do: at
// scroll value v the first section shown beside the fixed ones is section fixed + v, whole. Lengths
// and positions are in pixels; positions are the header's (0 at the first section, unscrolled).
class FrozenAxis {
  public:
    FrozenAxis(const QHeaderView& header, int fixed);

    // The length of the fixed sections together (0 with none).
    int fixedLength() const;
    // The fixed section at `position` in the viewport, or -1 (beyond the fixed sections).
    int fixedSectionAt(int position) const;
    // The header offset that shows scroll value `value`.
    int offsetAt(int value) const;
    // The largest scroll value: from there on the last sections fit beside the fixed ones in
    // `viewportLength`.
    int lastValue(int viewportLength) const;
    // The sections shown beside the fixed ones at the last value: the page of the scroll bar.
    int pageAtEnd(int viewportLength) const;
    // The scroll value that shows `section` as `hint` asks, starting from `current`; a fixed section
    // is always shown, so it leaves the value as it is.
    int valueShowing(int section, QAbstractItemView::ScrollHint hint, int current, int viewportLength) const;

  private:
    int count() const;
    int position(int section) const;
    int size(int section) const;
    // The smallest value (at most `top`) at which `contentEnd`, measured from the first scrolled
    // section, ends inside `room`.
    int firstValueEndingBy(int contentEnd, int room, int top) const;

    const QHeaderView& m_header;
    int m_fixed;
};

} // namespace kestrav::widgets
