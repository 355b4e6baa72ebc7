#include "ui/display_check.h"

#include <QApplication>
#include <QMessageLogContext>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace quandrel {

namespace {

QtMessageHandler previousHandler = nullptr;

// What Qt said while the platform was starting, held back so that a failed
// start shows one line only.
std::vector<std::pair<QtMsgType, QString>>& HeldMessages() {
    static std::vector<std::pair<QtMsgType, QString>> messages;
    return messages;
}

// A failed platform start is a fatal message in Qt, which aborts once the
// handler returns: the handler ends the program first.
void HoldOrExit(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        HeldMessages().emplace_back(type, text);
        return;
    }
    std::fprintf(stderr, "%s\n", NoDisplayMessage().toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

QString Variable(const char* name) {
    return qEnvironmentVariable(name);
}

}  // namespace

QString NoDisplayMessage() {
    const QString platform = Variable("QT_QPA_PLATFORM");
    const QString display = Variable("DISPLAY");
    const QString how = QStringLiteral(
        "start it from a graphical session (or under xvfb-run); quandrel-cli gives the same "
        "results without windows.");
    if (!platform.isEmpty()) {
        return QStringLiteral(
                   "quandrel: cannot start the window platform \"%1\" (QT_QPA_PLATFORM); ")
                   .arg(platform) +
               how;
    }
    if (display.isEmpty() && Variable("WAYLAND_DISPLAY").isEmpty()) {
        return QStringLiteral(
                   "quandrel: no display to open the windows on (DISPLAY is not set); ") +
               how;
    }
    return QStringLiteral("quandrel: cannot connect to the display \"%1\"; ")
               .arg(display.isEmpty() ? Variable("WAYLAND_DISPLAY") : display) +
           how;
}

std::unique_ptr<QApplication> StartApplicationOrExit(int& argc, char** argv) {
    HeldMessages().clear();
    previousHandler = qInstallMessageHandler(HoldOrExit);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    const QMessageLogContext context;
    for (const auto& [type, text] : HeldMessages()) {
        if (previousHandler != nullptr) {
            previousHandler(type, context, text);
        } else {
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        }
    }
    HeldMessages().clear();
    return application;
}

}  // namespace quandrel
