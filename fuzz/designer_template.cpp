// Any bytes as a designer template: it is refused with a ResourceError naming the file, or it
// builds an object tree that can be destroyed again. Nothing else may escape the reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/resources/ResourceError.h"
#include "fuzz/support/FuzzAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzSupport::FuzzAssets assets;
    assets.Write("Fuzz", std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        Engine::GameObject& root =
            assets.GetResources().Instantiate(*assets.GetResources().LoadTemplate("Fuzz"));
        root.Destroy();
        assets.GetRuntime().RunFrame(1.0 / 60.0);
    } catch (const Engine::ResourceError&) {
        // refused with a message naming the file
    }
    return 0;
}
