#pragma once
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "game/level/LevelState.h"

namespace Bowling {
class LevelController;
class Stage;
}  // namespace Bowling

namespace Larkspindle {

/// Stands in for the end screens in unattended runs: reports every stage verdict and every
/// finished level attempt as one JSON line, then, a moment later, moves on the way a player
/// would (next level after a win, restart after a loss) until the planned attempts are played.
class HeadlessPlayDriver : public Engine::Component {
  public:
    /// Receives each report line (without its line break).
    using LineSink = std::function<void(const std::string&)>;

    /// Seconds between a level's end and the press of next or restart.
    static constexpr float EndScreenSeconds = 1.0f;

    /// Plays `attempts` level attempts (0: no end); each line goes to `sink`, and to
    /// `reportFile` when set.
    void Configure(int attempts, const std::string& reportFile, LineSink sink);
    /// Level attempts finished so far.
    int FinishedAttempts() const { return finished_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    Bowling::LevelController* Controller();
    void OnStageVerdict(const Bowling::Stage& stage);
    void OnLevelState(Bowling::LevelState state);
    void ReportResult(Bowling::LevelState result);
    void Emit(const std::string& line);

    int attempts_ = 1;
    int finished_ = 0;
    LineSink sink_;
    std::ofstream report_;
    std::map<int, int> attemptsPerLevel_;
    std::optional<Bowling::LevelState> pendingResult_;
    Engine::Handle<Bowling::LevelController> controller_;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Larkspindle
