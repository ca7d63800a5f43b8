#pragma once
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace TestSupport {

/// A throw-away assets folder for one test: files are written by resource path and the folder
/// is removed at the end.
class AssetFolder {
  public:
    AssetFolder() {
        static std::atomic<int> counter{0};
        root_ =
            std::filesystem::temp_directory_path() /
            ("larkspindle-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~AssetFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    /// Writes `text` as the file of resource path `path` ("Pins/Pin" -> Pins/Pin.json).
    void Write(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = root_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    const std::filesystem::path& Root() const { return root_; }

  private:
    std::filesystem::path root_;
};

}  // namespace TestSupport
