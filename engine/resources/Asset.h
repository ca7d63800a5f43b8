#pragma once
#include <string>

#include "engine/core/Object.h"

namespace Engine {

/// A designer asset: settings and catalogues made by designers, loaded by resource path and
/// shared by everyone who loads the same path.
class Asset : public Object {
public:
    ~Asset() override = default;
    /// The resource path it was loaded from ("Settings/ProjectileSettings"); empty when made in code.
    const std::string& GetResourcePath() const { return resourcePath_; }
    void SetResourcePath(std::string path) { resourcePath_ = std::move(path); }
    /// Checks the asset once its fields are read, so that a designer mistake is refused when the
    /// file loads rather than when the game first meets it. Throws ResourceError naming the
    /// field and the reason; the loader adds the file.
    virtual void CheckLoaded() const {}

private:
    std::string resourcePath_;
};

}  // namespace Engine
