#pragma once

#include <functional>

#include "commands/messages.h"

class QString;

namespace quandrel {

// The program's message box: modal, captioned with the application's title,
// one line of text and a single OK button, over the active window.
void ShowMessage(const QString& text);
// The box with a message of the commands, in the windows' language.
void ShowMessage(MessageId message);

// A message of the commands as the windows show it: its text translated
// under the messages' context, its key telling it apart.
QString MessageShown(MessageId message);
// The same with its %1 and %2 put in (the file and what is wrong in it).
QString MessageShown(MessageId message, const QString& first, const QString& second);

// Routes every later ShowMessage to `handler` instead of a box; an empty
// function brings the box back.
void SetMessageHandlerForTests(std::function<void(const QString&)> handler);

}  // namespace quandrel
