#pragma once
#include <filesystem>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/core/RuntimeModule.h"
#include "engine/log/Log.h"
#include "engine/platform/DurableStorage.h"
#include "engine/resources/Json.h"

namespace Engine {

/// Small typed values by key that survive restarts: strings, 32-bit integers and floats, kept in
/// "prefs.json" in the data folder in the order the keys were first set.
///
/// Changes live in memory until Save() (callers that must not lose a change, such as the
/// progress record, call it right after the change) or until the store is destroyed at
/// shutdown, which saves whatever is still unsaved. Saving replaces the file atomically.
///
/// A file that cannot be read or parsed is moved aside to "prefs.json.broken-<UTC time>" (so a
/// player's data can still be rescued by hand) and the store starts empty. An entry that cannot
/// be read goes alone to such a file, in the same form; the other entries are kept.
class PreferenceStore : public RuntimeModule {
  public:
    static constexpr std::string_view FileName = "prefs.json";
    /// Largest file read; a larger one is kept aside unread.
    static constexpr std::size_t MaxFileBytes = 16u * 1024u * 1024u;
    /// Deepest nesting read (the store itself writes 2 levels).
    static constexpr std::size_t MaxDepth = 16;

    /// Loads `folder`/prefs.json; `log` must outlive the store (the Runtime's log does). Saves go
    /// through `storage` when given (it must outlive the store), else straight to the disk.
    PreferenceStore(std::filesystem::path folder, Log& log, DurableStorage* storage = nullptr);
    /// Saves unsaved changes.
    ~PreferenceStore() override;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// The string under `key`, or `fallback` when the key is missing or holds another type.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The integer under `key`, or `fallback` when the key is missing or holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    /// The float under `key`, or `fallback` when the key is missing or holds another type.
    float GetFloat(std::string_view key, float fallback = 0.0f) const;

    /// Stores a string; a key that held another type keeps its place and changes type. Keys
    /// and texts must be UTF-8 (the file is JSON): others are refused and logged.
    void SetString(std::string_view key, std::string_view value);
    /// Stores an integer; a key that held another type keeps its place and changes type.
    void SetInt(std::string_view key, int value);
    /// Stores a finite float (JSON has no NaN or infinity: those are refused and logged).
    void SetFloat(std::string_view key, float value);

    /// True when `key` holds a string.
    bool HoldsString(std::string_view key) const;
    /// True when `key` holds a value of any type.
    bool HasKey(std::string_view key) const;
    /// Removes `key`; setting it again puts it at the end of the file.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();

    /// Copies the entry under `key` as it stands to a "prefs.json.broken-<UTC time>" file of its
    /// own, for a reader that found its value unusable; logs it with `reason`. Returns false
    /// (and logs) when there is no such entry or the copy could not be written.
    bool KeepAside(std::string_view key, std::string_view reason);

    /// Writes unsaved changes to disk now. Returns false (and logs why) when the file could not
    /// be replaced; the old file then stays as it was and the changes stay pending.
    bool Save();
    /// True when there are changes that Save() has not written yet.
    bool HasUnsavedChanges() const { return dirty_; }
    /// Where the store lives.
    const std::filesystem::path& GetFilePath() const { return file_; }

  private:
    using Value = std::variant<std::string, int, float>;
    struct Entry {
        std::string key;
        Value value;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    const Value* Find(std::string_view key) const;
    bool IsStorableKey(std::string_view key) const;
    void Put(std::string_view key, Value value);
    void Load();
    std::string ReadEntry(const std::string& key, const Json& member);
    void SetAside(const std::string& problem);
    std::string WriteAside(const Json& entries);
    std::string Replace(const std::filesystem::path& target, std::string_view content);
    static Json Member(const Value& value);
    std::string Serialize() const;

    std::filesystem::path file_;
    Log& log_;
    DurableStorage* storage_;
    std::list<Entry> entries_;  // file order
    std::unordered_map<std::string, std::list<Entry>::iterator, KeyHash, std::equal_to<>> index_;
    // Entries of the file that could not be read nor kept aside yet.
    Json unreadable_ = Json::object();
    bool dirty_ = false;
    bool saveFailing_ = false;
};

}  // namespace Engine
