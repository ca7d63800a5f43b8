#pragma once

namespace Engine {
class TypeRegistry;
}

namespace TorvaneCommon::Common {

/// Registers the shared library's small view components for designer files.
void RegisterCommonTypes(Engine::TypeRegistry& registry);

}  // namespace TorvaneCommon::Common
