#include "app/shutdown/QuitOnSignal.h"

#include "engine/core/Runtime.h"

namespace Larkspindle {

QuitOnSignal::QuitOnSignal(Engine::Runtime& runtime) : runtime_(runtime) {
    received_ = 0;
    struct sigaction quit {};
    quit.sa_handler = &QuitOnSignal::OnSignal;
    sigemptyset(&quit.sa_mask);
    // Back to the default after the first signal, so a second one still ends a stuck shutdown.
    quit.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &quit, &previousInterrupt_);
    sigaction(SIGTERM, &quit, &previousTerminate_);
}

QuitOnSignal::~QuitOnSignal() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

void QuitOnSignal::OnSignal(int signal) {
    received_ = signal;
}

void QuitOnSignal::OnInput() {
    if (received_ == 0 || runtime_.IsQuitRequested()) return;
    runtime_.GetLog().Info("signal {} received: shutting down", static_cast<int>(received_));
    runtime_.RequestQuit();
}

}  // namespace Larkspindle
