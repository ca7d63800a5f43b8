#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateRef.h"

namespace Bowling {

/// Recycles short-lived objects (aim dots, effects): inactive copies wait under the manager in
/// lists per pool name and are handed out again, oldest first.
class PoolManager : public Engine::Component {
  public:
    /// The latest manager created; reads null once it is destroyed.
    static inline Engine::Handle<PoolManager> Instance;

    /// Becomes the instance.
    void Awake() override;
    /// Kills the pending delayed returns.
    void OnDestroy() override;

    /// A ready object of `source` at world `position` under `parent`, with the template's
    /// local scale, active; its component T, or null when the template is empty.
    template <class T>
    T* Pop(const Engine::TemplateRef<T>& source, const Engine::Vector3& position,
           Engine::Transform* parent) {
        if (!source.asset) return nullptr;
        Engine::GameObject& object = PopObject(*source.asset, position, parent);
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return &object;
        } else {
            return object.GetComponent<T>();
        }
    }
    /// Gives `object` back: parked inactive under the manager, or destroyed when it carries no
    /// pool name.
    void Push(Engine::GameObject* object);
    /// Gives `object` back after `seconds` of game time, through a timer tagged with the manager:
    /// destroying the manager kills it, deactivating the manager does not.
    void Push(Engine::GameObject* object, float seconds);

    /// Objects waiting under `poolName`, oldest first.
    std::vector<Engine::GameObject*> Inactive(const std::string& poolName) const;
    /// The pool name a template's root marker gives, or empty.
    static std::string PoolNameOf(const Engine::Template& source);
    /// The local scale a template's root is written with.
    static Engine::Vector3 LocalScaleOf(const Engine::Template& source);

  private:
    Engine::GameObject& PopObject(const Engine::Template& source, const Engine::Vector3& position,
                                  Engine::Transform* parent);
    Engine::GameObject* TakeInactive(const std::string& poolName);

    std::map<std::string, std::vector<Engine::Handle<Engine::GameObject>>> inactiveByName;
};

}  // namespace Bowling
