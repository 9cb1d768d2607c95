#pragma once

class QWidget;

// The proportional resizing scales where controls stand but not the height of a frame's caption,
// of the text or of a drop-down list, so on a client area smaller than the design's a control can
// end up on a frame's caption or against the control above it. This pass settles them down the
// window once they are scaled; it moves nothing across.
namespace kestrav::inputs {

// Least room, in pixels, between the top of a frame's content area and its first control (the
// style draws the frame's top line within the content area's first rows), and between two controls
// stacked one above the other.
inline constexpr int CAPTION_CLEARANCE = 6;
inline constexpr int STACK_GAP = 4;

// Gives each control of `container` (a tab page or a frame; the frames within it first) at least
// the height its text needs and moves the controls down to keep that room, or the room the design
// gives where it is larger. Controls side by side on one row (a label and its box) move together;
// a frame grows by what its controls moved, and what stands below it moves down with it.
void keepControlsClear(QWidget* container);

} // namespace kestrav::inputs
