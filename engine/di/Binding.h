#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class DiContainer;

namespace Detail {

/// One object a binding produced: the object itself (as its concrete type) and, when the
/// container owns it, the owner that keeps it alive.
struct Provided {
    std::shared_ptr<void> owner;
    void* object = nullptr;
};

enum class BindingScope { Transient, Single };

/// Everything one Bind... statement declared. Lives in its container for the container's life.
struct Binding {
    std::type_index concrete = typeid(void);
    std::vector<std::type_index> contracts;
    /// Turns a pointer to the concrete object into a pointer to each contract.
    std::unordered_map<std::type_index, void* (*)(void*)> casts;
    BindingScope scope = BindingScope::Transient;
    bool nonLazy = false;
    std::optional<std::type_index> whenInjectedInto;
    std::vector<std::any> arguments;
    std::function<Provided(DiContainer&, Binding&)> source;
    std::optional<Provided> single;
    bool resolving = false;

    bool HasContract(std::type_index contract) const { return casts.contains(contract); }
    void* Cast(void* concreteObject, std::type_index contract) const {
        return casts.at(contract)(concreteObject);
    }
};

}  // namespace Detail
}  // namespace Engine
