/*
 * Marks the UI system's layout list as changed; without a UI system nothing happens.
 */
#include "engine/ui/LayoutController.h"

#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void LayoutController::ReportChange() {
    if (UiSystem* ui = GetRuntime().FindModule<UiSystem>()) ui->GetLayouts().MarkChanged();
}

}  // namespace Engine
