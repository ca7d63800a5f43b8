#pragma once
#include <filesystem>

namespace Larkspindle {

/// A fresh folder under the system's temporary folder for one run, removed with its contents
/// when the run ends; or nothing at all when not wanted.
class ScratchFolder {
  public:
    explicit ScratchFolder(bool wanted);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// Whether a folder was made.
    bool IsUsed() const { return !path_.empty(); }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace Larkspindle
