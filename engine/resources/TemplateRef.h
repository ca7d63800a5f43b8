#pragma once
#include <memory>
#include <string>

namespace Engine {

class Template;

/// A designer reference to a template ("Player/Thrower"). T names the component the user
/// wants from the instance's root (GameObject for the object itself).
template <class T>
struct TemplateRef {
    std::string path;
    std::shared_ptr<const Template> asset;

    explicit operator bool() const { return asset != nullptr; }
};

}  // namespace Engine
