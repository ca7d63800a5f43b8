/*
 * Picks a model text in steps: the first line of the product name file, trimmed, unless it cannot
 * be read or is a known filler; then the system and machine names from uname; and "Unknown" when
 * uname fails too.
 */
#include "platform/desktop/DmiDeviceModel.h"

#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace Desktop {

namespace {

// Firmware fills the field with these when the maker left it blank; they say nothing.
bool IsPlaceholder(std::string_view name) {
    constexpr std::array<std::string_view, 5> placeholders{
        "", "To be filled by O.E.M.", "System Product Name", "Default string", "None"};
    return std::find(placeholders.begin(), placeholders.end(), name) != placeholders.end();
}

std::string Trim(std::string text) {
    // Control characters such as tabs and carriage returns count as space too. The unsigned
    // parameter keeps bytes from 0x80 up, as in UTF-8 names, from comparing as negative and being
    // cut off.
    const auto isSpace = [](unsigned char c) { return c <= ' '; };
    while (!text.empty() && isSpace(static_cast<unsigned char>(text.back()))) text.pop_back();
    const auto first = std::find_if_not(
        text.begin(), text.end(), [&](char c) { return isSpace(static_cast<unsigned char>(c)); });
    return std::string(first, text.end());
}

}  // namespace

std::string DmiDeviceModel::Read(const std::filesystem::path& productNameFile) {
    std::ifstream in(productNameFile);
    std::string line;
    if (in && std::getline(in, line)) {
        line = Trim(std::move(line));
        if (!IsPlaceholder(line)) return line;
    }
    utsname system{};
    if (::uname(&system) != 0) return "Unknown";
    return std::string(system.sysname) + " " + system.machine;
}

}  // namespace Desktop
