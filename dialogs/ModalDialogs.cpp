/*
 * Counts the scopes held around seam dialogs; a dialog counts as open while any scope lives or Qt
 * shows a modal widget.
 */
#include "dialogs/ModalDialogs.h"

#include <QApplication>

namespace kestrav::dialogs {

namespace {

int g_openScopes = 0;

} // namespace

bool modalDialogOpen() {
    return g_openScopes > 0 || QApplication::activeModalWidget() != nullptr;
}

ModalDialogScope::ModalDialogScope() {
    ++g_openScopes;
}

ModalDialogScope::~ModalDialogScope() {
    --g_openScopes;
}

} // namespace kestrav::dialogs
