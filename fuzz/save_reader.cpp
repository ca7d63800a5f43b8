// Any bytes as a save file: the reader either rebuilds the record or refuses with a message,
// and a record it accepts saves to a text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "library/profile/UserData.h"
#include "library/profile/UserInventory.h"
#include "library/save/SaveFormatError.h"

namespace {

template <class Record>
void ReadBack(std::string_view text) {
    try {
        const auto record = Record::Deserialize(text);
        const std::string saved = record->SerializeData();
        if (Record::Deserialize(saved)->SerializeData() != saved) __builtin_trap();
    } catch (const TorvaneCommon::SaveSystem::SaveFormatError&) {
        // refused: the container keeps the file aside and starts from the defaults
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadBack<TorvaneCommon::UserProfile::UserData>(text);
    ReadBack<TorvaneCommon::UserProfile::UserInventory>(text);
    return 0;
}
