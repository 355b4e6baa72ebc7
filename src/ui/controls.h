#pragma once

#include <QRect>
#include <QString>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quandrel {

// How the three windows build their controls: each control carries its member
// name as object name, is placed from its rectangle at the window's design
// resolution, and, once all are placed, the captions get the room their texts
// need in the face in use (ui/text_room.h). The windows give the controls
// their texts in the windows' language after making them, and again, laid
// out anew, whenever the language changes.

template <class Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A label or static text: its caption at the top left of its box.
QLabel* NewCaption(QWidget* parent, const char* name);

// An edit for a number, holding `text`. Its tool tip is to give its meaning,
// unit and allowed range, which the captions do not carry. Tabs and line
// breaks (pasted or dropped in with a number) become blanks, which the rules
// allow around a number, so that the text shown is the text read.
QLineEdit* NewNumberField(QWidget* parent, const char* name, const QString& text);

// A push button that Return and Enter press as well as Space while it has the
// focus.
QPushButton* NewButton(QWidget* parent, const char* name);

// Return or Enter in `field` presses `button`.
void ConfirmsWith(QLineEdit* field, QPushButton* button);

struct Placement {
    QWidget* control;
    QRect design;  // left, top, width, height at the design resolution
};

// Places every control in its parent from its design rectangle, scaled.
void PlaceControls(std::initializer_list<Placement> placements, int designDpi);

}  // namespace quandrel
