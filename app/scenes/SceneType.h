#pragma once
#include <string_view>

namespace Core::Scenes {

/// The scenes the start-up chain moves through after the splash; each one's name is its scene's.
enum class SceneType : int {
    Loading = 0,
    Game = 1,
};

/// The scene's name: "Loading" or "Game".
constexpr std::string_view SceneName(SceneType scene) {
    switch (scene) {
        case SceneType::Loading:
            return "Loading";
        case SceneType::Game:
            return "Game";
    }
    return "Game";
}

}  // namespace Core::Scenes
