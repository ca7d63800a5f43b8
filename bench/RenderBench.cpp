// Cost of drawing a frame with the GL back end as the scene grows: N boxes over a floor in a
// handful of materials, a sun with its shadow map, a repeating particle burst and a trail,
// with and without a UI overlay.
// Reports the time per frame and the heap allocations a settled frame makes (the goal is 0;
// the trail's point queue grows in blocks, about one every twenty frames).
// Desktop GL and OpenGL ES 3.0 draw the same scenes, side by side.
// Runs under Xvfb or on SDL's off-screen driver; without the context it reports an error.
#include <benchmark/benchmark.h>

#include "engine/render/gl/GlApi.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/AddUiModules.h"
#include "engine/ui/UiDemoOverlay.h"
#include "engine/window/Window.h"
#include "platform/desktop/SdlWindow.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

// Counts every allocation of the process so the bench can show what one frame costs.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace Engine;

struct BenchScene {
    std::shared_ptr<Window> window;
    std::unique_ptr<Runtime> runtime;
    RenderWorld* world = nullptr;
    TrailRenderer* trail = nullptr;
    std::string error;

    BenchScene(int boxes, bool overlay, GraphicsApi api) {
        WindowSettings settings;
        settings.api = api;
        settings.hidden = true;
        settings.vsync = false;
        settings.allowOffscreen = true;
        window = Desktop::SdlWindow::Open(settings, error);
        if (!window) return;
        runtime = std::make_unique<Runtime>();
        runtime->GetScreen().width = settings.width;
        runtime->GetScreen().height = settings.height;
        if (overlay) AddUiModules(*runtime);
        world = &runtime->AddModule(
            std::make_unique<RenderWorld>(*runtime, std::make_unique<GlRenderBackend>(window)));
        Scene& scene = runtime->CreateScene("Bench");
        Build(scene, boxes);
        if (overlay) UiDemoOverlay::Build(scene);
    }

    ~BenchScene() {
        runtime.reset();  // the back end goes before its context
        window.reset();
    }

    void Build(Scene& scene, int boxes) {
        GameObject& eye = scene.CreateGameObject("Camera");
        eye.GetTransform().SetPosition({0, 8, -12});
        eye.GetTransform().LookAt({0, 0, 6});
        eye.AddComponent<Camera>();
        scene.CreateGameObject("Sun").AddComponent<Light>().GetTransform().SetEulerAngles(
            {50, -30, 0});
        Add(scene, MeshKind::Plane, {30, 1, 40}, {0, 0, 6}, {0.95f, 0.85f, 0.6f, 1});
        const Color palette[] = {{0.9f, 0.3f, 0.3f, 1},
                                 {0.3f, 0.6f, 0.95f, 1},
                                 {0.4f, 0.85f, 0.4f, 1},
                                 {1.0f, 1.0f, 1.0f, 0.6f}};
        for (int i = 0; i < boxes; ++i) {
            const Vector3 at{static_cast<float>(i % 16) - 7.5f, 0.5f,
                             static_cast<float>(i / 16) * 1.5f};
            MeshRenderer& box = Add(scene, i % 3 == 0 ? MeshKind::Sphere : MeshKind::Box,
                                    {0.6f, 0.6f, 0.6f}, at, palette[i % 4]);
            box.material.lit = i % 5 != 0;
        }
        GameObject& burst = scene.CreateGameObject("Burst");
        burst.GetTransform().SetPosition({0, 0.5f, 3});
        auto& particles = burst.AddComponent<ParticleSystem>();
        particles.count = 64;
        particles.repeatInterval = 0.5f;
        particles.Play();
        GameObject& ball = scene.CreateGameObject("Ball");
        trail = &ball.AddComponent<TrailRenderer>();
    }

    MeshRenderer& Add(Scene& scene, MeshKind kind, const Vector3& size, const Vector3& at,
                      const Color& color) {
        GameObject& object = scene.CreateGameObject("Mesh");
        object.GetTransform().SetPosition(at);
        auto& renderer = object.AddComponent<MeshRenderer>();
        MeshShape shape;
        shape.kind = kind;
        shape.size = size;
        renderer.SetShape(shape);
        renderer.material.color = color;
        return renderer;
    }

    void Frame(int index) {
        // The trail's head circles so it keeps sampling new points and dropping old ones.
        const float angle = static_cast<float>(index) * 0.05f;
        trail->GetTransform().SetPosition({std::cos(angle) * 4.0f, 1.0f, 6 + std::sin(angle) * 4});
        runtime->RunFrame(1.0 / 60.0);
        glFinish();  // count the GPU's work, not just the queueing of it
    }
};

void RunFrames(benchmark::State& state, bool overlay, GraphicsApi api = GraphicsApi::OpenGl) {
    BenchScene bench(static_cast<int>(state.range(0)), overlay, api);
    if (!bench.window) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    // Settle: caches filled, vectors at their working size, trail at its full length.
    constexpr int SettleFrames = 60;
    for (int i = 0; i < SettleFrames; ++i) bench.Frame(i);
    int frame = SettleFrames;
    const long long before = allocations.load();
    for (auto _ : state) bench.Frame(frame++);
    const long long made = allocations.load() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    state.SetComplexityN(state.range(0));
}

void BM_RenderFrame(benchmark::State& state) {
    RunFrames(state, false);
}
// Software GL is slow: a fixed number of frames keeps the run short on a shared machine.
BENCHMARK(BM_RenderFrame)
    ->RangeMultiplier(8)
    ->Range(16, 1024)
    ->Iterations(30)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// The same scenes drawn through an OpenGL ES 3.0 context, to set beside the desktop figures.
void BM_RenderFrameOnEs(benchmark::State& state) {
    RunFrames(state, false, GraphicsApi::OpenGlEs);
}
BENCHMARK(BM_RenderFrameOnEs)
    ->RangeMultiplier(8)
    ->Range(16, 1024)
    ->Iterations(30)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// The same with the demo's UI overlay on top: text, shapes, fills and a clipped scroll list.
void BM_RenderFrameWithUi(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_RenderFrameWithUi)->Arg(64)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
