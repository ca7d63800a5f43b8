#pragma once
#include <cstddef>
#include <string_view>

#include "engine/resources/Json.h"

namespace TorvaneCommon::SaveSystem {

/// Checks the shape of save-file text on the way in. Failures raise `SaveFormatError`.
class SaveFileReader {
  public:
    /// Largest save file read: far above any record, far below what would strain the memory.
    static constexpr std::size_t MaxFileBytes = 16u * 1024u * 1024u;
    /// Deepest nesting of objects and arrays read (records nest a few levels).
    static constexpr std::size_t MaxDepth = 64;

    /// Parses the whole text as one JSON value; a byte-order mark is skipped, and a name that
    /// appears twice in one object makes the text unreadable rather than silently dropping one.
    static Engine::Json Parse(std::string_view text);
    /// Requires `value` to be an object whose first member is "$type" with exactly `typeName`.
    static void ExpectTypedObject(const Engine::Json& value, std::string_view typeName);
};

}  // namespace TorvaneCommon::SaveSystem
