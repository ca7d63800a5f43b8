#pragma once
#include <csignal>

#include "engine/core/RuntimeModule.h"

namespace Engine {
class Runtime;
}

namespace Larkspindle {

/// Turns SIGINT and SIGTERM into a quit request: the main loop finishes its frame and the game
/// shuts down as it does when the window closes, saving through the project context. A second
/// signal while that runs ends the process the default way. The previous handlers come back
/// when the module goes.
class QuitOnSignal : public Engine::RuntimeModule {
  public:
    /// Installs the handlers; `runtime` outlives the module.
    explicit QuitOnSignal(Engine::Runtime& runtime);
    ~QuitOnSignal() override;
    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;

    /// Asks the runtime to quit once a signal has arrived.
    void OnInput() override;

  private:
    static void OnSignal(int signal);

    // A signal handler can reach nothing but a flag of this kind.
    static inline volatile std::sig_atomic_t received_ = 0;

    Engine::Runtime& runtime_;
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace Larkspindle
