#include "library/common/GameController.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "library/save/DataContainer.h"

namespace TorvaneCommon::Common {

void GameController::Construct(SaveSystem::DataContainer& dataContainer) {
    dataContainer_ = &dataContainer;
}

void GameController::OnApplicationFocus(bool focused) {
    if (!focused) SaveRecords();
}

void GameController::OnDestroy() {
    SaveRecords();
}

// The engine calls these hooks from its focus handling and from the runtime's shutdown, where
// an escaping exception would end the process without the other shutdown work; a failed save
// is logged instead, and the files keep their previous complete content.
void GameController::SaveRecords() {
    if (!dataContainer_) return;
    try {
        dataContainer_->Save();
    } catch (const std::exception& error) {
        Engine::DataFolder::ReportWriteFailure(
            GetRuntime().GetLog(), dataContainer_->SaveLocation().parent_path(),
            fmt::format("saving the records failed: {}", error.what()));
    }
}

}  // namespace TorvaneCommon::Common
