#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/RuntimeModule.h"

namespace Engine {

/// Where the data folder's files are written so that they survive a crash, a power cut or a
/// closed page. A replace is whole or not at all; making it last can take longer on some
/// platforms (a browser copies its files out to a database), so that step is separate and
/// reports back on the main thread. A runtime module so that services reach it from the runtime.
class DurableStorage : public RuntimeModule {
  public:
    /// Runs on the main thread once a flush is over: an empty `failure` when it held.
    using Flushed = std::function<void(const std::string& failure)>;

    /// Replaces `target` with `content`, whole: a reader finds the new file or the old one,
    /// never a mix. Returns an empty string on success, otherwise the reason (the old file stays).
    virtual std::string Replace(const std::filesystem::path& target, std::string_view content) = 0;
    /// Makes every file replaced so far last, then calls `flushed` (possibly before returning).
    virtual void Flush(Flushed flushed) = 0;
};

}  // namespace Engine
