#pragma once

// Whether a modal dialog is open. Commands that close a work window refuse to run under one: the
// dialog may belong to that window, and the command that showed it still runs on it.
namespace kestrav::dialogs {

// True while a modal dialog is shown: a Qt one, or one a test seam answers.
bool modalDialogOpen();

// Marks a dialog open for as long as it lives; the message box, file dialog and printer dialog
// seams hold one around the dialog, real or scripted.
class ModalDialogScope {
  public:
    ModalDialogScope();
    ~ModalDialogScope();
    ModalDialogScope(const ModalDialogScope&) = delete;
    ModalDialogScope& operator=(const ModalDialogScope&) = delete;
};

} // namespace kestrav::dialogs
