#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"

namespace Engine {

/// Objects made from one template and recycled: Spawn takes an idle item (or makes a new one)
/// and activates it, Despawn deactivates it and keeps it for the next Spawn. Items are made
/// through the container (so they are injected) under a root object named `groupName` in the
/// container's scene. Bind one with its settings as extra arguments:
///
///     container.Bind<ComponentPool<AchievementItem>>().AsSingle()
///         .WithArguments("AchievementItem", 15, "ObjectPool");
///
/// Pools that prepare an item on spawn derive from this one and wrap Spawn.
template <class T>
class ComponentPool {
  public:
    /// Makes `initialSize` idle items at once.
    ComponentPool(DiContainer& container, std::string templatePath, int initialSize,
                  std::string groupName)
        : container_(container),
          templatePath_(std::move(templatePath)),
          groupName_(std::move(groupName)) {
        for (int i = 0; i < initialSize; ++i) idle_.emplace_back(&MakeItem());
    }
    virtual ~ComponentPool() = default;

    /// An active item: the oldest idle one, or a new one when none is idle.
    T& Spawn() {
        while (!idle_.empty()) {
            Handle<T> next = idle_.front();
            idle_.erase(idle_.begin());
            if (T* item = next.Get()) {
                item->GetGameObject().SetActive(true);
                return *item;
            }
        }
        T& item = MakeItem();
        item.GetGameObject().SetActive(true);
        return item;
    }
    /// Deactivates `item` and keeps it for reuse; an item already idle is left alone.
    void Despawn(T& item) {
        for (const Handle<T>& idle : idle_) {
            if (idle.Get() == &item) return;
        }
        item.GetGameObject().SetActive(false);
        idle_.emplace_back(&item);
    }
    /// Items waiting for a Spawn (destroyed ones are not counted).
    int CountIdle() const {
        int count = 0;
        for (const Handle<T>& idle : idle_) count += idle ? 1 : 0;
        return count;
    }
    /// Items this pool made that still exist.
    int CountAll() const {
        int count = 0;
        for (const Handle<T>& item : made_) count += item ? 1 : 0;
        return count;
    }

  private:
    Transform& Group() {
        if (GameObject* group = group_.Get()) return group->GetTransform();
        Scene* scene = container_.GetScene() ? container_.GetScene()
                                             : container_.GetRuntime().GetActiveScene();
        if (!scene) throw DiError("no scene for the pool of " + TypeName<T>());
        GameObject* group = scene->Find(groupName_);
        if (!group) group = &scene->CreateGameObject(groupName_);
        group_ = group;
        return group->GetTransform();
    }
    T& MakeItem() {
        GameObject& root =
            container_.InstantiatePrefabResource(templatePath_, InstantiateOptions{&Group()});
        T* item = root.GetComponent<T>();
        if (!item) {
            root.Destroy();
            throw DiError("template '" + templatePath_ + "' has no " + TypeName<T>() +
                          " on its root");
        }
        root.SetActive(false);
        made_.emplace_back(item);
        return *item;
    }

    DiContainer& container_;
    std::string templatePath_;
    std::string groupName_;
    Handle<GameObject> group_;
    std::vector<Handle<T>> idle_;
    std::vector<Handle<T>> made_;
};

}  // namespace Engine
