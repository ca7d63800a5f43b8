#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/Asset.h"
#include "engine/resources/FieldCodec.h"
#include "engine/resources/FieldList.h"

namespace Engine {

/// What the loaders know about one registered component or asset type.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    /// Adds a default-constructed instance to an object (components only).
    std::function<Component&(GameObject&)> addComponent;
    /// Makes a default-constructed instance (assets only).
    std::function<std::shared_ptr<Asset>()> createAsset;
    /// Calls the component's Construct with its dependencies (components with one only).
    std::function<void(Component&, DiContainer&)> construct;
    /// Swaps the object's transform for this type and returns it (transform types only).
    std::function<Transform&(GameObject&)> useTransform;

    const FieldInfo* FindField(const std::string& fieldName) const;
};

/// The component and asset types designer files may name, with their fields. Each area
/// registers its types once at start-up (RegisterPhysicsTypes(registry), ...); a file naming
/// a type or field missing here fails to load.
class TypeRegistry {
public:
    /// Registers component type C under `name` (its class name in designer files).
    template <class C>
    void RegisterComponent(std::string name) {
        static_assert(std::is_base_of_v<Component, C>);
        TypeInfo info = Describe<C>(std::move(name));
        info.addComponent = [](GameObject& object) -> Component& { return object.AddComponent<C>(); };
        if constexpr (Detail::HasConstructMember<C>) {
            info.construct = [](Component& component, DiContainer& container) {
                Detail::CallConstruct(static_cast<C&>(component), container);
            };
        }
        Add(std::move(info));
    }
    /// Registers a Transform subclass under `name`; a node's "transform" member may name it.
    template <class T>
    void RegisterTransform(std::string name) {
        static_assert(std::is_base_of_v<Transform, T>);
        TypeInfo info = Describe<T>(std::move(name));
        info.useTransform = [](GameObject& object) -> Transform& {
            return object.template UseTransform<T>();
        };
        Add(std::move(info));
    }
    /// Registers asset type A under `name`.
    template <class A>
    void RegisterAsset(std::string name) {
        static_assert(std::is_base_of_v<Asset, A>);
        TypeInfo info = Describe<A>(std::move(name));
        info.createAsset = [] { return std::make_shared<A>(); };
        Add(std::move(info));
    }

    /// Type by its name in files, or nullptr.
    const TypeInfo* Find(const std::string& name) const;
    /// Type by its C++ type, or nullptr.
    const TypeInfo* Find(std::type_index type) const;
    /// Type of a live component or asset (its most derived registered type), or nullptr.
    const TypeInfo* FindFor(const Object& instance) const;

private:
    template <class C>
    static TypeInfo Describe(std::string name) {
        TypeInfo info;
        info.name = std::move(name);
        info.type = typeid(C);
        if constexpr (HasDescribedFields<C>) info.fields = DescribeFieldsOf<C>().Fields();
        return info;
    }
    void Add(TypeInfo info);

    std::vector<TypeInfo> types_;
    std::unordered_map<std::string, size_t> byName_;
    std::unordered_map<std::type_index, size_t> byType_;
};

}  // namespace Engine
