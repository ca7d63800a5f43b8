#pragma once
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/balance/StageTally.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "game/level/LevelState.h"

namespace Bowling {
class AutoplayScreens;
class Generator;
class LevelController;
class LevelsContainer;
class Stage;
}  // namespace Bowling

namespace Larkspindle {

/// Throws the autoplay at every stage template a fixed number of times, each time on a fresh
/// copy of the stage, and reports per stage how often it was cleared: how a designer sees
/// which stage is too hard or too easy. Each stage is played as a level of its own through the
/// real level flow and its overlays: the session only points the catalogue at the stage, and
/// the autoplay's hands press next level after a win and restart after a loss.
class BalanceSession : public Engine::Component {
  public:
    /// Receives each report line (without its line break).
    using LineSink = std::function<void(const std::string&)>;

    /// A throw that has no verdict after this many game seconds counts as not cleared.
    static constexpr double MaxThrowSeconds = 60.0;

    /// Plays `throwsPerStage` throws at each of `stages` through `generator`'s level building,
    /// moving on with `hands`; lines go to `sink`, and to `reportFile` when set.
    void Configure(std::vector<std::string> stages, int throwsPerStage,
                   Bowling::Generator& generator, Bowling::AutoplayScreens& hands,
                   const std::string& reportFile, LineSink sink);
    /// The stage template being played.
    const std::string& CurrentStage() const { return stages_.at(stageIndex_); }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    Bowling::LevelController* Controller();
    /// Makes the catalogue build the current stage, whatever level the progress is at.
    void PointCatalogueAtCurrentStage();
    void OnShot();
    void OnStageVerdict(const Bowling::Stage& stage);
    void OnLevelState(Bowling::LevelState state);
    /// Books the throw just ended; after a stage's last throw, reports it and moves on.
    void CloseThrow();
    void Finish();
    void Emit(const Engine::Json& line);

    std::vector<std::string> stages_;
    std::vector<StageTally> tallies_;
    size_t stageIndex_ = 0;
    int throwsPerStage_ = 1;
    std::shared_ptr<Bowling::LevelsContainer> catalogue_;
    LineSink sink_;
    std::ofstream report_;
    std::optional<double> shotAt_;
    bool throwDone_ = false;
    bool timedOut_ = false;
    bool finished_ = false;
    Engine::Handle<Bowling::LevelController> controller_;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Larkspindle
