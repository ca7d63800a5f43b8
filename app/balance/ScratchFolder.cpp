#include "app/balance/ScratchFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace Larkspindle {

namespace {

// Nothing in a scratch folder is meant to last, yet the game flushes every save to lasting
// storage: on a disk those flushes are most of a balancing run's time. A memory-backed folder
// makes them free; a TMPDIR the user set still wins.
std::filesystem::path ScratchParent() {
    const char* chosen = std::getenv("TMPDIR");
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    if ((!chosen || !*chosen) && std::filesystem::is_directory(memory, error) &&
        ::access(memory.c_str(), W_OK | X_OK) == 0) {
        return memory;
    }
    return std::filesystem::temp_directory_path();
}

}  // namespace

ScratchFolder::ScratchFolder(bool wanted) {
    if (!wanted) return;
    std::string pattern = (ScratchParent() / "larkspindle-balance-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data())) path_ = name.data();
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Larkspindle
