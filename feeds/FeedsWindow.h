#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// How the feeds window joins the program: its registration with the main window, the public
// SetUpFeeds the feed selection dialog calls, and the seam through which the add command opens
// that dialog.
namespace kestrav::feeds {

// Makes the main window build the feeds window for "Feeds".
void registerFeedsWindow();

// Opens the feed selection dialog over `parent` once the add command has proved that the feed
// library opens. Until one is set the add command ends after that check.
using FeedSelectionOpener = std::function<void(QWidget* parent)>;
void setFeedSelectionOpener(FeedSelectionOpener opener);
const FeedSelectionOpener& feedSelectionOpener();

// SetUpFeeds of the feeds window: the list rebuilt, Feeds(Index) shown and selected. The window
// is opened first when it is not open.
void SetUpFeeds(int16_t Index);

} // namespace kestrav::feeds
