// Any text as the stored "Progress": the record always loads, and what it stores reads back
// without a problem and unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/level/PlayerProgress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string problems;
    const auto record = Bowling::PlayerProgress::FromJson(text, problems);
    if (!record || record->Currentlevel() < 0) __builtin_trap();
    const std::string stored = record->ToJson();
    const auto again = Bowling::PlayerProgress::FromJson(stored, problems);
    if (!problems.empty() || again->ToJson() != stored) __builtin_trap();
    return 0;
}
