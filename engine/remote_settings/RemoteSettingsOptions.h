#pragma once
#include <filesystem>
#include <string>

#include "engine/remote_settings/RemoteSettingsDocument.h"

namespace Engine {

/// Where the remote settings come from and how often they are fetched again.
struct RemoteSettingsOptions {
    /// An http or https address, a local file path, or empty for none (the cache only).
    std::string source;
    /// Real seconds between fetches; 0 or less fetches only at start and on focus gain.
    double refreshSeconds = 600.0;
    /// Limit of one web fetch, in seconds.
    double timeoutSeconds = 10.0;
    /// Where the last good document is kept for launches without a network; empty: nowhere.
    std::filesystem::path cacheFile;
    /// The keys the game reads, each with the rule its value must follow. They hold from the
    /// start, for the cache too, so no document passes unchecked before its readers first ask.
    RemoteSettingsDocument::Expectations rules;
};

}  // namespace Engine
