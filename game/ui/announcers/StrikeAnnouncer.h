#pragma once
#include "engine/math/Math.h"
#include "game/ui/announcers/BaseAnnouncer.h"

namespace Bowling {

/// The strike caption: the base caption that also grows to `endScale` while it fades in.
class StrikeAnnouncer : public BaseAnnouncer {
  public:
    Engine::Vector2 endScale{1.0f};

    static void DescribeFields(auto& fields) {
        BaseAnnouncer::DescribeFields(fields);
        fields.Field("endScale", &StrikeAnnouncer::endScale);
    }

    /// The base show and the growth; nothing shrinks it back afterwards.
    void Show() override;
};

}  // namespace Bowling
