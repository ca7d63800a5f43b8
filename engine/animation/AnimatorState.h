#pragma once
#include <optional>
#include <string>

#include "engine/resources/FieldCodec.h"

namespace Engine {

/// A state's own loop choice: unset follows its clip's loop flag.
struct LoopOverride {
    std::optional<bool> value;
};

template <>
struct FieldCodec<LoopOverride> {
    static void Read(const Json& value, LoopOverride& out, LoadContext& context) {
        if (value.is_null()) {
            out.value.reset();
            return;
        }
        if (!value.is_boolean()) Detail::ThrowFieldError(context, "expected true or false");
        out.value = value.get<bool>();
    }
    static void Copy(const LoopOverride& o, LoopOverride& c, const CloneMap&) { c = o; }
};

/// One state of a layer: the clip it plays (by clip name; empty plays nothing), its playback
/// speed (below 0 counts as 0: clips do not play backwards) and whether it loops.
struct AnimatorState {
    std::string name;
    std::string clip;
    float speed = 1.0f;
    LoopOverride loop;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("name", &AnimatorState::name);
        fields.Field("clip", &AnimatorState::clip);
        fields.Field("speed", &AnimatorState::speed);
        fields.Field("loop", &AnimatorState::loop);
    }
};

}  // namespace Engine
