#pragma once

class QLineEdit;
class QPlainTextEdit;
class QString;
class QWidget;

namespace quandrel {

// The windows are laid out for one typeface; with any other sans-serif face
// a caption may need more room than its place gives. These make the room the
// way a column or a row is inserted: the controls beyond the point move on,
// the controls across it grow, and so does the window. With the layout's own
// face every caption has its room already.

// Every caption of `window` (labels, static texts, check boxes, buttons, and
// those inside group boxes) shows whole, with its text clear of every other
// control and caption.
void MakeRoomForCaptions(QWidget* window);

// `field` shows `sample` whole, without scrolling it.
void MakeRoomForText(QLineEdit* field, const QString& sample);

// `memo` shows the line `sample` on one line of its visible area.
void MakeRoomForLine(QPlainTextEdit* memo, const QString& sample);

}  // namespace quandrel
