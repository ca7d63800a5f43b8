#pragma once
#include <memory>
#include <string>
#include <utility>

namespace Engine {

/// What a video stream decodes: a local file, or the bytes of a video the web client fetched.
/// Web addresses never reach the decoder itself, so every download keeps the web client's rules.
struct VideoSource {
    /// The local file, when `bytes` is null.
    std::string path;
    /// The whole video, shared with whoever else still holds it.
    std::shared_ptr<const std::string> bytes;

    /// A local file.
    static VideoSource File(std::string path) { return {std::move(path), nullptr}; }
    /// A video held in memory.
    static VideoSource Memory(std::shared_ptr<const std::string> bytes) {
        return {{}, std::move(bytes)};
    }
    /// True for a video held in memory.
    bool IsMemory() const { return bytes != nullptr; }
};

}  // namespace Engine
