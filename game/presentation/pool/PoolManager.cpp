/*
 * Hands out game objects made from templates and takes them back for reuse. PopObject reads the
 * pool name from the template's JSON, takes a waiting copy of that name or instantiates a new one,
 * then places and activates it. Push reads the name from the object's own PoolObject marker, so
 * the two names must agree for a copy to be found again. The delayed Push ends in the immediate
 * one.
 */
#include "game/presentation/pool/PoolManager.h"

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "game/presentation/pool/PoolObject.h"

namespace Bowling {

void PoolManager::Awake() {
    Instance = this;
}

void PoolManager::OnDestroy() {
    // Pending delayed returns go with the manager.
    if (auto* tweens = GetRuntime().FindModule<Engine::TweenManager>()) {
        // The same id that the delayed Push puts on its timers, built from this manager's pointer.
        tweens->Kill(Engine::TweenId(this));
    }
}

// Looks at the root's own components only, and the first PoolObject entry decides. An empty result
// makes TakeInactive find nothing, so PopObject instantiates a new object.
std::string PoolManager::PoolNameOf(const Engine::Template& source) {
    const Engine::Json& root = source.GetRoot();
    const auto components = root.find("components");
    if (components == root.end() || !components->is_array()) return {};
    for (const Engine::Json& component : *components) {
        if (component.value("type", std::string()) != "PoolObject") continue;
        const auto name = component.find("Name");
        return name != component.end() && name->is_string() ? name->get<std::string>() : "";
    }
    return {};
}

Engine::Vector3 PoolManager::LocalScaleOf(const Engine::Template& source) {
    const Engine::Json& root = source.GetRoot();
    const auto scale = root.find("scale");
    // A scale that is not an array of three counts as 1 on every axis.
    if (scale == root.end() || !scale->is_array() || scale->size() != 3)
        return Engine::Vector3(1.0f);
    return {(*scale)[0].get<float>(), (*scale)[1].get<float>(), (*scale)[2].get<float>()};
}

Engine::GameObject* PoolManager::TakeInactive(const std::string& poolName) {
    if (poolName.empty()) return nullptr;
    const auto list = inactiveByName.find(poolName);
    if (list == inactiveByName.end()) return nullptr;
    auto& waiting = list->second;
    // Copies destroyed while parked (scene teardown) read null and are skipped.
    while (!waiting.empty()) {
        Engine::GameObject* object = waiting.front().Get();
        // The handle leaves the list before it is tested, so a dead one is dropped for good. With
        // one dead handle followed by two live ones, the second is returned and the third stays.
        waiting.erase(waiting.begin());
        if (object) return object;
    }
    return nullptr;
}

Engine::GameObject& PoolManager::PopObject(const Engine::Template& source,
                                           const Engine::Vector3& position,
                                           Engine::Transform* parent) {
    Engine::GameObject* object = TakeInactive(PoolNameOf(source));
    if (!object) {
        Engine::InstantiateOptions options;
        options.scene = &GetScene();
        object = &GetRuntime().GetModule<Engine::Resources>().Instantiate(source, options);
    }
    Engine::Transform& transform = object->GetTransform();
    transform.SetPosition(position);
    transform.SetParent(parent, true);
    // Written after the parent change, so the template's scale replaces whatever local scale the
    // last use or the new parent left.
    transform.SetLocalScale(LocalScaleOf(source));
    object->SetActive(true);
    return *object;
}

void PoolManager::Push(Engine::GameObject* object) {
    if (!object) return;
    const auto* marker = object->GetComponent<PoolObject>();
    if (!marker || marker->Name.empty()) {
        object->Destroy();
        return;
    }
    // The first return under a name creates its list. Appending at the back while TakeInactive
    // takes from the front keeps the oldest copy first.
    auto& waiting = inactiveByName[marker->Name];
    object->SetActive(false);
    object->GetTransform().SetParent(&GetTransform(), true);
    object->GetTransform().SetLocalPosition(Engine::Vector3(0.0f));
    waiting.emplace_back(object);
}

void PoolManager::Push(Engine::GameObject* object, float seconds) {
    if (!object) return;
    // A timer tagged with the manager, not a routine of it: deactivating the manager would stop
    // a routine and leave the object out for good, while the timer runs on and only the
    // manager's destruction kills it.
    Engine::Handle<PoolManager> self(this);
    // A handle, because the object may be destroyed before the timer fires; it then reads null and
    // nothing is pushed.
    Engine::Handle<Engine::GameObject> pushed(object);
    GetRuntime()
        .GetModule<Engine::TweenManager>()
        .DelayedCall(seconds,
                     [self, pushed] {
                         if (self && pushed) self->Push(pushed.Get());
                     })
        ->SetId(Engine::TweenId(this));
}

std::vector<Engine::GameObject*> PoolManager::Inactive(const std::string& poolName) const {
    std::vector<Engine::GameObject*> found;
    if (const auto list = inactiveByName.find(poolName); list != inactiveByName.end()) {
        for (const auto& handle : list->second) {
            // Handles of destroyed copies stay in the list until TakeInactive reaches them; this
            // query only leaves them out.
            if (handle) found.push_back(handle.Get());
        }
    }
    return found;
}

}  // namespace Bowling
