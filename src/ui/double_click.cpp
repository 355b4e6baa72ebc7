#include "ui/double_click.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>

namespace quandrel {

namespace {

class DoubleClickFilter : public QObject {
  public:
    DoubleClickFilter(QObject* context, std::function<void()> handler)
        : QObject(context), handler_(std::move(handler)) {}

    // The filter sees the events before the widget's own check of its state,
    // so a control of a disabled window (the main window behind an open
    // secondary one) would otherwise still react.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            static_cast<QWidget*>(watched)->isEnabled()) {
            handler_();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> handler_;
};

}  // namespace

void OnDoubleClick(QWidget* target, QObject* context, std::function<void()> handler) {
    QWidget* receiver = target;
    // A scrolled widget gets its mouse events on the viewport, not on itself.
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(target))
        receiver = scrolled->viewport();
    receiver->installEventFilter(new DoubleClickFilter(context, std::move(handler)));
}

}  // namespace quandrel
