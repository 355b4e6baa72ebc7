#pragma once

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "commands/program_state.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/message.h"
#include "ui/program.h"

namespace quandrel::testing {

// A control of `window` by its member name; a missing name ends the test run.
template <class Widget>
Widget* Find(const QWidget* window, const char* name) {
    auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) qFatal("no control named %s", name);
    return widget;
}

// Replaces the text of an edit as the user would: select all, then type (or
// delete when `text` is empty), so the change handler sees every keystroke.
inline void TypeInto(QLineEdit* field, const QString& text) {
    field->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
    } else {
        QTest::keyClicks(field, text);
    }
}

// How `text` typed into `field` shows: empty when whole, else what is wrong.
// Typed from the field's start, the text is whole when the cursor after it
// lies one text width from where it began: the field did not scroll to bring
// the text's end into view. A line edit scrolls when it paints, so it paints
// before each look.
inline QString HowTextShows(QLineEdit* field, const QString& text) {
    const auto cursorLeft = [field] {
        field->repaint();
        return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    field->setText(text.left(1));
    field->home(false);
    const int start = cursorLeft();
    TypeInto(field, text);
    const int end = cursorLeft();
    const int width = QFontMetrics(field->font()).horizontalAdvance(text);
    if (field->text() != text || end - start != width) {
        return QStringLiteral("%1: \"%2\" of %3 px from %4 to %5 in %6 px")
            .arg(field->objectName(), field->text())
            .arg(width)
            .arg(start)
            .arg(end)
            .arg(field->width());
    }
    return QString();
}

// The object names of the controls that Tab visits, starting at `first`, once
// round the window.
inline QStringList TabCycleFrom(QWidget* first) {
    QStringList names{first->objectName()};
    for (QWidget* widget = first->nextInFocusChain(); widget != first;
         widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() & Qt::TabFocus) names.append(widget->objectName());
    }
    return names;
}

// A secondary window's frame: fixed size, a close box and nothing else.
inline bool HasDialogFrameWithCloseBoxOnly(const QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags();
    return window->isWindow() && window->parentWidget() == nullptr &&
           window->minimumSize() == window->maximumSize() &&
           flags.testFlag(Qt::WindowCloseButtonHint) &&
           !flags.testFlag(Qt::WindowMinimizeButtonHint) &&
           !flags.testFlag(Qt::WindowMaximizeButtonHint);
}

// Whether the window's frame is centred over the main window's, to the pixel.
inline bool CentredOver(const QWidget* window, const QWidget* mainWindow) {
    const QPoint offset = window->frameGeometry().center() - mainWindow->frameGeometry().center();
    return offset.manhattanLength() <= 2;
}

// The labels of `window` whose caption is cut by the label's own box or lies
// under another control of the same parent; empty when every caption shows.
// A word-wrapped caption takes the lines it needs at its label's width. Label
// boxes themselves may touch (the layout stacks two static texts with a
// one-pixel overlap).
inline QStringList CutOrCoveredCaptions(const QWidget* window) {
    QStringList faults;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        const QSize needed =
            label->wordWrap() ? metrics
                                    .boundingRect(QRect(0, 0, label->width(), QWIDGETSIZE_MAX),
                                                  Qt::TextWordWrap, label->text())
                                    .size()
                              : QSize(metrics.horizontalAdvance(label->text()), metrics.height());
        const QRect text(label->pos(), needed);
        if (text.width() > label->width() || text.height() > label->height()) {
            faults.append(label->objectName() + " cut");
        }
        const auto siblings =
            label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* sibling : siblings) {
            if (qobject_cast<const QLabel*>(sibling) == nullptr && !sibling->isWindow() &&
                text.intersects(sibling->geometry())) {
                faults.append(label->objectName() + " under " + sibling->objectName());
            }
        }
    }
    return faults;
}

// The texts a window shows as its own: its title, and every caption of a
// label, button or group box, tool tip and list item in it, empty ones left
// out; the edits' contents are the user's.
inline QStringList OwnTexts(const QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        texts << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) texts << group->title();
        if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        }
    }
    texts.removeAll(QString());
    return texts;
}

// Answers the next real message box as soon as it is up (with OK), after
// handing it to `look` while it is still shown.
class MessageBoxAnswer {
  public:
    explicit MessageBoxAnswer(std::function<void(const QMessageBox&)> look)
        : look_(std::move(look)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            timer_.stop();
            look_(*box);
            answered = true;
            box->done(QMessageBox::Ok);
        });
        timer_.start();
    }

    bool answered = false;

  private:
    std::function<void(const QMessageBox&)> look_;
    QTimer timer_;
};

// The top-level window of the program under a point of the screen: a shown
// secondary window lies in front of the main window.
inline QWidget* WindowAt(QPoint global) {
    for (QWidget* window :
         {static_cast<QWidget*>(KPDCalcForm), static_cast<QWidget*>(LabmdaFreqLengthForm)}) {
        if (window != nullptr && window->isVisible() && window->geometry().contains(global))
            return window;
    }
    return Form1;
}

// A double-click at a point of the screen as a window system delivers it:
// each press and release goes to the window under the point at that moment,
// so a window that the first click closes no longer receives the second.
inline void DoubleClickOnScreen(QPoint global) {
    // Far from the last click of the test, 20 ms between events.
    int timestamp = QTest::lastMouseTimestamp + 1000;
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QWindow* window = WindowAt(global)->windowHandle();
        const bool press = type == QEvent::MouseButtonPress;
        qt_handleMouseEvent(window, window->mapFromGlobal(global), global,
                            press ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, type,
                            Qt::NoModifier, timestamp);
        timestamp += 20;
        QApplication::processEvents();
    }
    QTest::lastMouseTimestamp = timestamp + QTest::mouseDoubleClickInterval;
}

// The window's position moved so that the centre of `control` lies over the
// centre of `target` (a control of another window).
inline void PutOver(QWidget* window, const QWidget* control, const QWidget* target) {
    const QPoint centre(control->width() / 2, control->height() / 2);
    const QPoint targetCentre(target->width() / 2, target->height() / 2);
    window->move(window->pos() + target->mapToGlobal(targetCentre) - control->mapToGlobal(centre));
}

// The cursor shapes `button` takes while `action` runs, in order.
template <typename Action>
QList<Qt::CursorShape> CursorShapesDuring(QWidget* button, Action action) {
    struct Recorder : QObject {
        QList<Qt::CursorShape> shapes;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::CursorChange)
                shapes.append(static_cast<QWidget*>(watched)->cursor().shape());
            return false;
        }
    } recorder;
    button->installEventFilter(&recorder);
    action();
    button->removeEventFilter(&recorder);
    return recorder.shapes;
}

// Whether `window` is transient for the main window's native window.
inline bool TransientForMainWindow(const QWidget* window) {
    return window->windowHandle() != nullptr && Form1->windowHandle() != nullptr &&
           window->windowHandle()->transientParent() == Form1->windowHandle();
}

inline QStringList MemoLines(const QPlainTextEdit* memo) {
    return memo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// One run of the program per test, started as the program starts (its own
// Program object), with the globals as at start and every message collected
// instead of shown. Destruction takes all windows down before the
// application object goes.
class ProgramUnderTest {
  public:
    ProgramUnderTest() {
        ResetProgramState();
        SetMessageHandlerForTests([this](const QString& text) { messages.append(text); });
        program = std::make_unique<Program>();
        mainWindow = &program->MainWindow();
        program->Show();
        if (!QTest::qWaitForWindowExposed(mainWindow)) qFatal("the main window was not shown");
    }
    ~ProgramUnderTest() {
        program.reset();
        SetMessageHandlerForTests({});
        ResetProgramState();
    }
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    std::unique_ptr<Program> program;
    TForm1* mainWindow = nullptr;
    QStringList messages;
};

}  // namespace quandrel::testing
