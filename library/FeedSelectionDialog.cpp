/*
 * Registers the feeds window's opener so that it opens frmAddFeed over the given parent.
 */
#include "library/FeedSelectionDialog.h"

#include "feeds/FeedsWindow.h"
#include "library/frmAddFeed.h"

namespace kestrav::library {

void registerFeedSelectionDialog() {
    feeds::setFeedSelectionOpener([](QWidget* parent) { frmAddFeed::open(parent); });
}

} // namespace kestrav::library
