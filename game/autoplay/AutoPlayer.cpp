#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/ui/EventSystem.h"
#include "game/level/LevelController.h"
#include "game/level/LevelState.h"
#include "game/level/Stage.h"
#include "game/targets/IHittable.h"
#include "game/targets/skittles/Skittle.h"
#include "game/throwing/BezieControll.h"
#include "game/throwing/CurveMover.h"
#include "game/throwing/FloatCompare.h"
#include "game/throwing/ProjectilePhysics.h"
#include "game/throwing/QuadraticBezier.h"
#include "game/throwing/ShootSystem.h"

namespace Bowling {

namespace {

constexpr int GridColumns = 33;
constexpr int GridRows = 13;
constexpr int RefineSteps = 5;
constexpr int MaxPredictedFrames = 1200;
constexpr float DefaultPinRadius = 0.27f;

/// Floor-plane distance from `point` to the segment from `a` to `b`.
float DistanceToSegment(const Engine::Vector3& point, const Engine::Vector3& a,
                        const Engine::Vector3& b) {
    const Engine::Vector2 p{point.x, point.z};
    const Engine::Vector2 s{a.x, a.z};
    const Engine::Vector2 e{b.x, b.z};
    const Engine::Vector2 along = e - s;
    const float lengthSquared = glm::dot(along, along);
    const float t = lengthSquared > 0.0f
                        ? std::clamp(glm::dot(p - s, along) / lengthSquared, 0.0f, 1.0f)
                        : 0.0f;
    return glm::distance(p, s + along * t);
}

/// Whether the segment from `a` to `b` passes through `box`.
bool SegmentMeetsBox(const Engine::Vector3& a, const Engine::Vector3& b,
                     const Engine::Bounds& box) {
    const Engine::Vector3 low = box.Min();
    const Engine::Vector3 high = box.Max();
    const Engine::Vector3 along = b - a;
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < 1e-9f) {
            if (a[axis] < low[axis] || a[axis] > high[axis]) return false;
            continue;
        }
        float t0 = (low[axis] - a[axis]) / along[axis];
        float t1 = (high[axis] - a[axis]) / along[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

Engine::Vector3 UnitOrZero(const Engine::Vector3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : Engine::Vector3(0.0f);
}

}  // namespace

void AutoPlayer::Update() {
    if (nextSample < gesture.size()) {
        if (auto* input = GetRuntime().FindModule<Engine::InputSystem>()) {
            input->Enqueue(gesture[nextSample]);
        }
        if (++nextSample == gesture.size()) {
            awaitingThrow = true;
            waitingFrames = 0;
        }
        return;
    }
    if (awaitingThrow) {
        const ProjectilePhysics* ball = shootSystem ? shootSystem->GetProjectilePhysics() : nullptr;
        // The level locks aiming at the release; a drag that never arrived is tried again.
        if (BezieControll::LockInput || (ball && ball->IsMoving()) ||
            ++waitingFrames > retryFrames) {
            awaitingThrow = false;
        }
        return;
    }
    if (!ReadyToAim()) {
        readyFrames = 0;
        return;
    }
    if (++readyFrames < thinkFrames) return;
    readyFrames = 0;
    StartThrow();
}

bool AutoPlayer::FindParts() {
    const Engine::Scene& scene = GetScene();
    if (!levelController) levelController = scene.FindObjectOfType<LevelController>();
    if (!bezieControll) bezieControll = scene.FindObjectOfType<BezieControll>();
    if (!shootSystem) shootSystem = scene.FindObjectOfType<ShootSystem>();
    return levelController && bezieControll && shootSystem;
}

bool AutoPlayer::ReadyToAim() {
    if (BezieControll::LockInput) return false;
    if (!FindParts()) return false;
    if (!bezieControll->GetGameObject().IsActiveInHierarchy()) return false;
    const LevelState state = levelController->CurrentLevelState();
    if (state != LevelState::Run && state != LevelState::Reborn) return false;
    const auto& stages = levelController->CurrentStages();
    const int index = levelController->CurrentStageNumber();
    if (index < 0 || static_cast<size_t>(index) >= stages.size() || !stages[index]) return false;
    const ProjectilePhysics* ball = shootSystem->GetProjectilePhysics();
    // The ball waits in the thrower's hand between throws.
    return ball && !ball->IsMoving() && ball->GetTransform().GetParent() != nullptr;
}

std::vector<Engine::Vector3> AutoPlayer::StandingPins() const {
    std::vector<Engine::Vector3> pins;
    const Stage& stage = *levelController->CurrentStages()[levelController->CurrentStageNumber()];
    for (const auto& skittle : stage.Skittles()) {
        if (!skittle || !skittle->GetGameObject().IsActiveInHierarchy()) continue;
        if (skittle->IsFall() || skittle->Tilt() > Skittle::FallAngle) continue;
        pins.push_back(skittle->Position());
    }
    return pins;
}

// Walls and props turn the ball back and figures take it off its curve, so the planner sees
// their colliders; crates let it fly on and are left out.
std::vector<AutoPlayer::Blocker> AutoPlayer::StageBlockers() const {
    std::vector<Blocker> blockers;
    const Stage& stage = *levelController->CurrentStages()[levelController->CurrentStageNumber()];
    for (const Engine::Collider* collider :
         stage.GetGameObject().GetComponentsInChildren<Engine::Collider>()) {
        if (collider->IsTrigger() || !collider->IsActiveAndEnabled()) continue;
        const auto* target = collider->GetHitObject().GetComponentInParent<IHittable>();
        if (!target) continue;
        switch (target->HittableType()) {
            case HittableType::Obstacle:
            case HittableType::ThrowObstacle:
                blockers.push_back({collider->GetBounds(), true});
                break;
            case HittableType::Human:
                blockers.push_back({collider->GetBounds(), false});
                break;
            default:
                break;
        }
    }
    return blockers;
}

void AutoPlayer::StartThrow() {
    const Stage& stage = *levelController->CurrentStages()[levelController->CurrentStageNumber()];
    const ProjectilePhysics& ball = *shootSystem->GetProjectilePhysics();
    const Plan plan = PlanThrow(*bezieControll, ball.GetTransform().GetPosition(),
                                stage.StartProjectilePosition(), StandingPins(), StageBlockers());
    lastDrag = Blur(*bezieControll, plan.drag);
    QueueGesture(*bezieControll, lastDrag);
    ++throwCount;
}

float AutoPlayer::BallRadius() const {
    const ProjectilePhysics* ball = shootSystem ? shootSystem->GetProjectilePhysics() : nullptr;
    if (!ball || !ball->collider) return 0.4f;
    return ball->collider->GetRadius() * ball->GetTransform().GetLocalScale().x;
}

float AutoPlayer::Reach() const {
    const float ballRadius = BallRadius();
    float pinRadius = DefaultPinRadius;
    if (levelController) {
        const auto& stages = levelController->CurrentStages();
        const int index = levelController->CurrentStageNumber();
        if (index >= 0 && static_cast<size_t>(index) < stages.size() && stages[index]) {
            for (const auto& skittle : stages[index]->Skittles()) {
                const auto* collider =
                    skittle ? skittle->GetGameObject().GetComponentInChildren<Engine::Collider>()
                            : nullptr;
                if (!collider) continue;
                const Engine::Vector3 extents = collider->GetBounds().extents;
                pinRadius = std::min(extents.x, extents.z);
                break;
            }
        }
    }
    return ballRadius + pinRadius;
}

std::vector<Engine::Vector3> AutoPlayer::PredictTrack(const BezieControll& control,
                                                      const Engine::Vector3& hand,
                                                      const Engine::Vector3& start,
                                                      const std::vector<Engine::Vector3>& pins,
                                                      Engine::Vector2 drag,
                                                      const std::vector<Blocker>& blockers) const {
    const ProjectilePhysics* ball = shootSystem ? shootSystem->GetProjectilePhysics() : nullptr;
    const CurveMover* leader = shootSystem ? shootSystem->curveMover.Get() : nullptr;
    ProjectileSettings fallback;
    const ProjectileSettings& settings = ball && ball->settings ? *ball->settings : fallback;
    const float lerpDuration = ball ? ball->lerpDuration : 0.7f;
    const Engine::AnimationCurve travel =
        leader ? leader->movingAnimationCurve : Engine::AnimationCurve::Linear(0, 0, 1, 1);
    const Engine::Time& time = GetRuntime().GetTime();
    const float dt = time.DeltaTime() > 0.0f ? time.DeltaTime() : 1.0f / 60.0f;
    const float tick = time.FixedDeltaTime();
    const float reach = Reach();
    const float ballRadius = BallRadius();

    bool isAvailable = false;
    const BezieCurve curve = control.CurveForDrag(drag, isAvailable);
    const QuadraticBezier path = QuadraticBezier::From(start, curve);
    const float neededTime = path.HorizontalLength(tick) / settings.Speed();

    std::vector<Engine::Vector3> track{hand};
    Engine::Vector3 position = hand;
    Engine::Vector3 direction{0.0f};
    Engine::AnimationInfo profile = settings.StopMovingInfo();
    bool onCurve = true;
    bool hitSomething = false;
    float clock = 0.0f;
    float lerpTimer = 0.0f;
    float timer = 0.0f;
    float multiplier = 1.0f;
    for (int frame = 0; frame < MaxPredictedFrames; ++frame) {
        Engine::Vector3 next;
        if (onCurve) {
            const float share =
                neededTime > 0.0f ? std::clamp(clock / neededTime, 0.0f, 1.0f) : 0.0f;
            const Engine::Vector3 point = path.Point(travel.Evaluate(share));
            const Engine::Vector3 leaderAt{point.x, curve.yOffsetEnd, point.z};
            const bool ended = FloatCompare::Approximately(clock, neededTime);
            clock = std::min(clock + tick, neededTime);
            lerpTimer += dt;
            next = glm::mix(
                position, leaderAt,
                lerpDuration > 0.0f ? std::clamp(lerpTimer / lerpDuration, 0.0f, 1.0f) : 1.0f);
            direction = UnitOrZero(next - position);
            if (ended) onCurve = false;
        } else {
            next = position + direction * settings.Speed() * multiplier * dt;
        }
        if (!hitSomething) {
            for (const Blocker& blocker : blockers) {
                const Engine::Bounds reached{blocker.bounds.center,
                                             blocker.bounds.extents + Engine::Vector3(ballRadius)};
                if (!SegmentMeetsBox(position, next, reached)) continue;
                hitSomething = true;
                onCurve = false;
                if (blocker.turnsBack) {
                    direction = UnitOrZero(position - next);
                    profile = settings.StopByCollisionInfo();
                } else {
                    profile = settings.StopByHumanInfo();
                }
                break;
            }
        }
        if (!hitSomething) {
            for (const Engine::Vector3& pin : pins) {
                if (DistanceToSegment(pin, position, next) > reach) continue;
                // The first pin takes the ball off the curve and slows it its own way.
                hitSomething = true;
                onCurve = false;
                profile = settings.StopBySkittlesInfo();
                break;
            }
        }
        position = next;
        track.push_back(position);
        if (onCurve) continue;
        timer += dt;
        const float duration = profile.duration;
        multiplier = profile.Evaluate(duration > 0.0f ? timer / duration : 1.0f);
        if (timer >= duration) break;
    }
    return track;
}

AutoPlayer::Plan AutoPlayer::PlanThrow(const BezieControll& control, const Engine::Vector3& hand,
                                       const Engine::Vector3& start,
                                       const std::vector<Engine::Vector3>& pins,
                                       const std::vector<Blocker>& blockers) const {
    const float reach = Reach();
    const auto judge = [&](Engine::Vector2 drag) {
        const std::vector<Engine::Vector3> track =
            PredictTrack(control, hand, start, pins, drag, blockers);
        Plan plan{drag, 0, 0.0f};
        for (const Engine::Vector3& pin : pins) {
            float closest = std::numeric_limits<float>::max();
            for (size_t i = 1; i < track.size(); ++i) {
                closest = std::min(closest, DistanceToSegment(pin, track[i - 1], track[i]));
            }
            if (closest <= reach) ++plan.pinsInReach;
            plan.missDistance += closest;
        }
        return plan;
    };
    const auto better = [](const Plan& a, const Plan& b) {
        if (a.pinsInReach != b.pinsInReach) return a.pinsInReach > b.pinsInReach;
        return a.missDistance < b.missDistance;
    };
    // Up and down drags push the curve forward alike: pulling back covers every shape.
    const float width = control.maxXOffset;
    const float height = control.maxYOffset;
    Plan best = judge({0.0f, 0.0f});
    for (int column = 0; column < GridColumns; ++column) {
        for (int row = 0; row < GridRows; ++row) {
            const Engine::Vector2 drag{-width + 2.0f * width * column / (GridColumns - 1),
                                       -height * row / (GridRows - 1)};
            const Plan plan = judge(drag);
            if (better(plan, best)) best = plan;
        }
    }
    const Engine::Vector2 cell{2.0f * width / (GridColumns - 1), height / (GridRows - 1)};
    const Engine::Vector2 centre = best.drag;
    for (int i = 0; i < RefineSteps; ++i) {
        for (int j = 0; j < RefineSteps; ++j) {
            const Engine::Vector2 offset{(i - RefineSteps / 2) * cell.x / RefineSteps,
                                         (j - RefineSteps / 2) * cell.y / RefineSteps};
            const Plan plan = judge(centre + offset);
            if (better(plan, best)) best = plan;
        }
    }
    return best;
}

Engine::Vector2 AutoPlayer::Blur(const BezieControll& control, Engine::Vector2 aimed) const {
    const float sloppiness = 1.0f - std::clamp(skill, 0.0f, 1.0f);
    if (sloppiness <= 0.0f) return aimed;
    auto* random = GetRuntime().FindModule<Engine::Random>();
    if (!random) return aimed;
    // The mean of two uniform draws: small slips are common, wild ones rare.
    const auto slip = [random] {
        return (random->Range(-1.0f, 1.0f) + random->Range(-1.0f, 1.0f)) * 0.5f;
    };
    const float dx = slip() * control.maxXOffset * scatter * sloppiness;
    const float dy = slip() * control.maxYOffset * scatter * sloppiness;
    return aimed + Engine::Vector2(dx, dy);
}

void AutoPlayer::QueueGesture(const BezieControll& control, Engine::Vector2 drag) {
    using Phase = Engine::PointerSample::Phase;
    const Engine::Vector2 screen = control.GetResolution();
    const auto* events = GetRuntime().FindModule<Engine::EventSystem>();
    const float threshold = events ? events->dragThreshold : 10.0f;
    // The drag is measured from where the pointer first passes the event system's threshold.
    Engine::Vector2 down = pressPoint * screen;
    Engine::Vector2 begin = down - Engine::Vector2(0.0f, threshold + 6.0f);
    Engine::Vector2 end = begin + drag * screen;
    // Keep the whole gesture on the screen.
    const Engine::Vector2 low = glm::min(glm::min(down, begin), end);
    const Engine::Vector2 high = glm::max(glm::max(down, begin), end);
    Engine::Vector2 shift{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if (low[axis] < 1.0f) shift[axis] = 1.0f - low[axis];
        if (high[axis] > screen[axis] - 1.0f) shift[axis] = screen[axis] - 1.0f - high[axis];
    }
    down += shift;
    begin += shift;
    end += shift;

    gesture.clear();
    nextSample = 0;
    gesture.push_back({0, Phase::Down, down});
    gesture.push_back({0, Phase::Move, begin});
    const int steps = std::max(1, dragFrames);
    for (int i = 1; i <= steps; ++i) {
        gesture.push_back({0, Phase::Move, glm::mix(begin, end, static_cast<float>(i) / steps)});
    }
    gesture.push_back({0, Phase::Up, end});
}

}  // namespace Bowling
