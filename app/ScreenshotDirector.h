#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/RuntimeModule.h"

namespace Engine {
class Runtime;
}
namespace Bowling {
class BaseAnnouncer;
}

namespace Larkspindle {

/// Photographs a run for reviewers: a PNG in one folder each time the shown overlay changes,
/// each time a caption appears, when the reward coins fly and when an ad is shown, a moment later so the picture
/// shows what a player sees. Files are named by frame and what they show ("000412-end.png").
class ScreenshotDirector : public Engine::RuntimeModule {
  public:
    /// Frames between a change and its picture.
    static constexpr int SettleFrames = 15;
    /// Frames between the switch to the game overlay and its picture.
    static constexpr int AimFrames = 6;
    /// Frames between the press of next level and the picture of the coins on their way.
    static constexpr int FlightFrames = 55;

    /// Writes into `folder` (created when missing); `runtime` outlives the director.
    ScreenshotDirector(Engine::Runtime& runtime, std::filesystem::path folder);

    void OnFrameEnd() override;
    /// Pictures requested so far.
    int RequestedCount() const { return requested_; }
    /// The file name for a picture of `what` taken at `frame`.
    static std::string FileName(std::int64_t frame, const std::string& what);

  private:
    void Watch(const std::string& what, bool shown, bool& wasShown);
    void Schedule(const std::string& what);

    Engine::Runtime& runtime_;
    std::filesystem::path folder_;
    std::optional<std::string> overlay_;
    std::map<std::string, bool> shown_;
    std::vector<std::pair<std::int64_t, std::string>> pending_;
    int requested_ = 0;
};

}  // namespace Larkspindle
