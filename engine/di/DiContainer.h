#pragma once
#include <any>
#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/di/ArgumentResolver.h"
#include "engine/di/Binding.h"
#include "engine/di/DiError.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Installer.h"
#include "engine/di/TypeName.h"
#include "engine/resources/InstantiateOptions.h"

namespace Engine {

class Asset;
class Template;

template <class T>
class BindingBuilder;

/// A dependency-injection context: bindings declared by installers, the objects made from
/// them (owned here, released in reverse creation order when the container ends) and the
/// start-up, tick and shutdown calls of the services bound to those interfaces.
///
/// Services get their dependencies through their constructor: the container calls the
/// constructor with the most parameters it can fill (one constructor per service keeps this
/// obvious). Parameters are `T&` (a bound service, an engine module, the container, the
/// runtime or its log), `T*` (optional), `std::shared_ptr<T>` (assets), `std::vector<T*>` (every
/// binding of T) and plain values, which come from WithArguments in order. Components get
/// theirs through a `Construct(...)` member, called when they are injected.
///
/// A child container (a scene's) resolves what it does not bind from its parent.
class DiContainer {
  public:
    /// A container for `scene` (where scene searches look and new objects go).
    DiContainer(Runtime& runtime, Scene* scene, DiContainer* parent = nullptr);
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;
    /// Disposes (when not done yet), then releases the owned objects in reverse creation order.
    ~DiContainer();

    /// Binds T to itself; by default made new, transient.
    template <class T>
    BindingBuilder<T> Bind();
    /// Binds T under the interfaces listed (C++ cannot list them for us).
    template <class T, class... Interfaces>
    BindingBuilder<T> BindInterfacesTo();
    /// Binds T under itself and the interfaces listed.
    template <class T, class... Interfaces>
    BindingBuilder<T> BindInterfacesAndSelfTo();

    /// Runs an installer's bindings.
    void Install(Installer& installer) { installer.InstallBindings(*this); }
    /// Constructs installer I with `args` and runs it.
    template <class I, class... Args>
    void Install(Args&&... args) {
        I installer(std::forward<Args>(args)...);
        Install(installer);
    }

    /// The T bound here or in a parent; throws DiError naming T when there is none.
    template <class T>
    T& Resolve() {
        return ResolveFor<T>(nullptr);
    }
    /// The T bound here or in a parent, or nullptr.
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(ResolveRaw(typeid(T), nullptr));
    }
    /// Every T bound here and in the parents, own bindings first.
    template <class T>
    std::vector<T*> ResolveAll() {
        return ResolveAllFor<T>(nullptr);
    }
    /// True when T is bound here or in a parent.
    template <class T>
    bool HasBinding() const {
        return FindBinding(typeid(T), nullptr, true) != nullptr;
    }

    /// Constructs a T with injected parameters (and `extra` values) without binding it; the
    /// container owns it.
    template <class T, class... Extra>
    T& Instantiate(Extra&&... extra);
    /// Calls Construct on every component of `root` and below (inactive ones included) whose
    /// type is registered with a Construct member.
    void Inject(GameObject& root);
    /// Calls Construct on one component.
    template <class C>
    void Inject(C& component);
    /// Adds a component of type C to `object` and injects it.
    template <class C>
    C& InstantiateComponent(GameObject& object) {
        const bool wasBuilding = object.IsUnderConstruction();
        if (!wasBuilding) object.BeginConstruction();
        C& component = object.AddComponent<C>();
        Inject(component);
        if (!wasBuilding) object.FinishConstruction();
        return component;
    }
    /// Builds an instance of a template, injecting its components before they wake.
    GameObject& InstantiatePrefab(const Template& source, InstantiateOptions options = {});
    /// Builds an instance of the template at `path`, injected.
    GameObject& InstantiatePrefabResource(const std::string& path, InstantiateOptions options = {});

    /// Creates the eager bindings in binding order, then every other object bound to a
    /// start-up, tick or shutdown interface.
    void ResolveEagerBindings();
    /// Calls Initialize on every initialisable object, in binding order; objects created later
    /// are initialised when they are created.
    void InitializeAll();
    /// Both of the above: what a context does once its installers have run.
    void FinishInstall() {
        ResolveEagerBindings();
        InitializeAll();
    }
    void Tick();
    void LateTick();
    void FixedTick();
    /// Calls Dispose on the disposable objects in reverse creation order, once.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

    Runtime& GetRuntime() const { return runtime_; }
    Scene* GetScene() const { return scene_; }
    DiContainer* GetParent() const { return parent_; }

    // Used by bindings and argument resolution.
    template <class T>
    T& ResolveFor(const std::type_info* injectee);
    template <class T>
    std::vector<T*> ResolveAllFor(const std::type_info* injectee);
    template <class T>
    std::shared_ptr<T> ResolveSharedFor(const std::type_info* injectee);
    template <class T>
    std::shared_ptr<T> Construct(std::vector<std::any>* arguments);
    /// The object bound to `contract` (cast to it), or nullptr when nothing is bound.
    void* ResolveRaw(std::type_index contract, const std::type_info* injectee);
    std::shared_ptr<Asset> LoadAsset(const std::string& path);
    /// A new object in this container's scene, held under construction.
    GameObject& CreateObjectUnderConstruction(std::string name);

  private:
    template <class T>
    friend class BindingBuilder;

    Detail::Binding& AddBinding();
    Detail::Binding* FindBinding(std::type_index contract, const std::type_info* injectee,
                                 bool searchParents) const;
    std::vector<Detail::Binding*> MatchingBindings(std::type_index contract,
                                                   const std::type_info* injectee) const;
    Detail::Provided ProvideConcrete(Detail::Binding& binding);
    void Adopt(const Detail::Binding* binding, const Detail::Provided& provided);

    Runtime& runtime_;
    Scene* scene_;
    DiContainer* parent_;
    std::deque<Detail::Binding> bindings_;
    std::vector<std::shared_ptr<void>> owned_;
    std::vector<ITickable*> tickables_;
    std::vector<ILateTickable*> lateTickables_;
    std::vector<IFixedTickable*> fixedTickables_;
    std::vector<IDisposable*> disposables_;
    bool initialized_ = false;
    bool disposed_ = false;
};

/// The fluent form of one binding: Bind<I>().To<T>().AsSingle().NonLazy() and so on.
template <class T>
class BindingBuilder {
  public:
    BindingBuilder(DiContainer& container, Detail::Binding& binding)
        : container_(container), binding_(binding) {}

    /// Makes the binding's objects of type U (derived from the bound contracts).
    template <class U>
    BindingBuilder<U> To() {
        static_assert(std::is_base_of_v<T, U>, "To<U>: U must derive from the bound type");
        binding_.concrete = typeid(U);
        binding_.casts.clear();
        binding_.casts[typeid(T)] = [](void* object) -> void* {
            return static_cast<T*>(static_cast<U*>(object));
        };
        BindingBuilder<U> builder(container_, binding_);
        builder.FromNew();
        return builder;
    }
    /// One shared object for every request.
    BindingBuilder& AsSingle() {
        binding_.scope = Detail::BindingScope::Single;
        return *this;
    }
    /// A new object for every request.
    BindingBuilder& AsTransient() {
        binding_.scope = Detail::BindingScope::Transient;
        return *this;
    }
    /// Created as soon as the context has installed, in binding order.
    BindingBuilder& NonLazy() {
        binding_.nonLazy = true;
        return *this;
    }
    /// Made by the container through T's constructor (the default).
    BindingBuilder& FromNew() {
        if constexpr (std::is_abstract_v<T>) {
            binding_.source = [](DiContainer&, Detail::Binding&) -> Detail::Provided {
                throw DiError("cannot make " + TypeName<T>() +
                              ": it is abstract and has no source");
            };
        } else {
            binding_.source = [](DiContainer& container, Detail::Binding& binding) {
                std::shared_ptr<T> made = container.template Construct<T>(&binding.arguments);
                T* object = made.get();
                return Detail::Provided{std::move(made), object};
            };
        }
        return *this;
    }
    /// An object the installer holds; the container does not own it.
    BindingBuilder& FromInstance(T& instance) {
        binding_.scope = Detail::BindingScope::Single;
        binding_.source = [object = &instance](DiContainer&, Detail::Binding&) {
            return Detail::Provided{nullptr, object};
        };
        return *this;
    }
    /// An object the installer shares with the container.
    BindingBuilder& FromInstance(std::shared_ptr<T> instance) {
        if (!instance) throw DiError("FromInstance: empty instance for " + TypeName<T>());
        binding_.scope = Detail::BindingScope::Single;
        binding_.source = [instance](DiContainer&, Detail::Binding&) {
            return Detail::Provided{instance, instance.get()};
        };
        return *this;
    }
    /// A designer asset loaded by resource path.
    BindingBuilder& FromResource(std::string path) {
        binding_.source = [path](DiContainer& container, Detail::Binding&) {
            std::shared_ptr<T> asset = std::dynamic_pointer_cast<T>(container.LoadAsset(path));
            if (!asset) throw DiError("resource '" + path + "' is not a " + TypeName<T>());
            return Detail::Provided{asset, asset.get()};
        };
        return *this;
    }
    /// A component of a new, injected instance of the template at `path`.
    BindingBuilder& FromComponentInNewPrefabResource(std::string path) {
        binding_.source = [path](DiContainer& container, Detail::Binding&) {
            GameObject& root = container.InstantiatePrefabResource(path);
            T* part = root.GetComponentInChildren<T>(true);
            if (!part) {
                root.Destroy();
                throw DiError("template '" + path + "' has no " + TypeName<T>());
            }
            return Detail::Provided{nullptr, part};
        };
        return *this;
    }
    /// A component found in the context's scene, inactive objects included unless asked.
    BindingBuilder& FromComponentInHierarchy(bool includeInactive = true) {
        binding_.source = [includeInactive](DiContainer& container, Detail::Binding&) {
            Scene* scene = container.GetScene();
            T* found = scene ? scene->FindObjectOfType<T>(includeInactive) : nullptr;
            if (!found) {
                throw DiError("no " + TypeName<T>() + " found in scene " +
                              (scene ? "'" + scene->GetName() + "'" : "(none)"));
            }
            return Detail::Provided{nullptr, found};
        };
        return *this;
    }
    /// A new component of type T on a new object (named after T) in the context's scene.
    BindingBuilder& FromNewComponentOnNewGameObject() {
        binding_.source = [](DiContainer& container, Detail::Binding&) {
            GameObject& object = container.CreateObjectUnderConstruction(ShortTypeName(typeid(T)));
            T& part = object.AddComponent<T>();
            container.Inject(part);
            object.FinishConstruction();
            return Detail::Provided{nullptr, &part};
        };
        return *this;
    }
    /// Made by `factory` (the container owns what it returns).
    BindingBuilder& FromMethod(std::function<std::shared_ptr<T>(DiContainer&)> factory) {
        binding_.source = [factory = std::move(factory)](DiContainer& container, Detail::Binding&) {
            std::shared_ptr<T> made = factory(container);
            if (!made) throw DiError("the factory of " + TypeName<T>() + " returned nothing");
            T* object = made.get();
            return Detail::Provided{std::move(made), object};
        };
        return *this;
    }
    /// Extra constructor arguments, handed to parameters of the same type in order.
    template <class... Args>
    BindingBuilder& WithArguments(Args&&... args) {
        (AddArgument(std::forward<Args>(args)), ...);
        return *this;
    }
    /// Only objects of type U being built get this binding.
    template <class U>
    BindingBuilder& WhenInjectedInto() {
        binding_.whenInjectedInto = typeid(U);
        return *this;
    }

  private:
    template <class A>
    void AddArgument(A&& argument) {
        using Value = std::decay_t<A>;
        if constexpr (std::is_same_v<Value, const char*> || std::is_same_v<Value, char*>) {
            binding_.arguments.emplace_back(std::string(argument));
        } else {
            binding_.arguments.emplace_back(Value(std::forward<A>(argument)));
        }
    }

    DiContainer& container_;
    Detail::Binding& binding_;
};

namespace Detail {

template <class T, class Contract>
void AddContract(Binding& binding) {
    static_assert(std::is_base_of_v<Contract, T>,
                  "the bound type does not implement this interface");
    binding.contracts.push_back(typeid(Contract));
    binding.casts[typeid(Contract)] = [](void* object) -> void* {
        return static_cast<Contract*>(static_cast<T*>(object));
    };
}

template <class C>
concept HasConstructMember = requires {
    &C::Construct;
};

template <class C, class B, class R, class... P>
void CallConstructWith(C& component, R (B::*construct)(P...), DiContainer& container) {
    ArgumentResolver resolver(container, typeid(C), nullptr);
    (component.*construct)(resolver.template Get<std::remove_cvref_t<P>>()...);
}

/// Calls C's Construct with its parameters resolved from `container`.
template <class C>
void CallConstruct(C& component, DiContainer& container) {
    CallConstructWith(component, &C::Construct, container);
}

}  // namespace Detail

template <class T>
BindingBuilder<T> DiContainer::Bind() {
    return BindInterfacesAndSelfTo<T>();
}

template <class T, class... Interfaces>
BindingBuilder<T> DiContainer::BindInterfacesTo() {
    Detail::Binding& binding = AddBinding();
    binding.concrete = typeid(T);
    (Detail::AddContract<T, Interfaces>(binding), ...);
    BindingBuilder<T> builder(*this, binding);
    builder.FromNew();
    return builder;
}

template <class T, class... Interfaces>
BindingBuilder<T> DiContainer::BindInterfacesAndSelfTo() {
    BindingBuilder<T> builder = BindInterfacesTo<T, Interfaces...>();
    Detail::AddContract<T, T>(bindings_.back());
    return builder;
}

template <class T>
T& DiContainer::ResolveFor(const std::type_info* injectee) {
    if (void* found = ResolveRaw(typeid(T), injectee)) return *static_cast<T*>(found);
    if constexpr (std::is_same_v<T, DiContainer>) {
        return *this;
    } else if constexpr (std::is_same_v<T, Runtime>) {
        return runtime_;
    } else if constexpr (std::is_same_v<T, Log>) {
        return runtime_.GetLog();
    } else if constexpr (std::is_base_of_v<RuntimeModule, T>) {
        if (T* module = runtime_.FindModule<T>()) return *module;
    }
    throw DiError("nothing is bound for " + TypeName<T>() +
                  (injectee ? " (needed by " + TypeName(*injectee) + ")" : std::string()));
}

template <class T>
std::vector<T*> DiContainer::ResolveAllFor(const std::type_info* injectee) {
    std::vector<T*> all;
    for (DiContainer* container = this; container; container = container->parent_) {
        for (Detail::Binding* binding : container->MatchingBindings(typeid(T), injectee)) {
            Detail::Provided provided = container->ProvideConcrete(*binding);
            all.push_back(static_cast<T*>(binding->Cast(provided.object, typeid(T))));
        }
    }
    return all;
}

template <class T>
std::shared_ptr<T> DiContainer::ResolveSharedFor(const std::type_info* injectee) {
    for (DiContainer* container = this; container; container = container->parent_) {
        if (Detail::Binding* binding = container->FindBinding(typeid(T), injectee, false)) {
            Detail::Provided provided = container->ProvideConcrete(*binding);
            return std::shared_ptr<T>(provided.owner,
                                      static_cast<T*>(binding->Cast(provided.object, typeid(T))));
        }
    }
    throw DiError("nothing is bound for " + TypeName<T>() +
                  (injectee ? " (needed by " + TypeName(*injectee) + ")" : std::string()));
}

template <class T>
std::shared_ptr<T> DiContainer::Construct(std::vector<std::any>* arguments) {
    constexpr int arity = Detail::InjectableArity<T>();
    static_assert(arity >= 0, "the container cannot call any constructor of this type");
    Detail::ArgumentResolver resolver(*this, typeid(T), arguments);
    std::shared_ptr<T> made = [&]<size_t... I>(std::index_sequence<I...>) {
        // Braces fix the order in which parameters are filled, so extra arguments of the same
        // type reach the parameters in the order given.
        if constexpr (requires { T{Detail::SlotAt<T, I>{&resolver}...}; }) {
            return std::shared_ptr<T>(new T{Detail::SlotAt<T, I>{&resolver}...});
        } else {
            return std::shared_ptr<T>(new T(Detail::SlotAt<T, I>{&resolver}...));
        }
    }
    (std::make_index_sequence<static_cast<size_t>(arity)>{});
    resolver.CheckAllArgumentsUsed();
    return made;
}

template <class T, class... Extra>
T& DiContainer::Instantiate(Extra&&... extra) {
    std::vector<std::any> arguments;
    (arguments.emplace_back(std::decay_t<Extra>(std::forward<Extra>(extra))), ...);
    std::shared_ptr<T> made = Construct<T>(&arguments);
    T& object = *made;
    Adopt(nullptr, Detail::Provided{std::move(made), &object});
    return object;
}

template <class C>
void DiContainer::Inject(C& component) {
    if constexpr (Detail::HasConstructMember<C>) Detail::CallConstruct(component, *this);
}

namespace Detail {

template <class V>
V& ArgumentResolver::Get() {
    if (arguments_) {
        for (size_t i = 0; i < arguments_->size(); ++i) {
            if (!used_[i] && (*arguments_)[i].type() == typeid(V)) {
                used_[i] = true;
                return *std::any_cast<V>(&(*arguments_)[i]);
            }
        }
    }
    if constexpr (std::is_pointer_v<V>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<V>>;
        return Keep<V>(static_cast<V>(container_.ResolveRaw(typeid(Target), &injectee_)));
    } else if constexpr (IsVector<V>::value) {
        using Element = typename V::value_type;
        static_assert(std::is_pointer_v<Element>, "list parameters are std::vector<T*>");
        return Keep<V>(
            container_.template ResolveAllFor<std::remove_cv_t<std::remove_pointer_t<Element>>>(
                &injectee_));
    } else if constexpr (IsSharedPtr<V>::value) {
        return Keep<V>(container_.template ResolveSharedFor<typename V::element_type>(&injectee_));
    } else if constexpr (IsPlainValue<V>) {
        throw DiError("no extra argument of type " + TypeName<V>() + " for " + TypeName(injectee_));
    } else {
        return container_.template ResolveFor<V>(&injectee_);
    }
}

}  // namespace Detail

}  // namespace Engine
