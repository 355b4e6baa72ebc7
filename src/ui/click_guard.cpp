/*
 * Filters the whole application's mouse events and swallows a press that fell through to another
 * window. Each press let through is recorded with its window and timestamp, and the next is
 * measured against that record. A dropped press leaves the record alone and sets
 * droppingUntilRelease_, which the release clears.
 */
#include "ui/click_guard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace quandrel {

ClickFallThroughGuard::ClickFallThroughGuard() {
    QCoreApplication::instance()->installEventFilter(this);
}

ClickFallThroughGuard::~ClickFallThroughGuard() {
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
}

bool ClickFallThroughGuard::IsFallThrough(const QWindow* window, quint64 timestamp) const {
    if (!hadLastPress_ || window == lastPressWindow_) return false;
    // A destroyed window turns the QPointer null, while a closed one that still exists is only
    // hidden, so both count as gone.
    const bool earlierWindowGone = lastPressWindow_.isNull() || !lastPressWindow_->isVisible();
    const auto interval =
        static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // With an interval of 400 ms and the last press at 1000, a press at 1399 is dropped and one at
    // 1400 passes.
    return earlierWindowGone && timestamp >= lastPressTimestamp_ &&
           timestamp - lastPressTimestamp_ < interval;
}

// Mouse events reach a window before its widgets, so a dropped press never
// starts a click on any of them.
bool ClickFallThroughGuard::eventFilter(QObject* watched, QEvent* event) {
    // Widgets receive the same events later; only the arrival at a window counts, and the cast
    // below relies on this test.
    if (!watched->isWindowType()) return false;
    auto* window = static_cast<QWindow*>(watched);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const quint64 timestamp = static_cast<QMouseEvent*>(event)->timestamp();
            droppingUntilRelease_ = IsFallThrough(window, timestamp);
            if (droppingUntilRelease_) return true;
            lastPressWindow_ = window;
            hadLastPress_ = true;
            lastPressTimestamp_ = timestamp;
            return false;
        }
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return droppingUntilRelease_;
        case QEvent::MouseButtonRelease:
            if (!droppingUntilRelease_) return false;
            droppingUntilRelease_ = false;
            return true;
        default:
            return false;
    }
}

}  // namespace quandrel
