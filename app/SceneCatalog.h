#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class Runtime;
class Scene;
}  // namespace Engine

namespace Larkspindle {

struct LaunchOptions;

/// Scenes built in code (engine demos), by name. Scenes made by designers live under assets/
/// and are loaded by the scene manager; this catalogue is for the ones without a file.
class SceneCatalog {
public:
    using Builder = std::function<void(Engine::Runtime&, Engine::Scene&, const LaunchOptions&)>;

    /// The catalogue with every built-in scene.
    static SceneCatalog Standard();

    void Add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    /// Builder for `name`, or nullptr.
    const Builder* Find(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Builder> builders_;
};

}  // namespace Larkspindle
