#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/remote_settings/RemoteValueKind.h"
#include "engine/resources/Json.h"

namespace Engine {

/// One remote settings document: a JSON object of keys and their values (numbers, true or
/// false, texts, and lists or objects, which read as their JSON text). Reads are typed: a value
/// of another type reads as absent.
class RemoteSettingsDocument {
  public:
    /// The keys a document must agree with: each key with the type it is read as.
    using Expectations = std::map<std::string, RemoteValueKind, std::less<>>;

    /// An empty document.
    RemoteSettingsDocument() = default;

    /// Reads `text`. Nothing when it is not a JSON object, when a value is null, or when a
    /// key of `expected` holds a value of another type; `problem` then says what is wrong.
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
    /// True when the value under `key`, if any, can be read as `kind`.
    bool Fits(std::string_view key, RemoteValueKind kind) const;
    /// Number of keys.
    std::size_t Size() const { return values_.size(); }

    /// The document as indented JSON (what the cache file holds).
    std::string ToText() const;

    /// Same keys with the same values, in whatever order.
    friend bool operator==(const RemoteSettingsDocument& a, const RemoteSettingsDocument& b);

  private:
    explicit RemoteSettingsDocument(Json values) : values_(std::move(values)) {}
    const Json* Find(std::string_view key) const;

    Json values_ = Json::object();
};

}  // namespace Engine
