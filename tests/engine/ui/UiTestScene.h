#pragma once
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace UiTest {

/// A runtime with the input stream, the event system and the UI system, and one root canvas
/// whose units are screen pixels unless a test changes its reference resolution.
struct UiTestScene {
    Engine::Runtime runtime;
    Engine::InputSystem& input;
    Engine::UiDrawList& drawList;
    Engine::UiSystem& ui;
    Engine::EventSystem& events;
    Engine::Scene& scene;
    Engine::Canvas& canvas;

    explicit UiTestScene(int width = 540, int height = 960)
        : runtime(),
          input(runtime.AddModule(std::make_unique<Engine::InputSystem>())),
          drawList(runtime.AddModule(std::make_unique<Engine::UiDrawList>())),
          ui(runtime.AddModule(std::make_unique<Engine::UiSystem>(runtime, drawList))),
          events(runtime.AddModule(std::make_unique<Engine::EventSystem>(runtime, input))),
          scene(SizedScene(runtime, width, height)),
          canvas(MakeCanvas(scene, "Canvas", width, height)) {}

    static Engine::Scene& SizedScene(Engine::Runtime& runtime, int width, int height) {
        runtime.GetScreen().width = width;
        runtime.GetScreen().height = height;
        return runtime.CreateScene("UiTest");
    }

    /// A root canvas in canvas units of `width` x `height`.
    static Engine::Canvas& MakeCanvas(Engine::Scene& scene, std::string name, int width,
                                      int height) {
        auto& rect = Engine::RectTransform::Create(scene, std::move(name));
        auto& made = rect.GetGameObject().AddComponent<Engine::Canvas>();
        made.referenceResolution = {static_cast<float>(width), static_cast<float>(height)};
        made.FitToScreen();
        return made;
    }

    Engine::RectTransform& CanvasRect() { return *canvas.GetRectTransform(); }

    /// A rect under `parent` placed by its lower-left corner in the parent's lower-left frame.
    static Engine::RectTransform& Place(Engine::RectTransform& rect, float x, float y, float w,
                                        float h) {
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta({w, h});
        rect.SetAnchoredPosition({x, y});
        return rect;
    }

    /// An image with a rect at (x, y, w, h) of its parent.
    Engine::Image& AddImage(std::string name, Engine::Transform& parent, float x, float y, float w,
                            float h) {
        auto& rect = Engine::RectTransform::Create(scene, std::move(name), &parent);
        Place(rect, x, y, w, h);
        return rect.GetGameObject().AddComponent<Engine::Image>();
    }

    void Down(Engine::Vector2 p, int id = 0) {
        input.Enqueue({id, Engine::PointerSample::Phase::Down, p});
    }
    void Move(Engine::Vector2 p, int id = 0) {
        input.Enqueue({id, Engine::PointerSample::Phase::Move, p});
    }
    void Up(Engine::Vector2 p, int id = 0) {
        input.Enqueue({id, Engine::PointerSample::Phase::Up, p});
    }
    void Frame() { runtime.RunFrame(1.0 / 60.0); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// Press and release at one point, delivered in one frame.
    void Tap(Engine::Vector2 p) {
        Down(p);
        Up(p);
        Frame();
    }
};

}  // namespace UiTest
