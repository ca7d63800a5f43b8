/*
 * Turns the JSON nodes of templates and scene files into live game objects in two passes. The
 * first pass creates the objects, sets names, tags, layers and poses, adds components, and queues
 * each component's or typed transform's remaining members in pending_. ApplyFields then reads that
 * queue, when everything a field may refer to exists, and Finish ends construction from the roots.
 * Callers add templates or scene objects first, then call ApplyFields, then Finish; a builder
 * destroyed before Finish destroys what it built. The queue points into the JSON nodes, so a
 * source document must outlive ApplyFields.
 */
#include "engine/resources/TemplateBuilder.h"

#include "engine/core/Scene.h"
#include "engine/resources/FieldCodec.h"
#include "engine/resources/DesignerFiles.h"
#include "engine/resources/TypeRegistry.h"

namespace Engine {

/// What fields of one file see while they are read: objects by path from the file's root (or
/// from the scene's roots for scene files), assets and templates through the designer files.
class TemplateBuilder::FileContext : public LoadContext {
  public:
    FileContext(DesignerFiles& files, Scene& scene, std::string fileName, GameObject* root)
        : files_(files), scene_(scene), fileName_(std::move(fileName)), root_(root) {}

    void SetRoot(GameObject& root) { root_ = &root; }

    GameObject* ResolveObject(const std::string& path) override {
        // A leading slash searches from the scene even inside a template; other paths start at the
        // file's root when there is one.
        if (!path.empty() && path.front() == '/') return scene_.Find(path);
        // Scene files have no single root, so "" and "." name nothing there, while "Body/Hand" is
        // looked up in the scene.
        if (!root_) return path.empty() || path == "." ? nullptr : scene_.Find(path);
        if (path.empty() || path == ".") return root_;
        Transform* found = root_->GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    // The requested type is not compared here; the asset comes back whatever its type.
    std::shared_ptr<Asset> LoadAsset(const std::string& path, const std::type_info&) override {
        return files_.LoadAsset(path);
    }
    std::shared_ptr<const Template> LoadTemplate(const std::string& path) override {
        return files_.LoadTemplate(path);
    }
    const std::string& FileName() const override { return fileName_; }

  private:
    DesignerFiles& files_;
    Scene& scene_;
    std::string fileName_;
    GameObject* root_;
};

namespace {

// Walks up the parents, putting each name in front: Hand under Body under Player gives
// "Player/Body/Hand". Parents above a template's own root are included.
std::string PathOf(const GameObject& object) {
    std::string path = object.GetName();
    for (const Transform* t = object.GetTransform().GetParent(); t; t = t->GetParent()) {
        path = t->GetGameObject().GetName() + "/" + path;
    }
    return path;
}

// Reads one value and puts the file and place in front of a ResourceError's message. Exceptions of
// other types pass through unchanged.
template <class T>
T ReadValue(const Json& value, LoadContext& context, const std::string& where) {
    T out{};
    try {
        FieldCodec<T>::Read(value, out, context);
    } catch (const ResourceError& error) {
        throw ResourceError(context.FileName() + ": " + where + ": " + error.what());
    }
    return out;
}

}  // namespace

TemplateBuilder::TemplateBuilder(DesignerFiles& files, Scene& scene)
    : files_(files), scene_(scene) {}

TemplateBuilder::~TemplateBuilder() {
    if (finished_) return;
    // Reached when building stopped early, for instance by an exception. Handles are used because
    // an object may already be gone by its turn; those are skipped.
    for (const Handle<GameObject>& object : built_) {
        if (GameObject* alive = object.Get()) alive->Destroy();
    }
}

TemplateBuilder::FileContext& TemplateBuilder::NewContext(std::string fileName, GameObject* root) {
    // Each context is allocated separately, so the references handed out and the pointers in
    // pending_ stay valid as contexts_ grows.
    contexts_.push_back(
        std::make_unique<FileContext>(files_, scene_, std::move(fileName), root));
    return *contexts_.back();
}

GameObject& TemplateBuilder::AddTemplate(const Template& source, Transform* parent) {
    GameObject& root = BuildTemplateRoot(source, parent);
    roots_.push_back(&root);
    return root;
}

void TemplateBuilder::AddSceneObjects(const Json& objects, const std::string& fileName) {
    FileContext& context = NewContext(fileName, nullptr);
    for (const Json& node : objects) {
        GameObject& root = node.contains("instance") ? BuildInstance(node, nullptr, context)
                                                     : BuildNode(node, nullptr, context);
        roots_.push_back(&root);
    }
}

GameObject& TemplateBuilder::BuildTemplateRoot(const Template& source, Transform* parent) {
    FileContext& context = NewContext(source.GetFileName(), nullptr);
    GameObject& root = BuildNode(source.GetRoot(), parent, context);
    // The root is known only once its tree is built. That is early enough, because the queued
    // fields that resolve paths are not read until ApplyFields.
    context.SetRoot(root);
    return root;
}

GameObject& TemplateBuilder::BuildNode(const Json& node, Transform* parent, FileContext& context) {
    GameObject& object = scene_.CreateGameObject(node.at("name").get<std::string>(), parent);
    object.BeginConstruction();
    // Recorded before anything below can throw, so the destructor also finds a half-built object.
    built_.emplace_back(&object);
    const std::string where = "object '" + PathOf(object) + "'";
    if (auto it = node.find("tag"); it != node.end()) {
        object.SetTag(ReadValue<std::string>(*it, context, where + ": tag"));
    }
    if (auto it = node.find("layer"); it != node.end()) {
        const int layer = ReadValue<int>(*it, context, where + ": layer");
        // Both ends are accepted: 0 and 31 pass, -1 and 32 are refused.
        if (layer < 0 || layer > 31)
            throw ResourceError(context.FileName() + ": " + where + ": layer must be within 0..31");
        object.SetLayer(layer);
    }
    if (auto it = node.find("transform"); it != node.end()) {
        const TypeInfo* type = files_.GetTypeRegistry().Find(it->at("type").get<std::string>());
        // A type registered without useTransform, such as a component, is refused just like an
        // unregistered name.
        if (!type || !type->useTransform) {
            throw ResourceError(context.FileName() + ": " + where + ": unknown transform type '" +
                                it->at("type").get<std::string>() + "'");
        }
        // Done before the pose is set and children are attached, since both go through the
        // object's GetTransform().
        Transform& transform = type->useTransform(object);
        pending_.push_back({&transform, type, &*it, &context, where + ": transform " + type->name});
    }
    ApplyPose(object, node, context);
    AddComponents(object, node, context);
    if (auto it = node.find("children"); it != node.end()) {
        for (const Json& child : *it) {
            if (child.contains("instance")) {
                BuildInstance(child, &object.GetTransform(), context);
            } else {
                BuildNode(child, &object.GetTransform(), context);
            }
        }
    }
    return object;
}

GameObject& TemplateBuilder::BuildInstance(const Json& node, Transform* parent,
                                           FileContext& context) {
    const std::string path = node.at("instance").get<std::string>();
    std::shared_ptr<const Template> nested = files_.LoadTemplate(path);
    // pending_ will point into this template's JSON, so the builder shares ownership of it until
    // the fields are read.
    keepAlive_.push_back(nested);
    // The nested template gets its own context, so its paths start at its own root and its errors
    // name its own file.
    GameObject& root = BuildTemplateRoot(*nested, parent);
    if (auto it = node.find("name"); it != node.end()) {
        root.SetName(ReadValue<std::string>(*it, context, "instance of '" + path + "': name"));
    }
    // Applied after the template's own pose, so members given on the instance win and absent ones
    // keep the template's value. With a template position of (0, 1, 0) and an instance giving only
    // a rotation, the position stays (0, 1, 0).
    ApplyPose(root, node, context);
    return root;
}

// Sets only the members present in the node, relative to the parent; rotation is read as three
// Euler angles.
void TemplateBuilder::ApplyPose(GameObject& object, const Json& node, FileContext& context) {
    const std::string where = "object '" + PathOf(object) + "'";
    Transform& transform = object.GetTransform();
    if (auto it = node.find("position"); it != node.end()) {
        transform.SetLocalPosition(ReadValue<Vector3>(*it, context, where + ": position"));
    }
    if (auto it = node.find("rotation"); it != node.end()) {
        transform.SetLocalEulerAngles(ReadValue<Vector3>(*it, context, where + ": rotation"));
    }
    if (auto it = node.find("scale"); it != node.end()) {
        transform.SetLocalScale(ReadValue<Vector3>(*it, context, where + ": scale"));
    }
    if (auto it = node.find("active"); it != node.end()) {
        object.SetActive(ReadValue<bool>(*it, context, where + ": active"));
    }
}

void TemplateBuilder::AddComponents(GameObject& object, const Json& node, FileContext& context) {
    auto it = node.find("components");
    if (it == node.end()) return;
    const std::string where = "object '" + PathOf(object) + "'";
    for (const Json& entry : *it) {
        const std::string typeName = entry.at("type").get<std::string>();
        const TypeInfo* type = files_.GetTypeRegistry().Find(typeName);
        if (!type || !type->addComponent) {
            throw ResourceError(context.FileName() + ": " + where + ": unknown component type '" +
                                typeName + "'");
        }
        Component& component = type->addComponent(object);
        const std::string componentWhere = where + ": component " + typeName;
        // A type that declares its own "enabled" field has it read with the others in ApplyFields;
        // for the rest the switch is set here.
        if (auto enabled = entry.find("enabled");
            enabled != entry.end() && !type->FindField("enabled")) {
            component.SetEnabled(ReadValue<bool>(*enabled, context, componentWhere + ": enabled"));
        }
        // Only queued, because a field may refer to an object or component that comes later in the
        // tree.
        pending_.push_back({&component, type, &entry, &context, componentWhere});
    }
}

void TemplateBuilder::ApplyFields() {
    for (const PendingFields& item : pending_) {
        for (const auto& [key, value] : item.entry->items()) {
            if (key == "type") continue;
            const FieldInfo* field = item.type->FindField(key);
            if (!field) {
                // Already handled by AddComponents when the type has no such field.
                if (key == "enabled") continue;
                throw ResourceError(item.context->FileName() + ": " + item.where +
                                    ": unknown field '" + key + "'");
            }
            try {
                field->read(item.target, value, *item.context);
            } catch (const ResourceError& error) {
                throw ResourceError(item.context->FileName() + ": " + item.where + ": field '" +
                                    key + "': " + error.what());
            }
        }
    }
    // Cleared only after every field was read, so a second call does not apply them again.
    pending_.clear();
}

void TemplateBuilder::Finish() {
    // Set before the loop, so from here on the destructor leaves the objects alone, even if
    // finishing one of them throws.
    finished_ = true;
    // Children and instances nested below another object are not in roots_; only top-level objects
    // are finished directly.
    for (GameObject* root : roots_) root->FinishConstruction();
}

}  // namespace Engine
