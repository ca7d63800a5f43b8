// Cost of the UI's per-frame work as the screens grow: hit-testing a pointer sample and
// building the draw list, for canvases of N images in nested panels.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace {

struct BenchUi {
    Engine::Runtime runtime;
    Engine::InputSystem& input = runtime.AddModule(std::make_unique<Engine::InputSystem>());
    Engine::UiDrawList& drawList = runtime.AddModule(std::make_unique<Engine::UiDrawList>());
    Engine::UiSystem& ui = runtime.AddModule(std::make_unique<Engine::UiSystem>(runtime, drawList));
    Engine::EventSystem& events =
        runtime.AddModule(std::make_unique<Engine::EventSystem>(runtime, input));

    explicit BenchUi(int images) {
        Engine::Scene& scene = runtime.CreateScene("Bench");
        auto& root = Engine::RectTransform::Create(scene, "Canvas");
        root.GetGameObject().AddComponent<Engine::Canvas>();
        // Ten images per panel, panels side by side: a screen's usual depth of three.
        Engine::RectTransform* panel = nullptr;
        for (int i = 0; i < images; ++i) {
            if (i % 10 == 0) {
                panel = &Engine::RectTransform::Create(scene, "Panel", &root);
                panel->SetSizeDelta({200, 200});
                panel->SetAnchoredPosition(
                    {static_cast<float>(i % 500), static_cast<float>(i % 700)});
            }
            auto& rect = Engine::RectTransform::Create(scene, "Image", panel);
            rect.SetSizeDelta({40, 40});
            rect.SetAnchoredPosition(
                {static_cast<float>(i % 7) * 10, static_cast<float>(i % 5) * 10});
            rect.GetGameObject().AddComponent<Engine::Image>();
        }
    }
};

void BM_RaycastAll(benchmark::State& state) {
    BenchUi ui(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ui.events.RaycastAll({270, 480}));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RaycastAll)->RangeMultiplier(4)->Range(16, 1024)->Complexity();

void BM_BuildDrawList(benchmark::State& state) {
    BenchUi ui(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ui.ui.BuildDrawList();
        benchmark::DoNotOptimize(ui.drawList.items.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildDrawList)->RangeMultiplier(4)->Range(16, 1024)->Complexity();

}  // namespace

BENCHMARK_MAIN();
