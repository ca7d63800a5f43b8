#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/resources/Json.h"

namespace Engine {

/// How much a JSON text may hold before it is read. The values held by a document are copied,
/// compared and written out by recursive code, so a text nested without end could overflow the
/// stack long after it was parsed; it is refused before parsing instead.
struct JsonLimits {
    /// Deepest nesting of objects and arrays: the designer files and records stay far below it.
    std::size_t maxDepth = 128;
    /// Longest text, in bytes.
    std::size_t maxBytes = 16u * 1024u * 1024u;
    /// Numbers too large for any number type (1e400) are read as texts of their digits rather
    /// than failing the whole text, so that a record can keep its other members.
    bool overflowAsText = false;
};

/// A JSON text refused: too large, nested too deeply, or not JSON. The message says which.
class JsonReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Reads JSON texts from files and answers that nobody checked: within limits, with readable
/// messages that never echo a value of unbounded size.
class JsonReader {
  public:
    /// Why `text` breaks `limits` (checked before any parsing), or an empty string.
    static std::string FindLimitProblem(std::string_view text, const JsonLimits& limits);
    /// The document of `text`; throws JsonReadError when the text breaks `limits` or is not JSON.
    static Json Parse(std::string_view text, const JsonLimits& limits = {});
    /// A short description of `value` for a message: numbers, booleans, null and short texts
    /// as written, the rest by kind and size. Never longer than about 80 characters.
    static std::string Describe(const Json& value);
};

}  // namespace Engine
