/*
 * Replays window lifecycle events at chosen frames, from a text such as
 * "10:focus-lost,20:focus-gained". Parse turns the text into steps sorted by frame, or rejects all
 * of it at the first bad entry. OnInput then compares the runtime's frame count with the next step
 * and delivers what is due.
 */
#include "engine/window/WindowEventScript.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {

using WindowEvent = WindowLifecycle::WindowEvent;

std::optional<WindowEvent> EventNamed(std::string_view name) {
    if (name == "focus-lost") return WindowEvent::FocusLost;
    if (name == "focus-gained") return WindowEvent::FocusGained;
    if (name == "minimised") return WindowEvent::Minimized;
    if (name == "restored") return WindowEvent::Restored;
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<WindowEventScript::Step>> WindowEventScript::Parse(std::string_view text,
                                                                             std::string& problem) {
    std::vector<Step> steps;
    while (!text.empty()) {
        const std::string_view entry = text.substr(0, text.find(','));
        // The last entry has no comma after it, so the removal is capped at what is left.
        text.remove_prefix(std::min(text.size(), entry.size() + 1));
        const size_t colon = entry.find(':');
        Step step;
        const std::string_view frame = entry.substr(0, colon);
        const auto [end, error] =
            std::from_chars(frame.data(), frame.data() + frame.size(), step.frame);
        const std::optional<WindowEvent> event =
            colon == std::string_view::npos ? std::nullopt : EventNamed(entry.substr(colon + 1));
        // Checking `end` refuses trailing characters, as in "12x:restored", which from_chars alone
        // would read as 12.
        if (error != std::errc() || end != frame.data() + frame.size() || step.frame < 1 ||
            !event) {
            problem = "'" + std::string(entry) +
                      "' is not FRAME:EVENT (a frame from 1; focus-lost, focus-gained, minimised "
                      "or restored)";
            return std::nullopt;
        }
        step.event = *event;
        steps.push_back(step);
    }
    // Stable, so events for the same frame keep the order they were written in.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return steps;
}

// `steps` must already be in frame order, as Parse returns them, because OnInput stops at the
// first step that is not yet due.
WindowEventScript::WindowEventScript(Runtime& runtime, std::vector<Step> steps)
    : runtime_(runtime), steps_(std::move(steps)) {}

void WindowEventScript::OnInput() {
    const std::int64_t frame = runtime_.GetTime().FrameCount();
    while (next_ < steps_.size() && steps_[next_].frame <= frame) {
        lifecycle_.Deliver(steps_[next_].event, runtime_);
        ++next_;
    }
}

}  // namespace Engine
