#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

/// Reads whole files that anybody may have edited or replaced, up to a size the reader expects,
/// so that a huge file is refused instead of filling the memory.
class BoundedFile {
  public:
    /// Reads the regular file `path` into `text`. Returns an empty string on success, otherwise
    /// the reason (missing, not a regular file, larger than `maxBytes`, unreadable).
    static std::string Read(const std::filesystem::path& path, std::size_t maxBytes,
                            std::string& text);
};

}  // namespace Engine
