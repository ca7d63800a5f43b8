#pragma once

namespace Engine {

class DiContainer;

/// Declares the bindings of one part of a context, in the order they are listed.
class Installer {
  public:
    virtual ~Installer() = default;
    /// Adds this installer's bindings to `container`.
    virtual void InstallBindings(DiContainer& container) = 0;
};

}  // namespace Engine
