// Any bytes as a remote settings document, checked against the keys and ranges the game reads:
// a document taken reads back the same from what the cache would hold, and every value the
// game would read from it keeps to its rule.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/remote_settings/RemoteSettingsDocument.h"
#include "engine/resources/JsonReader.h"
#include "integration/remote_config/RemoteConfig.h"
#include "integration/remote_config/RemoteOptionsMonitor.h"
#include "integration/remote_config/RemoteSettingsHandler.h"

namespace {

using Engine::RemoteSettingsDocument;

const RemoteSettingsDocument::Expectations& GameRules() {
    static const RemoteSettingsDocument::Expectations rules = [] {
        auto all = Integration::RemoteConfig::RemoteSettingsHandler::Rules();
        all.merge(Integration::RemoteConfig::RemoteOptionsMonitor<
                  Integration::RemoteConfig::RemoteConfig>::Rules());
        return all;
    }();
    return rules;
}

// What the service writes to its cache: the compact form, or the text when it is shorter.
std::string Cached(const RemoteSettingsDocument& document, std::string_view text) {
    std::string compact = document.ToText();
    if (text.size() < compact.size()) compact.assign(text);
    return compact;
}

void ReadEveryKey(const RemoteSettingsDocument& document) {
    for (const auto& [key, rule] : GameRules()) {
        if (!document.Fits(key, rule)) __builtin_trap();
        if (const auto number = document.ReadFloat(key);
            number && rule.kind == Engine::RemoteValueKind::Float &&
            !(*number >= rule.lowest && *number <= rule.highest)) {
            __builtin_trap();
        }
        document.ReadInt(key);
        document.ReadLong(key);
        document.ReadBool(key);
        // A record value is read from its text within the same limits.
        if (const auto text = document.ReadString(key)) {
            try {
                Engine::JsonReader::Parse(
                    *text, {RemoteSettingsDocument::MaxDepth, RemoteSettingsDocument::MaxBytes});
            } catch (const Engine::JsonReadError&) {
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto document = RemoteSettingsDocument::Parse(text, GameRules(), problem);
    if (!document) {
        if (problem.empty() || problem.size() > 400) __builtin_trap();
        return 0;
    }
    ReadEveryKey(*document);
    const std::string cache = Cached(*document, text);
    if (cache.size() > text.size()) __builtin_trap();
    const auto reread = RemoteSettingsDocument::Parse(cache, GameRules(), problem);
    if (!reread || !(*reread == *document)) __builtin_trap();
    return 0;
}
