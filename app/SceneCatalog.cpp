/*
 * Maps scene names to functions that fill a scene from code; Standard registers the built-in ones,
 * and Find and Names read the map.
 */
#include "app/SceneCatalog.h"

#include "app/demos/AnimatorDemo.h"
#include "app/demos/PhysicsDemo.h"
#include "engine/ui/UiDemoOverlay.h"

namespace Larkspindle {

SceneCatalog SceneCatalog::Standard() {
    SceneCatalog catalog;
    // Each demo adds itself here: catalog.Add("PhysicsDemo", BuildPhysicsDemo);
    catalog.Add("PhysicsDemo", BuildPhysicsDemo);
    catalog.Add("AnimatorDemo", BuildAnimatorDemo);
    catalog.Add("UiDemo", [](Engine::Runtime&, Engine::Scene& scene, const LaunchOptions&) {
        Engine::UiDemoOverlay::Build(scene);
    });
    return catalog;
}

const SceneCatalog::Builder* SceneCatalog::Find(const std::string& name) const {
    auto it = builders_.find(name);
    // The pointer aims into the map, so it is good only while this catalogue lives; adding other
    // names does not move it.
    return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneCatalog::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

}  // namespace Larkspindle
