/*
 * Polls the scene manager each frame and raises the slider to match, doing nothing when either is
 * absent.
 */
#include "app/scenes/SceneLoadProgressBar.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scenes/SceneManager.h"

namespace Core::Scenes {

void SceneLoadProgressBar::Update() {
    Engine::Slider* slider = bar.Get();
    auto* scenes = GetRuntime().FindModule<Engine::SceneManager>();
    if (!slider || !scenes) return;
    if (const std::optional<float> progress = scenes->LoadProgress()) {
        // A new load reporting 0.1 leaves a bar at 0.9 unchanged.
        slider->SetValue(std::max(slider->GetValue(), *progress));
    }
}

}  // namespace Core::Scenes
