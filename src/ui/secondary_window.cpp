#include "ui/secondary_window.h"

#include <algorithm>

#include <QScreen>

#include "ui/Unit1.h"

namespace quandrel {

void SetUpDialogFrame(QWidget* window, const QString& caption, const DialogDesign& design) {
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setWindowTitle(caption);
    window->setFixedSize(Scaled(design.clientWidth, design.designDpi, window),
                         Scaled(design.clientHeight, design.designDpi, window));
    window->setFont(DesignFont(design.fontPixelHeight, design.designDpi, window));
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

}  // namespace

void PresentOverMainWindow(QWidget* window, QWidget* focusTarget) {
    if (Form1 != nullptr) window->move(CentredOverMainWindow(window));
    window->show();
    window->raise();
    window->activateWindow();
    focusTarget->setFocus();
    if (Form1 != nullptr) Form1->setEnabled(false);
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, const QRect& design,
                 int designDpi) {
    QLabel* label = NewControl<QLabel>(parent, name, caption, design, designDpi);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    return label;
}

void ReleaseMainWindow() {
    if (Form1 != nullptr) Form1->setEnabled(true);
}

}  // namespace quandrel
