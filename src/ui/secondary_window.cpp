#include "ui/secondary_window.h"

#include <algorithm>
#include <utility>

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/Unit1.h"
#include "ui/geometry.h"
#include "ui/program_settings.h"

namespace quandrel {

namespace {

// Runs the action on an Escape that no control of the window takes.
class OnEscape : public QObject {
  public:
    OnEscape(QWidget* window, std::function<void()> action)
        : QObject(window), window_(window), action_(std::move(action)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        action_();
        return true;
    }

  private:
    QWidget* window_;
    std::function<void()> action_;
};

}  // namespace

void WhenEscapePressed(QWidget* window, std::function<void()> action) {
    window->installEventFilter(new OnEscape(window, std::move(action)));
}

void SetUpDialogFrame(QWidget* window, const DialogDesign& design) {
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SizeToDesign(window, design);
    window->setFont(DesignFont(design.fontPixelHeight, design.designDpi, window));
    WhenEscapePressed(window, [window] { window->close(); });
}

void SizeToDesign(QWidget* window, const DialogDesign& design) {
    window->setFixedSize(Scaled(design.clientWidth, design.designDpi, window),
                         Scaled(design.clientHeight, design.designDpi, window));
}

namespace {

// The size a window's frame adds to its client area. A window not shown yet
// has no frame of its own; it gets the main window's, as both are decorated
// by the same window manager.
QSize FrameMargins() {
    return Form1->frameGeometry().size() - Form1->geometry().size();
}

// Moves the window so that its frame, first meant to lie at `frame`, lies
// wholly on the available area of the main window's screen, and shrinks it
// where it must, never below its minimum size.
void PlaceOnMainWindowsScreen(QWidget* window, QRect frame) {
    const QSize margins = FrameMargins();
    if (const QScreen* screen = Form1->screen()) {
        frame = FittedInto(frame, window->minimumSize() + margins, screen->availableGeometry());
    }
    window->resize(frame.size() - margins);
    window->move(frame.topLeft());
}

// A click on the disabled main window makes the window manager activate it,
// leaving the keyboard with a window that ignores it; the activation is
// handed on to the secondary window in front. Lives as long as that window.
class HandActivationOn : public QObject {
  public:
    explicit HandActivationOn(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QLatin1String(Name));
        Form1->installEventFilter(this);
    }
    ~HandActivationOn() override {
        if (Form1 != nullptr) Form1->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Form1 && event->type() == QEvent::WindowActivate && !Form1->isEnabled() &&
            window_->isVisible()) {
            // After the activation in progress has been delivered.
            QTimer::singleShot(0, window_, [window = window_] { window->activateWindow(); });
        }
        return false;
    }

    static constexpr const char* Name = "HandActivationOn";

  private:
    QWidget* window_;
};

}  // namespace

// Without a transient parent of its own Qt makes a parentless dialog
// transient for a hidden leader window, which window managers do not keep
// below it.
void MakeTransientForMainWindow(QWidget* window) {
    window->winId();
    Form1->winId();
    window->windowHandle()->setTransientParent(Form1->windowHandle());
}

void PresentOverMainWindow(QWidget* window, QWidget* focusTarget) {
    if (Form1 != nullptr) {
        // Centred over the main window's frame.
        const QRect mainFrame = Form1->frameGeometry();
        const QSize frame = window->size() + FrameMargins();
        const QPoint corner(mainFrame.left() + (mainFrame.width() - frame.width()) / 2,
                            mainFrame.top() + (mainFrame.height() - frame.height()) / 2);
        PlaceOnMainWindowsScreen(window, QRect(corner, frame));
        MakeTransientForMainWindow(window);
        if (window->findChild<QObject*>(QLatin1String(HandActivationOn::Name),
                                        Qt::FindDirectChildrenOnly) == nullptr) {
            new HandActivationOn(window);
        }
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

namespace {

QString SizeKey(const QString& key) {
    return key + QStringLiteral("/size");
}

QString PlaceKey(const QString& key) {
    return key + QStringLiteral("/place");
}

// Whether a frame lies wholly on the free area of one of the screens.
bool OnAScreen(const QRect& frame) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        return screen->availableGeometry().contains(frame);
    });
}

}  // namespace

void PlaceAsKeptOrBesideMainWindow(QWidget* window, const QString& key) {
    // The minimum size is the layout's once it has been worked out.
    window->ensurePolished();
    if (QLayout* layout = window->layout()) layout->activate();
    const QSettings settings = ProgramSettings();
    const QSize kept = settings.value(SizeKey(key)).toSize();
    if (kept.isValid()) window->resize(kept.expandedTo(window->minimumSize()));
    const QSize margins = FrameMargins();
    const QVariant place = settings.value(PlaceKey(key));
    if (place.isValid() && OnAScreen(QRect(place.toPoint(), window->size() + margins))) {
        window->move(place.toPoint());
        return;
    }
    const QScreen* screen = Form1->screen();
    if (screen == nullptr) return;
    const QRect frame = PlacedBeside(Form1->frameGeometry(), window->size() + margins,
                                     window->minimumSize() + margins, screen->availableGeometry());
    window->resize(frame.size() - margins);
    window->move(frame.topLeft());
}

void KeepPlace(const QWidget* window, const QString& key) {
    QSettings settings = ProgramSettings();
    settings.setValue(SizeKey(key), window->size());
    settings.setValue(PlaceKey(key), window->frameGeometry().topLeft());
}

void ReleaseMainWindow() {
    if (Form1 != nullptr) Form1->setEnabled(true);
}

}  // namespace quandrel
