#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/window/WindowLifecycle.h"

namespace Engine {

class Runtime;

/// Plays window events into a run at set frames, as a window would deliver them: a headless
/// run (or a test) loses and regains focus, is minimised and restored, through the same
/// notifications the components get from a real window.
class WindowEventScript : public RuntimeModule {
  public:
    struct Step {
        std::int64_t frame = 0;
        WindowLifecycle::WindowEvent event = WindowLifecycle::WindowEvent::FocusLost;
    };

    /// Reads "FRAME:EVENT,FRAME:EVENT,..." with the events "focus-lost", "focus-gained",
    /// "minimised" and "restored"; nothing (and `problem` says why) when it cannot.
    static std::optional<std::vector<Step>> Parse(std::string_view text, std::string& problem);

    /// Plays `steps` into `runtime`, which outlives the module.
    WindowEventScript(Runtime& runtime, std::vector<Step> steps);

    /// Delivers the steps of the frame that is beginning.
    void OnInput() override;

  private:
    Runtime& runtime_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    WindowLifecycle lifecycle_;
};

}  // namespace Engine
