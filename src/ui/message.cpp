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

QString MessageShown(MessageId message, const QString& first, const QString& second) {
    const QString text = MessageShown(message);
    // Both at once, so that a %2 in the first is not filled in as well.
    return text.contains(QLatin1String("%2")) ? text.arg(first, second) : text.arg(first);
}

void SetMessageHandlerForTests(std::function<void(const QString&)> handler) {
    MessageHandler() = std::move(handler);
}

}  // namespace quandrel
