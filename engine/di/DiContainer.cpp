/*
 * Turns bindings into live objects and runs their lifecycle. A request climbs from a container
 * through its parents, and the first one with a match makes the object or reuses its single one.
 * Adopt then records a new object for ownership, ticking and disposal. Start-up makes the eager
 * and lifecycle-bound objects before InitializeAll starts them; from then on AddBinding refuses
 * new bindings and Adopt initialises late objects itself.
 */
#include "engine/di/DiContainer.h"

#include <algorithm>

#include "engine/resources/Resources.h"

namespace Engine {

namespace {

// The object arrives as void*, so only the cast stored with the contract can reach the interface.
// A service that implements ITickable but is not bound under it yields nullptr and is not ticked;
// so does an object without a binding, as from Instantiate.
template <class Interface>
Interface* LifecycleView(const Detail::Binding* binding, void* object) {
    if (!binding || !binding->HasContract(typeid(Interface))) return nullptr;
    return static_cast<Interface*>(binding->Cast(object, typeid(Interface)));
}

// Looked up at each use, so a container that loads nothing works without the module.
Resources& ResourcesOf(Runtime& runtime) {
    Resources* resources = runtime.FindModule<Resources>();
    if (!resources)
        throw DiError("the Resources module is missing: templates and assets cannot be loaded");
    return *resources;
}

}  // namespace

// Scene and parent are borrowed; unmatched requests follow parent_, so the parent must outlive
// this container.
DiContainer::DiContainer(Runtime& runtime, Scene* scene, DiContainer* parent)
    : runtime_(runtime), scene_(scene), parent_(parent) {}

DiContainer::~DiContainer() {
    Dispose();
    // The bindings' shared copies go first, so that the list below holds the last reference
    // of every object and they really end in reverse creation order: later objects may hold
    // references to earlier ones.
    for (Detail::Binding& binding : bindings_) binding.single.reset();
    while (!owned_.empty()) owned_.pop_back();
}

Detail::Binding& DiContainer::AddBinding() {
    if (initialized_) {
        throw DiError("bindings must be added while the context installs, not after it started");
    }
    // A deque keeps references to its elements valid as it grows, which the builders holding a
    // Binding& rely on.
    return bindings_.emplace_back();
}

std::vector<Detail::Binding*> DiContainer::MatchingBindings(std::type_index contract,
                                                            const std::type_info* injectee) const {
    std::vector<Detail::Binding*> conditional;
    std::vector<Detail::Binding*> plain;
    for (const Detail::Binding& binding : bindings_) {
        if (!binding.HasContract(contract)) continue;
        auto* mutableBinding = const_cast<Detail::Binding*>(&binding);
        if (!binding.whenInjectedInto) {
            plain.push_back(mutableBinding);
        } else if (injectee && *binding.whenInjectedInto == std::type_index(*injectee)) {
            conditional.push_back(mutableBinding);
        }
    }
    // Conditional matches hide plain ones. With one plain binding and one for U, a request from U
    // sees only the conditional one, and other requests see only the plain one.
    return conditional.empty() ? plain : conditional;
}

Detail::Binding* DiContainer::FindBinding(std::type_index contract, const std::type_info* injectee,
                                          bool searchParents) const {
    for (const DiContainer* container = this; container; container = container->parent_) {
        std::vector<Detail::Binding*> matches = container->MatchingBindings(contract, injectee);
        // Ambiguity is judged per container: a child's single match hides its parents' bindings
        // instead of clashing with them.
        if (matches.size() > 1) {
            throw DiError("several bindings for " + TypeName(contract));
        }
        if (matches.size() == 1) return matches.front();
        if (!searchParents) return nullptr;
    }
    return nullptr;
}

void* DiContainer::ResolveRaw(std::type_index contract, const std::type_info* injectee) {
    for (DiContainer* container = this; container; container = container->parent_) {
        Detail::Binding* binding = container->FindBinding(contract, injectee, false);
        if (!binding) continue;
        // The container that declares the binding makes the object, so a parent's service takes
        // its dependencies from the parent and is owned there, even when a child asked.
        Detail::Provided provided = container->ProvideConcrete(*binding);
        return binding->Cast(provided.object, contract);
    }
    return nullptr;
}

Detail::Provided DiContainer::ProvideConcrete(Detail::Binding& binding) {
    if (binding.single) return *binding.single;
    if (binding.resolving) {
        throw DiError("circular dependency while making " + TypeName(binding.concrete));
    }
    // Marks the binding while its source runs. If A needs B and B needs A, the second request for
    // A finds the mark and throws instead of recursing forever.
    binding.resolving = true;
    Detail::Provided provided;
    try {
        provided = binding.source(*this, binding);
    } catch (...) {
        // Without this reset, a retry after a failure would be reported as a circular dependency.
        binding.resolving = false;
        throw;
    }
    binding.resolving = false;
    // Stored before Adopt, because Adopt may call Initialize, and a request for the same service
    // from there must find this object rather than make another.
    if (binding.scope == Detail::BindingScope::Single) binding.single = provided;
    Adopt(&binding, provided);
    return provided;
}

void DiContainer::Adopt(const Detail::Binding* binding, const Detail::Provided& provided) {
    // Owner is empty for scene components and borrowed instances. Transient objects with an owner
    // stay here until the container is destroyed.
    if (provided.owner) owned_.push_back(provided.owner);
    if (auto* tickable = LifecycleView<ITickable>(binding, provided.object))
        tickables_.push_back(tickable);
    if (auto* late = LifecycleView<ILateTickable>(binding, provided.object))
        lateTickables_.push_back(late);
    if (auto* fixed = LifecycleView<IFixedTickable>(binding, provided.object))
        fixedTickables_.push_back(fixed);
    if (auto* disposable = LifecycleView<IDisposable>(binding, provided.object))
        disposables_.push_back(disposable);
    if (initialized_) {
        if (auto* initializable = LifecycleView<IInitializable>(binding, provided.object))
            initializable->Initialize();
    }
}

void DiContainer::ResolveEagerBindings() {
    for (Detail::Binding& binding : bindings_) {
        if (binding.nonLazy) ProvideConcrete(binding);
    }
    // Objects bound to a lifecycle interface are made too: nobody else would ask for them.
    for (Detail::Binding& binding : bindings_) {
        const bool driven =
            binding.HasContract(typeid(IInitializable)) || binding.HasContract(typeid(ITickable)) ||
            binding.HasContract(typeid(ILateTickable)) ||
            binding.HasContract(typeid(IFixedTickable)) || binding.HasContract(typeid(IDisposable));
        // Skips singles already made, perhaps as another object's dependency, and eager
        // transients, which the first loop has made once.
        if (driven && !binding.single && !binding.nonLazy) ProvideConcrete(binding);
    }
}

void DiContainer::InitializeAll() {
    if (initialized_) return;
    // Set before the loop so that an object first made inside some Initialize is initialised by
    // Adopt, and no binding can be added while bindings_ is being iterated.
    initialized_ = true;
    for (Detail::Binding& binding : bindings_) {
        if (!binding.single || !binding.HasContract(typeid(IInitializable))) continue;
        LifecycleView<IInitializable>(&binding, binding.single->object)->Initialize();
    }
}

void DiContainer::Tick() {
    // A Tick may create another tickable and reallocate the list, so this uses an index and
    // rereads the size. If the second of three services adds a fourth, it is ticked in this same
    // pass.
    for (size_t i = 0; i < tickables_.size(); ++i) tickables_[i]->Tick();
}

void DiContainer::LateTick() {
    for (size_t i = 0; i < lateTickables_.size(); ++i) lateTickables_[i]->LateTick();
}

void DiContainer::FixedTick() {
    for (size_t i = 0; i < fixedTickables_.size(); ++i) fixedTickables_[i]->FixedTick();
}

void DiContainer::Dispose() {
    if (disposed_) return;
    // Set first, so a Dispose call made by a service during shutdown returns at once.
    disposed_ = true;
    tickables_.clear();
    lateTickables_.clear();
    fixedTickables_.clear();
    for (auto it = disposables_.rbegin(); it != disposables_.rend(); ++it) (*it)->Dispose();
    disposables_.clear();
}

std::shared_ptr<Asset> DiContainer::LoadAsset(const std::string& path) {
    return ResourcesOf(runtime_).LoadAsset(path);
}

GameObject& DiContainer::CreateObjectUnderConstruction(std::string name) {
    Scene* scene = scene_ ? scene_ : runtime_.GetActiveScene();
    if (!scene) throw DiError("no scene to create '" + name + "' in");
    GameObject& object = scene->CreateGameObject(std::move(name));
    // The object is returned still under construction; the caller must call FinishConstruction
    // after adding and injecting its components.
    object.BeginConstruction();
    return object;
}

void DiContainer::Inject(GameObject& root) {
    const TypeRegistry& registry = ResourcesOf(runtime_).GetTypeRegistry();
    for (Component* component : root.GetComponentsInChildren<Component>(true)) {
        // Only the runtime type is known here, so Construct is reached through the registry,
        // unlike the template overload, which uses the static type.
        const TypeInfo* type = registry.FindFor(*component);
        if (type && type->construct) type->construct(*component, *this);
    }
}

GameObject& DiContainer::InstantiatePrefab(const Template& source, InstantiateOptions options) {
    if (!options.parent && !options.scene) options.scene = scene_;
    // The caller's own hook is kept and runs first, so it sees the components before injection.
    auto previous = std::move(options.beforeWake);
    options.beforeWake = [this, previous](GameObject& root) {
        if (previous) previous(root);
        Inject(root);
    };
    return ResourcesOf(runtime_).Instantiate(source, options);
}

GameObject& DiContainer::InstantiatePrefabResource(const std::string& path,
                                                   InstantiateOptions options) {
    return InstantiatePrefab(*ResourcesOf(runtime_).LoadTemplate(path), std::move(options));
}

}  // namespace Engine
