#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/input/PointerSample.h"

namespace Engine {

/// The one stream of pointer samples and of the platform's back action. The window turns mouse,
/// touch and the back keys into them, headless runs and tests inject them; at the start of each
/// frame they are handed to the listeners (the UI event system, screens that go back) in
/// arrival order, the back presses after the samples.
class InputSystem : public RuntimeModule {
  public:
    /// Something that consumes the frame's samples (the event system) or back presses.
    class Listener {
      public:
        virtual ~Listener() = default;
        virtual void OnPointerSample(const PointerSample& sample) { (void)sample; }
        /// The back action: Escape, Backspace or a phone's back button.
        virtual void OnBack() {}
    };

    /// Queues a sample for the next frame.
    void Enqueue(const PointerSample& sample) { queued_.push_back(sample); }
    /// Queues a press of the back action for the next frame.
    void PressBack() { ++queuedBacks_; }
    /// Adds a consumer; it must outlive the module or be removed first.
    void AddListener(Listener& listener) { listeners_.push_back(&listener); }
    void RemoveListener(Listener& listener) { std::erase(listeners_, &listener); }
    /// Whether any pointer is held down (after the samples delivered so far).
    bool IsPointerDown() const { return down_; }
    /// Latest pointer position delivered.
    Vector2 GetPointerPosition() const { return position_; }

    void OnInput() override {
        // Samples queued by the listeners arrive next frame; both buffers keep their capacity,
        // so a steady stream of input costs no allocation.
        delivering_.swap(queued_);
        for (const PointerSample& sample : delivering_) {
            position_ = sample.position;
            if (sample.phase == PointerSample::Phase::Down) down_ = true;
            if (sample.phase == PointerSample::Phase::Up) down_ = false;
            for (Listener* listener : listeners_) listener->OnPointerSample(sample);
        }
        delivering_.clear();
        for (int backs = std::exchange(queuedBacks_, 0); backs > 0; --backs) {
            // A listener may leave (a scene that goes back unloads) while the press is handed on.
            const std::vector<Listener*> listeners = listeners_;
            for (Listener* listener : listeners) {
                if (std::ranges::find(listeners_, listener) != listeners_.end()) listener->OnBack();
            }
        }
    }

  private:
    std::vector<PointerSample> queued_;
    std::vector<PointerSample> delivering_;
    std::vector<Listener*> listeners_;
    int queuedBacks_ = 0;
    Vector2 position_{0.0f};
    bool down_ = false;
};

}  // namespace Engine
