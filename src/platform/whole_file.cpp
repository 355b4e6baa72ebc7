#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quandrel {

namespace {

std::variant<std::string, FileReadFault> FaultOfKind(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return FileReadFault::Folder;
    return FileReadFault::NotAFile;
}

// Closes the descriptor however the reading ends.
class OpenFile {
  public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Descriptor() const { return descriptor_; }

  private:
    int descriptor_;
};

}  // namespace

std::variant<std::string, FileReadFault> ReadWholeFile(const std::string& path, std::size_t limit) {
    // What the path names is looked at before it is opened, and the opened
    // file once more: it may have been replaced in between.
    struct stat named {};
    if (stat(path.c_str(), &named) != 0) return FileReadFault::Unreadable;
    if (!S_ISREG(named.st_mode)) return FaultOfKind(named);
    const OpenFile file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.Descriptor() < 0) return FileReadFault::Unreadable;
    struct stat opened {};
    if (fstat(file.Descriptor(), &opened) != 0) return FileReadFault::Unreadable;
    if (!S_ISREG(opened.st_mode)) return FaultOfKind(opened);
    if (static_cast<unsigned long long>(opened.st_size) > limit) return FileReadFault::TooLarge;

    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(file.Descriptor(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return FileReadFault::Unreadable;
        }
        if (bytes.size() + static_cast<std::size_t>(got) > limit) return FileReadFault::TooLarge;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

}  // namespace quandrel
