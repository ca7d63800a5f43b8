/*
 * Sends log lines through one spdlog logger to the console sink and, after OpenFile succeeds, to a
 * file sink too. The logger itself lets debug lines through, so each sink's own level decides what
 * appears there. The enabled switch is checked before a line reaches the logger and so silences
 * both.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace Engine {

Log::Log() {
    // Console lines go to stderr so that stdout stays free for reports and summaries.
    auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    console->set_level(spdlog::level::info);
    logger_ = std::make_shared<spdlog::logger>("larkspindle", console);
    logger_->set_pattern("[%l] %v");
    logger_->set_level(spdlog::level::debug);
}

Log::~Log() {
    if (logger_) logger_->flush();
}

bool Log::OpenFile(const std::filesystem::path& folder) {
    std::error_code ignored;
    // A failure here is not reported by itself; opening the file below decides the outcome.
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path path = folder / "larkspindle.log";
    std::shared_ptr<spdlog::sinks::basic_file_sink_mt> file;
    try {
        file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(),
                                                                   /*truncate=*/false);
    } catch (const spdlog::spdlog_ex& error) {
        Error("cannot write the log file {} ({}); logging to the console only", path.string(),
              error.what());
        return false;
    }
    file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    file->set_level(spdlog::level::debug);
    // Added behind the console sink, because SetVerbose relies on the console being first in the
    // list.
    logger_->sinks().push_back(file);
    return true;
}

void Log::SetVerbose(bool verbose) {
    logger_->sinks().front()->set_level(verbose ? spdlog::level::debug : spdlog::level::info);
}

void Log::Flush() {
    logger_->flush();
}

void Log::Info(std::string_view message) {
    if (enabled_) logger_->info(message);
}
void Log::Debug(std::string_view message) {
    if (enabled_) logger_->debug(message);
}
void Log::ErrorOnce(std::string_view cause, std::string_view message) {
    // The insertion succeeds only for a cause not seen before, so the lookup and the remembering
    // are one step.
    if (saidCauses_.emplace(cause).second) {
        Error(message);
    } else {
        Debug(message);
    }
}

void Log::Error(std::string_view message) {
    if (enabled_) {
        logger_->error(message);
        // Flushed at once, so an error line isn't left in a buffer if the program ends abruptly.
        logger_->flush();
    }
}

}  // namespace Engine
