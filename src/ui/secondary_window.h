#pragma once

#include <functional>

#include <QPoint>
#include <QString>

class QWidget;

namespace quandrel {

// The efficiency window and the converter are parentless top-level windows:
// in Qt a disabled window disables its child windows too, and these two must
// stay usable while the main window is disabled behind them. For the window
// manager they are transient for the main window, so that they stay above it
// and go with it.

// How a secondary window is drawn at its design resolution.
struct DialogDesign {
    int clientWidth;
    int clientHeight;
    int fontPixelHeight;
    int designDpi;
};

// A fixed-size dialog frame with only a close box, and the client area and
// font of the design, scaled to the screen. Escape closes the window as its
// close box does.
void SetUpDialogFrame(QWidget* window, const DialogDesign& design);

// The client area of the design, scaled to the screen: where a layout
// starts before its captions get their room.
void SizeToDesign(QWidget* window, const DialogDesign& design);

// Runs `action` when Escape is pressed in `window` and no control of it
// takes the key.
void WhenEscapePressed(QWidget* window, std::function<void()> action);

// Makes a parentless window transient for the main window (which must exist),
// so that the window manager keeps it above the main window; before the
// window is first shown.
void MakeTransientForMainWindow(QWidget* window);

// Centres the window over the main window, makes it transient for the main
// window, shows it, makes it the active window with the focus on
// `focusTarget` (its focus frame shown, as after Tab), and disables the main
// window.
void PresentOverMainWindow(QWidget* window, QWidget* focusTarget);

// Places a resizable window, before it is first shown, as it was when its
// place was last kept under `key` (KeepPlace): at its kept size (no smaller
// than its minimum), and at its kept place where that lies wholly on one of
// the screens there are now. Else, and at the first start, it goes beside
// the main window on the available area of the main window's screen
// (PlacedBeside): covering the main window only where the screen has no room
// beside it for the window's minimum size, and then as little as it can.
void PlaceAsKeptOrBesideMainWindow(QWidget* window, const QString& key);

// Keeps the window's size and place under `key` for the next start.
void KeepPlace(const QWidget* window, const QString& key);

// The closing of a secondary window: the main window takes input again.
void ReleaseMainWindow();

}  // namespace quandrel
