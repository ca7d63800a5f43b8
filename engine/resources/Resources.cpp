/*
 * Turns resource paths into JSON files under the assets folder, loads them as shared assets or
 * checked templates, and builds live object trees. Loading a template validates its names against
 * the type registry and loads the templates it places, so building can start from checked data.
 * Template instances are delegated to a TemplateBuilder, while live objects are cloned here in two
 * passes that share a CloneMap: first objects and components, then fields. Both ways finish
 * construction last, once the fields are set. The two caches are filled by the loaders and emptied
 * by ClearCache; a load that fails leaves no entry for its own path.
 */
#include "engine/resources/Resources.h"


#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/BoundedFile.h"
#include "engine/resources/CloneMap.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/CoreTypes.h"
#include "engine/resources/TemplateBuilder.h"

namespace Engine {

namespace {

/// Assets have no objects to point at; asset and template references go through Resources.
class AssetContext : public LoadContext {
  public:
    AssetContext(Resources& resources, std::string fileName)
        : resources_(resources), fileName_(std::move(fileName)) {}
    GameObject* ResolveObject(const std::string&) override { return nullptr; }
    std::shared_ptr<Asset> LoadAsset(const std::string& path, const std::type_info&) override {
        return resources_.LoadAsset(path);
    }
    std::shared_ptr<const Template> LoadTemplate(const std::string& path) override {
        return resources_.LoadTemplate(path);
    }
    const std::string& FileName() const override { return fileName_; }

  private:
    Resources& resources_;
    std::string fileName_;
};

// Members that CheckNode accepts on an ordinary object. TemplateBuilder has to read whatever is
// listed here, otherwise a member would pass the check and silently do nothing. The static set is
// built on the first call and then shared.
const std::set<std::string>& NodeMembers() {
    static const std::set<std::string> members{"name",       "tag",      "layer", "active",
                                               "position",   "rotation", "scale", "transform",
                                               "components", "children"};
    return members;
}

// An instance may override only its name, pose and active state. Members such as "tag",
// "components" or "children" are refused, because they belong to the placed template.
const std::set<std::string>& InstanceMembers() {
    static const std::set<std::string> members{"instance", "name",  "position",
                                               "rotation", "scale", "active"};
    return members;
}

void ApplyWorldPose(GameObject& root, const InstantiateOptions& options) {
    if (options.position) root.GetTransform().SetPosition(*options.position);
    if (options.rotation) root.GetTransform().SetRotation(*options.rotation);
}

struct ClonedComponent {
    const Component* original;
    Component* copy;
    const TypeInfo* type;
};

}  // namespace

Resources::Resources(Runtime& runtime, std::filesystem::path root)
    : runtime_(runtime), root_(std::move(root)) {
    RegisterCoreTypes(registry_);
}

// Resource paths and file references come from designer files and the command line: they
// stay inside the assets folder whatever they contain.
bool Resources::IsInsideAssets(std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.find('\\') != relative.npos ||
        relative.find('\0') != relative.npos) {
        return false;
    }
    // Steps are compared whole, so "UI/a..b.png" passes while "UI/../x" fails on its second step.
    // A trailing slash, as in "UI/", yields an empty last step and is refused too.
    for (const auto& part : std::filesystem::path(relative)) {
        if (part == ".." || part == "." || part.empty()) return false;
    }
    return true;
}

std::filesystem::path Resources::InsideRoot(const std::string& relative, const char* what) const {
    if (!IsInsideAssets(relative)) throw ResourceError(fmt::format("invalid {} '{}'", what, relative));
    return root_ / relative;
}

// The extension is appended rather than replaced, so "Scenes/Level.1" becomes
// "Scenes/Level.1.json".
std::filesystem::path Resources::FileOf(const std::string& path) const {
    return InsideRoot(path, "resource path").concat(".json");
}

std::filesystem::path Resources::AssetFile(const std::string& relativeFile) const {
    return InsideRoot(relativeFile, "asset file reference");
}

bool Resources::Exists(const std::string& path) const {
    std::error_code error;
    try {
        return std::filesystem::is_regular_file(FileOf(path), error);
    } catch (const ResourceError&) {
        return false;
    }
}

Json Resources::ReadJson(const std::string& path) const {
    const std::filesystem::path file = FileOf(path);
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        throw ResourceError(path + ".json: file not found in " + root_.string());
    }
    std::string text;
    // Read reports failure as a non-empty text. The limit is the default of JsonLimits, 16 MiB,
    // the same one that Parse applies below through its default argument.
    if (const std::string failure = BoundedFile::Read(file, JsonLimits{}.maxBytes, text);
        !failure.empty()) {
        throw ResourceError(path + ".json: " + failure);
    }
    try {
        return JsonReader::Parse(text);
    } catch (const JsonReadError& error) {
        throw ResourceError(path + ".json: malformed JSON: " + error.what());
    }
}

// An asset file is flat: "type" picks the registered factory and each other member must be one of
// its fields. Reading a field may call this again for another asset through the context.
std::shared_ptr<Asset> Resources::LoadAsset(const std::string& path) {
    if (auto it = assets_.find(path); it != assets_.end()) return it->second;
    const std::string fileName = path + ".json";
    const Json document = ReadJson(path);
    if (!document.is_object() || !document.contains("type") || !document["type"].is_string()) {
        throw ResourceError(fileName + ": an asset needs a \"type\" member");
    }
    const std::string typeName = document["type"].get<std::string>();
    const TypeInfo* type = registry_.Find(typeName);
    if (!type || !type->createAsset)
        throw ResourceError(fileName + ": unknown asset type '" + typeName + "'");
    std::shared_ptr<Asset> asset = type->createAsset();
    asset->SetResourcePath(path);
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name. For "UI/Coin" it gives 2, and substr(3) is "Coin".
    asset->SetName(path.substr(path.find_last_of('/') + 1));
    // Cached before its fields are read, so assets that refer to each other load once.
    assets_[path] = asset;
    try {
        AssetContext context(*this, fileName);
        for (const auto& [key, value] : document.items()) {
            if (key == "type") continue;
            const FieldInfo* field = type->FindField(key);
            if (!field)
                throw ResourceError(fileName + ": " + typeName + ": unknown field '" + key + "'");
            try {
                field->read(asset.get(), value, context);
            } catch (const ResourceError& error) {
                throw ResourceError(fileName + ": " + typeName + ": field '" + key +
                                    "': " + error.what());
            }
        }
        try {
            // Called after the last field, so that the check sees the values from the file. In a
            // cycle, an asset met through the cache may not have reached this point yet.
            asset->CheckLoaded();
        } catch (const ResourceError& error) {
            throw ResourceError(fileName + ": " + typeName + ": " + error.what());
        }
    } catch (...) {
        // Removes the half-read asset, so the next request reads the file again instead of getting
        // it from the cache.
        assets_.erase(path);
        throw;
    }
    return asset;
}

// templatesLoading_ holds the templates whose check is in progress. If A places B and B places A,
// loading A checks B, which asks for A again: A is not cached yet but is in the set, so the load
// stops with an error instead of recursing without end.
std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    const std::string fileName = path + ".json";
    if (templatesLoading_.contains(path)) {
        throw ResourceError(fileName + ": the template places an instance of itself");
    }
    Json document = ReadJson(path);
    if (!document.is_object() || !document.contains("template") ||
        !document["template"].is_object()) {
        throw ResourceError(fileName + ": a template needs a \"template\" object");
    }
    templatesLoading_.insert(path);
    try {
        // Checked before it is cached, and this also loads the templates placed inside. The mark
        // is removed on both ways out, or a retry after a failure would be reported as a cycle.
        CheckNode(document["template"], fileName, "");
    } catch (...) {
        templatesLoading_.erase(path);
        throw;
    }
    templatesLoading_.erase(path);
    auto loaded = std::make_shared<const Template>(path, std::move(document["template"]));
    templates_[path] = loaded;
    return loaded;
}

void Resources::ValidateNodes(const Json& nodes, const std::string& fileName) {
    if (!nodes.is_array()) throw ResourceError(fileName + ": expected a list of objects");
    for (const Json& node : nodes) {
        if (node.is_object() && node.contains("instance")) {
            CheckInstanceNode(node, fileName, "");
        } else {
            CheckNode(node, fileName, "");
        }
    }
}

// Checks names and structure, then descends into the children. Values such as "position", "layer"
// or a field's content are not read here; they are reported when an instance is built. `path`
// grows on the way down, so Hand inside Body is reported as "Body/Hand".
void Resources::CheckNode(const Json& node, const std::string& fileName,
                          const std::string& parentPath) {
    if (!node.is_object())
        throw ResourceError(fileName + ": under '" + parentPath + "': expected an object");
    if (!node.contains("name") || !node["name"].is_string()) {
        throw ResourceError(fileName + ": under '" + parentPath + "': an object needs a \"name\"");
    }
    const std::string path = parentPath.empty()
                                 ? node["name"].get<std::string>()
                                 : parentPath + "/" + node["name"].get<std::string>();
    const std::string where = fileName + ": object '" + path + "'";
    for (const auto& [key, value] : node.items()) {
        if (!NodeMembers().contains(key))
            throw ResourceError(where + ": unknown member '" + key + "'");
    }
    if (auto it = node.find("transform"); it != node.end()) {
        if (!it->is_object() || !it->contains("type") || !(*it)["type"].is_string()) {
            throw ResourceError(where + ": \"transform\" needs a \"type\"");
        }
        const std::string typeName = (*it)["type"].get<std::string>();
        const TypeInfo* type = registry_.Find(typeName);
        if (!type || !type->useTransform)
            throw ResourceError(where + ": unknown transform type '" + typeName + "'");
        CheckFields(*it, *type, where + ": transform " + typeName, false);
    }
    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) throw ResourceError(where + ": \"components\" must be a list");
        for (const Json& entry : *it) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                throw ResourceError(where + ": a component needs a \"type\"");
            }
            const std::string typeName = entry["type"].get<std::string>();
            const TypeInfo* type = registry_.Find(typeName);
            if (!type || !type->addComponent) {
                throw ResourceError(where + ": unknown component type '" + typeName + "'");
            }
            CheckFields(entry, *type, where + ": component " + typeName, true);
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) throw ResourceError(where + ": \"children\" must be a list");
        for (const Json& child : *it) {
            if (child.is_object() && child.contains("instance")) {
                CheckInstanceNode(child, fileName, path);
            } else {
                CheckNode(child, fileName, path);
            }
        }
    }
}

// Callers have already seen that "instance" exists, which matters because indexing a const Json
// with a missing key is not allowed.
void Resources::CheckInstanceNode(const Json& node, const std::string& fileName,
                                  const std::string& parentPath) {
    const std::string where = fileName + ": instance under '" + parentPath + "'";
    for (const auto& [key, value] : node.items()) {
        if (!InstanceMembers().contains(key))
            throw ResourceError(where + ": unknown member '" + key + "'");
    }
    if (!node["instance"].is_string())
        throw ResourceError(where + ": \"instance\" must be a template path");
    if (node.contains("name") && !node["name"].is_string())
        throw ResourceError(where + ": \"name\" must be a text");
    try {
        LoadTemplate(node["instance"].get<std::string>());
    } catch (const ResourceError& error) {
        throw ResourceError(where + ": " + error.what());
    }
}

// Only names are checked, apart from the built-in "enabled" switch. A type that registers its own
// "enabled" field is matched first, so its value need not be a boolean here. Transforms pass false
// and therefore have no such switch.
void Resources::CheckFields(const Json& entry, const TypeInfo& type, const std::string& where,
                            bool allowEnabled) {
    for (const auto& [key, value] : entry.items()) {
        if (key == "type" || type.FindField(key)) continue;
        if (allowEnabled && key == "enabled") {
            if (!value.is_boolean())
                throw ResourceError(where + ": \"enabled\" must be true or false");
            continue;
        }
        throw ResourceError(where + ": unknown field '" + key + "'");
    }
}

// The parent wins over an explicit scene, because a child has to live in the scene of its parent.
// Having no scene at all is a caller's mistake, so it is a logic_error and not a ResourceError.
Scene& Resources::TargetScene(const InstantiateOptions& options) const {
    if (options.parent) return options.parent->GetScene();
    if (options.scene) return *options.scene;
    if (Scene* active = runtime_.GetActiveScene()) return *active;
    throw std::logic_error("Instantiate: there is no scene to place the instance in");
}

GameObject& Resources::Instantiate(const Template& source, const InstantiateOptions& options) {
    // Until Finish runs, the builder owns the cleanup: an exception from any step below,
    // beforeWake included, makes its destructor destroy the objects built so far.
    TemplateBuilder builder(*this, TargetScene(options));
    GameObject& root = builder.AddTemplate(source, options.parent);
    root.SetName(root.GetName() + "(Clone)");
    builder.ApplyFields();
    // After the fields: a rect transform's layout fields would otherwise move the root back.
    ApplyWorldPose(root, options);
    if (options.beforeWake) options.beforeWake(root);
    builder.Finish();
    return root;
}

GameObject& Resources::Instantiate(const Template& source, Transform* parent,
                                   const Vector3& position, const Quaternion& rotation) {
    return Instantiate(source, InstantiateOptions{parent, position, rotation});
}

GameObject& Resources::Instantiate(const GameObject& original, Transform* parent,
                                   const Vector3& position, const Quaternion& rotation) {
    return Instantiate(original, InstantiateOptions{parent, position, rotation});
}

GameObject& Resources::Instantiate(const GameObject& original, const InstantiateOptions& options) {
    Scene& scene = TargetScene(options);
    CloneMap map;
    std::vector<ClonedComponent> components;
    std::vector<Handle<GameObject>> built;
    // Creates the objects and components of one subtree and fills the map. A lambda cannot name
    // itself, so it receives itself as `self` to recurse.
    auto cloneTree = [&](auto& self, const GameObject& source, Transform* parent) -> GameObject& {
        GameObject& copy = scene.CreateGameObject(source.GetName(), parent);
        copy.BeginConstruction();
        built.emplace_back(&copy);
        map.Add(&source, &copy);
        copy.SetTag(source.GetTag());
        copy.SetLayer(source.GetLayer());
        const Transform& from = source.GetTransform();
        const TypeInfo* transformType = registry_.FindFor(from);
        if (!transformType || !transformType->useTransform) {
            throw ResourceError("cannot copy '" + source.GetName() +
                                "': its transform type is not registered");
        }
        Transform& to = transformType->useTransform(copy);
        to.SetLocalPosition(from.GetLocalPosition());
        to.SetLocalRotation(from.GetLocalRotation());
        to.SetLocalScale(from.GetLocalScale());
        map.Add(&from, &to);
        components.push_back({&from, &to, transformType});
        for (const auto& owned : source.GetComponents()) {
            const Component& component = *owned;
            // The transform was already paired above; pairing it again would copy it twice.
            // Components about to be destroyed are left out.
            if (&component == &from || component.IsDestroyRequested()) continue;
            const TypeInfo* type = registry_.FindFor(component);
            if (!type || !type->addComponent) {
                throw ResourceError("cannot copy '" + source.GetName() + "': component " +
                                    typeid(component).name() + " is not registered");
            }
            Component& added = type->addComponent(copy);
            added.SetEnabled(component.IsEnabled());
            map.Add(&component, &added);
            components.push_back({&component, &added, type});
        }
        copy.SetActive(source.IsActiveSelf());
        for (Transform* child : from.GetChildren()) {
            if (!child->GetGameObject().IsDestroyRequested())
                self(self, child->GetGameObject(), &copy.GetTransform());
        }
        return copy;
    };
    try {
        GameObject& root = cloneTree(cloneTree, original, options.parent);
        root.SetName(original.GetName() + "(Clone)");
        // The local pose copied above is relative to the original's parent, which the copy lacks.
        // With an unrotated, unscaled parent at x = 10 and a local x of 1, the copy is placed at
        // world x = 11.
        if (!options.parent) {
            root.GetTransform().SetPositionAndRotation(original.GetTransform().GetPosition(),
                                                       original.GetTransform().GetRotation());
        }
        // Waits until the map is complete, because a field may refer to an object later in the
        // tree. Doing this inside cloneTree would miss such references.
        for (const ClonedComponent& item : components) {
            for (const FieldInfo& field : item.type->fields)
                field.copy(item.original, item.copy, map);
        }
        // After the fields: a rect transform's layout fields would otherwise move the root back.
        ApplyWorldPose(root, options);
        root.FinishConstruction();
        return root;
    } catch (...) {
        // Handles are used since destroying one object may take others with it; those that are
        // gone are skipped.
        for (const Handle<GameObject>& object : built) {
            if (GameObject* alive = object.Get()) alive->Destroy();
        }
        throw;
    }
}

// Assets and templates held elsewhere stay alive through their shared_ptr, but the next load gives
// a new object, so old and new ones can exist side by side.
void Resources::ClearCache() {
    assets_.clear();
    templates_.clear();
}

}  // namespace Engine
