#pragma once
#include <optional>

#include "engine/resources/FieldCodec.h"

namespace Engine {

/// A designer field that may be left out: null (or a missing member) means absent, any other
/// value is read as T. Absent and empty are different things (an absent list is not an empty
/// one).
template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(const Json& value, std::optional<T>& out, LoadContext& context) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        T read{};
        FieldCodec<T>::Read(value, read, context);
        out = std::move(read);
    }
    static void Copy(const std::optional<T>& original, std::optional<T>& copy,
                     const CloneMap& map) {
        if (!original) {
            copy.reset();
            return;
        }
        if (!copy) copy.emplace();
        FieldCodec<T>::Copy(*original, *copy, map);
    }
};

}  // namespace Engine
