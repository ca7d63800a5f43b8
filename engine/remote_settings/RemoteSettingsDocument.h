#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/remote_settings/RemoteValueRule.h"
#include "engine/resources/Json.h"

namespace Engine {

/// One remote settings document: a JSON object of keys and their values (numbers, true or
/// false, texts, and lists or objects, which read as their JSON text). Reads are typed: a value
/// of another type reads as absent.
///
/// A document comes from a server or a file nobody checked, so its text is held to the limits
/// below before it is parsed; the values it holds are then copied, compared and written out by
/// code whose recursion the limits keep shallow.
class RemoteSettingsDocument {
  public:
    /// The keys a document must agree with: each key with the rule its value must follow.
    using Expectations = std::map<std::string, RemoteValueRule, std::less<>>;
    /// Largest document text (and cache file) read.
    static constexpr std::size_t MaxBytes = 16u * 1024u * 1024u;
    /// Deepest nesting of lists and objects read; the game's own values nest 3 levels.
    static constexpr std::size_t MaxDepth = 64;

    /// An empty document.
    RemoteSettingsDocument() = default;

    /// Reads `text`. Nothing when it breaks the limits above, is not a JSON object, holds a null
    /// value, or holds under a key of `expected` a value that breaks its rule; `problem` then
    /// says what is wrong. The whole document is refused, so no half of it is ever in force.
    static std::optional<RemoteSettingsDocument> Parse(std::string_view text,
                                                       const Expectations& expected,
                                                       std::string& problem);

    std::optional<float> ReadFloat(std::string_view key) const;
    std::optional<bool> ReadBool(std::string_view key) const;
    std::optional<int> ReadInt(std::string_view key) const;
    std::optional<std::int64_t> ReadLong(std::string_view key) const;
    /// A text value as it is; a list or object as its compact JSON text.
    std::optional<std::string> ReadString(std::string_view key) const;
    /// True when the document holds any value under `key`.
    bool Contains(std::string_view key) const;
    /// True when the value under `key`, if any, follows `rule`.
    bool Fits(std::string_view key, const RemoteValueRule& rule) const;
    /// Number of keys.
    std::size_t Size() const { return values_.size(); }

    /// The document as compact JSON.
    std::string ToText() const;

    /// Same keys with the same values, in whatever order.
    friend bool operator==(const RemoteSettingsDocument& a, const RemoteSettingsDocument& b);

    /// The values as held: keys in a sorted map, so that a document of a million keys reads in
    /// n log n, where the file-ordered map of the designer files compares each key with all
    /// the others before it. Key order means nothing in a remote document.
    using Values = nlohmann::json;

  private:
    explicit RemoteSettingsDocument(Values values) : values_(std::move(values)) {}
    const Values* Find(std::string_view key) const;

    Values values_ = Values::object();
};

}  // namespace Engine
