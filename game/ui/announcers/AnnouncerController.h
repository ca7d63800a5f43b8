#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/resources/TemplateRef.h"

namespace Bowling {

class BaseAnnouncer;
class EffectHandler;
class Stage;

/// Flashes a caption when a stage's verdict is in: the strike caption with a burst from the pool
/// and a heavy pulse when every pin fell, the praise caption with a medium pulse when some did,
/// nothing when none did.
class AnnouncerController : public Engine::Component {
  public:
    /// Seconds the strike burst plays before it goes back to the pool.
    static constexpr float StrikeEffectSeconds = 5.0f;

    Engine::Handle<BaseAnnouncer> strikeAnnouncer;
    Engine::Handle<BaseAnnouncer> winAnnouncer;
    Engine::TemplateRef<EffectHandler> strikeEffect;

    static void DescribeFields(auto& fields) {
        fields.Field("strikeAnnouncer", &AnnouncerController::strikeAnnouncer);
        fields.Field("winAnnouncer", &AnnouncerController::winAnnouncer);
        fields.Field("strikeEffect", &AnnouncerController::strikeEffect);
    }

    /// Listens to stage verdicts.
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnStageCompleted(Stage& stage);

    Engine::Subscription stageCompleted_;
};

}  // namespace Bowling
