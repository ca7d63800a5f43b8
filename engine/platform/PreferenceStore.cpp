#include "engine/platform/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/platform/AtomicFile.h"
#include "engine/resources/Json.h"

namespace Engine {

namespace {

constexpr std::string_view TypeString = "string";
constexpr std::string_view TypeInt = "int";
constexpr std::string_view TypeFloat = "float";

// Floats go through their shortest decimal form so that 0.1f is written as 0.1, not as the
// double 0.10000000149011612, and reads back as the very same float.
double ShortestDecimal(float value) {
    return std::stod(fmt::format("{}", value));
}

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
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

bool FitsInt(const Json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

bool IsFiniteFloat(const Json& value) {
    return value.is_number() && std::isfinite(value.get<float>());
}

// Returns the reason when the file cannot be read as a whole.
std::string ReadWholeFile(const std::filesystem::path& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fmt::format("cannot open it: {}", std::strerror(errno));
    char buffer[16 * 1024];
    std::string failure;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            failure = fmt::format("cannot read it: {}", std::strerror(errno));
            break;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return failure;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path folder, Log& log)
    : file_(std::move(folder) / FileName), log_(log) {
    Load();
}

PreferenceStore::~PreferenceStore() {
    if (dirty_) Save();
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->value;
}

void PreferenceStore::Put(std::string_view key, Value value) {
    dirty_ = true;
    if (auto it = index_.find(key); it != index_.end()) {
        it->second->value = std::move(value);
        return;
    }
    entries_.push_back(Entry{std::string(key), std::move(value)});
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

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const Value* value = Find(key);
    const auto* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : fallback;
}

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

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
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
    const std::string failure = AtomicFile::Write(file_, Serialize());
    if (!failure.empty()) {
        log_.Error("Preferences not saved: {}", failure);
        return false;
    }
    dirty_ = false;
    return true;
}

std::string PreferenceStore::Serialize() const {
    Json document = Json::object();
    for (const Entry& entry : entries_) {
        Json member = Json::object();
        if (const auto* text = std::get_if<std::string>(&entry.value)) {
            member["type"] = TypeString;
            member["value"] = *text;
        } else if (const auto* integer = std::get_if<int>(&entry.value)) {
            member["type"] = TypeInt;
            member["value"] = *integer;
        } else {
            member["type"] = TypeFloat;
            member["value"] = ShortestDecimal(std::get<float>(entry.value));
        }
        document[entry.key] = std::move(member);
    }
    return document.dump(2) + "\n";
}

void PreferenceStore::Load() {
    std::error_code error;
    if (!std::filesystem::exists(file_, error) && !error) return;
    std::string text;
    if (const std::string failure = ReadWholeFile(file_, text); !failure.empty()) {
        SetAside(failure);
        return;
    }
    std::string problem;
    if (!ParseInto(text, problem)) {
        entries_.clear();
        index_.clear();
        SetAside(problem);
    }
    dirty_ = false;
}

bool PreferenceStore::ParseInto(const std::string& text, std::string& problem) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& parseError) {
        problem = parseError.what();
        return false;
    }
    if (!document.is_object()) {
        problem = "the file does not hold a JSON object";
        return false;
    }
    for (const auto& [key, member] : document.items()) {
        const Json* type =
            member.is_object() && member.contains("type") ? &member["type"] : nullptr;
        const Json* value =
            member.is_object() && member.contains("value") ? &member["value"] : nullptr;
        if (!type || !value || !type->is_string()) {
            problem = fmt::format("\"{}\" lacks a type or a value", key);
            return false;
        }
        const std::string& kind = type->get_ref<const std::string&>();
        if (kind == TypeString && value->is_string()) {
            Put(key, value->get<std::string>());
        } else if (kind == TypeInt && FitsInt(*value)) {
            Put(key, static_cast<int>(value->get<std::int64_t>()));
        } else if (kind == TypeFloat && IsFiniteFloat(*value)) {
            Put(key, value->get<float>());
        } else {
            problem = fmt::format("\"{}\" holds no valid {} value", key, kind);
            return false;
        }
    }
    return true;
}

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
