// The guard that keeps the second click of a double-click from falling
// through a window the first click closed onto the window beneath, and lets
// every other click through.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "ui/click_guard.h"

using namespace quandrel;

namespace {

// A window with one button that counts its clicks; `closesOnClick` makes the
// button close its window, as OK of the converter does.
struct WindowWithButton {
    explicit WindowWithButton(bool closesOnClick) : button(&window) {
        button.setGeometry(10, 10, 120, 30);
        window.resize(200, 80);
        QObject::connect(&button, &QPushButton::clicked, [this, closesOnClick] {
            ++clicks;
            if (closesOnClick) window.close();
        });
        window.show();
    }
    QWidget window;
    QPushButton button;
    int clicks = 0;
};

// A press and a release on the button's centre at `timestamp`, delivered to
// its window as the window system would.
void ClickAt(WindowWithButton& target, ulong timestamp) {
    QWindow* window = target.window.windowHandle();
    const QPoint local = target.button.geometry().center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const bool press = type == QEvent::MouseButtonPress;
        qt_handleMouseEvent(window, local, window->mapToGlobal(local),
                            press ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, type,
                            Qt::NoModifier, timestamp);
        QApplication::processEvents();
        timestamp += 10;
    }
}

}  // namespace

class ClickGuardTest : public QObject {
    Q_OBJECT

  private slots:
    void aClickAfterAnotherWindowsClick_data();
    void aClickAfterAnotherWindowsClick();

  private:
    ulong timestamp_ = 0;  // each row's clicks far from the last row's
};

void ClickGuardTest::aClickAfterAnotherWindowsClick_data() {
    QTest::addColumn<bool>("firstCloses");
    QTest::addColumn<int>("millisecondsLater");
    QTest::addColumn<bool>("secondTaken");
    const int interval = QApplication::doubleClickInterval();
    QTest::newRow("the first window closed, at once") << true << 40 << false;
    QTest::newRow("the first window still open, at once") << false << 40 << true;
    QTest::newRow("the first window closed, after a double-click's time")
        << true << interval + 40 << true;
}

void ClickGuardTest::aClickAfterAnotherWindowsClick() {
    QFETCH(bool, firstCloses);
    QFETCH(int, millisecondsLater);
    QFETCH(bool, secondTaken);
    const ClickFallThroughGuard guard;
    WindowWithButton beneath(false);
    WindowWithButton first(firstCloses);
    QVERIFY(QTest::qWaitForWindowExposed(&first.window));
    QVERIFY(QTest::qWaitForWindowExposed(&beneath.window));
    timestamp_ += 100000;
    const ulong timestamp = timestamp_;
    ClickAt(first, timestamp);
    QCOMPARE(first.clicks, 1);
    QCOMPARE(first.window.isVisible(), !firstCloses);
    ClickAt(beneath, timestamp + static_cast<ulong>(millisecondsLater));
    QCOMPARE(beneath.clicks, secondTaken ? 1 : 0);
    // A click of its own afterwards is always taken.
    ClickAt(beneath, timestamp + 100000);
    QCOMPARE(beneath.clicks, secondTaken ? 2 : 1);
}

QTEST_MAIN(ClickGuardTest)
#include "click_guard_test.moc"
