#pragma once
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/input/PointerSample.h"

namespace Engine {

/// The one stream of pointer samples. The window turns mouse and touch into samples, headless
/// runs and tests inject them; at the start of each frame they are handed to the listeners
/// (the UI event system) in arrival order.
class InputSystem : public RuntimeModule {
public:
    /// Something that consumes the frame's samples (the event system).
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnPointerSample(const PointerSample& sample) = 0;
    };

    /// Queues a sample for the next frame.
    void Enqueue(const PointerSample& sample) { queued_.push_back(sample); }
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
    }

private:
    std::vector<PointerSample> queued_;
    std::vector<PointerSample> delivering_;
    std::vector<Listener*> listeners_;
    Vector2 position_{0.0f};
    bool down_ = false;
};

}  // namespace Engine
