#include "library/save/DataContainer.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/chrono.h>

#include "engine/log/Log.h"
#include "engine/platform/AtomicFile.h"
#include "library/save/SaveFormatError.h"

namespace TorvaneCommon::SaveSystem {

namespace {

constexpr std::string_view SaveFolderName = "Saves";

// Reads the whole file; returns the reason when it cannot.
std::string ReadWholeFile(const std::filesystem::path& path, std::string& text) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return "it is not a regular file";
    std::ifstream in(path, std::ios::binary);
    if (!in) return "it cannot be opened";
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return "it cannot be read";
    text = std::move(content).str();
    return {};
}

// A name beside `file` that nothing uses yet, marked with the time it was put aside.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::string base = fmt::format("{}.unreadable-{:%Y%m%dT%H%M%SZ}", file.string(), now);
    std::filesystem::path candidate = base;
    std::error_code ignored;
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored));
         ++n) {
        candidate = fmt::format("{}-{}", base, n);
    }
    return candidate;
}

}  // namespace

DataContainer::DataContainer(std::filesystem::path persistentDataFolder, Engine::Log& log)
    : persistentDataFolder_(std::move(persistentDataFolder)), log_(log) {}

std::filesystem::path DataContainer::SaveLocation() const {
    return persistentDataFolder_ / SaveFolderName;
}

std::string DataContainer::GetContainerName(const SaveableBase& record) {
    return std::string(record.GetSaveType().Short());
}

std::filesystem::path DataContainer::GetContainerPath(const SaveableBase& record) const {
    return SaveLocation() / (GetContainerName(record) + std::string(FileExtension));
}

const DataContainer::Entry* DataContainer::Find(std::type_index type) const {
    for (const Entry& entry : registeredSaveable_) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

void DataContainer::Save() {
    for (const Entry& entry : registeredSaveable_) SaveContainer(*entry.instance);
}

void DataContainer::LoadAll() {
    // A load replaces instances, never entries, so walking the entries directly is safe.
    for (Entry& entry : registeredSaveable_) Load(entry);
}

void DataContainer::Load(Entry& entry) {
    const std::filesystem::path path = GetContainerPath(*entry.instance);
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        CreateNewSaveFile(*entry.instance);
    } else {
        LoadSaveFile(entry, path);
    }
}

void DataContainer::LoadSaveFile(Entry& entry, const std::filesystem::path& path) {
    std::string text;
    std::string failure = ReadWholeFile(path, text);
    if (failure.empty()) {
        try {
            entry.instance = entry.read(text);
            return;
        } catch (const SaveFormatError& error) {
            failure = error.what();
        }
    }
    StartFromDefaults(entry, path, failure);
}

// The unreadable file is moved out of the way first and never overwritten, so whatever it
// still holds can be recovered by hand.
void DataContainer::StartFromDefaults(Entry& entry, const std::filesystem::path& path,
                                      const std::string& reason) {
    const std::filesystem::path aside = FreeAsideName(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        throw SaveSystemError(fmt::format("{} cannot be read ({}) nor moved aside: {}",
                                          path.string(), reason, error.message()));
    }
    log_.Error("{} cannot be read ({}); kept as {} and started from the defaults", path.string(),
               reason, aside.filename().string());
    entry.instance = entry.create();
    CreateNewSaveFile(*entry.instance);
}

void DataContainer::CreateNewSaveFile(SaveableBase& record) {
    EnsureSaveLocation();
    record.InitDefaultData();
    SaveContainer(record);
}

void DataContainer::SaveContainer(const SaveableBase& record) {
    const std::filesystem::path path = GetContainerPath(record);
    std::string text;
    try {
        text = record.SerializeData();
    } catch (const SaveFormatError& error) {
        throw SaveSystemError(fmt::format("cannot save {}: {}", path.string(), error.what()));
    }
    // Recreated if it went missing while the game ran, rather than losing the save.
    EnsureSaveLocation();
    const std::string failure = Engine::AtomicFile::Write(path, text);
    if (!failure.empty())
        throw SaveSystemError(fmt::format("cannot save {}: {}", path.string(), failure));
}

void DataContainer::EnsureSaveLocation() const {
    std::error_code error;
    std::filesystem::create_directories(SaveLocation(), error);
    if (error) {
        throw SaveSystemError(
            fmt::format("cannot create {}: {}", SaveLocation().string(), error.message()));
    }
}

}  // namespace TorvaneCommon::SaveSystem
