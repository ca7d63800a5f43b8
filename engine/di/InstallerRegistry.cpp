/*
 * Keeps factories by name and calls the matching one on each Create, handing the new installer to
 * the caller.
 */
#include "engine/di/InstallerRegistry.h"

#include <stdexcept>

namespace Engine {

void InstallerRegistry::Add(std::string name, std::function<std::unique_ptr<Installer>()> factory) {
    // Throwing before the assignment keeps the first factory in place.
    if (factories_.contains(name)) throw std::logic_error("installer registered twice: " + name);
    factories_[std::move(name)] = std::move(factory);
}

std::unique_ptr<Installer> InstallerRegistry::Create(const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

}  // namespace Engine
