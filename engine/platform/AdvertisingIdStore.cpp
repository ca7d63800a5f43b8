/*
 * Loads the identifier from the first line of a file, or makes a random one and stores it through
 * AtomicFile. IsWellFormed must accept exactly what NewVersion4Uuid produces, or a stored
 * identifier would be replaced on the next load.
 */
#include "engine/platform/AdvertisingIdStore.h"

#include <array>
#include <fstream>
#include <random>

#include <fmt/format.h>

#include "engine/platform/AtomicFile.h"

namespace Engine {

namespace {

std::string NewVersion4Uuid() {
    std::random_device entropy;
    std::array<unsigned char, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = entropy();
        for (size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<unsigned char>(word >> (8 * j));
    }
    // Version and variant bits replace random ones: a byte 6 of 0xAB becomes 0x4B, and a byte 8 of
    // 0xFF becomes 0xBF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // These byte indexes put the dashes at text positions 8, 13, 18 and 23, where IsWellFormed
        // looks for them.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

}  // namespace

bool AdvertisingIdStore::IsWellFormed(std::string_view id) {
    if (id.size() != 36) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return id[14] == '4' && (id[19] == '8' || id[19] == '9' || id[19] == 'a' || id[19] == 'b');
}

AdvertisingIdStore::Result AdvertisingIdStore::LoadOrCreate(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FileName;
    std::string stored;
    // A file that cannot be opened leaves the text empty, which fails the check below just as
    // damaged text does.
    if (std::ifstream in(file); in) std::getline(in, stored);
    if (IsWellFormed(stored)) return {stored, {}};

    const std::string id = NewVersion4Uuid();
    // An identifier that could not be stored is withheld, since the next load would make a
    // different one.
    if (std::string failure = AtomicFile::Write(file, id + "\n"); !failure.empty()) {
        return {{}, std::move(failure)};
    }
    return {id, {}};
}

}  // namespace Engine
