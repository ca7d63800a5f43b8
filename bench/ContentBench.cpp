// Costs of building objects from designer content: a stage-sized template instance, the same
// tree copied from a live object, and service look-ups through a scene context.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/AssetFolder.h"

namespace {

struct Weight : Engine::Component {
    float mass = 1.0f;
    Engine::Handle<Weight> neighbour;
    static void DescribeFields(auto& fields) {
        fields.Field("mass", &Weight::mass);
        fields.Field("neighbour", &Weight::neighbour);
    }
};

// A row of `count` pins, each pointing at the next one.
std::string RowTemplate(int count) {
    std::string children;
    for (int i = 0; i < count; ++i) {
        if (i) children += ",";
        // The remainder wraps the last pin round to the first. With a count of 10, Pin 3 sits at x
        // = 3 and names Pin 4, while Pin 9 names Pin 0, so every neighbour named is a pin of the
        // same row.
        const std::string next = "Pin " + std::to_string((i + 1) % count);
        children += R"({"name": "Pin )" + std::to_string(i) + R"(", "position": [)" +
                    std::to_string(i) +
                    R"(, 0, 0], "components": [{"type": "Weight", "mass": 1.5, "neighbour": ")" +
                    next + R"("}]})";
    }
    return R"({"template": {"name": "Row", "children": [)" + children + "]}}";
}

struct Fixture {
    explicit Fixture(int pins)
        : resources(
              runtime.AddModule(std::make_unique<Engine::Resources>(runtime, folder.Root()))) {
        // The row's JSON refers to the component by this string, so the two have to stay the same.
        resources.GetTypeRegistry().RegisterComponent<Weight>("Weight");
        runtime.CreateScene("Bench");
        folder.Write("Row", RowTemplate(pins));
    }
    // Declaration order matters here: the initializer of resources uses both runtime and folder,
    // so they have to be constructed before it.
    TestSupport::AssetFolder folder;
    Engine::Runtime runtime;
    Engine::Resources& resources;
};

void InstantiateTemplate(benchmark::State& state) {
    Fixture fixture(static_cast<int>(state.range(0)));
    // Loaded once ahead of the loop, which keeps the load out of the measured time.
    auto row = fixture.resources.LoadTemplate("Row");
    for (auto _ : state) {
        fixture.resources.Instantiate(*row).Destroy();
        // The frame after each Destroy is inside the timed loop, so its cost is part of the
        // result.
        fixture.runtime.RunFrame(1.0 / 60.0);
    }
}
BENCHMARK(InstantiateTemplate)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void CopyLiveObject(benchmark::State& state) {
    Fixture fixture(static_cast<int>(state.range(0)));
    // The original stays in the scene for the whole run, so each timed frame runs with it present
    // as well as the copy.
    Engine::GameObject& original =
        fixture.resources.Instantiate(*fixture.resources.LoadTemplate("Row"));
    for (auto _ : state) {
        fixture.resources.Instantiate(original).Destroy();
        fixture.runtime.RunFrame(1.0 / 60.0);
    }
}
BENCHMARK(CopyLiveObject)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

struct Service {};
struct Client {
    explicit Client(Service& service) : service(service) {}
    Service& service;
};

void ResolveThroughChildContext(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::DiContainer project(runtime, nullptr);
    // These bindings apply only to Weight, so none of them fits Client. The argument sets how many
    // stand ahead of the unconditional one: none or 50.
    for (int i = 0; i < state.range(0); ++i)
        project.Bind<Service>().AsSingle().WhenInjectedInto<Weight>();
    project.Bind<Service>().AsSingle();
    // The scene container binds no Service itself, so the one Client needs has to come from its
    // parent, project.
    Engine::DiContainer scene(runtime, nullptr, &project);
    // Transient, so each Resolve builds a new Client and needs its Service again, instead of
    // returning an instance kept from the first pass.
    scene.Bind<Client>().AsTransient();
    for (auto _ : state) benchmark::DoNotOptimize(&scene.Resolve<Client>());
}
BENCHMARK(ResolveThroughChildContext)->Arg(0)->Arg(50);

}  // namespace

BENCHMARK_MAIN();
