#pragma once

#include <functional>

class QObject;
class QWidget;

namespace quandrel {

// Calls `handler` on every left-button double-click on `target` (for a memo or
// another scrolled widget: on its visible area) for as long as `context`
// lives, unless the widget is disabled (itself or through its window). The
// widget's own double-click behaviour (selecting a word) stays.
void OnDoubleClick(QWidget* target, QObject* context, std::function<void()> handler);

}  // namespace quandrel
