/*
 * Turns each pointer sample into calls on handler components. A raycast over the root canvases
 * finds the hit objects, a walk up the parents finds the object with a fitting handler, and
 * Execute calls the handlers there. Press stores its press, click and drag targets per pointer;
 * Move and Release work from that record and Release erases it, so a move or an up without an
 * earlier down does nothing. Scrolling keeps no record. Layout is refreshed before a frame's first
 * sample is handled, because hits depend on the rectangles.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

namespace {

/// Live handlers of type H on one object.
template <class H>
std::vector<H*> HandlersOn(const GameObject& object) {
    std::vector<H*> found;
    // An inactive object yields an empty list, so the parent search passes over it.
    if (!object.IsActiveInHierarchy()) return found;
    for (const auto& component : object.GetComponents()) {
        if (component->IsDestroyRequested() || !component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<H*>(component.get())) found.push_back(handler);
    }
    return found;
}

/// The hit object or the nearest parent with a handler of type H.
template <class H>
GameObject* FindHandlerObject(GameObject* start) {
    for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->GetParent()) {
        if (!HandlersOn<H>(t->GetGameObject()).empty()) return &t->GetGameObject();
    }
    return nullptr;
}

/// Calls every handler of type H on `object`; false when there was none.
template <class H, class Call>
bool Execute(GameObject* object, PointerEventData& data, Call call) {
    if (!object) return false;
    // The handlers are gathered before the first call, so a handler that adds a component does not
    // disturb a running loop over the component list.
    const std::vector<H*> handlers = HandlersOn<H>(*object);
    // Cleared once per dispatch, not between handlers: what the first handler sets here, the next
    // one sees. No handler is skipped because of it.
    data.used = false;
    for (H* handler : handlers) call(*handler, data);
    return !handlers.empty();
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime, InputSystem& input) : runtime_(runtime), input_(input) {
    input_.AddListener(*this);
}

EventSystem::~EventSystem() {
    input_.RemoveListener(*this);
}

void EventSystem::RefreshLayoutOnce() {
    if (layoutFresh_) return;
    // OnFrameEnd clears this flag. Later samples of the same frame skip the rebuild even when a
    // handler has changed the layout meanwhile.
    layoutFresh_ = true;
    LayoutRebuilder::RebuildCanvases(runtime_);
}

namespace {

bool IsHit(const Graphic& graphic, const GraphicContext& context, const Vector2& screenPoint) {
    return graphic.raycastTarget && context.blocksRaycasts && graphic.Raycast(screenPoint, context);
}

}  // namespace

std::vector<EventSystem::RaycastHit> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    std::vector<Canvas*> scratch;
    std::vector<RaycastHit> hits;
    for (Canvas* canvas : UiSystem::RootCanvasesOf(runtime_, scratch)) {
        canvas->VisitGraphics([&](Graphic& graphic, const GraphicContext& context) {
            if (IsHit(graphic, context, screenPoint))
                hits.push_back({&graphic, &graphic.GetGameObject()});
        });
    }
    // Drawn later means on top.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

// Gives the object RaycastAll would list first, without building a list: canvases are tried from
// the last drawn, and within one canvas each later hit overwrites the earlier.
GameObject* EventSystem::Raycast(const Vector2& screenPoint) const {
    std::vector<Canvas*> scratch;
    const std::vector<Canvas*>& canvases = UiSystem::RootCanvasesOf(runtime_, scratch);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        GameObject* topmost = nullptr;
        (*canvas)->VisitGraphics([&](Graphic& graphic, const GraphicContext& context) {
            if (IsHit(graphic, context, screenPoint)) topmost = &graphic.GetGameObject();
        });
        if (topmost) return topmost;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // An entry exists only between down and up, and Press alone sets `overUi`, so the answer
    // reflects where the pointer went down and does not follow its moves.
    return it != pointers_.end() && it->second.overUi;
}

GameObject* EventSystem::FirstPressableHit(const std::vector<RaycastHit>& hits) const {
    for (const RaycastHit& hit : hits) {
        const Selectable* control = hit.object->GetComponentInParent<Selectable>();
        // A hit that belongs to no selectable ends the search, so a plain image lying over a
        // button keeps the press from it.
        if (!control || (control->IsEnabled() && control->IsInteractable())) return hit.object;
    }
    return nullptr;
}

PointerEventData& EventSystem::Prepare(PointerState& state, const Vector2& position) {
    PointerEventData& data = state.data;
    // The delta must be taken before `lastPosition` is overwritten below. From (10, 10) to (13,
    // 14) it is (3, 4); a second call at the same position gives zero.
    data.delta = position - state.lastPosition;
    data.position = position;
    data.pointerCurrentRaycast = Raycast(position);
    // The handles are resolved anew for each dispatch, as a target can be gone since the press.
    data.pointerPress = state.press.Get();
    data.pointerDrag = state.drag.Get();
    data.used = false;
    state.lastPosition = position;
    return data;
}

void EventSystem::OnPointerSample(const PointerSample& sample) {
    RefreshLayoutOnce();
    switch (sample.phase) {
        case PointerSample::Phase::Down:
            // A press without a release in between: finish the old gesture first.
            if (pointers_.contains(sample.pointerId)) Release(sample.pointerId, sample.position);
            Press(sample.pointerId, sample.position);
            break;
        case PointerSample::Phase::Move:
            if (auto it = pointers_.find(sample.pointerId); it != pointers_.end()) {
                Move(it->second, sample.position);
            }
            break;
        case PointerSample::Phase::Up:
            if (pointers_.contains(sample.pointerId)) Release(sample.pointerId, sample.position);
            break;
        case PointerSample::Phase::Scroll:
            Scroll(sample);
            break;
    }
}

void EventSystem::Scroll(const PointerSample& sample) {
    const std::vector<RaycastHit> hits = RaycastAll(sample.position);
    if (hits.empty()) return;
    PointerEventData data;
    data.pointerId = sample.pointerId;
    data.position = sample.position;
    data.scrollDelta = sample.scroll;
    data.pointerCurrentRaycast = hits.front().object;
    // The search starts at the top hit, not the first pressable one, so the wheel still works over
    // a control that is not interactable.
    Execute<IScrollHandler>(FindHandlerObject<IScrollHandler>(hits.front().object), data,
                            [](IScrollHandler& h, PointerEventData& d) { h.OnScroll(d); });
}

void EventSystem::Press(int pointerId, const Vector2& position) {
    PointerState& state = pointers_[pointerId];
    state = PointerState{};
    state.data.pointerId = pointerId;
    state.data.pressPosition = position;
    // Set before Prepare runs, so the delta of a press is zero.
    state.lastPosition = position;

    const std::vector<RaycastHit> hits = RaycastAll(position);
    state.overUi = !hits.empty();
    GameObject* pressable = FirstPressableHit(hits);
    GameObject* down = FindHandlerObject<IPointerDownHandler>(pressable);
    GameObject* click = FindHandlerObject<IPointerClickHandler>(pressable);
    // Without a down handler the click handler's object counts as pressed, since Release demands a
    // live press target before it sends a click.
    state.press = down ? down : click;
    state.click = click;
    state.eligibleForClick = true;
    // Taken from the top hit even when the press passed through it, so a drag can start on a
    // disabled control.
    state.drag = hits.empty() ? nullptr : FindHandlerObject<IDragHandler>(hits.front().object);

    PointerEventData& data = Prepare(state, position);
    Execute<IPointerDownHandler>(
        down, data, [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
}

void EventSystem::Move(PointerState& state, const Vector2& position) {
    if (position == state.lastPosition) return;
    PointerEventData& data = Prepare(state, position);
    GameObject* drag = state.drag.Get();
    if (!drag) return;
    // Measured in a straight line from the press, so small jitters do not add up. With a threshold
    // of 10, an offset of (6, 8) starts the drag and (6, 7) does not.
    if (!data.dragging && glm::length(position - data.pressPosition) >= dragThreshold) {
        data.dragging = true;
        Execute<IBeginDragHandler>(
            drag, data, [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
        // A drag is never a click; dragging something other than what was pressed also
        // releases the press.
        state.eligibleForClick = false;
        if (GameObject* press = state.press.Get(); press && press != drag) {
            Execute<IPointerUpHandler>(
                press, data, [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
            // Keeps Release from sending a second pointer-up. Prepare has already copied the
            // target into the event data, so that copy is cleared too.
            state.press.Reset();
            data.pointerPress = nullptr;
        }
    }
    // The sample that begins the drag also lands here, so OnBeginDrag is followed at once by a
    // first OnDrag.
    if (data.dragging) {
        Execute<IDragHandler>(drag, data,
                              [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
    }
}

void EventSystem::Release(int pointerId, const Vector2& position) {
    auto it = pointers_.find(pointerId);
    PointerState& state = it->second;
    // The last stretch counts as a move, so a drag that crosses the threshold only on release
    // still begins and rules out the click.
    if (position != state.lastPosition) Move(state, position);
    PointerEventData& data = Prepare(state, position);

    Execute<IPointerUpHandler>(state.press.Get(), data,
                               [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
    GameObject* clickUnderRelease =
        FindHandlerObject<IPointerClickHandler>(FirstPressableHit(RaycastAll(position)));
    // Handler objects are compared, not hit graphics: pressing a button's label and releasing on
    // its icon is still a click.
    if (state.eligibleForClick && state.press && clickUnderRelease &&
        clickUnderRelease == state.click.Get()) {
        Execute<IPointerClickHandler>(
            clickUnderRelease, data,
            [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
    }
    if (data.dragging) {
        Execute<IEndDragHandler>(state.drag.Get(), data,
                                 [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
    }
    // Must come last, because `state` and `data` refer into this entry.
    pointers_.erase(it);
}

}  // namespace Engine
