#pragma once
#include <filesystem>

namespace Larkspindle {

/// A fresh folder for one run, in memory-backed storage where the system has it (else under the
/// temporary folder), removed with its contents when the run ends; or nothing when not wanted.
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
