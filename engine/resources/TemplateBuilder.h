#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Json.h"
#include "engine/resources/LoadContext.h"
#include "engine/resources/Template.h"

namespace Engine {

class DesignerFiles;
class Scene;
struct TypeInfo;

/// Builds object trees from designer nodes in three steps: create every object and component
/// (held under construction), then read every field once the whole tree exists (so references
/// may point anywhere in it), then let the engine wake the tree. Used for template instances
/// and for the objects of scene files. A builder is used once.
class TemplateBuilder {
  public:
    /// Builds into `scene` from `files`; both outlive the builder.
    TemplateBuilder(DesignerFiles& files, Scene& scene);
    TemplateBuilder(const TemplateBuilder&) = delete;
    TemplateBuilder& operator=(const TemplateBuilder&) = delete;
    /// Destroys whatever was built when the build did not reach Finish.
    ~TemplateBuilder();

    /// Creates the tree of a template under `parent`; returns its root.
    GameObject& AddTemplate(const Template& source, Transform* parent);
    /// Creates the root objects of a scene file; paths in their fields start at a scene root.
    void AddSceneObjects(const Json& objects, const std::string& fileName);
    /// Reads every field of everything created so far.
    void ApplyFields();
    /// Ends construction: components get Awake and OnEnable in tree order.
    void Finish();
    /// The root objects created so far, in order.
    const std::vector<GameObject*>& GetRoots() const { return roots_; }

  private:
    class FileContext;
    struct PendingFields {
        Object* target;
        const TypeInfo* type;
        const Json* entry;
        FileContext* context;
        std::string where;
    };

    GameObject& BuildNode(const Json& node, Transform* parent, FileContext& context);
    GameObject& BuildInstance(const Json& node, Transform* parent, FileContext& context);
    GameObject& BuildTemplateRoot(const Template& source, Transform* parent);
    void ApplyPose(GameObject& object, const Json& node, FileContext& context);
    void AddComponents(GameObject& object, const Json& node, FileContext& context);
    FileContext& NewContext(std::string fileName, GameObject* root);

    DesignerFiles& files_;
    Scene& scene_;
    std::deque<std::unique_ptr<FileContext>> contexts_;
    std::vector<std::shared_ptr<const Template>> keepAlive_;
    std::vector<PendingFields> pending_;
    std::vector<GameObject*> roots_;
    std::vector<Handle<GameObject>> built_;
    bool finished_ = false;
};

}  // namespace Engine
