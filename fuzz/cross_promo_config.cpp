// Any bytes as the publisher's cross-promotion configuration (downloaded or from the cache):
// the reader either gives the banner entries or refuses with a message; nothing else escapes.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "library/cross_promo/RemoteConfigModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto model = TorvaneCommon::CrossPromo::RemoteConfigModel::Parse(text);
        if (!model.Features || !model.Features->CrossPromo.Banners) return 0;
        for (const auto& entry : *model.Features->CrossPromo.Banners) {
            // The weighted draw sums the weights: each one must be a plain number.
            if (entry.Weight != entry.Weight) __builtin_trap();
            for (const auto& content : entry.SegmentedContent) (void)content.SegmentId.size();
        }
    } catch (const std::runtime_error&) {
        // refused: logged, and the run goes on without banners
    }
    return 0;
}
