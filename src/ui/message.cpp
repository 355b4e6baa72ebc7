#include "ui/message.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace quandrel {

namespace {

std::function<void(const QString&)>& MessageHandler() {
    static std::function<void(const QString&)> handler;
    return handler;
}

}  // namespace

void ShowMessage(const QString& text) {
    if (MessageHandler()) {
        MessageHandler()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void SetMessageHandlerForTests(std::function<void(const QString&)> handler) {
    MessageHandler() = std::move(handler);
}

}  // namespace quandrel
