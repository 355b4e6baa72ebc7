#pragma once

#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

#include "ui/geometry.h"

namespace quandrel {

// The efficiency window and the converter are parentless top-level windows:
// in Qt a disabled window disables its child windows too, and these two must
// stay usable while the main window is disabled behind them.

// How a secondary window is drawn at its design resolution.
struct DialogDesign {
    int clientWidth;
    int clientHeight;
    int fontPixelHeight;
    int designDpi;
};

// A fixed-size dialog frame with only a close box, the given caption, and the
// client area and font of the design, scaled to the screen.
void SetUpDialogFrame(QWidget* window, const QString& caption, const DialogDesign& design);

// Centres the window over the main window, shows it, makes it the active
// window with the focus on `focusTarget`, and disables the main window.
void PresentOverMainWindow(QWidget* window, QWidget* focusTarget);

// The closing of a secondary window: the main window takes input again.
void ReleaseMainWindow();

// A child control with its member name as object name, its caption or text,
// and its place given at the window's design resolution.
template <class Control>
Control* NewControl(QWidget* parent, const char* name, const QString& text, const QRect& design,
                    int designDpi) {
    auto* control = new Control(text, parent);
    control->setObjectName(QString::fromLatin1(name));
    PlaceControl(control, design.left(), design.top(), design.width(), design.height(), designDpi);
    return control;
}

// A label or static text at its design place; the text sits at the top left,
// and the label grows to its caption where the font in use is wider than the
// one the window was drawn with, so no caption is cut.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, const QRect& design,
                 int designDpi);

}  // namespace quandrel
