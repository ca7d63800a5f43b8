#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// Replaces whole files so that a crash or a failed write never leaves a half-written one: the
/// new content goes to a temporary file beside the target, is flushed to the disk, and is then
/// renamed over the target.
class AtomicFile {
  public:
    /// Writes `content` to `target` atomically. Returns an empty string on success, otherwise
    /// the reason; on failure the old file is untouched and no temporary file is left behind.
    static std::string Write(const std::filesystem::path& target, std::string_view content);
    /// Removes the temporary files that writes into `folder` left when they were interrupted
    /// (a kill, a power cut) before their rename: "<name><ending>.tmp-XXXXXX". Returns how many.
    static int RemoveLeftovers(const std::filesystem::path& folder, std::string_view ending);
};

}  // namespace Engine
