#pragma once
#include <memory>
#include <string>
#include <typeinfo>

namespace Engine {

class GameObject;
class Asset;
class Template;

/// What a field reader may resolve while a designer file is being loaded. Implemented by the
/// template, scene and asset loaders.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// Object of the file being loaded by path relative to its root ("" or "." is the root,
    /// "Body/Hand" a descendant, "/Name/..." from a scene root); nullptr when not found.
    virtual GameObject* ResolveObject(const std::string& path) = 0;
    /// Designer asset by resource path, of the registered type `type`.
    virtual std::shared_ptr<Asset> LoadAsset(const std::string& path, const std::type_info& type) = 0;
    /// Template by resource path.
    virtual std::shared_ptr<const Template> LoadTemplate(const std::string& path) = 0;
    /// The file being loaded, for error messages.
    virtual const std::string& FileName() const = 0;
};

}  // namespace Engine
