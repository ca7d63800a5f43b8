#pragma once
#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/DurableStorage.h"
#include "library/save/SaveSystemError.h"
#include "library/save/Saveable.h"

namespace Engine {
class Log;
}

namespace TorvaneCommon::SaveSystem {

/// A record type the container can hold: derived through `Saveable<T>` and default-constructible.
template <class T>
concept SaveableRecord = std::derived_from<T, Saveable<T>> && std::default_initializable<T>;

/// Holds one instance per registered record type and keeps each in its file "Saves/<Type>.sav"
/// under the persistent data folder. Registration loads the file, or writes the record's
/// defaults when there is none; `Save` rewrites every file. Every file is replaced through a
/// temporary file and a rename, so an interrupted write leaves the old or the new file whole.
/// A file that cannot be read is kept aside under a new name, logged, and replaced by the
/// record's defaults. Where the folder cannot be written, registration still succeeds: the
/// record starts from its defaults in memory (said once in the log) and only `Save` fails.
/// Temporary files of a save that was interrupted are removed when the container starts.
class DataContainer {
  public:
    /// Extension of every record file.
    static constexpr std::string_view FileExtension = ".sav";

    /// Runs once every file of a save lasts: an empty `failure` when they do.
    using Saved = std::function<void(const std::string& failure)>;

    /// Saves under `persistentDataFolder`/Saves. `log` must outlive the container, and so must
    /// `storage` when given; without one the files go straight to the disk.
    DataContainer(std::filesystem::path persistentDataFolder, Engine::Log& log,
                  Engine::DurableStorage* storage = nullptr);
    DataContainer(const DataContainer&) = delete;
    DataContainer& operator=(const DataContainer&) = delete;

    /// Registers `saveable` under T and loads T's file at once. Returns the container so that
    /// registrations chain. Fails when T is already registered (the first entry stays).
    template <SaveableRecord T>
    DataContainer& RegisterSaveable(std::unique_ptr<T> saveable) {
        if (!saveable)
            throw SaveSystemError(
                fmt::format("{} registered without an instance", T::SaveType.qualifiedName));
        if (Find(typeid(T))) {
            throw SaveSystemError(
                fmt::format("{} already exist in container.", T::SaveType.qualifiedName));
        }
        // A loaded file is rebuilt as T, so an instance of a type derived from T would lose
        // its own members on the next run.
        if (typeid(*saveable) != typeid(T)) {
            throw SaveSystemError(fmt::format("{} registered with an instance of another type",
                                              T::SaveType.qualifiedName));
        }
        registeredSaveable_.push_back(Entry{typeid(T), std::move(saveable), &Create<T>, &Read<T>});
        Load(registeredSaveable_.back());
        return *this;
    }
    /// Registers a new T (see above).
    template <SaveableRecord T>
    DataContainer& RegisterSaveable() {
        return RegisterSaveable(std::make_unique<T>());
    }

    /// The instance currently held under T; valid until T is loaded again. Fetch it on every
    /// use: a load replaces it. Fails when T is not registered.
    template <SaveableRecord T>
    T& GetData() const {
        const Entry* entry = Find(typeid(T));
        if (!entry)
            throw SaveSystemError(
                fmt::format("not found {} in container", T::SaveType.qualifiedName));
        return static_cast<T&>(*entry->instance);
    }

    /// Writes every registered record to its file, in registration order. A failure is raised
    /// at once: the files written before it stay written, the later ones are not touched.
    void Save();
    /// Saves as above, then calls `saved` on the main thread once the files are flushed to
    /// lasting storage; a failed write raises before `saved` is ever called.
    void Save(Saved saved);
    /// True while a flush of written record files has not reported back.
    bool IsFlushPending() const { return *pendingFlushes_ > 0; }
    /// Loads every registered record again, in registration order, as registration does.
    void LoadAll();

    /// The folder of the record files: the persistent data folder joined with "Saves".
    std::filesystem::path SaveLocation() const;
    /// Full path of `record`'s file.
    std::filesystem::path GetContainerPath(const SaveableBase& record) const;
    /// File name of `record` without extension: the short name of its concrete type.
    static std::string GetContainerName(const SaveableBase& record);

  private:
    struct Entry {
        std::type_index type;
        std::unique_ptr<SaveableBase> instance;
        std::unique_ptr<SaveableBase> (*create)();
        std::unique_ptr<SaveableBase> (*read)(std::string_view text);
        // Its file could not be read nor moved aside: it is moved before the record is saved.
        bool unreadableFile = false;
    };

    template <class T>
    static std::unique_ptr<SaveableBase> Create() {
        return std::make_unique<T>();
    }
    template <class T>
    static std::unique_ptr<SaveableBase> Read(std::string_view text) {
        return Saveable<T>::Deserialize(text);
    }

    const Entry* Find(std::type_index type) const;
    void Load(Entry& entry);
    void LoadSaveFile(Entry& entry, const std::filesystem::path& path);
    void CreateNewSaveFile(SaveableBase& record);
    void StartNewSaveFile(SaveableBase& record);
    void ReportUnwritable(const std::string& reason);
    bool MoveAsideBeforeSave(Entry& entry);
    void StartFromDefaults(Entry& entry, const std::filesystem::path& path,
                           const std::string& reason);
    void SaveContainer(const SaveableBase& record, bool flush = true);
    void RequestFlush(Saved saved);
    void EnsureSaveLocation() const;

    std::filesystem::path persistentDataFolder_;
    Engine::Log& log_;
    Engine::DurableStorage* storage_;
    // Shared with the flushes under way, which may report after the container is gone.
    std::shared_ptr<int> pendingFlushes_ = std::make_shared<int>(0);
    std::vector<Entry> registeredSaveable_;
    bool unwritableReported_ = false;
};

}  // namespace TorvaneCommon::SaveSystem
