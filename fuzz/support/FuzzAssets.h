#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace FuzzSupport {

/// A throw-away assets folder with a runtime reading it, made once per fuzz process: inputs
/// are written as designer files into it and read the way the game reads them.
class FuzzAssets {
  public:
    FuzzAssets() {
        root_ = std::filesystem::temp_directory_path() /
                ("larkspindle-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_);
        resources_ = &runtime_.AddModule(std::make_unique<Engine::Resources>(runtime_, root_));
        runtime_.CreateScene("Fuzz");
    }
    ~FuzzAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    Engine::Runtime& GetRuntime() { return runtime_; }
    Engine::Resources& GetResources() { return *resources_; }

    /// Copies a folder of the shipped assets (its path relative to the assets) into the folder.
    void CopyShipped(const std::string& relative) {
        const std::filesystem::path from = std::filesystem::path(LARKSPINDLE_ASSETS_DIR) / relative;
        std::filesystem::create_directories(root_ / relative);
        std::filesystem::copy(from, root_ / relative,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    /// Writes `text` as the designer file of resource path `path` and forgets what was cached.
    void Write(const std::string& path, std::string_view text) {
        const std::filesystem::path file = root_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        resources_->ClearCache();
    }

  private:
    std::filesystem::path root_;
    Engine::Runtime runtime_;
    Engine::Resources* resources_ = nullptr;
};

}  // namespace FuzzSupport
