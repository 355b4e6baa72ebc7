#pragma once

#include <memory>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "commands/program_state.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/message.h"
#include "ui/study_window.h"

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
// Label boxes themselves may touch (the layout stacks two static texts with a
// one-pixel overlap).
inline QStringList CutOrCoveredCaptions(const QWidget* window) {
    QStringList faults;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        const QRect text(label->pos(),
                         QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
        if (text.width() > label->width() || text.height() > label->height()) {
            faults.append(label->objectName() + " cut");
        }
        const auto siblings =
            label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* sibling : siblings) {
            if (qobject_cast<const QLabel*>(sibling) == nullptr &&
                text.intersects(sibling->geometry())) {
                faults.append(label->objectName() + " under " + sibling->objectName());
            }
        }
    }
    return faults;
}

inline QStringList MemoLines(const QPlainTextEdit* memo) {
    return memo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// One run of the program per test: the globals as at start, the main window
// shown and both secondary windows created hidden as at start-up, and every
// message collected instead of shown. Destruction takes all windows down
// before the application object goes.
class ProgramUnderTest {
  public:
    ProgramUnderTest() {
        ResetProgramState();
        SetMessageHandlerForTests([this](const QString& text) { messages.append(text); });
        mainWindow = std::make_unique<TForm1>();
        LabmdaFreqLengthForm = std::make_unique<TLabmdaFreqLengthForm>();
        KPDCalcForm = std::make_unique<TKPDCalcForm>();
        mainWindow->show();
    }
    ~ProgramUnderTest() {
        StudyForm.reset();
        KPDCalcForm.reset();
        LabmdaFreqLengthForm.reset();
        mainWindow.reset();
        SetMessageHandlerForTests({});
    }
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    std::unique_ptr<TForm1> mainWindow;
    QStringList messages;
};

}  // namespace quandrel::testing
