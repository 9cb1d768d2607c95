#pragma once

#include <QIcon>

// The pictures of the feeds window's move buttons, drawn here so they match any palette.
namespace kestrav::feeds {

enum class MoveDirection { Up, Down };

// An arrow pointing up or down in the palette's button text colour.
QIcon moveButtonIcon(MoveDirection direction);

} // namespace kestrav::feeds
