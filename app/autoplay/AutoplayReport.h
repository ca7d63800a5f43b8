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
class AutoplayScreens;
class LevelController;
class Stage;
}  // namespace Bowling

namespace Larkspindle {

/// The report of an unattended run: one JSON line per stage verdict, per finished level and
/// per revive, printed and written to the report file. It also keeps count of the level
/// attempts, so the autoplay knows when the planned ones are played and the run can end.
class AutoplayReport : public Engine::Component {
  public:
    /// Receives each report line (without its line break).
    using LineSink = std::function<void(const std::string&)>;

    /// Plays `attempts` level attempts; each line goes to `sink`, and to `reportFile` when set.
    void Configure(int attempts, const std::string& reportFile, LineSink sink);
    /// Decides when `screens` stops pressing and reports its revives; `screens` lives on the
    /// same object.
    void Follow(Bowling::AutoplayScreens& screens);
    /// Level attempts finished so far (a loss that was revived is not finished).
    int FinishedAttempts() const { return finished_; }
    /// Whether another attempt is wanted; when not, asks the runtime to quit.
    bool GoOn();
    /// Reports a revive on `level` and whether it brought the level back.
    void ReportRevive(int level, bool revived);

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
