/*
 * Provides a scratch directory and runs the solver as a child process. main checks the path with
 * IsExecutable first; RunNec2c then blocks until the child ends. A TemporaryDirectory must outlive
 * all use of the files below its path.
 */
#include "nec_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

extern char** environ;

namespace quandrel {

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quandrel-nec-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> writable(pattern.begin(), pattern.end());
    writable.push_back('\0');
    if (mkdtemp(writable.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    path_ = writable.data();
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool IsExecutable(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

void RunNec2c(const std::string& nec2cPath, const std::string& deckPath,
              const std::string& listingPath) {
    std::vector<std::string> arguments = {nec2cPath, "-i", deckPath, "-o", listingPath};
    std::vector<char*> argv;
    // These pointers borrow the strings' buffers, so arguments must stay unchanged until the
    // spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    const int spawnError =
        posix_spawn(&child, nec2cPath.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawn returns the error number itself, so errno is not consulted here.
    if (spawnError != 0) {
        throw std::runtime_error("cannot start " + nec2cPath + ": " + std::strerror(spawnError));
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "waitpid " + nec2cPath);
        }
    }
    // A child killed by a signal has no exit status, so WIFEXITED is tested first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(nec2cPath + " failed on " + deckPath);
    }
}

}  // namespace quandrel
