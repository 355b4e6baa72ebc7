#include "ui/secondary_window.h"

#include <algorithm>

#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

#include "ui/Unit1.h"
#include "ui/geometry.h"

namespace quandrel {

void SetUpDialogFrame(QWidget* window, const QString& caption, const DialogDesign& design) {
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setWindowTitle(caption);
    window->setFixedSize(Scaled(design.clientWidth, design.designDpi, window),
                         Scaled(design.clientHeight, design.designDpi, window));
    window->setFont(DesignFont(design.fontPixelHeight, design.designDpi, window));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

namespace {

// The top-left corner of the window's frame centred over the main window's
// frame. A window not shown yet has no frame of its own; it gets the main
// window's frame margins, as both are decorated by the same window manager.
QPoint CentredOverMainWindow(const QWidget* window) {
    const QRect mainFrame = Form1->frameGeometry();
    const QSize mainMargins = mainFrame.size() - Form1->geometry().size();
    const QSize frame = window->size() + mainMargins;
    QPoint corner(mainFrame.left() + (mainFrame.width() - frame.width()) / 2,
                  mainFrame.top() + (mainFrame.height() - frame.height()) / 2);
    if (const QScreen* screen = Form1->screen()) {
        const QRect desktop = screen->availableGeometry();
        corner.setX(std::max(corner.x(), desktop.left()));
        corner.setY(std::max(corner.y(), desktop.top()));
    }
    return corner;
}

// Without a transient parent of its own Qt makes a parentless dialog
// transient for a hidden leader window, which window managers do not keep
// below it. Set before the window is first shown.
void MakeTransientForMainWindow(QWidget* window) {
    window->winId();
    Form1->winId();
    window->windowHandle()->setTransientParent(Form1->windowHandle());
}

}  // namespace

void PresentOverMainWindow(QWidget* window, QWidget* focusTarget) {
    if (Form1 != nullptr) {
        window->move(CentredOverMainWindow(window));
        MakeTransientForMainWindow(window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    // The focus frame is drawn once the keyboard has moved the focus; the
    // first control is where the keyboard starts in this window.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    focusTarget->setFocus(Qt::TabFocusReason);
    if (Form1 != nullptr) Form1->setEnabled(false);
}

void ReleaseMainWindow() {
    if (Form1 != nullptr) Form1->setEnabled(true);
}

}  // namespace quandrel
