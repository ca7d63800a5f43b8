/*
 * Takes the program from its command line to an exit status. After parsing, the first mode that
 * applies runs and returns: merging reports, coordinating balance workers, or launching the game.
 */
#include <cstdio>
#include <exception>
#include <memory>

#include "app/LaunchOptions.h"
#include "app/Launcher.h"
#include "app/balance/BalanceWorkers.h"
#include "app/balance/ShardReport.h"
#include "engine/platform/Platform.h"

int main(int argc, char** argv) {
    Larkspindle::LaunchOptions options;
    if (auto exitCode = Larkspindle::ParseCommandLine(argc, argv, options)) return *exitCode;
    // Merging comes before CheckLaunchOptions, so its command line does not go through that check.
    if (!options.balanceMerge.empty()) return Larkspindle::MergeBalanceReports(options);
    if (auto exitCode = Larkspindle::CheckLaunchOptions(options)) return *exitCode;
    if (Larkspindle::IsBalanceCoordinator(options)) return Larkspindle::RunBalanceWorkers(options);
    // Nothing may end the game with an abort: whatever escapes is said and ends the run.
    try {
        const std::unique_ptr<Engine::Platform> platform = Engine::CreatePlatform();
        // The platform is owned here and outlives the whole Launch call.
        return Larkspindle::Launch(options, *platform);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "larkspindle: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "larkspindle: stopped on an unknown error\n");
    }
    // Reached only after one of the handlers above has printed its message.
    return 1;
}
