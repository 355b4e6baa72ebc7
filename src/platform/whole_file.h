#pragma once

#include <cstddef>
#include <string>
#include <variant>

namespace quandrel {

// Why a file could not be read whole.
enum class FileReadFault {
    Unreadable,  // missing, not permitted, or a read that failed
    Folder,      // a folder, not a file
    NotAFile,    // a device, a pipe, a socket: nothing a program keeps data in
    TooLarge,    // more than the limit
};

// The bytes of the regular file at `path`, at most `limit` of them. Only a
// regular file is opened (never a device, whose opening may act, or a pipe,
// which may wait), for reading alone; nothing is run and no other path is
// touched. A file that grows past the limit while it is read is too large.
std::variant<std::string, FileReadFault> ReadWholeFile(const std::string& path, std::size_t limit);

}  // namespace quandrel
