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

// Places a resizable window, before it is first shown, `offset` below and
// right of the main window, then moves it, and shrinks it where it must (never
// below its minimum size), so that it lies wholly on the available area of the
// main window's screen.
void PlaceBesideMainWindow(QWidget* window, QPoint offset);

// The closing of a secondary window: the main window takes input again.
void ReleaseMainWindow();

}  // namespace quandrel
