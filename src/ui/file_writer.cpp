#include "ui/file_writer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSaveFile>
#include <QString>

#include "ui/message.h"

namespace quandrel {

// Unbuffered: with its buffer, QSaveFile (Qt 6.4) keeps writes of less than
// 16 KiB in memory, and commit() then ignores the flush that fails, renames
// the cut file over the old one and reports success.
bool WriteFileWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Destroyed without a commit, the file removes its temporary file.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteFileOrShowMessage(const QString& path, const QByteArray& bytes) {
    const bool written = WriteFileWhole(path, bytes);
    if (!written)
        ShowMessage(
            QCoreApplication::translate("quandrel::FileWriter", "Не удалось записать файл %1.")
                .arg(path));
    return written;
}

}  // namespace quandrel
