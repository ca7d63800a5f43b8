#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/RuntimeModule.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class GameObject;
class Graphic;
class Runtime;

/// Turns the pointer stream into UI events. Each sample is raycast against the root canvases,
/// last drawn first, to the topmost graphic with `raycastTarget` on whose canvas groups block
/// raycasts. Presses, releases and clicks go to the nearest handler on the hit object or its
/// parents, passing over controls that are not interactable; begin-drag, drag and end-drag go
/// to the object found by its drag handler once the pointer has moved `dragThreshold` pixels
/// from the press. Once a drag begins there is no click, and an object that was pressed but
/// is not the one dragged gets its pointer-up at once. A wheel turn goes to the nearest scroll
/// handler under the pointer.
///
/// Owned by the Runtime; the InputSystem it listens to must be added before it.
class EventSystem : public RuntimeModule, public InputSystem::Listener {
  public:
    /// One graphic under a screen point.
    struct RaycastHit {
        Graphic* graphic = nullptr;
        GameObject* object = nullptr;
    };

    /// Listens to `input` until destroyed.
    EventSystem(Runtime& runtime, InputSystem& input);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// Pixels a pressed pointer must move before a drag begins.
    float dragThreshold = 10.0f;

    /// Every raycast target under `screenPoint`, topmost first.
    std::vector<RaycastHit> RaycastAll(const Vector2& screenPoint) const;
    /// The topmost raycast target's object under `screenPoint`, or nullptr.
    GameObject* Raycast(const Vector2& screenPoint) const;
    /// True while pointer `pointerId` is held down over a UI object.
    bool IsPointerOverGameObject(int pointerId = 0) const;

    void OnPointerSample(const PointerSample& sample) override;
    void OnFrameEnd() override { layoutFresh_ = false; }

  private:
    struct PointerState {
        PointerEventData data;
        Vector2 lastPosition{0.0f};
        Handle<GameObject> press;  // receives up (and click when it is the click handler)
        Handle<GameObject> click;  // click handler found at the press
        Handle<GameObject> drag;   // drag handler found at the press
        bool eligibleForClick = false;
        bool overUi = false;
    };

    void Press(int pointerId, const Vector2& position);
    void Move(PointerState& state, const Vector2& position);
    void Release(int pointerId, const Vector2& position);
    void Scroll(const PointerSample& sample);
    /// Fresh event data for one dispatch.
    PointerEventData& Prepare(PointerState& state, const Vector2& position);
    /// The topmost hit a press may go to: controls that are not interactable let it through.
    GameObject* FirstPressableHit(const std::vector<RaycastHit>& hits) const;
    void RefreshLayoutOnce();

    Runtime& runtime_;
    InputSystem& input_;
    std::map<int, PointerState> pointers_;
    bool layoutFresh_ = false;
};

}  // namespace Engine
