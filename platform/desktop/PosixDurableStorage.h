#pragma once
#include "engine/platform/DurableStorage.h"

namespace Desktop {

/// The local disk: a replace goes through a temporary file, fsync and rename, then an fsync of
/// the folder, so that it already lasts when it returns and a flush has nothing left to do.
class PosixDurableStorage : public Engine::DurableStorage {
  public:
    /// Writes through a synced temporary file renamed over `target`.
    std::string Replace(const std::filesystem::path& target, std::string_view content) override;
    /// Reports at once: every replace was synced to the disk as it was written.
    void Flush(Flushed flushed) override;
};

}  // namespace Desktop
