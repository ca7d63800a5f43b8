// What the game costs on top of its physics. One straight throw into the first level's ten-pin
// rack is played through the whole game (thrower animation, curve, sweeps, pins, settle watch,
// stage verdict), and a bare Bullet world replays it: the same bodies, copied from the game's
// own Bullet world the moment the throw starts (the ball's radius, the pins' shapes, masses
// and damping, pins kinematic until struck), stepped for the same ticks, the ball moved where
// the game moved it, each pin set loose in the tick the game set it loose, with the speed the
// game's blow gave it, each still kinematic pin left asleep as the game leaves it. Repetitions
// alternate game and bare world; the figures are medians. Prints, with its goal: the game's
// throw time over the time its own Bullet steps took; then the game's time over the bare
// world's. Usage: bench_GameThrowBench [repetitions].
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "bench/support/GameProcess.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/Stage.h"
#include "game/throwing/BezieControll.h"

namespace {

constexpr float TickSeconds = 0.02f;
constexpr double Goal = 1.15;  // the game over its own Bullet steps

double Now() {
    return BenchSupport::SteadySeconds();
}

/// The game's body at one tick: where it is, and whether the game simulates it.
struct BodyState {
    btTransform pose;
    bool kinematic = true;
    btVector3 velocity{0, 0, 0};
    btVector3 spin{0, 0, 0};
};

/// Everything the bare world needs to replay one throw, tick by tick.
struct ThrowRecord {
    std::vector<const btCollisionObject*> bodies;  // the game's bodies when the throw starts
    std::vector<std::vector<BodyState>> ticks;     // per tick after release, per body
};

/// Notes the state of every body of the game's world after each physics tick of the throw.
/// Added after the physics module, so it sees each tick's result.
class TickRecorder : public Engine::RuntimeModule {
  public:
    TickRecorder(Engine::PhysicsWorld& physics, ThrowRecord& record)
        : physics_(physics), record_(record) {}
    bool recording = false;

    void OnPhysicsTick(float) override {
        if (!recording) return;
        std::vector<BodyState>& states = record_.ticks.emplace_back();
        for (const btCollisionObject* object : record_.bodies) {
            const btRigidBody* body = btRigidBody::upcast(object);
            BodyState state;
            state.pose = object->getWorldTransform();
            state.kinematic = object->isStaticOrKinematicObject();
            if (body) {
                state.velocity = body->getLinearVelocity();
                state.spin = body->getAngularVelocity();
            }
            states.push_back(state);
        }
    }
    void Start() {
        record_.bodies.clear();
        record_.ticks.clear();
        btCollisionObjectArray& objects = physics_.GetBulletWorld().getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) record_.bodies.push_back(objects[i]);
        recording = true;
    }

  private:
    Engine::PhysicsWorld& physics_;
    ThrowRecord& record_;
};

/// The game as the launcher builds it, headless, with the game scene loaded and the thrower
/// ready.
struct GameRun {
    BenchSupport::ScratchFolder folder{"throw-bench"};
    std::unique_ptr<Larkspindle::HeadlessGame> game;
    TickRecorder* recorder = nullptr;
    int fallen = 0;

    explicit GameRun(ThrowRecord& record) {
        game =
            std::make_unique<Larkspindle::HeadlessGame>(BenchSupport::AssetsRoot(), folder.path, 1);
        Engine::Runtime& runtime = game->GetRuntime();
        recorder = &runtime.AddModule(
            std::make_unique<TickRecorder>(runtime.GetModule<Engine::PhysicsWorld>(), record));
        game->LoadScene("Game");
        game->RunFrames(30);  // past the level's creation and the thrower's idle start
    }

    /// Releases the default straight throw and runs frames until the stage's verdict.
    /// Returns the wall seconds that took; `stepping` gets the seconds inside Bullet's steps.
    double ThrowToVerdict(double& stepping) {
        Engine::Runtime& runtime = game->GetRuntime();
        auto& physics = runtime.GetModule<Engine::PhysicsWorld>();
        Engine::Scene& scene = *runtime.GetActiveScene();
        auto* aiming = scene.FindObjectOfType<Bowling::BezieControll>();
        bool verdict = false;
        auto done = Bowling::Stage::OnStageCompleted.Subscribe([&](Bowling::Stage& stage) {
            verdict = true;
            fallen = stage.FallenSkittles();
        });
        const Engine::Time& time = runtime.GetTime();
        const double began = time.GameTime();
        const double steppingBefore = physics.SteppingSeconds();
        recorder->Start();
        const double start = Now();
        Bowling::BezieControll::OnShot.Invoke(true, aiming->GetStartBezieCurve());
        while (!verdict && time.GameTime() - began < 30.0) runtime.RunFrame(1.0 / 60.0);
        recorder->recording = false;
        const double elapsed = Now() - start;
        stepping = physics.SteppingSeconds() - steppingBefore;
        return elapsed;
    }
};

/// A bare Bullet world holding copies of the game's bodies as they were at the release.
class BareWorld {
  public:
    explicit BareWorld(const ThrowRecord& record)
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        const std::vector<BodyState>& first = record.ticks.front();
        for (size_t i = 0; i < record.bodies.size(); ++i) Copy(*record.bodies[i], first[i]);
    }
    ~BareWorld() {
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
        for (auto& object : statics_) world_.removeCollisionObject(object.get());
    }

    /// Steps once per recorded tick, each body following the game where the game moved it.
    void Replay(const ThrowRecord& record) {
        for (size_t tick = 0; tick < record.ticks.size(); ++tick) {
            const std::vector<BodyState>& states = record.ticks[tick];
            for (size_t i = 0; i < copies_.size(); ++i) {
                btRigidBody* body = copies_[i];
                if (!body) continue;
                const BodyState& game = states[i];
                if (body->isKinematicObject() && !game.kinematic) {
                    SetLoose(*body);
                    body->setLinearVelocity(game.velocity);
                    body->setAngularVelocity(game.spin);
                } else if (body->isKinematicObject()) {
                    FollowKinematic(*body, game.pose);
                }
            }
            world_.stepSimulation(TickSeconds, 0, TickSeconds);
        }
    }

  private:
    // As in the game, a kinematic body that was not moved since the last tick sleeps with zero
    // velocity (so the pins resting on it may sleep too), and a move wakes it.
    static void FollowKinematic(btRigidBody& body, const btTransform& pose) {
        btTransform current;
        body.getMotionState()->getWorldTransform(current);
        if (!(current == pose)) {
            // Bullet moves a kinematic body to its motion state's pose in the step.
            body.getMotionState()->setWorldTransform(pose);
            body.forceActivationState(DISABLE_DEACTIVATION);
        } else if (body.getActivationState() == DISABLE_DEACTIVATION) {
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.forceActivationState(ISLAND_SLEEPING);
        }
    }

    void Copy(const btCollisionObject& original, const BodyState& state) {
        const btRigidBody* source = btRigidBody::upcast(&original);
        if (!source) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(const_cast<btCollisionShape*>(original.getCollisionShape()));
            object->setWorldTransform(original.getWorldTransform());
            object->setCollisionFlags(original.getCollisionFlags());
            object->setFriction(original.getFriction());
            object->setRollingFriction(original.getRollingFriction());
            world_.addCollisionObject(object.get());
            statics_.push_back(std::move(object));
            copies_.push_back(nullptr);
            return;
        }
        // The game's body has moved on since: its kinematic flag and pose are taken as they
        // were at the start; its mass, the one it has once loose, from its component.
        motions_.push_back(std::make_unique<btDefaultMotionState>(state.pose));
        const auto* owner = original.getUserIndex() == Engine::PhysicsWorld::BodyTag
                                ? static_cast<const Engine::Rigidbody*>(original.getUserPointer())
                                : nullptr;
        const float looseMass = owner ? owner->GetMass() : 1.0f;
        btVector3 inertia(0, 0, 0);
        if (!state.kinematic)
            source->getCollisionShape()->calculateLocalInertia(looseMass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(
            state.kinematic ? 0.0f : looseMass, motions_.back().get(),
            const_cast<btCollisionShape*>(source->getCollisionShape()), inertia);
        info.m_linearDamping = source->getLinearDamping();
        info.m_angularDamping = source->getAngularDamping();
        info.m_friction = source->getFriction();
        info.m_rollingFriction = source->getRollingFriction();
        info.m_spinningFriction = source->getSpinningFriction();
        info.m_restitution = source->getRestitution();
        info.m_linearSleepingThreshold = source->getLinearSleepingThreshold();
        info.m_angularSleepingThreshold = source->getAngularSleepingThreshold();
        auto body = std::make_unique<btRigidBody>(info);
        const int flags = source->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        body->setCollisionFlags(state.kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                                                : flags);
        body->setFlags(source->getFlags());
        body->setGravity(source->getGravity());
        if (state.kinematic) body->setActivationState(DISABLE_DEACTIVATION);
        masses_[body.get()] = looseMass;
        world_.addRigidBody(body.get());
        copies_.push_back(body.get());
        bodies_.push_back(std::move(body));
    }

    void SetLoose(btRigidBody& body) {
        world_.removeRigidBody(&body);
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        body.getCollisionShape()->calculateLocalInertia(masses_[&body], inertia);
        body.setMassProps(masses_[&body], inertia);
        body.updateInertiaTensor();  // the world inertia of a kinematic body is zero
        body.forceActivationState(ACTIVE_TAG);
        world_.addRigidBody(&body);
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btCollisionObject>> statics_;
    std::vector<btRigidBody*> copies_;            // per recorded body; null for static colliders
    std::map<const btRigidBody*, float> masses_;  // the mass each copy has once loose
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::vector<double> gameSeconds, bareSeconds, ratios, overSteps;
    int ticks = 0;
    int fallen = 0;
    for (int rep = 0; rep < repetitions; ++rep) {
        ThrowRecord record;
        double stepping = 0.0;
        double game = 0.0;
        {
            GameRun run(record);
            game = run.ThrowToVerdict(stepping);
            fallen = run.fallen;
            // The bare world shares the game's (unchanging) shapes, so it runs while the game
            // still holds them.
            if (record.ticks.empty()) {
                std::printf("throw: no physics tick recorded\n");
                return 1;
            }
            BareWorld bare(record);
            const double start = Now();
            bare.Replay(record);
            const double bareTime = Now() - start;
            ticks = static_cast<int>(record.ticks.size());
            gameSeconds.push_back(game);
            bareSeconds.push_back(bareTime);
            ratios.push_back(game / bareTime);
            overSteps.push_back(game / stepping);
        }
    }
    // The like-for-like figure is the game over its own steps: the same Bullet work, timed in
    // the same process. The bare world shows how far a plain world of the same bodies differs.
    const double overOwnSteps = Median(overSteps);
    std::printf(
        "throw: the game's throw takes %.2fx its own Bullet steps (%.1f ms for %d ticks, %d pins "
        "down) and %.2fx a bare Bullet world of the same bodies, still kinematic pins asleep as "
        "in the game (%.1f ms) - median of %d, goal <= %.2fx its own steps: %s\n",
        overOwnSteps, Median(gameSeconds) * 1000.0, ticks, fallen, Median(ratios),
        Median(bareSeconds) * 1000.0, repetitions, Goal, overOwnSteps <= Goal ? "met" : "NOT met");
    return 0;
}
