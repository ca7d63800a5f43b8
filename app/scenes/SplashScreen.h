#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/routines/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"

namespace Engine {
class SceneLoadOperation;
}  // namespace Engine

namespace Core::Scenes {

/// A splash that loads the "Game" scene additively behind a progress bar: the bar runs to 0.9
/// over 1.5 seconds while the scene loads, then to 1 over half a second, after which the
/// splash's canvas and camera are hidden. "Game" becomes the active scene as soon as it has
/// loaded. Also sets the frame rate to 60 and switches the log off.
class SplashScreen : public Engine::Component {
  public:
    /// Seconds of the bar's run to 0.9 and of its last step to 1.
    static constexpr float FillSeconds = 1.5f;
    static constexpr float FinishSeconds = 0.5f;
    static constexpr int TargetFrameRate = 60;

    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::Camera> splashCamera;
    /// The progress bar; without one the bar's value reads 0 and ignores writes.
    Engine::Handle<Engine::Slider> progress;

    static void DescribeFields(auto& fields) {
        fields.Field("canvas", &SplashScreen::canvas);
        fields.Field("splashCamera", &SplashScreen::splashCamera);
        fields.Field("progress", &SplashScreen::progress);
    }

    void Start() override;
    void OnDestroy() override;

  private:
    Engine::Task<> LoadingRoutine();
    float ProgressValue() const;
    void SetProgressValue(float value);
    void Finish();

    std::shared_ptr<Engine::SceneLoadOperation> operation_;
};

}  // namespace Core::Scenes
