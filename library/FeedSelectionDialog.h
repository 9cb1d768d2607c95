#pragma once

// How the feed selection dialog joins the program: the feeds window's add command opens it.
namespace kestrav::library {

void registerFeedSelectionDialog();

} // namespace kestrav::library
