#pragma once
#include "engine/core/Component.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"
#include "game/throwing/BezieCurve.h"
#include "game/throwing/QuadraticBezier.h"

namespace Bowling {

/// The invisible leader of a throw: runs along the horizontal projection of the aimed curve
/// at the flight height; the ball chases it.
class CurveMover : public Engine::Component {
  public:
    /// The three control points and the world height of one travel.
    struct BezieCurveInfo {
        Engine::Vector3 firstPoint{0.0f};
        Engine::Vector3 secondPoint{0.0f};
        Engine::Vector3 thirdPoint{0.0f};
        float yOffset = 0.0f;
    };

    /// The leader reached the end of its curve.
    static inline Engine::Event<> OnEndMove;

    /// Maps normalised travel time to the curve parameter.
    Engine::AnimationCurve movingAnimationCurve =
        Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    static void DescribeFields(auto& fields) {
        fields.Field("movingAnimationCurve", &CurveMover::movingAnimationCurve);
    }

    /// Remembers `position` and puts the leader there.
    void SetStartPosition(const Engine::Vector3& position);
    /// Starts travelling along `curve` from the leader's current position at `speed` units per
    /// second of curve length.
    void StartMove(const BezieCurve& curve, float speed);
    /// Advances the travel by one physics interval of curve clock.
    void Update() override;

    /// Whether the leader is travelling.
    bool IsMoving() const { return move; }
    /// Curve clock time needed for the whole travel.
    float GetNeededTime() const { return neededTime; }
    /// Curve clock time so far.
    float GetCurrentTime() const { return currentTime; }
    /// The travel's control points and height.
    const BezieCurveInfo& GetCurrentBezieCurveInfo() const { return currentBezieCurveInfo; }
    /// The last start position given.
    Engine::Vector3 GetStartPosition() const { return startPosition; }
    /// Travel speed of the current travel.
    float GetSpeed() const { return speed; }

  private:
    QuadraticBezier CurrentPath() const;

    float speed = 0.0f;
    BezieCurveInfo currentBezieCurveInfo;
    float currentTime = 0.0f;
    float neededTime = 0.0f;
    bool move = false;
    Engine::Vector3 startPosition{0.0f};
};

}  // namespace Bowling
