/*
 * Opens the service's file once, at construction, and adds one JSON line to it per event.
 */
#include "sdk/analytics/EventLogFile.h"

#include <chrono>

namespace Sdk {

EventLogFile::EventLogFile(const std::filesystem::path& dataFolder, const std::string& service)
    : path_(dataFolder / "analytics" / (service + ".jsonl")) {
    // A data folder that cannot be written loses these lines, never the game.
    std::error_code ignored;
    // Must come before the open, because an ofstream creates the file but not its missing folders.
    std::filesystem::create_directories(path_.parent_path(), ignored);
    out_.open(path_, std::ios::app | std::ios::binary);
}

void EventLogFile::Write(const std::string& name, const EventParameters& parameters) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    Engine::Json line = Engine::Json::object();
    line["name"] = name;
    line["parameters"] = ToJson(parameters);
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    // Indent -1 keeps the object on one line; replace swaps invalid UTF-8 for U+FFFD, where the
    // default would throw.
    out_ << line.dump(-1, ' ', false, Engine::Json::error_handler_t::replace) << '\n';
    out_.flush();
}

}  // namespace Sdk
