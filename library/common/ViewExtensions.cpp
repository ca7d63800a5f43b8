/*
 * Holds stateless helpers that act on the animator or transform they are given; PlayAwaitable is a
 * coroutine that waits only once the clip has been found.
 */
#include "library/common/ViewExtensions.h"

#include <cstdint>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Wait.h"

namespace TorvaneCommon::Common {

Engine::Task<> ViewExtensions::PlayAwaitable(Engine::Animator& animator, std::string stateName) {
    animator.Play(stateName);
    const Engine::AnimationClip* clip = animator.FindClip(stateName);
    if (!clip) {
        throw std::runtime_error("Not found clip : " + stateName +
                                 " in animator : " + animator.GetGameObject().GetName());
    }
    // The cast drops the fraction of a millisecond: a clip of 1.2345 s at speed 1 gives 1234.5, so
    // the wait is 1.234 s.
    const auto milliseconds = static_cast<std::int64_t>(clip->length * animator.speed * 1000.0f);
    co_await Engine::WaitForSecondsRealtime(static_cast<float>(milliseconds) / 1000.0f);
}

void ViewExtensions::SetActive(Engine::Transform& transform, bool active) {
    transform.GetGameObject().SetActive(active);
}

void ViewExtensions::SetParentWithResetPosition(Engine::Transform& transform,
                                                Engine::Transform* parent) {
    // The parent comes first because the local values below are relative to it, and re-parenting
    // after the reset could change them.
    transform.SetParent(parent);
    transform.SetLocalRotation(Engine::Math::Identity());
    transform.SetLocalPosition(Engine::Vector3(0.0f));
    transform.SetLocalScale(Engine::Vector3(1.0f));
}

}  // namespace TorvaneCommon::Common
