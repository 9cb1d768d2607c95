#pragma once

#include <QFont>
#include <QSize>

class QWidget;

// How the program's windows look and where they stand: the one interface font, the window that
// message boxes and file dialogs belong to, and the fitting of fixed-size dialogs to the screen.
namespace kestrav::widgets {

// The one interface font of every window, dialog and message box: the stand-in for "MS Sans Serif"
// at the size the work windows are designed with.
inline constexpr const char* INTERFACE_FONT_FAMILY = "Liberation Sans";
inline constexpr double INTERFACE_FONT_POINTS = 8.25;
inline constexpr const char* PROGRAM_ICON = ":/pictures/kestrav.png";

QFont interfaceFont();
// Gives the running application its interface font and the program's icon (when compiled in).
// Called once, by the program and by the GUI tests' main.
void applyInterfaceLook();

// The main window, set while it exists.
void setMainWindow(QWidget* window);
QWidget* mainWindow();

// The parent of a message box or file dialog: the modal dialog in front, else the active window
// when it is the main window or one of its own windows, else the main window, else the active
// window (the splash screen before the main window opens).
QWidget* dialogParent();

// Room left around a dialog fitted to the screen, for the window frame and title bar.
inline constexpr int SCREEN_FRAME_ALLOWANCE_PX = 40;

// The part of the screen a window may take (the fake screen's size when tests install one).
QSize availableScreenSize();

// Fixes `dialog` at `preferred` (by default the size its layout asks for), never below what its
// layout needs, shrunk to fit the screen, and leaves it without maximise and minimise buttons: a
// dialog that holds no document is not resized.
void fitDialogToScreen(QWidget* dialog, QSize preferred = {});

// Centres a shown-to-be window over `over` (over the screen when `over` is null), kept on screen.
void centreOver(QWidget* window, const QWidget* over);

} // namespace kestrav::widgets
