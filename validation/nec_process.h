#pragma once

#include <string>

namespace quandrel {

// A fresh private directory under the system's temporary directory, removed
// with everything in it when this object goes.
class TemporaryDirectory {
  public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// True when `path` names a file this process may execute.
bool IsExecutable(const std::string& path);

// Runs the reference solver on `deckPath`, writing its listing to
// `listingPath`, and waits for it. The program is started directly, without a
// shell, so no path is ever interpreted. Throws std::runtime_error when it
// cannot be started or does not exit with status 0.
void RunNec2c(const std::string& nec2cPath, const std::string& deckPath,
              const std::string& listingPath);

}  // namespace quandrel
