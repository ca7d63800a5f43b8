/*
 * Looks up each UI module before creating it, so a repeated call adds no duplicates. Input and the
 * draw list come first because the event system and the UI system are constructed with references
 * to them.
 */
#include "engine/ui/AddUiModules.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void AddUiModules(Runtime& runtime) {
    InputSystem* input = runtime.FindModule<InputSystem>();
    if (!input) input = &runtime.AddModule(std::make_unique<InputSystem>());
    UiDrawList* drawList = runtime.FindModule<UiDrawList>();
    if (!drawList) drawList = &runtime.AddModule(std::make_unique<UiDrawList>());
    if (!runtime.FindModule<UiSystem>())
        runtime.AddModule(std::make_unique<UiSystem>(runtime, *drawList));
    if (!runtime.FindModule<EventSystem>()) {
        runtime.AddModule(std::make_unique<EventSystem>(runtime, *input));
    }
    // The type registry belongs to the resources module, so without one nothing is registered.
    if (Resources* resources = runtime.FindModule<Resources>()) {
        RegisterUiTypes(resources->GetTypeRegistry());
    }
}

}  // namespace Engine
