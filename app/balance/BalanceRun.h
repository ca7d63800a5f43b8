#pragma once
#include <string>
#include <vector>

namespace Bowling {
class LevelsContainer;
}
namespace Engine {
class Runtime;
}

namespace Larkspindle {

struct LaunchOptions;

/// Every stage template of the catalogue, each once: the random pool first, then the stages
/// only hand-made levels use, in the order they first appear.
std::vector<std::string> StageTemplates(const Bowling::LevelsContainer& catalogue);

/// Puts the autoplay player and a balancing session into the active (game) scene: it throws
/// `options.balanceThrows` throws at every stage template, prints one line per stage and a
/// summary (also to the report file), then asks the runtime to quit. A worker of a balancing
/// run (`options.balanceStage`) plays only that stage; `options.balanceList` writes the stage
/// templates to the report file instead, one a line.
void StartBalance(Engine::Runtime& runtime, const LaunchOptions& options);

/// Frames a balancing run may take before it is cut off; the session times out stuck throws
/// itself, so this only guards against a catalogue far larger than any shipped.
int BalanceFrameBudget(const LaunchOptions& options);

}  // namespace Larkspindle
