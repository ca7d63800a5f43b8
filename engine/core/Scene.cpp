/*
 * Owns the objects of one scene and takes their components through starting, the frame passes and
 * destruction. A component waits in a queue until RunPendingStarts calls its Start; from then on
 * the passes find it in per-hook lists of raw pointers, rebuilt on demand once a flag marks them
 * stale. Destroy only marks and queues its target, and FlushDestroyed does the deleting later,
 * outside the passes. Both queues hold handles instead of pointers, because an entry may be
 * deleted before its turn comes.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

// Reads the runtime's clock, which must therefore exist first; Runtime declares its clock ahead of
// its scenes.
Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : runtime_(runtime),
      name_(std::move(name)),
      buildIndex_(buildIndex),
      loadedAt_(runtime.GetTime().GameTime()) {}

// Nothing has to tick this clock: a scene made at game time 12.5 reads 2.5 when game time is 15.0.
double Scene::TimeSinceLoad() const { return runtime_.GetTime().GameTime() - loadedAt_; }

namespace {

constexpr Component::Hook PassHooks[] = {Component::Hook::FixedUpdate, Component::Hook::Update,
                                         Component::Hook::LateUpdate};

// Hooks other than FixedUpdate and Update fall into slot 2, so pass only those listed in
// PassHooks. A new pass needs an entry there, its own index here and a larger PassCount.
constexpr size_t PassIndex(Component::Hook hook) {
    return hook == Component::Hook::FixedUpdate ? 0 : hook == Component::Hook::Update ? 1 : 2;
}

}  // namespace

Scene::~Scene() {
    // The roots come as a separate vector, so DestroyNow may erase from objects_ during this loop.
    for (GameObject* root : GetRootGameObjects()) DestroyNow(*root);
    // Takes whatever the loop left, such as an object that an OnDestroy created.
    objects_.clear();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    // Objects are held by pointer, so the returned reference survives later growth of the vector.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) object.GetTransform().SetParent(parent, false);
    return object;
}

void Scene::Destroy(Object& target) {
    if (target.destroyRequested_) return;
    // Only the target itself is marked now; the descendants and components of an object get their
    // mark in DestroyNow.
    target.destroyRequested_ = true;
    // A component marked for destruction is no longer found by lookups on its object.
    if (auto* component = dynamic_cast<Component*>(&target)) component->GetGameObject().ForgetLookups();
    pendingDestroy_.emplace_back(&target);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (!object->GetTransform().GetParent()) roots.push_back(object.get());
    }
    return roots;
}

std::vector<GameObject*> Scene::GetAllGameObjects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& object : objects_) all.push_back(object.get());
    return all;
}

// "/Rig/Camera" loses its leading slash, then splits into root name "Rig" and remainder "Camera",
// which the root's transform resolves. Roots may share a name: when the remainder is not found
// under one, the search goes on with the next. Inactive roots are matched too.
GameObject* Scene::Find(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : GetRootGameObjects()) {
        if (root->GetName() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->GetTransform().Find(path.substr(slash + 1))) {
            return &t->GetGameObject();
        }
    }
    return nullptr;
}

// Ownership changes hands while the objects stay at the same address, so plain pointers to them
// remain valid.
void Scene::MoveObjectTo(GameObject& object, Scene& target) {
    if (&target == this) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* member : subtree) {
        auto it = std::find_if(objects_.begin(), objects_.end(),
                               [member](const auto& owned) { return owned.get() == member; });
        if (it == objects_.end()) continue;
        // The emptied slot is erased right after; pushing first is fine because the two vectors
        // are different ones.
        target.objects_.push_back(std::move(*it));
        objects_.erase(it);
        member->scene_ = &target;
    }
    // This scene's lists still point at the moved components and the target's lists lack them, so
    // both need rebuilding.
    MarkHookListsDirty();
    target.MarkHookListsDirty();
    // Starts still owed go along: this scene may be unloaded before its next start pass.
    auto moved = std::stable_partition(pendingStarts_.begin(), pendingStarts_.end(),
                                       [&target](const Handle<Component>& handle) {
                                           const Component* c = handle.Get();
                                           // Relies on the loop above having already switched the
                                           // scene of each moved object. Dead handles stay behind,
                                           // and RunPendingStarts drops them.
                                           return !c || &c->GetScene() != &target;
                                       });
    for (auto it = moved; it != pendingStarts_.end(); ++it) target.pendingStarts_.push_back(*it);
    pendingStarts_.erase(moved, pendingStarts_.end());
}

// Parents come before their descendants: A with children B and C, and D under B, gives A, B, D, C.
void Scene::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) const {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().GetChildren()) {
        CollectSubtree(child->GetGameObject(), out);
    }
}

// Duplicates are not filtered here; RunPendingStarts skips a component that has already started.
void Scene::QueueStart(Component& component) {
    pendingStarts_.emplace_back(&component);
}

void Scene::RunPendingStarts() {
    // Start may queue more starts (it may create objects); run until none are left.
    while (!pendingStarts_.empty()) {
        std::vector<Handle<Component>> batch;
        // Starts queued during the batch go into the emptied member, not into the vector being
        // walked.
        batch.swap(pendingStarts_);
        for (auto& handle : batch) {
            Component* component = handle.Get();
            if (!component || component->started_) continue;
            if (!component->IsActiveAndEnabled()) {
                component->startQueued_ = false;  // queued again when it becomes active
                continue;
            }
            // Set before the call, so a second queue entry for this component cannot start it
            // again.
            component->started_ = true;
            hookListsDirty_ = true;
            component->Start();
        }
    }
}

template <class F>
void Scene::ForEachLiveComponent(F&& call, bool startedOnly) {
    // Index loops and a size snapshot: objects and components created during the pass wait for
    // the next one.
    const size_t objectCount = objects_.size();
    // The current size is checked as well, since a call may shrink the list by moving objects to
    // another scene.
    for (size_t i = 0; i < objectCount && i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        if (!object.IsActiveInHierarchy() || object.IsUnderConstruction()) continue;
        const size_t componentCount = object.components_.size();
        for (size_t c = 0; c < componentCount && c < object.components_.size(); ++c) {
            Component& component = *object.components_[c];
            if ((component.started_ || !startedOnly) && component.IsActiveAndEnabled()) {
                call(component);
            }
            if (&object != objects_[i].get() || !object.IsActiveInHierarchy()) break;
        }
    }
}

void Scene::RebuildHookLists() {
    hookListsDirty_ = false;
    for (auto& list : hookLists_) list.clear();
    for (const auto& object : objects_) {
        // The transform, always first, has no hooks and may be replaced at any time.
        for (size_t c = 1; c < object->components_.size(); ++c) {
            Component& component = *object->components_[c];
            // Inactive components are listed all the same; RunHook tests activity at call time, so
            // the list need not depend on it.
            if (!component.started_ || component.IsDestroyRequested()) continue;
            for (Component::Hook hook : PassHooks) {
                if (component.MayHave(hook)) hookLists_[PassIndex(hook)].push_back(&component);
            }
        }
    }
}

template <class F>
void Scene::RunHook(Component::Hook hook, F&& call) {
    if (hookListsDirty_) RebuildHookLists();
    const std::vector<Component*>& list = hookLists_[PassIndex(hook)];
    // Index loop: nothing rebuilds the lists during a pass, and components stay alive until
    // the end of the frame, but a call may still switch later components or objects off.
    for (size_t i = 0; i < list.size(); ++i) {
        Component& component = *list[i];
        const GameObject& object = *component.owner_;
        // An earlier call in this pass may have moved the object to another scene, leaving a stale
        // entry here.
        if (object.scene_ != this || object.IsUnderConstruction()) continue;
        if (component.MayHave(hook) && component.IsActiveAndEnabled()) call(component);
    }
}

void Scene::FixedUpdate() {
    RunHook(Component::Hook::FixedUpdate, [](Component& c) { c.FixedUpdate(); });
}
void Scene::Update() {
    RunHook(Component::Hook::Update, [](Component& c) { c.Update(); });
}
void Scene::LateUpdate() {
    RunHook(Component::Hook::LateUpdate, [](Component& c) { c.LateUpdate(); });
}
void Scene::SendApplicationPause(bool paused) {
    // Application messages reach every active component, started or not.
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); }, false);
}
void Scene::SendApplicationFocus(bool focused) {
    ForEachLiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); }, false);
}

void Scene::SendApplicationQuit() {
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); }, false);
}

void Scene::DestroyNow(Component& component) {
    hookListsDirty_ = true;
    GameObject& owner = component.GetGameObject();
    // Deactivation comes before OnDestroy, and a component that never awoke gets no OnDestroy.
    owner.DeactivateComponent(component);
    if (component.awoken_) component.OnDestroy();
    auto& list = owner.components_;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& owned) { return owned.get() == &component; }),
               list.end());
    // The component is gone by now, which is why its owner was fetched at the start.
    owner.ForgetLookups();
}

void Scene::DestroyNow(GameObject& object) {
    hookListsDirty_ = true;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // Disable and destroy the components first, children after parents, while the whole tree
    // still exists: OnDestroy may still look at its neighbours.
    for (GameObject* member : subtree) {
        member->destroyRequested_ = true;
        for (auto& component : member->components_) member->DeactivateComponent(*component);
    }
    for (GameObject* member : subtree) {
        for (auto& component : member->components_) {
            component->destroyRequested_ = true;
            member->ForgetLookups();
            if (component->awoken_) component->OnDestroy();
        }
    }
    // Only the top object hangs on a parent that survives; the links below it vanish with the
    // subtree.
    object.GetTransform().DetachFromParent();
    for (GameObject* member : subtree) {
        auto it = std::find_if(objects_.begin(), objects_.end(),
                               [member](const auto& owned) { return owned.get() == member; });
        if (it != objects_.end()) objects_.erase(it);
    }
}

void Scene::FlushDestroyed() {
    // OnDestroy may request more destruction; keep going until nothing is left.
    while (!pendingDestroy_.empty()) {
        std::vector<Handle<Object>> batch;
        batch.swap(pendingDestroy_);
        for (auto& handle : batch) {
            Object* target = handle.Get();
            // Reads null when an earlier entry deleted the target, for example when a parent and
            // its child were both requested.
            if (!target) continue;
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                if (&object->GetScene() == this) {
                    DestroyNow(*object);
                } else {
                    // The object changed scenes after the request. DestroyNow erases only from its
                    // own scene's objects_, so the request is handed to the present owner, whose
                    // own flush carries it out.
                    object->GetScene().pendingDestroy_.emplace_back(object);
                }
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                if (dynamic_cast<Transform*>(component)) continue;  // an object keeps its transform
                DestroyNow(*component);
            }
        }
    }
}

}  // namespace Engine
