// Cost of the UI's per-frame work as the screens grow: hit-testing a pointer sample, laying out
// and building the draw list, for canvases of N images in nested panels and for the demo
// overlay (texts, a button, a radial fill, a scroll list), and the layout pass alone over a
// list of N rows of laid-out items while nothing changes and while one row keeps moving. Every
// benchmark also reports the heap allocations one iteration makes ("allocs"): a screen that is not
// changing must cost none, or a phone's allocator shows up in every frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDemoOverlay.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

std::atomic<long long> allocationCount{0};

}  // namespace

// Counts every heap allocation of the process; the benchmarks read the count around their loop.
void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

/// Runs the benchmark loop body and reports the allocations per iteration.
template <class Body>
void MeasureLoop(benchmark::State& state, Body body) {
    const long long before = allocationCount.load();
    for (auto _ : state) body();
    const long long made = allocationCount.load() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}

struct BenchUi {
    Engine::Runtime runtime;
    Engine::InputSystem& input = runtime.AddModule(std::make_unique<Engine::InputSystem>());
    Engine::UiDrawList& drawList = runtime.AddModule(std::make_unique<Engine::UiDrawList>());
    Engine::UiSystem& ui = runtime.AddModule(std::make_unique<Engine::UiSystem>(runtime, drawList));
    Engine::EventSystem& events =
        runtime.AddModule(std::make_unique<Engine::EventSystem>(runtime, input));
    Engine::Scene& scene = runtime.CreateScene("Bench");

    /// An empty runtime; the benchmark builds its screen.
    BenchUi() = default;

    /// A canvas of `images` images, ten per panel, panels side by side: a screen's usual depth
    /// of three. Every tenth image carries a caption longer than a short-string buffer.
    explicit BenchUi(int images) {
        auto& root = Engine::RectTransform::Create(scene, "Canvas");
        root.GetGameObject().AddComponent<Engine::Canvas>();
        Engine::RectTransform* panel = nullptr;
        for (int i = 0; i < images; ++i) {
            if (i % 10 == 0) {
                panel = &Engine::RectTransform::Create(scene, "Panel", &root);
                panel->SetSizeDelta({200, 200});
                panel->SetAnchoredPosition(
                    {static_cast<float>(i % 500), static_cast<float>(i % 700)});
                auto& caption = Engine::RectTransform::Create(scene, "Caption", panel);
                caption.GetGameObject().AddComponent<Engine::Text>().SetText(
                    "A caption long enough to live on the heap");
            }
            auto& rect = Engine::RectTransform::Create(scene, "Image", panel);
            rect.SetSizeDelta({40, 40});
            rect.SetAnchoredPosition(
                {static_cast<float>(i % 7) * 10, static_cast<float>(i % 5) * 10});
            rect.GetGameObject().AddComponent<Engine::Image>();
        }
        runtime.RunFrame(1.0 / 60.0);  // first layout and text rendering
    }
};

void BM_RaycastAll(benchmark::State& state) {
    BenchUi ui(static_cast<int>(state.range(0)));
    MeasureLoop(state, [&] { benchmark::DoNotOptimize(ui.events.RaycastAll({270, 480})); });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RaycastAll)->RangeMultiplier(4)->Range(16, 1024)->Complexity();

void BM_RaycastTopmost(benchmark::State& state) {
    BenchUi ui(static_cast<int>(state.range(0)));
    MeasureLoop(state, [&] { benchmark::DoNotOptimize(ui.events.Raycast({270, 480})); });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RaycastTopmost)->RangeMultiplier(4)->Range(16, 1024)->Complexity();

/// A canvas holding a fitted column of `rows` rows, each a row group of three items: the shape of
/// the quest and achievement lists. Returns the first row.
Engine::RectTransform& BuildList(BenchUi& ui, int rows) {
    auto& canvas = Engine::RectTransform::Create(ui.scene, "Canvas");
    canvas.GetGameObject().AddComponent<Engine::Canvas>();
    auto& column = Engine::RectTransform::Create(ui.scene, "Column", &canvas);
    column.SetAnchors({0, 1}, {1, 1});
    column.SetPivot({0.5f, 1});
    column.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>().spacing = 8;
    column.GetGameObject().AddComponent<Engine::ContentSizeFitter>();
    Engine::RectTransform* first = nullptr;
    for (int i = 0; i < rows; ++i) {
        auto& row = Engine::RectTransform::Create(ui.scene, "Row", &column);
        row.SetSizeDelta({0, 60});
        row.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>().spacing = 10;
        for (int j = 0; j < 3; ++j)
            Engine::RectTransform::Create(ui.scene, "Item", &row).SetSizeDelta({80, 40});
        if (!first) first = &row;
    }
    ui.runtime.RunFrame(1.0 / 60.0);
    return *first;
}

void BM_LayOutListAtRest(benchmark::State& state) {
    BenchUi ui;
    BuildList(ui, static_cast<int>(state.range(0)));
    MeasureLoop(state, [&] { Engine::LayoutRebuilder::RebuildCanvases(ui.runtime); });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LayOutListAtRest)->RangeMultiplier(4)->Range(4, 256)->Complexity();

// One item of the first row moved by code every pass: its row places it back, the rest stays.
void BM_LayOutListOneRowMoving(benchmark::State& state) {
    BenchUi ui;
    Engine::RectTransform& row = BuildList(ui, static_cast<int>(state.range(0)));
    auto& item = static_cast<Engine::RectTransform&>(*row.GetChild(0));
    float x = 0.0f;
    MeasureLoop(state, [&] {
        item.SetAnchoredPosition({x += 1.0f, 0.0f});
        Engine::LayoutRebuilder::RebuildCanvases(ui.runtime);
    });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LayOutListOneRowMoving)->RangeMultiplier(4)->Range(4, 256)->Complexity();

void BM_BuildDrawList(benchmark::State& state) {
    BenchUi ui(static_cast<int>(state.range(0)));
    MeasureLoop(state, [&] {
        ui.ui.BuildDrawList();
        benchmark::DoNotOptimize(ui.drawList.items.data());
    });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildDrawList)->RangeMultiplier(4)->Range(16, 1024)->Complexity();

// The demo overlay: layout groups, a size fitter, a mask, texts and a button, laid out and
// drawn as the frame does it.
void BM_DemoOverlayLayoutAndDraw(benchmark::State& state) {
    BenchUi ui;
    Engine::UiDemoOverlay::Build(ui.scene);
    ui.runtime.RunFrame(1.0 / 60.0);
    MeasureLoop(state, [&] {
        ui.ui.BuildDrawList();
        benchmark::DoNotOptimize(ui.drawList.items.data());
    });
}
BENCHMARK(BM_DemoOverlayLayoutAndDraw);

// A whole frame of the demo overlay with no input: the UI's late ticks (button tints, scroll
// clamping), layout and draw list, plus whatever the core frame costs around them.
void BM_DemoOverlayFrame(benchmark::State& state) {
    BenchUi ui;
    Engine::UiDemoOverlay::Build(ui.scene);
    ui.runtime.RunFrame(1.0 / 60.0);
    MeasureLoop(state, [&] { ui.runtime.RunFrame(1.0 / 60.0); });
}
BENCHMARK(BM_DemoOverlayFrame);

}  // namespace

BENCHMARK_MAIN();
