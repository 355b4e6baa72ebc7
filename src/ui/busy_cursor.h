#pragma once

#include <QWidget>

namespace quandrel {

// The hourglass over a button while a long command runs; the button's default
// cursor comes back however the command ends.
class ButtonBusyCursor {
  public:
    explicit ButtonBusyCursor(QWidget* button) : button_(button) {
        button_->setCursor(Qt::WaitCursor);
    }
    ~ButtonBusyCursor() { button_->unsetCursor(); }

    ButtonBusyCursor(const ButtonBusyCursor&) = delete;
    ButtonBusyCursor& operator=(const ButtonBusyCursor&) = delete;

  private:
    QWidget* button_;
};

// Runs a length search with the hourglass over its button. The search's
// outcome (a message box among them) is shown afterwards with the default
// cursor back, the same for every way the search ends.
template <typename Search>
auto WithHourglass(QWidget* button, Search search) {
    const ButtonBusyCursor busy(button);
    return search();
}

}  // namespace quandrel
