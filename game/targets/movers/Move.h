#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"

namespace Bowling {

class AbstractMovable;
class AbstractObjectBehaviour;

/// Drives a mover: each frame its path places the moving child, until the carried object
/// announces its end; then it stops for good.
class Move : public Engine::Component {
  public:
    /// The carried object; may be empty.
    Engine::Handle<AbstractMovable> _movable;
    /// The path; may be empty.
    Engine::Handle<AbstractObjectBehaviour> _objectBehaviour;

    static void DescribeFields(auto& fields) {
        fields.Field("_movable", &Move::_movable);
        fields.Field("_objectBehaviour", &Move::_objectBehaviour);
    }

    /// Listens for the carried object's end.
    void Awake() override;
    /// Lets the path move the child.
    void Update() override;

  private:
    Engine::Subscription movableEnded;
};

}  // namespace Bowling
