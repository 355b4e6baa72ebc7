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

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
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
