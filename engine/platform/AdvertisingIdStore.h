#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The advertising identifier of this installation: a random version-4 UUID made on first use
/// and kept in the data folder, so it stays the same across runs until the data is wiped.
class AdvertisingIdStore {
  public:
    static constexpr std::string_view FileName = "advertising-id";

    struct Result {
        std::string id;     // empty on error
        std::string error;  // empty on success
    };

    /// Reads the stored identifier, or makes and stores a new one when there is none or the
    /// stored text is not an identifier.
    static Result LoadOrCreate(const std::filesystem::path& folder);
    /// True for lowercase "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" with y one of 8, 9, a, b.
    static bool IsWellFormed(std::string_view id);
};

}  // namespace Engine
