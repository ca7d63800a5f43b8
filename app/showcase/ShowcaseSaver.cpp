#include "app/showcase/ShowcaseSaver.h"

#include <exception>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "library/save/DataContainer.h"

namespace Larkspindle::Showcase {

void ShowcaseSaver::Construct(TorvaneCommon::SaveSystem::DataContainer& dataContainer) {
    dataContainer_ = &dataContainer;
}

void ShowcaseSaver::OnApplicationFocus(bool focused) {
    if (!focused) Save();
}

void ShowcaseSaver::Dispose() {
    Save();
    dataContainer_ = nullptr;
}

// Called from the engine's focus handling and the context's shutdown, where an exception would
// end the process: a failed save is logged, and the files keep their previous content.
void ShowcaseSaver::Save() {
    if (!dataContainer_) return;
    try {
        dataContainer_->Save();
    } catch (const std::exception& error) {
        GetRuntime().GetLog().Error("saving the showcase's records failed: {}", error.what());
    }
}

}  // namespace Larkspindle::Showcase
