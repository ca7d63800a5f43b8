#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/GameServices.h"
#include "engine/core/Runtime.h"

namespace Engine {
class Platform;
}

namespace Larkspindle {

/// The game's engine and services put together the way the launcher does, without a window
/// and offline (only this machine is asked): for benchmarks and tests that play real scenes
/// from the real assets, with the real project context.
class HeadlessGame {
  public:
    /// Builds the modules over `assets`, keeping saves and logs in `dataFolder`; `services`
    /// sets how the outside services behave (the test-ad network's mode, for instance).
    HeadlessGame(const std::filesystem::path& assets, const std::filesystem::path& dataFolder,
                 std::uint64_t seed, const GameServiceOptions& services = {});
    /// The same on the seams of `platform` (a test's fakes, say), which outlives the game.
    HeadlessGame(const std::filesystem::path& assets, const std::filesystem::path& dataFolder,
                 std::uint64_t seed, const GameServiceOptions& services,
                 Engine::Platform& platform);

    Engine::Runtime& GetRuntime() { return runtime_; }
    /// Loads a scene by name (its file under Scenes/) and makes it active.
    void LoadScene(const std::string& name);
    /// Runs `count` frames of 1/60 s.
    void RunFrames(int count);
    /// Ends the run as the launcher does: the quit notice, then the project context's shutdown
    /// (which saves every record).
    void Quit();

  private:
    Engine::Runtime runtime_;
};

}  // namespace Larkspindle
