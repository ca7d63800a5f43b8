#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Sdk {

/// Registers the mediation SDK's event receiver and the test-ad network's settings.
void RegisterAdsSdkTypes(Engine::TypeRegistry& registry);

}  // namespace Sdk
