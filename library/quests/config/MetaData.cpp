/*
 * Builds the displayed description in one pass over the text.
 */
#include "library/quests/config/MetaData.h"

namespace Quests::Config {

std::string MetaData::FormatDescription(std::int32_t target) const {
    static constexpr std::string_view Placeholder = "{0}";
    const std::string value = std::to_string(target);
    std::string text;
    std::size_t from = 0;
    for (std::size_t at = Description.find(Placeholder); at != std::string::npos;
         at = Description.find(Placeholder, from)) {
        text.append(Description, from, at - from).append(value);
        // The search resumes in the source text, so inserted digits are never rescanned: with
        // target 5, "Win {0} of {0}" becomes "Win 5 of 5".
        from = at + Placeholder.size();
    }
    return text.append(Description, from);
}

}  // namespace Quests::Config
