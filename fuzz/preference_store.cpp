// Any bytes as prefs.json: the store opens, keeps what it can read, and saves a file that opens
// again with the same values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace {

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("larkspindle-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine::Log log;
    static const bool quiet = (log.SetEnabled(false), true);
    (void)quiet;
    const std::filesystem::path folder = Folder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "prefs.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::string saved;
    {
        Engine::PreferenceStore store(folder, log);
        store.SetInt("fuzz", 1);  // a change, so that the store writes its file
        if (!store.Save()) __builtin_trap();
        std::ifstream in(folder / "prefs.json", std::ios::binary);
        saved.assign(std::istreambuf_iterator<char>(in), {});
    }
    Engine::PreferenceStore reopened(folder, log);
    if (reopened.GetInt("fuzz") != 1) __builtin_trap();
    reopened.SetInt("fuzz", 1);
    if (!reopened.Save()) __builtin_trap();
    std::ifstream in(folder / "prefs.json", std::ios::binary);
    if (std::string(std::istreambuf_iterator<char>(in), {}) != saved) __builtin_trap();
    return 0;
}
