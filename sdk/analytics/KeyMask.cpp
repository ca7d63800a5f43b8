/*
 * Hides all but the tail of a key.
 */
#include "sdk/analytics/KeyMask.h"

namespace Sdk {

std::string MaskKey(std::string_view key) {
    if (key.empty()) return {};
    constexpr std::size_t Shown = 4;
    // Eight characters or fewer are fully starred; twelve give eight stars and four characters.
    if (key.size() <= Shown * 2) return std::string(key.size(), '*');
    return std::string(key.size() - Shown, '*') + std::string(key.substr(key.size() - Shown));
}

}  // namespace Sdk
