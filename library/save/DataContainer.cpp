#include "library/save/DataContainer.h"

#include <chrono>
#include <system_error>

#include <fmt/chrono.h>

#include "engine/log/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/DataFolder.h"
#include "library/save/SaveFileReader.h"
#include "library/save/SaveFormatError.h"

namespace TorvaneCommon::SaveSystem {

namespace {

constexpr std::string_view SaveFolderName = "Saves";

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

DataContainer::DataContainer(std::filesystem::path persistentDataFolder, Engine::Log& log,
                             Engine::DurableStorage* storage)
    : persistentDataFolder_(std::move(persistentDataFolder)), log_(log), storage_(storage) {
    // A save cut short by a kill leaves its temporary file beside the whole old one.
    const int removed = Engine::AtomicFile::RemoveLeftovers(SaveLocation(), FileExtension);
    if (removed > 0) {
        log_.Info("Removed {} temporary file(s) of an interrupted save in {}", removed,
                  SaveLocation().string());
    }
}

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
    Save(Saved{});
}

void DataContainer::Save(Saved saved) {
    try {
        for (Entry& entry : registeredSaveable_) {
            if (entry.unreadableFile && !MoveAsideBeforeSave(entry)) continue;
            SaveContainer(*entry.instance, false);
        }
    } catch (const SaveSystemError&) {
        // The files written before the failure stay written, so they are made to last too.
        RequestFlush({});
        throw;
    }
    // One flush for the whole save: a platform that copies the folder out does it once.
    RequestFlush(std::move(saved));
}

void DataContainer::RequestFlush(Saved saved) {
    if (!storage_) {
        if (saved) saved({});
        return;
    }
    ++*pendingFlushes_;
    storage_->Flush([pending = pendingFlushes_, &log = log_,
                     saved = std::move(saved)](const std::string& failure) {
        --*pending;
        if (!failure.empty()) log.Error("Saves may not last: {}", failure);
        if (saved) saved(failure);
    });
}

bool DataContainer::MoveAsideBeforeSave(Entry& entry) {
    const std::filesystem::path path = GetContainerPath(*entry.instance);
    const std::filesystem::path aside = FreeAsideName(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    std::error_code ignored;
    if (error && std::filesystem::symlink_status(path, ignored).type() !=
                     std::filesystem::file_type::not_found) {
        log_.Debug("{} still cannot be moved aside; not saved", path.string());
        return false;
    }
    entry.unreadableFile = false;
    log_.Info("{} kept as {}", path.string(), aside.filename().string());
    return true;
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
        StartNewSaveFile(*entry.instance);
    } else {
        LoadSaveFile(entry, path);
    }
}

// A folder that cannot be written (read-only, full) must not keep the game from starting: the
// record plays on from its defaults in memory.
void DataContainer::StartNewSaveFile(SaveableBase& record) {
    try {
        CreateNewSaveFile(record);
    } catch (const SaveSystemError& error) {
        ReportUnwritable(error.what());
    }
}

void DataContainer::ReportUnwritable(const std::string& reason) {
    if (unwritableReported_) {
        log_.Debug("{}", reason);
        return;
    }
    unwritableReported_ = true;
    Engine::DataFolder::ReportWriteFailure(
        log_, persistentDataFolder_,
        fmt::format("{}: the saved records start from their defaults in memory", reason));
}

void DataContainer::LoadSaveFile(Entry& entry, const std::filesystem::path& path) {
    std::string text;
    std::string failure = Engine::BoundedFile::Read(path, SaveFileReader::MaxFileBytes, text);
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
    entry.instance = entry.create();
    entry.instance->InitDefaultData();
    if (error) {
        // Never written over while it cannot be kept aside: the record plays from its defaults
        // in memory, and the next save tries to move the file again.
        entry.unreadableFile = true;
        ReportUnwritable(fmt::format("{} cannot be read ({}) nor moved aside: {}", path.string(),
                                     reason, error.message()));
        return;
    }
    log_.Error("{} cannot be read ({}); kept as {} and started from the defaults", path.string(),
               reason, aside.filename().string());
    entry.unreadableFile = false;
    try {
        SaveContainer(*entry.instance);
    } catch (const SaveSystemError& failure) {
        ReportUnwritable(failure.what());
    }
}

void DataContainer::CreateNewSaveFile(SaveableBase& record) {
    record.InitDefaultData();
    EnsureSaveLocation();
    SaveContainer(record);
}

void DataContainer::SaveContainer(const SaveableBase& record, bool flush) {
    const std::filesystem::path path = GetContainerPath(record);
    std::string text;
    try {
        text = record.SerializeData();
    } catch (const SaveFormatError& error) {
        throw SaveSystemError(fmt::format("cannot save {}: {}", path.string(), error.what()));
    }
    // Recreated if it went missing while the game ran, rather than losing the save.
    EnsureSaveLocation();
    const std::string failure =
        storage_ ? storage_->Replace(path, text) : Engine::AtomicFile::Write(path, text);
    if (!failure.empty())
        throw SaveSystemError(fmt::format("cannot save {}: {}", path.string(), failure));
    if (flush) RequestFlush({});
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
