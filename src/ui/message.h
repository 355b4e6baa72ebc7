#pragma once

#include <functional>

class QString;

namespace quandrel {

// The program's message box: modal, captioned with the application's title,
// one line of text and a single OK button, over the active window.
void ShowMessage(const QString& text);

// Routes every later ShowMessage to `handler` instead of a box; an empty
// function brings the box back.
void SetMessageHandlerForTests(std::function<void(const QString&)> handler);

}  // namespace quandrel
