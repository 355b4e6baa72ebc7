#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace quandrel {

// Keeps a click to the window it was aimed at. When a click closes the window
// it was given to (OK of the converter, the efficiency window's commands), the
// second click of the same double-click lands on whatever lies beneath, most
// often a button of the main window. A press that follows the previous press
// within the double-click interval, on another window, after the window of
// that previous press has gone, belongs to that window's double-click: it is
// dropped with everything up to its release.
class ClickFallThroughGuard : public QObject {
  public:
    // Watches the whole application from now until it is destroyed.
    ClickFallThroughGuard();
    ~ClickFallThroughGuard() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool IsFallThrough(const QWindow* window, quint64 timestamp) const;

    QPointer<QWindow> lastPressWindow_;
    bool hadLastPress_ = false;
    quint64 lastPressTimestamp_ = 0;
    bool droppingUntilRelease_ = false;
};

}  // namespace quandrel
