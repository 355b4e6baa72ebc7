#include "ui/message.h"

#include <QApplication>
#include <QCoreApplication>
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

void ShowMessage(MessageId message) {
    ShowMessage(MessageShown(message));
}

QString MessageShown(MessageId message) {
    return QCoreApplication::translate(MessageContext, MessageText(message), MessageKey(message));
}

void SetMessageHandlerForTests(std::function<void(const QString&)> handler) {
    MessageHandler() = std::move(handler);
}

}  // namespace quandrel
