/*
 * Ties a uniquely named temporary folder to an object's lifetime.
 */
#include "app/balance/ScratchFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace Larkspindle {

ScratchFolder::ScratchFolder(bool wanted) {
    if (!wanted) return;
    std::string pattern =
        (std::filesystem::temp_directory_path() / "larkspindle-balance-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // On failure the path stays empty and IsUsed reports false.
    if (::mkdtemp(name.data())) path_ = name.data();
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Larkspindle
