#pragma once
#include <cstdint>
#include <initializer_list>

#include "engine/resources/FieldCodec.h"

namespace Engine {

/// A set of the object layers 0-31, as queries and casters take it.
struct LayerMask {
    std::uint32_t value = 0xFFFFFFFFu;

    /// Every layer.
    static constexpr LayerMask All() { return LayerMask{0xFFFFFFFFu}; }
    /// No layer.
    static constexpr LayerMask None() { return LayerMask{0u}; }
    /// Exactly the given layers; numbers outside 0-31 are ignored.
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask = None();
        for (int layer : layers) mask = mask.With(layer);
        return mask;
    }
    /// True when `layer` (0-31) is in the set.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0;
    }
    /// This set plus `layer`.
    constexpr LayerMask With(int layer) const {
        return layer >= 0 && layer < 32 ? LayerMask{value | (1u << layer)} : *this;
    }
    /// This set without `layer`.
    constexpr LayerMask Without(int layer) const {
        return layer >= 0 && layer < 32 ? LayerMask{value & ~(1u << layer)} : *this;
    }
    friend constexpr bool operator==(LayerMask a, LayerMask b) { return a.value == b.value; }
};

/// Designer files write a mask as its bit value (`-1` for all layers) or as a list of layer
/// numbers (`[0, 8]`).
template <>
struct FieldCodec<LayerMask> {
    static void Read(const Json& value, LayerMask& out, LoadContext& context) {
        if (value.is_number_integer()) {
            out.value = static_cast<std::uint32_t>(value.get<long long>());
            return;
        }
        if (!value.is_array()) Detail::ThrowFieldError(context, "expected a layer mask");
        out = LayerMask::None();
        for (const Json& layer : value) {
            if (!layer.is_number_integer() || layer.get<int>() < 0 || layer.get<int>() > 31) {
                Detail::ThrowFieldError(context, "expected layer numbers 0-31");
            }
            out = out.With(layer.get<int>());
        }
    }
    static void Copy(const LayerMask& original, LayerMask& copy, const CloneMap&) {
        copy = original;
    }
};

}  // namespace Engine
