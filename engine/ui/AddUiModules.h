#pragma once

namespace Engine {

class Runtime;

/// Adds what the UI needs to run: the pointer stream and the draw list (unless already there),
/// then the UI system and the event system, and registers the UI types with the resources
/// module when it is there. Call it after the resources module and before the renderer, so
/// the draw list is full when the renderer draws.
void AddUiModules(Runtime& runtime);

}  // namespace Engine
