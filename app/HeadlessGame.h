#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/GameServices.h"
#include "engine/core/Runtime.h"

namespace Larkspindle {

/// The game's engine and services put together the way the launcher does, without a window
/// or network: for benchmarks and tests that play real scenes from the real assets.
class HeadlessGame {
  public:
    /// Builds the modules over `assets`, keeping saves and logs in `dataFolder`; `services`
    /// sets how the outside services behave (the test-ad network's mode, for instance).
    HeadlessGame(const std::filesystem::path& assets, const std::filesystem::path& dataFolder,
                 std::uint64_t seed, const GameServiceOptions& services = {});

    Engine::Runtime& GetRuntime() { return runtime_; }
    /// Loads a scene by name (its file under Scenes/) and makes it active.
    void LoadScene(const std::string& name);
    /// Runs `count` frames of 1/60 s.
    void RunFrames(int count);

  private:
    Engine::Runtime runtime_;
};

}  // namespace Larkspindle
