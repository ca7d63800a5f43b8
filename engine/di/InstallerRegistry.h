#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/di/Installer.h"

namespace Engine {

/// Installer classes by the names scene and project files use ("GameInstaller").
class InstallerRegistry {
  public:
    /// Registers installer class I (default-constructible) under `name`.
    template <class I>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<Installer, I>);
        Add(std::move(name), [] { return std::make_unique<I>(); });
    }
    /// Registers a factory under `name`; a name registered twice is a programming error.
    void Add(std::string name, std::function<std::unique_ptr<Installer>()> factory);
    /// A new installer of the class registered as `name`, or nullptr.
    std::unique_ptr<Installer> Create(const std::string& name) const;
    bool Contains(const std::string& name) const { return factories_.contains(name); }

  private:
    std::map<std::string, std::function<std::unique_ptr<Installer>()>> factories_;
};

}  // namespace Engine
