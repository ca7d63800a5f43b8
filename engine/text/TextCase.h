#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// Letter case of UTF-8 text for every script, not only ASCII ("Åland Islands" reads
/// "åland islands").
class TextCase {
  public:
    /// `text` with every letter in lower case. Bytes that are not UTF-8 are kept as they are.
    static std::string ToLower(std::string_view text);
};

}  // namespace Engine
