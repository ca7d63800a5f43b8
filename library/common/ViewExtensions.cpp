#include "library/common/ViewExtensions.h"

#include <cstdint>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Wait.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace TorvaneCommon::Common {

Engine::Task<> ViewExtensions::PlayAwaitable(Engine::Animator& animator, std::string stateName) {
    animator.Play(stateName);
    const Engine::AnimationClip* clip = animator.FindClip(stateName);
    if (!clip) {
        throw std::runtime_error("Not found clip : " + stateName +
                                 " in animator : " + animator.GetGameObject().GetName());
    }
    const auto milliseconds = static_cast<std::int64_t>(clip->length * animator.speed * 1000.0f);
    co_await Engine::WaitForSecondsRealtime(static_cast<float>(milliseconds) / 1000.0f);
}

void ViewExtensions::SetActive(Engine::Transform& transform, bool active) {
    transform.GetGameObject().SetActive(active);
}

Engine::Vector2 ViewExtensions::FitIntoView(Engine::ScrollRect& scrollView,
                                            Engine::RectTransform& child) {
    // Rows are usually added just before the call, so their places must be laid out now rather
    // than at the end of the frame. The scroll view may sit outside any canvas, so its own
    // subtree is laid out as well.
    Engine::LayoutRebuilder::RebuildCanvases(scrollView.GetRuntime());
    if (auto* own = dynamic_cast<Engine::RectTransform*>(&scrollView.GetTransform()))
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*own);
    const Engine::RectTransform* viewport = scrollView.viewport.Get();
    const Engine::Vector2 viewportPosition =
        viewport ? Engine::Vector2(viewport->GetLocalPosition()) : Engine::Vector2(0.0f);
    const Engine::Vector2 childPosition(child.GetLocalPosition());
    return -(viewportPosition + childPosition);
}

void ViewExtensions::SetParentWithResetPosition(Engine::Transform& transform,
                                                Engine::Transform* parent) {
    transform.SetParent(parent);
    transform.SetLocalRotation(Engine::Math::Identity());
    transform.SetLocalPosition(Engine::Vector3(0.0f));
    transform.SetLocalScale(Engine::Vector3(1.0f));
}

}  // namespace TorvaneCommon::Common
