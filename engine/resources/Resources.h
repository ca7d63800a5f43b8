#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/RuntimeModule.h"
#include "engine/math/Math.h"
#include "engine/resources/Asset.h"
#include "engine/resources/DesignerFiles.h"
#include "engine/resources/InstantiateOptions.h"
#include "engine/resources/Json.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateRef.h"
#include "engine/resources/TypeRegistry.h"

namespace Engine {

class Runtime;
class Scene;

/// The designer content under the assets folder: assets and templates loaded by resource path
/// (cached and shared), instances built from templates or copied from live objects, and the
/// registry of the types those files may name.
class Resources : public RuntimeModule, public DesignerFiles {
  public:
    /// `root` is the assets folder; the engine's core types are registered at once.
    Resources(Runtime& runtime, std::filesystem::path root);

    /// The component, asset and transform types designer files may name.
    TypeRegistry& GetTypeRegistry() { return registry_; }
    const TypeRegistry& GetTypeRegistry() const override { return registry_; }
    const std::filesystem::path& GetRoot() const { return root_; }
    Runtime& GetRuntime() const { return runtime_; }

    /// True when `relative` names something inside the assets folder: not empty, not absolute,
    /// no "." or ".." step, no backslash or NUL.
    static bool IsInsideAssets(std::string_view relative);
    /// The file a designer file refers to by its path relative to the assets folder ("UI/coin.png");
    /// throws ResourceError when the reference would lead outside the assets folder.
    std::filesystem::path AssetFile(const std::string& relativeFile) const;
    /// True when a file exists for `path` ("Scenes/Game").
    bool Exists(const std::string& path) const;
    /// Reads the JSON file of `path`; throws ResourceError when missing or malformed.
    Json ReadJson(const std::string& path) const;

    /// The asset at `path`, loaded once and shared; throws ResourceError when it cannot be
    /// loaded or is not an A.
    template <class A>
    std::shared_ptr<A> Load(const std::string& path) {
        std::shared_ptr<A> typed = std::dynamic_pointer_cast<A>(LoadAsset(path));
        if (!typed) throw ResourceError(path + ".json: the asset is not of the requested type");
        return typed;
    }
    /// The asset at `path` whatever its type, loaded once and shared.
    std::shared_ptr<Asset> LoadAsset(const std::string& path) override;
    /// The template at `path`, parsed and checked once, then shared.
    std::shared_ptr<const Template> LoadTemplate(const std::string& path) override;

    /// Builds an instance of a template and returns its root (named like the template's root
    /// with "(Clone)" appended); its components wake once the whole tree is built and every
    /// field is set, in tree order.
    GameObject& Instantiate(const Template& source, const InstantiateOptions& options = {});
    /// Builds an instance under `parent` at a world position and rotation.
    GameObject& Instantiate(const Template& source, Transform* parent, const Vector3& position,
                            const Quaternion& rotation);
    /// Copies a live object with its descendants (the root named with "(Clone)" appended; at the
    /// original's world pose when no parent is given); every registered component is copied
    /// through its fields and references into the original tree are re-pointed into the copy.
    /// An unregistered component fails the copy with a ResourceError.
    GameObject& Instantiate(const GameObject& original, const InstantiateOptions& options = {});
    /// Copies a live object under `parent` at a world position and rotation.
    GameObject& Instantiate(const GameObject& original, Transform* parent, const Vector3& position,
                            const Quaternion& rotation);
    /// Builds an instance of a template reference and returns the wanted component of its root
    /// (the root itself for TemplateRef<GameObject>).
    template <class T>
    T& Instantiate(const TemplateRef<T>& reference, const InstantiateOptions& options = {}) {
        if (!reference.asset)
            throw ResourceError("empty template reference '" + reference.path + "'");
        return RootPart<T>(Instantiate(*reference.asset, options), reference.path);
    }
    /// Builds an instance of the template at `path` and returns the component T of its root.
    template <class T>
    T& InstantiateAs(const std::string& path, const InstantiateOptions& options = {}) {
        return RootPart<T>(Instantiate(*LoadTemplate(path), options), path);
    }

    /// Checks a list of designer nodes (a scene file's objects) against the registry: members,
    /// types and field names; nested templates are loaded. Throws ResourceError naming the file.
    void ValidateNodes(const Json& nodes, const std::string& fileName);

    /// Forgets every cached asset and template (files changed on disk, tests).
    void ClearCache();

  private:
    template <class T>
    T& RootPart(GameObject& root, const std::string& path) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return root;
        } else {
            if (T* part = root.GetComponent<T>()) return *part;
            root.Destroy();
            throw ResourceError(path + ".json: the root lacks the requested component");
        }
    }
    std::filesystem::path InsideRoot(const std::string& relative, const char* what) const;
    std::filesystem::path FileOf(const std::string& path) const;
    void CheckNode(const Json& node, const std::string& fileName, const std::string& parentPath);
    void CheckInstanceNode(const Json& node, const std::string& fileName,
                           const std::string& parentPath);
    void CheckFields(const Json& entry, const TypeInfo& type, const std::string& where,
                     bool allowEnabled);
    Scene& TargetScene(const InstantiateOptions& options) const;

    Runtime& runtime_;
    std::filesystem::path root_;
    TypeRegistry registry_;
    std::unordered_map<std::string, std::shared_ptr<Asset>> assets_;
    std::unordered_map<std::string, std::shared_ptr<const Template>> templates_;
    std::unordered_set<std::string> templatesLoading_;
};

}  // namespace Engine
