#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/ui/EventSystem.h"
#include "game/autoplay/PinProximity.h"
#include "game/autoplay/PreparedCurve.h"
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

// A coarse grid over the whole drag range (sideways it must stay fine: a way between two
// figures can be narrow), then a fine 5 x 5 grid around each of its best few drags.
constexpr int CoarseColumns = 33;
constexpr int CoarseRows = 5;
constexpr int RefinedLeaders = 3;
constexpr int RefineHalfWidth = 2;
constexpr int MaxPredictedFrames = 1200;
// Farther than any rolling ball gets: a blocker beyond it is out of the ball's way.
constexpr float RollingReach = 1000.0f;
constexpr float DefaultPinRadius = 0.27f;

/// The bits of a curve's numbers: equal bits shape the same path.
using CurveBits = std::array<std::uint32_t, 7>;

CurveBits BitsOf(const BezieCurve& curve) {
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    return {bits(curve.offsetForSecond.x), bits(curve.offsetForSecond.y),
            bits(curve.offsetForSecond.z), bits(curve.offsetForThird.x),
            bits(curve.offsetForThird.y),  bits(curve.offsetForThird.z),
            bits(curve.yOffsetEnd)};
}

struct CurveBitsHash {
    size_t operator()(const CurveBits& bits) const {
        size_t hash = 0;
        for (const std::uint32_t word : bits) hash = hash * 1000003u ^ word;
        return hash;
    }
};

/// An axis-aligned box by its corners, worked out once instead of at every test.
struct Box {
    Engine::Vector3 low;
    Engine::Vector3 high;
};

Box CornersOf(const Engine::Bounds& bounds) {
    return {bounds.Min(), bounds.Max()};
}

/// Narrows the share [`enter`, `leave`] of a segment starting at `start` and running `along`
/// to the part inside the slab from `low` to `high` of one axis; false once nothing is left.
inline bool ClipToSlab(float start, float along, float low, float high, float& enter,
                       float& leave) {
    if (std::abs(along) < 1e-9f) return !(start < low || start > high);
    float t0 = (low - start) / along;
    float t1 = (high - start) / along;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    return enter <= leave;
}

/// Whether the segment from `a` to `b` passes through `box`.
inline bool SegmentMeetsBox(const Engine::Vector3& a, const Engine::Vector3& b, const Box& box) {
    const Engine::Vector3 along = b - a;
    float enter = 0.0f;
    float leave = 1.0f;
    // Entries only grow and exits only shrink, so the order of the axes cannot change the
    // answer; depth first, as the ball rolls down the lane and its depth rules most boxes out.
    return ClipToSlab(a.z, along.z, box.low.z, box.high.z, enter, leave) &&
           ClipToSlab(a.x, along.x, box.low.x, box.high.x, enter, leave) &&
           ClipToSlab(a.y, along.y, box.low.y, box.high.y, enter, leave);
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

struct AutoPlayer::ThrowModel {
    ThrowModel(const AutoPlayer& player, const BezieControll& control, const Engine::Vector3& hand,
               const Engine::Vector3& start, const std::vector<Engine::Vector3>& pins,
               const std::vector<Blocker>& blockers)
        : control(control),
          hand(hand),
          start(start),
          pins(pins),
          blockers(blockers),
          reach(player.Reach()),
          ballRadius(player.BallRadius()),
          proximity(pins, reach) {
        const ShootSystem* shooter = player.shootSystem.Get();
        const ProjectilePhysics* ball = shooter ? shooter->GetProjectilePhysics() : nullptr;
        const CurveMover* leader = shooter ? shooter->curveMover.Get() : nullptr;
        if (ball && ball->settings) {
            settings = ball->settings;
        } else {
            settings = std::make_shared<ProjectileSettings>();
        }
        if (ball) lerpDuration = ball->lerpDuration;
        if (leader) travel = PreparedCurve(leader->movingAnimationCurve);
        const Engine::Time& time = player.GetRuntime().GetTime();
        dt = time.DeltaTime() > 0.0f ? time.DeltaTime() : 1.0f / 60.0f;
        tick = time.FixedDeltaTime();
        walk = QuadraticBezier::LengthWalk(tick);
        Engine::Vector3 low(std::numeric_limits<float>::max());
        Engine::Vector3 high(std::numeric_limits<float>::lowest());
        for (const Blocker& blocker : blockers) {
            // The ball's centre touches a blocker within its radius of the box.
            const Engine::Bounds reached{blocker.bounds.center,
                                         blocker.bounds.extents + Engine::Vector3(ballRadius)};
            reachedBlockers.push_back(CornersOf(reached));
            low = glm::min(low, reached.Min());
            high = glm::max(high, reached.Max());
        }
        if (!blockers.empty()) {
            allBlockers = CornersOf({(low + high) * 0.5f, (high - low) * 0.5f});
        }
        FillCatchUp();
        judged.reserve(1 + CoarseColumns * CoarseRows +
                       RefinedLeaders * (2 * RefineHalfWidth + 1) * (2 * RefineHalfWidth + 1));
    }

    /// The share of the way to the leader the ball closes on curve frame `frame`.
    float CatchUp(int frame) const { return catchUp[static_cast<size_t>(frame)]; }
    /// The plan judged before for `curve`, or nullptr.
    const Plan* Judged(const BezieCurve& curve) const {
        const auto found = judged.find(BitsOf(curve));
        return found == judged.end() ? nullptr : &found->second;
    }
    /// Remembers `plan` as the score of `curve`.
    void Remember(const BezieCurve& curve, const Plan& plan) const {
        judged.emplace(BitsOf(curve), plan);
    }
    /// Whether a ball rolling on from `position` along `direction` can come no nearer any pin:
    /// it only moves away from pins it is already past, and unless it has hit something, no
    /// blocker lies ahead to turn it.
    bool NothingAhead(const Engine::Vector3& position, const Engine::Vector3& direction,
                      bool hitSomething) const {
        const bool pastEveryPin = std::all_of(pins.begin(), pins.end(), [&](const auto& pin) {
            return (position.x - pin.x) * direction.x + (position.z - pin.z) * direction.z >= 0.0f;
        });
        return pastEveryPin &&
               (hitSomething || !BlockerOn(position, position + direction * RollingReach));
    }
    /// The plan's score from the nearest the track came to each pin.
    Plan Score() const {
        Plan plan;
        for (size_t i = 0; i < proximity.Count(); ++i) {
            const float distance = proximity.Nearest(i);
            if (distance <= reach) ++plan.pinsInReach;
            plan.missDistance += distance;
        }
        return plan;
    }
    /// The first blocker the step from `a` to `b` meets, or nullptr.
    const Blocker* BlockerOn(const Engine::Vector3& a, const Engine::Vector3& b) const {
        // Most steps pass far from every blocker: one box around them all rules those out.
        if (blockers.empty() || !SegmentMeetsBox(a, b, allBlockers)) return nullptr;
        for (size_t i = 0; i < blockers.size(); ++i) {
            if (SegmentMeetsBox(a, b, reachedBlockers[i])) return &blockers[i];
        }
        return nullptr;
    }

    const BezieControll& control;
    Engine::Vector3 hand;
    Engine::Vector3 start;
    const std::vector<Engine::Vector3>& pins;
    const std::vector<Blocker>& blockers;
    std::vector<Box> reachedBlockers;
    Box allBlockers;
    std::shared_ptr<const ProjectileSettings> settings;
    PreparedCurve travel{Engine::AnimationCurve::Linear(0, 0, 1, 1)};
    std::vector<QuadraticBezier::Weights> walk;  // the curve mover's length walk, a tick a step
    float lerpDuration = 0.7f;
    float dt = 1.0f / 60.0f;
    float tick = 0.02f;
    float reach = 0.0f;
    float ballRadius = 0.0f;
    // The ball's catch-up with the leader runs on the same clock for every candidate.
    std::vector<float> catchUp;
    mutable PinProximity proximity;  // reset for each candidate judged
    // Drags clamped at the edge of the range, or mirrored up and down, shape the same curve,
    // and the same curve flies the same track: each curve is flown once per plan.
    mutable std::unordered_map<CurveBits, Plan, CurveBitsHash> judged;

  private:
    void FillCatchUp() {
        catchUp.reserve(MaxPredictedFrames);
        float lerpTimer = 0.0f;
        for (int frame = 0; frame < MaxPredictedFrames; ++frame) {
            lerpTimer += dt;
            catchUp.push_back(lerpDuration > 0.0f ? std::clamp(lerpTimer / lerpDuration, 0.0f, 1.0f)
                                                  : 1.0f);
        }
    }
};

AutoPlayer::Plan AutoPlayer::Judge(const ThrowModel& model, Engine::Vector2 drag) const {
    bool isAvailable = false;
    const BezieCurve curve = model.control.CurveForDrag(drag, isAvailable);
    Plan plan;
    if (const Plan* judged = model.Judged(curve)) {
        plan = *judged;
    } else {
        plan = Fly(model, curve, nullptr);
        model.Remember(curve, plan);
    }
    plan.drag = drag;
    return plan;
}

AutoPlayer::Plan AutoPlayer::Fly(const ThrowModel& model, const BezieCurve& curve,
                                 std::vector<Engine::Vector3>* track) const {
    const ProjectileSettings& settings = *model.settings;
    const float dt = model.dt;
    const QuadraticBezier path = QuadraticBezier::From(model.start, curve);
    const float neededTime = path.HorizontalLength(model.walk) / settings.Speed();

    PinProximity& proximity = model.proximity;
    proximity.Reset();
    Engine::Vector3 position = model.hand;
    if (track) track->assign(1, position);
    Engine::Vector3 direction{0.0f};
    const Engine::AnimationInfo* profile = &settings.StopMovingInfo();
    bool onCurve = true;
    bool hitSomething = false;
    float clock = 0.0f;
    float timer = 0.0f;
    float multiplier = 1.0f;
    for (int frame = 0; frame < MaxPredictedFrames; ++frame) {
        Engine::Vector3 next;
        const bool wasOnCurve = onCurve;
        if (onCurve) {
            const float share =
                neededTime > 0.0f ? std::clamp(clock / neededTime, 0.0f, 1.0f) : 0.0f;
            const Engine::Vector2 point = path.FloorPoint(model.travel.Evaluate(share));
            const Engine::Vector3 leaderAt{point.x, curve.yOffsetEnd, point.y};
            const bool ended = FloatCompare::Approximately(clock, neededTime);
            clock = std::min(clock + model.tick, neededTime);
            next = glm::mix(position, leaderAt, model.CatchUp(frame));
            if (ended) onCurve = false;
        } else {
            next = position + direction * settings.Speed() * multiplier * dt;
        }
        const Blocker* blocker = hitSomething ? nullptr : model.BlockerOn(position, next);
        // One distance per pin and step scores the throw, and the first pin in reach takes
        // the ball off the curve to slow it its own way.
        const bool reached = proximity.Pass(position, next);
        // Only the last step on the curve sets the way the ball rolls on.
        if (wasOnCurve && (!onCurve || blocker || reached)) {
            direction = UnitOrZero(next - position);
        }
        if (blocker) {
            hitSomething = true;
            onCurve = false;
            if (blocker->turnsBack) {
                direction = UnitOrZero(position - next);
                profile = &settings.StopByCollisionInfo();
            } else {
                profile = &settings.StopByHumanInfo();
            }
        } else if (!hitSomething && reached) {
            hitSomething = true;
            onCurve = false;
            profile = &settings.StopBySkittlesInfo();
        }
        position = next;
        if (track) track->push_back(position);
        if (onCurve) continue;
        if (model.NothingAhead(position, direction, hitSomething)) break;
        timer += dt;
        const float duration = profile->duration;
        multiplier = profile->Evaluate(duration > 0.0f ? timer / duration : 1.0f);
        if (timer >= duration) break;
    }
    return model.Score();
}

std::vector<Engine::Vector3> AutoPlayer::PredictTrack(const BezieControll& control,
                                                      const Engine::Vector3& hand,
                                                      const Engine::Vector3& start,
                                                      const std::vector<Engine::Vector3>& pins,
                                                      Engine::Vector2 drag,
                                                      const std::vector<Blocker>& blockers) const {
    std::vector<Engine::Vector3> track;
    bool isAvailable = false;
    Fly(ThrowModel(*this, control, hand, start, pins, blockers),
        control.CurveForDrag(drag, isAvailable), &track);
    return track;
}

AutoPlayer::Plan AutoPlayer::PlanThrow(const BezieControll& control, const Engine::Vector3& hand,
                                       const Engine::Vector3& start,
                                       const std::vector<Engine::Vector3>& pins,
                                       const std::vector<Blocker>& blockers) const {
    const ThrowModel model(*this, control, hand, start, pins, blockers);
    const auto better = [](const Plan& a, const Plan& b) {
        if (a.pinsInReach != b.pinsInReach) return a.pinsInReach > b.pinsInReach;
        return a.missDistance < b.missDistance;
    };
    // The coarse grid's best few, best first; each is refined, so one narrow way found by the
    // grid is not lost to a broad one that scores a little better at grid resolution.
    std::vector<Plan> leaders{Judge(model, {0.0f, 0.0f})};
    const auto rank = [&](const Plan& plan) {
        const auto at = std::find_if(leaders.begin(), leaders.end(),
                                     [&](const Plan& leader) { return better(plan, leader); });
        if (at == leaders.end() && leaders.size() >= RefinedLeaders) return;
        leaders.insert(at, plan);
        if (leaders.size() > RefinedLeaders) leaders.pop_back();
    };
    // Up and down drags push the curve forward alike: pulling back covers every shape.
    const float width = control.maxXOffset;
    const float height = control.maxYOffset;
    const Engine::Vector2 cell{2.0f * width / (CoarseColumns - 1), height / (CoarseRows - 1)};
    for (int column = 0; column < CoarseColumns; ++column) {
        for (int row = 0; row < CoarseRows; ++row) {
            rank(Judge(model, {-width + cell.x * column, -cell.y * row}));
        }
    }
    Plan best = leaders.front();
    const Engine::Vector2 step = cell / static_cast<float>(2 * RefineHalfWidth + 1);
    for (const Plan& leader : leaders) {
        for (int i = -RefineHalfWidth; i <= RefineHalfWidth; ++i) {
            for (int j = -RefineHalfWidth; j <= RefineHalfWidth; ++j) {
                if (i == 0 && j == 0) continue;
                const Plan plan =
                    Judge(model, leader.drag + Engine::Vector2(i * step.x, j * step.y));
                if (better(plan, best)) best = plan;
            }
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
