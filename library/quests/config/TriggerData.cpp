/*
 * An absent list and an empty one both match nothing; only a present list is searched.
 */
#include "library/quests/config/TriggerData.h"

#include <algorithm>

namespace Quests::Config {

bool TriggerData::ListsParameter(std::int32_t parameter) const {
    return Parameters && std::ranges::find(*Parameters, parameter) != Parameters->end();
}

}  // namespace Quests::Config
