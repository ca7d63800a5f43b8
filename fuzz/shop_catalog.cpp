// Any bytes as the shop catalogue, over the shipped goods it names: it is refused with a
// ResourceError, or it gives goods and descriptions the shop can look up.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/resources/ResourceError.h"
#include "fuzz/support/FuzzAssets.h"
#include "game/RegisterGameTypes.h"
#include "game/shop/ShopCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzSupport::FuzzAssets assets;
    static const bool ready = [] {
        Bowling::RegisterGameTypes(assets.GetResources().GetTypeRegistry());
        assets.CopyShipped("Shop/Goods");
        return true;
    }();
    (void)ready;
    assets.Write("Shop/ShopCatalog", std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        const auto catalog = assets.GetResources().Load<Bowling::ShopCatalog>("Shop/ShopCatalog");
        for (const auto& good : catalog->Goods()) {
            if (!good) __builtin_trap();
        }
        for (const auto& description : catalog->descriptions) {
            catalog->FindDescription(description.inventoryId);
        }
        catalog->Descriptions();
    } catch (const Engine::ResourceError&) {
        // refused with a message naming the file
    }
    return 0;
}
