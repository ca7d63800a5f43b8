#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/ui/AddUiModules.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/PlayerProgressContainer.h"
#include "tests/game/support/GameFixture.h"

namespace GameTests {

/// The game fixture with what interface components need: routines, the UI modules, a
/// preference store of the test's own and the progress record over it.
class UiFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        runtime->AddModule(std::make_unique<Engine::CoroutineScheduler>(*runtime));
        store = &runtime->AddModule(std::make_unique<Engine::PreferenceStore>(prefs.Path(), log));
        Engine::AddUiModules(*runtime);
        progress = std::make_unique<Bowling::PlayerProgressContainer>(*store);
    }
    void TearDown() override {
        GameFixture::TearDown();
        progress.reset();
    }

    /// An object with a rect transform under `parent` (a root when null), under construction
    /// until `Finish` so that its components wake with their fields set.
    Engine::RectTransform& Rect(const std::string& name, Engine::Transform* parent = nullptr) {
        auto& rect = Engine::RectTransform::Create(*scene, name, parent);
        rect.GetGameObject().BeginConstruction();
        return rect;
    }
    static void Finish(Engine::RectTransform& rect) { rect.GetGameObject().FinishConstruction(); }

    EngineTests::TempFolder prefs;
    Engine::Log log;
    Engine::PreferenceStore* store = nullptr;
    std::unique_ptr<Bowling::PlayerProgressContainer> progress;
};

}  // namespace GameTests
