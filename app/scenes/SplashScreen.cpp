/*
 * Loads the game scene behind a progress bar and then hides the splash. Start sets up the
 * application and starts the loading routine, which runs two tweens on the bar, one during the
 * load and one after it; the second ends in Finish. Both tweens carry an id made from this
 * component, so the routine and OnDestroy can stop them by it.
 */
#include "app/scenes/SplashScreen.h"

#include <string>

#include "app/scenes/AsyncExt.h"
#include "app/scenes/SceneType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/render/Camera.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"

namespace Core::Scenes {

void SplashScreen::Start() {
    auto* application = GetRuntime().FindModule<Engine::ApplicationInfo>();
    if (application) application->SetTargetFrameRate(TargetFrameRate);
    Engine::StartRoutine(*this, LoadingRoutine());
    if (application) application->SetLogEnabled(false);
}

void SplashScreen::OnDestroy() {
    // The tween callbacks capture this, so they must not outlive the component.
    GetRuntime().GetModule<Engine::TweenManager>().Kill(Engine::TweenId(this));
}

Engine::Task<> SplashScreen::LoadingRoutine() {
    auto& scenes = GetRuntime().GetModule<Engine::SceneManager>();
    auto& tweens = GetRuntime().GetModule<Engine::TweenManager>();
    const std::string game(SceneName(SceneType::Game));
    // Additive keeps the splash scene, and with it this component and the bar, alive during the
    // load.
    operation_ = scenes.LoadSceneAsync(game, Engine::LoadSceneMode::Additive);
    const auto read = [this] { return ProgressValue(); };
    const auto write = [this](float value) { SetProgressValue(value); };
    tweens.To(*this, read, write, 0.9f, FillSeconds)->SetId(Engine::TweenId(this));
    co_await AsyncExt::Await(operation_);
    tweens.Kill(Engine::TweenId(this));  // the bar's last step takes over from the first run
    // A load done after 0.5 seconds cuts the 1.5-second run short, and the splash goes
    // FinishSeconds later.
    tweens.To(*this, read, write, 1.0f, FinishSeconds)
        ->SetId(Engine::TweenId(this))
        .OnComplete([this] { Finish(); });
    // Runs only after the await, once the scene is loaded, and does not wait for the bar.
    scenes.SetActiveScene(game);
}

float SplashScreen::ProgressValue() const {
    const Engine::Slider* slider = progress.Get();
    return slider ? slider->GetValue() : 0.0f;
}

void SplashScreen::SetProgressValue(float value) {
    if (Engine::Slider* slider = progress.Get()) slider->SetValue(value);
}

// Without a bar there is nothing to fill, but the splash still has to get out of the way.
void SplashScreen::Finish() {
    SetProgressValue(1.0f);
    if (Engine::Canvas* shown = canvas.Get()) shown->GetGameObject().SetActive(false);
    if (Engine::Camera* camera = splashCamera.Get()) camera->GetGameObject().SetActive(false);
}

}  // namespace Core::Scenes
