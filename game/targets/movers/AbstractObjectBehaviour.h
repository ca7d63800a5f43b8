#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Transform;
}

namespace Bowling {

class AbstractMovable;

/// A mover's path: each frame the Move driver lets it place the first child of its object.
class AbstractObjectBehaviour : public Engine::Component {
  public:
    /// Places the moving child for the current game time; nothing by default.
    virtual void Turn(AbstractMovable* movable);
    /// Game seconds since the behaviour was created.
    float TimeSinceStart() const;
    /// Replaces only the x of `transform`'s local position.
    static void SetLocalX(Engine::Transform& transform, float x);

    /// Takes the first child and the start time.
    void Awake() override;

  protected:
    Engine::Transform* Child() const { return _child.Get(); }
    double StartTime() const { return _startTime; }

  private:
    Engine::Handle<Engine::Transform> _child;
    double _startTime = 0.0;
};

}  // namespace Bowling
