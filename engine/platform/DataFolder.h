#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class Log;

/// The persistent data folder: save files, preferences, caches and the log live here.
class DataFolder {
  public:
    /// Name of the game's folder inside the user's data folder.
    static constexpr std::string_view AppFolderName = "larkspindle";

    /// The folder to use: `dataDirOption` when given (made absolute), else
    /// `xdgDataHome`/larkspindle when that is an absolute path, else
    /// `home`/.local/share/larkspindle. Empty when none of them is usable.
    static std::filesystem::path Resolve(std::string_view dataDirOption, const char* xdgDataHome,
                                         const char* home);
    /// Resolve with this process's environment (the password database stands in for $HOME).
    static std::filesystem::path ResolveFromEnvironment(std::string_view dataDirOption);
    /// Resolves and creates the folder. Returns it, or an empty path with `error` set.
    static std::filesystem::path Prepare(std::string_view dataDirOption, std::string& error);
    /// Why nothing can be written into `folder` (read-only, missing, full of entries), or an
    /// empty string when a file can be created there.
    static std::string CheckWritable(const std::filesystem::path& folder);
    /// Logs `message`, a write under `folder` that failed. When `folder` itself cannot be
    /// written, that one cause is said once as an error (by whoever meets it first) and every
    /// later report of it is a debug line; any other failure is an error of its own.
    static void ReportWriteFailure(Log& log, const std::filesystem::path& folder,
                                   std::string_view message);
};

}  // namespace Engine
