#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include <fmt/format.h>

namespace spdlog {
class logger;
}

namespace Engine {

/// Plain text log lines at information, debug or error level, to the console and, once a data
/// folder is known, to "larkspindle.log" in it.
class Log {
public:
    Log();
    ~Log();

    /// Starts writing to `folder`/larkspindle.log as well. When the file cannot be opened (a
    /// read-only folder, a folder in its place) the log says so and stays on the console;
    /// returns false then.
    bool OpenFile(const std::filesystem::path& folder);
    /// Turns logging on or off (the log switch of the device settings).
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    /// Shows or hides debug lines on the console (the file always gets them).
    void SetVerbose(bool verbose);
    /// Writes out the lines held back (error lines never are).
    void Flush();

    void Info(std::string_view message);
    void Debug(std::string_view message);
    void Error(std::string_view message);
    /// Says `message` as an error the first time `cause` comes up and as a debug line after
    /// that: one cause (a data folder that cannot be written) is said once, however many parts
    /// of the game run into it.
    void ErrorOnce(std::string_view cause, std::string_view message);

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        Info(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Debug(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        Error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }

private:
    std::shared_ptr<spdlog::logger> logger_;
    bool enabled_ = true;
    std::unordered_set<std::string> saidCauses_;
};

}  // namespace Engine
