#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerSample.h"
#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

namespace Bowling {

class BezieControll;
struct BezieCurve;
class LevelController;
class ShootSystem;

/// Plays the game like a person would: when aiming is open it looks at the current stage's
/// standing pins and the ball's start, picks the drag whose curve sends the ball through the
/// most of them, and performs it with the same pointer events a finger makes. `skill` blurs
/// the chosen drag with the shared random generator, so a seed replays the same game.
class AutoPlayer : public Engine::Component {
  public:
    /// 1 aims as well as it can, 0 throws with a wide scatter.
    float skill = 1.0f;
    /// Frames to look before aiming once input is open.
    int thinkFrames = 20;
    /// Frames the drag takes from its first movement to its last.
    int dragFrames = 8;
    /// Screen fraction where the finger goes down.
    Engine::Vector2 pressPoint{0.5f, 0.5f};
    /// At skill 0, the scatter of the drag as a share of the control's drag range.
    float scatter = 0.35f;
    /// Frames to wait for the throw to start before trying again.
    int retryFrames = 180;

    static void DescribeFields(auto& fields) {
        fields.Field("skill", &AutoPlayer::skill);
        fields.Field("thinkFrames", &AutoPlayer::thinkFrames);
        fields.Field("dragFrames", &AutoPlayer::dragFrames);
        fields.Field("pressPoint", &AutoPlayer::pressPoint);
        fields.Field("scatter", &AutoPlayer::scatter);
        fields.Field("retryFrames", &AutoPlayer::retryFrames);
    }

    /// Something on the stage in the ball's way: a wall or prop turns it back, a figure takes
    /// it off its curve and slows it.
    struct Blocker {
        Engine::Bounds bounds;
        bool turnsBack = true;
    };

    /// One throw the planner considered: where the ball is expected to pass, and how well.
    struct Plan {
        Engine::Vector2 drag{0.0f};
        int pinsInReach = 0;
        float missDistance = 0.0f;
    };

    /// Watches for open aiming, plans a throw and plays its pointer events, one per frame.
    void Update() override;

    /// The best drag (screen units from the drag start) for a ball thrown from `hand` along
    /// curves that begin at `start`, against pins standing at `pins`, with `blockers` in the
    /// way. Searches coarse to fine: a grid over the whole drag range, then finer grids around
    /// the best drag so far.
    Plan PlanThrow(const BezieControll& control, const Engine::Vector3& hand,
                   const Engine::Vector3& start, const std::vector<Engine::Vector3>& pins,
                   const std::vector<Blocker>& blockers = {}) const;
    /// The ball's expected track (one point per frame) for the drag `drag`, leaving the curve
    /// at the first pin or blocker it reaches, up to where it stops or has left every pin behind
    /// with nothing left to turn it.
    std::vector<Engine::Vector3> PredictTrack(const BezieControll& control,
                                              const Engine::Vector3& hand,
                                              const Engine::Vector3& start,
                                              const std::vector<Engine::Vector3>& pins,
                                              Engine::Vector2 drag,
                                              const std::vector<Blocker>& blockers = {}) const;
    /// The drag actually performed: `aimed` blurred according to `skill`.
    Engine::Vector2 Blur(const BezieControll& control, Engine::Vector2 aimed) const;
    /// Distance between ball and pin centres, on the floor plane, at which they touch.
    float Reach() const;
    /// The ball's radius in world units.
    float BallRadius() const;
    /// The drag of the last throw performed (screen units).
    Engine::Vector2 LastDrag() const { return lastDrag; }
    /// Throws performed so far.
    int ThrowCount() const { return throwCount; }

  private:
    /// What every candidate of one plan shares: settings, curves, clocks, pins, blockers and
    /// the scores of the curves flown so far.
    struct ThrowModel;
    /// The plan for `drag`: the score of the track its curve flies.
    Plan Judge(const ThrowModel& model, Engine::Vector2 drag) const;
    /// Follows the ball along `curve` frame by frame, scoring how near it passes each pin; the
    /// points go to `track` when given.
    Plan Fly(const ThrowModel& model, const BezieCurve& curve,
             std::vector<Engine::Vector3>* track) const;
    bool FindParts();
    bool ReadyToAim();
    void StartThrow();
    void QueueGesture(const BezieControll& control, Engine::Vector2 drag);
    std::vector<Engine::Vector3> StandingPins() const;
    std::vector<Blocker> StageBlockers() const;

    Engine::Handle<LevelController> levelController;
    Engine::Handle<BezieControll> bezieControll;
    Engine::Handle<ShootSystem> shootSystem;
    std::vector<Engine::PointerSample> gesture;
    size_t nextSample = 0;
    int readyFrames = 0;
    int waitingFrames = 0;
    bool awaitingThrow = false;
    Engine::Vector2 lastDrag{0.0f};
    int throwCount = 0;
};

}  // namespace Bowling
