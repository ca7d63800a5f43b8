#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/AddUiModules.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerClickHandler.h"
#include "tests/engine/resources/AssetFolder.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace Engine;

namespace {

/// A second click handler on the pressed button: notes whether the scene it lives in was still
/// loaded when its turn came.
struct ClickWitness : Component, IPointerClickHandler {
    std::function<void()> note;
    void OnPointerClick(PointerEventData&) override { note(); }
};

/// The game's module order: the input stream and the event system come before the scene
/// manager, so clicks are handled before any scene manager hook of the frame.
class SceneLoadFromClickTest : public ::testing::Test {
  protected:
    static constexpr Vector2 PlayButtonCentre{200.0f, 150.0f};

    SceneLoadFromClickTest()
        : resources(runtime.AddModule(std::make_unique<Resources>(runtime, folder.Root()))),
          input(AddInput(runtime)),
          scenes(runtime.AddModule(std::make_unique<SceneManager>(runtime))) {
        scenes.AddCodeScene("Menu", [this](Scene& scene) { BuildMenu(scene); });
        scenes.AddCodeScene("Arena", [](Scene& scene) { scene.CreateGameObject("Lane"); });
    }

    static InputSystem& AddInput(Runtime& runtime) {
        runtime.GetScreen().width = 540;
        runtime.GetScreen().height = 960;
        AddUiModules(runtime);
        return runtime.GetModule<InputSystem>();
    }

    /// A canvas with one button whose first click listener runs `onPlay`; a second listener
    /// and a second click handler on the same object only take notes.
    void BuildMenu(Scene& scene) {
        Canvas& canvas = UiTest::UiTestScene::MakeCanvas(scene, "Canvas", 540, 960);
        auto& rect = RectTransform::Create(scene, "Play", canvas.GetRectTransform());
        UiTest::UiTestScene::Place(rect, 100.0f, 100.0f, 200.0f, 100.0f);
        GameObject& play = rect.GetGameObject();
        play.AddComponent<Image>();
        auto& button = play.AddComponent<Button>();
        button.onClick.Add([this] { onPlay(); });
        button.onClick.Add([this, &scene] { Note("listener", scene); });
        play.AddComponent<ClickWitness>().note = [this, &scene] { Note("handler", scene); };
    }

    void Note(const std::string& who, const Scene& scene) {
        const std::vector<Scene*> loaded = runtime.GetScenes();
        const bool alive = std::find(loaded.begin(), loaded.end(), &scene) != loaded.end();
        notes.push_back(who + (alive ? " ran in a loaded scene" : " ran in an unloaded scene"));
    }

    void Tap(Vector2 at) {
        input.Enqueue({0, PointerSample::Phase::Down, at});
        input.Enqueue({0, PointerSample::Phase::Up, at});
        runtime.RunFrame(1.0 / 60.0);
    }

    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (Scene* scene : runtime.GetScenes()) names.push_back(scene->GetName());
        return names;
    }

    std::vector<std::string> notes;  // outlives the scenes whose handlers write to it
    std::function<void()> onPlay;
    TestSupport::AssetFolder folder;
    Runtime runtime;
    Resources& resources;
    InputSystem& input;
    SceneManager& scenes;
};

}  // namespace

TEST_F(SceneLoadFromClickTest, AClickThatReplacesItsSceneLetsTheOtherHandlersFinishFirst) {
    struct Case {
        const char* name;
        std::function<void(SceneManager&)> press;
        std::vector<std::string> scenesAfter;
    };
    const std::vector<Case> cases = {
        {"single load of another scene", [](SceneManager& s) { s.LoadScene("Arena"); }, {"Arena"}},
        {"reload of the same scene", [](SceneManager& s) { s.LoadScene("Menu"); }, {"Menu"}},
        {"unload of the button's own scene",
         [](SceneManager& s) { s.UnloadScene(*s.FindScene("Menu")); },
         {"Arena"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenes.LoadScene("Menu");
        scenes.LoadScene("Arena", LoadSceneMode::Additive);
        notes.clear();
        onPlay = [this, &c] {
            c.press(scenes);
            EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Menu", "Arena"}))
                << "nothing changes while the click is handled";
        };
        Tap(PlayButtonCentre);
        EXPECT_EQ(notes, (std::vector<std::string>{"listener ran in a loaded scene",
                                                   "handler ran in a loaded scene"}));
        EXPECT_EQ(SceneNames(), c.scenesAfter) << "the change is made by the end of the frame";
    }
}
