#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Engine {

class Runtime;

/// A loaded scene: owns its scene objects and drives their components through the frame.
class Scene {
public:
    Scene(Runtime& runtime, std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    /// Destroys every object at once (OnDisable, then OnDestroy).
    ~Scene();

    const std::string& GetName() const { return name_; }
    /// Position in the build list; -1 for scenes made in code.
    int GetBuildIndex() const { return buildIndex_; }
    Runtime& GetRuntime() const { return runtime_; }
    /// Seconds of game time since the scene was made (its own clock, for effects that should
    /// keep in step whenever they were created).
    double TimeSinceLoad() const;

    /// Creates an empty active object, under `parent` when given.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    /// Requests destruction of an object (with its descendants) or a component at the end of
    /// the frame. Repeated requests are harmless.
    void Destroy(Object& target);
    /// Objects without a parent, in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    /// Every object of the scene, in creation order.
    std::vector<GameObject*> GetAllGameObjects() const;
    /// Object by '/'-separated path from a root ("Rig/Camera"), or nullptr.
    GameObject* Find(std::string_view path) const;
    /// First component of type T in the scene, depth first from the roots.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    /// All components of type T in the scene, depth first from the roots.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    /// Moves a root object (with its descendants) into another scene.
    void MoveObjectTo(GameObject& object, Scene& target);

    // Frame passes, called by Runtime in its fixed order.
    void RunPendingStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    /// Deletes everything whose destruction was requested; handles to it then read null.
    void FlushDestroyed();
    /// True when destruction requests wait for the end of the frame.
    bool HasPendingDestroys() const { return !pendingDestroy_.empty(); }
    /// The set or order of started components changed, or one turned out to lack a hook: the
    /// frame passes gather their components again before they next run.
    void MarkHookListsDirty() { hookListsDirty_ = true; }

private:
    friend class GameObject;
    void QueueStart(Component& component);
    template <class F>
    void ForEachLiveComponent(F&& call, bool startedOnly = true);
    template <class F>
    void RunHook(Component::Hook hook, F&& call);
    void RebuildHookLists();
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) const;
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);

    Runtime& runtime_;
    std::string name_;
    int buildIndex_;
    double loadedAt_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<Handle<Object>> pendingDestroy_;
    // Per frame pass (fixed, frame, late), the started components that may have its hook, in
    // the order of their objects and of the components on each: the passes walk these instead
    // of every component of the scene.
    static constexpr size_t PassCount = 3;
    std::array<std::vector<Component*>, PassCount> hookLists_;
    bool hookListsDirty_ = true;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (GameObject* root : GetRootGameObjects()) {
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (GameObject* root : GetRootGameObjects()) {
        for (T* item : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(item);
    }
    return found;
}

}  // namespace Engine
