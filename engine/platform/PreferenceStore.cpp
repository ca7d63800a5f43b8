#include "engine/platform/PreferenceStore.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/resources/Json.h"
#include "engine/resources/JsonReader.h"

namespace Engine {

namespace {

constexpr std::string_view TypeString = "string";
constexpr std::string_view TypeInt = "int";
constexpr std::string_view TypeFloat = "float";
constexpr std::size_t MaxLoggedEntryBytes = 4096;

// Floats go through their shortest decimal form so that 0.1f is written as 0.1, not as the
// double 0.10000000149011612, and reads back as the very same float.
double ShortestDecimal(float value) {
    return std::stod(fmt::format("{}", value));
}

// Tries the base name, then base-1, base-2 and so on, so two files set aside within one second do
// not collide. The time is floored to whole seconds because %S would otherwise print a fraction.
// An error from exists() counts as a free name and ends the loop.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::string base = fmt::format("{}.broken-{:%Y%m%dT%H%M%SZ}", file.string(), now);
    std::filesystem::path candidate = base;
    std::error_code ignored;
    for (int n = 1; std::filesystem::exists(candidate, ignored); ++n) {
        candidate = fmt::format("{}-{}", base, n);
    }
    return candidate;
}

// JSON text must be UTF-8; anything else could not be written back.
bool IsUtf8(std::string_view text) {
    size_t i = 0;
    // Example: the bytes C3 A9 give length 2 and point 3, then (3 << 6) | 0x29 = 0xE9, a valid
    // two-byte character.
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its bytes are read, which
        // keeps text[i + k] in bounds.
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // smallest is indexed by length and refuses overlong forms: C0 80 decodes to 0, below
        // 0x80. The last test refuses surrogates, such as ED A0 80, which decodes to 0xD800.
        if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// The unsigned case comes first because a huge unsigned number read as int64 could wrap to a small
// negative one and pass. 2147483647 fits and 2147483648 does not; a number written as 3.0 is a
// float to the parser and is refused.
bool FitsInt(const Json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// Whole numbers pass too, so a float entry may hold 3. The test is on the converted float, as a
// finite double can be too large for one.
bool IsFiniteFloat(const Json& value) {
    return value.is_number() && std::isfinite(value.get<float>());
}

// Keys come from the file: quoted in messages only when they are short.
std::string Quoted(std::string_view key) {
    return JsonReader::Describe(Json(std::string(key)));
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path folder, Log& log, DurableStorage* storage)
    : file_(std::move(folder) / FileName), log_(log), storage_(storage) {
    // A save cut short by a kill leaves its temporary file beside the whole old one.
    AtomicFile::RemoveLeftovers(file_.parent_path(), FileName);
    Load();
}

PreferenceStore::~PreferenceStore() {
    if (dirty_) Save();
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->value;
}

// Marks the store dirty even when the new value equals the old one. Overwriting in place keeps the
// entry's position in the order.
void PreferenceStore::Put(std::string_view key, Value value) {
    dirty_ = true;
    if (auto it = index_.find(key); it != index_.end()) {
        it->second->value = std::move(value);
        return;
    }
    entries_.push_back(Entry{std::string(key), std::move(value)});
    // List iterators survive insertions and the erasure of other entries, which is what lets
    // index_ store them.
    index_.emplace(entries_.back().key, std::prev(entries_.end()));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const Value* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const Value* value = Find(key);
    const auto* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : fallback;
}

// Nothing is converted between types: a key stored with SetInt gives the fallback here, even for a
// value such as 3.
float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const Value* value = Find(key);
    const auto* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : fallback;
}

// dump() throws on text that is not UTF-8, so one such key would stop the whole document from
// being written, not just its own entry.
bool PreferenceStore::IsStorableKey(std::string_view key) const {
    if (IsUtf8(key)) return true;
    log_.Error("Preference not stored: its key is not UTF-8 text");
    return false;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!IsStorableKey(key)) return;
    if (!IsUtf8(value)) {
        log_.Error("Preference \"{}\" not stored: its text is not UTF-8", key);
        return;
    }
    Put(key, std::string(value));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    if (IsStorableKey(key)) Put(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    if (!IsStorableKey(key)) return;
    if (!std::isfinite(value)) {
        log_.Error("Preference \"{}\" not stored: {} cannot be saved", key, value);
        return;
    }
    Put(key, value);
}

bool PreferenceStore::HoldsString(std::string_view key) const {
    const Value* value = Find(key);
    return value && std::holds_alternative<std::string>(*value);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    // The list entry goes first because its iterator is held by the index entry, which the next
    // line destroys.
    entries_.erase(it->second);
    index_.erase(it);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    index_.clear();
    dirty_ = true;
}

bool PreferenceStore::Save() {
    if (!dirty_) return true;
    std::error_code folderError;
    std::filesystem::create_directories(file_.parent_path(), folderError);
    // Entries that could not be kept aside at load are tried again, and until then written
    // back as they were, so that nothing of the player's is dropped.
    if (!unreadable_.empty()) {
        if (const std::string aside = WriteAside(unreadable_); !aside.empty()) {
            log_.Info("Unreadable preferences kept as {}", aside);
            unreadable_ = Json::object();
        }
    }
    const std::string failure = Replace(file_, Serialize());
    if (!failure.empty()) {
        // Said once, clearly: every change of the progress would repeat it otherwise.
        if (!saveFailing_) {
            DataFolder::ReportWriteFailure(
                log_, file_.parent_path(),
                fmt::format("Preferences not saved: {}; the game goes on and tries again at the "
                            "next change",
                            failure));
        } else {
            log_.Debug("Preferences still not saved: {}", failure);
        }
        saveFailing_ = true;
        return false;
    }
    if (saveFailing_) log_.Info("Preferences saved again in {}", file_.string());
    saveFailing_ = false;
    dirty_ = false;
    return true;
}

Json PreferenceStore::Member(const Value& value) {
    Json member = Json::object();
    if (const auto* text = std::get_if<std::string>(&value)) {
        member["type"] = TypeString;
        member["value"] = *text;
    } else if (const auto* integer = std::get_if<int>(&value)) {
        member["type"] = TypeInt;
        member["value"] = *integer;
    } else {
        member["type"] = TypeFloat;
        member["value"] = ShortestDecimal(std::get<float>(value));
    }
    return member;
}

std::string PreferenceStore::Serialize() const {
    Json document = Json::object();
    for (const Entry& entry : entries_) document[entry.key] = Member(entry.value);
    for (const auto& [key, member] : unreadable_.items()) {
        // A key set again since loading wins over its unreadable old entry: if "level" could not
        // be read and SetInt("level", 3) followed, only the 3 is written.
        if (!index_.contains(key)) document[key] = member;
    }
    return document.dump(2) + "\n";
}

void PreferenceStore::Load() {
    std::error_code error;
    if (!std::filesystem::exists(file_, error) && !error) return;
    std::string text;
    if (const std::string failure = BoundedFile::Read(file_, MaxFileBytes, text);
        !failure.empty()) {
        SetAside(failure);
        return;
    }
    Json document;
    try {
        document = JsonReader::Parse(text, JsonLimits{MaxDepth, MaxFileBytes, true});
    } catch (const JsonReadError& parseError) {
        SetAside(parseError.what());
        return;
    }
    if (!document.is_object()) {
        SetAside("the file does not hold a JSON object");
        return;
    }
    std::string problems;
    for (const auto& [key, member] : document.items()) {
        const std::string problem = ReadEntry(key, member);
        if (problem.empty()) continue;
        unreadable_[key] = member;
        problems += (problems.empty() ? "" : "; ") + problem;
    }
    // ReadEntry stores through Put, which sets dirty_, yet what was loaded already matches the
    // file.
    dirty_ = false;
    if (unreadable_.empty()) return;
    const std::string aside = WriteAside(unreadable_);
    // unreadable_ keeps its entries here, so Serialize() writes them back and the next Save() with
    // changes tries the copy again.
    if (aside.empty()) {
        log_.Error("Preferences in {}: {}; they could not be kept aside and stay in the file",
                   file_.string(), problems);
        return;
    }
    log_.Error("Preferences in {}: {}; kept as {}, the other preferences are kept", file_.string(),
               problems, aside);
    unreadable_ = Json::object();
    // Save() returns early on a clean store, so the mark is set to have the file rewritten without
    // the entries that now have their own copy.
    dirty_ = true;
    Save();
}

// Returns an empty string when the entry was stored, otherwise the problem in words. For example,
// {"type": "int", "value": 3} is accepted, while the same type with "3" or 3.5 is refused.
std::string PreferenceStore::ReadEntry(const std::string& key, const Json& member) {
    // contains() is asked first because operator[] on a const object must not be given a missing
    // key.
    const Json* type = member.is_object() && member.contains("type") ? &member["type"] : nullptr;
    const Json* value = member.is_object() && member.contains("value") ? &member["value"] : nullptr;
    if (!type || !value || !type->is_string()) {
        return fmt::format("{} lacks a type or a value", Quoted(key));
    }
    const std::string& kind = type->get_ref<const std::string&>();
    if (kind == TypeString && value->is_string()) {
        Put(key, value->get<std::string>());
    } else if (kind == TypeInt && FitsInt(*value)) {
        Put(key, static_cast<int>(value->get<std::int64_t>()));
    } else if (kind == TypeFloat && IsFiniteFloat(*value)) {
        Put(key, value->get<float>());
    } else {
        return fmt::format("{} holds no valid {} value", Quoted(key), Quoted(kind));
    }
    return {};
}

bool PreferenceStore::KeepAside(std::string_view key, std::string_view reason) {
    const Value* value = Find(key);
    if (!value) return false;
    Json entry = Json::object();
    entry[std::string(key)] = Member(*value);
    const std::string aside = WriteAside(entry);
    if (aside.empty()) {
        // The log is then the only copy: it keeps the entry, up to a length a log line can take.
        std::string kept = entry.dump(-1, ' ', false, Json::error_handler_t::replace);
        if (kept.size() > MaxLoggedEntryBytes) kept = kept.substr(0, MaxLoggedEntryBytes) + "...";
        log_.Error("Preference {} is unreadable ({}) and could not be kept aside; it held {}",
                   Quoted(key), reason, kept);
        return false;
    }
    log_.Error("Preference {} is unreadable ({}); kept as {}", Quoted(key), reason, aside);
    return true;
}

std::string PreferenceStore::WriteAside(const Json& entries) {
    const std::filesystem::path aside = FreeAsideName(file_);
    const std::string failure = Replace(aside, entries.dump(2) + "\n");
    if (!failure.empty()) {
        log_.Debug("Preferences not kept aside: {}", failure);
        return {};
    }
    return aside.filename().string();
}

std::string PreferenceStore::Replace(const std::filesystem::path& target,
                                     std::string_view content) {
    if (!storage_) return AtomicFile::Write(target, content);
    std::string failure = storage_->Replace(target, content);
    if (!failure.empty()) return failure;
    // The log outlives the store, which may be gone by the time a slow flush reports.
    storage_->Flush([&log = log_, file = target.string()](const std::string& flushFailure) {
        if (!flushFailure.empty()) log.Error("{} may not last: {}", file, flushFailure);
    });
    return {};
}

// Renames the file instead of copying it, so its contents need not be read. dirty_ is not set, so
// no new file is written until a preference changes.
void PreferenceStore::SetAside(const std::string& problem) {
    const std::filesystem::path aside = FreeAsideName(file_);
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error) {
        log_.Error(
            "Preferences in {} are unreadable ({}) and could not be moved aside: {}; "
            "starting empty",
            file_.string(), problem, error.message());
        return;
    }
    log_.Error("Preferences in {} are unreadable ({}); kept as {}, starting empty", file_.string(),
               problem, aside.string());
}

}  // namespace Engine
