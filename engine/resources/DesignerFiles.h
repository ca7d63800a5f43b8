#pragma once
#include <memory>
#include <string>

namespace Engine {

class Asset;
class Template;
class TypeRegistry;

/// What building objects from designer files needs of the files themselves: other assets and
/// templates by resource path, and the types they may name. Resources is the one
/// implementation; the template builder sees only this, so the two do not include each other.
class DesignerFiles {
  public:
    virtual ~DesignerFiles() = default;

    /// The asset at `path` whatever its type, loaded once and shared.
    virtual std::shared_ptr<Asset> LoadAsset(const std::string& path) = 0;
    /// The template at `path`, parsed and checked once, then shared.
    virtual std::shared_ptr<const Template> LoadTemplate(const std::string& path) = 0;
    /// The component, asset and transform types designer files may name.
    virtual const TypeRegistry& GetTypeRegistry() const = 0;
};

}  // namespace Engine
