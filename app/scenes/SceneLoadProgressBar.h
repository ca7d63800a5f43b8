#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"

namespace Core::Scenes {

/// Shows on a slider how far the scene loads under way have come, never going back; while no
/// load runs the bar keeps its value.
class SceneLoadProgressBar : public Engine::Component {
  public:
    Engine::Handle<Engine::Slider> bar;

    static void DescribeFields(auto& fields) { fields.Field("bar", &SceneLoadProgressBar::bar); }

    void Update() override;
};

}  // namespace Core::Scenes
