#pragma once
#include "engine/core/Component.h"
#include "engine/di/Installer.h"

namespace Engine {

/// An installer placed in a scene as a component; the scene's context runs it after the
/// installers named by the scene file.
class MonoInstaller : public Component, public Installer {};

}  // namespace Engine
