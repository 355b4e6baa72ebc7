#pragma once

class QByteArray;
class QString;

namespace quandrel {

// The one way the program writes a file. The bytes go to a temporary file
// beside `path`, every write reaching the disk at once, and replace `path`
// only once all of them are there: each write, the flush and the rename are
// checked. When any of them fails (a full disk, a file-size limit, a folder
// that cannot be written) the file at `path` is left as it was, or no file
// is left where there was none, and the result is false.
bool WriteFileWhole(const QString& path, const QByteArray& bytes);

// WriteFileWhole, which says so in a message when the file could not be
// written.
bool WriteFileOrShowMessage(const QString& path, const QByteArray& bytes);

}  // namespace quandrel
