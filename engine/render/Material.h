#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/FieldCodec.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

/// How a surface looks: its colour, an optional texture (multiplied by the colour), lit by the
/// sun and ambient light or flat, opaque or blended.
struct Material {
    /// A named number a material carries for code to drive (a pulse, a glow).
    struct FloatProperty {
        std::string name;
        float value = 0.0f;

        static void DescribeFields(auto& fields) {
            fields.Field("name", &FloatProperty::name);
            fields.Field("value", &FloatProperty::value);
        }
    };
    /// The property the renderer reads: 0 draws the colour as it is, 1 draws it white.
    static constexpr std::string_view GlowProperty = "_Glow";

    Color color = Color::White();
    bool lit = true;
    bool transparent = false;
    /// Texture pixels, set in code; nullptr draws the plain colour.
    std::shared_ptr<const ImageData> texture;
    /// Repeats of the texture across the mesh's texture coordinates.
    Vector2 textureTiling{1.0f};
    /// Named float properties, in designer order.
    std::vector<FloatProperty> floats;

    /// True when the material has a property `name`.
    bool HasFloat(std::string_view name) const { return FindFloat(name) != nullptr; }
    /// The value of property `name`, or `fallback` when it has none.
    float GetFloat(std::string_view name, float fallback = 0.0f) const {
        const FloatProperty* found = FindFloat(name);
        return found ? found->value : fallback;
    }
    /// Sets property `name`, adding it when missing.
    void SetFloat(std::string_view name, float value) {
        for (FloatProperty& property : floats) {
            if (property.name == name) {
                property.value = value;
                return;
            }
        }
        floats.push_back({std::string(name), value});
    }
    /// The colour to draw: `color` lifted towards white by the glow property.
    Color ShadedColor() const {
        const float glow = GetFloat(GlowProperty);
        if (!(glow > 0.0f)) return color;
        const float t = glow < 1.0f ? glow : 1.0f;
        return {color.r + (1.0f - color.r) * t, color.g + (1.0f - color.g) * t,
                color.b + (1.0f - color.b) * t, color.a};
    }

    static void DescribeFields(auto& fields) {
        fields.Field("color", &Material::color);
        fields.Field("lit", &Material::lit);
        fields.Field("transparent", &Material::transparent);
        fields.Field("textureTiling", &Material::textureTiling);
        fields.Field("floats", &Material::floats);
    }

  private:
    const FloatProperty* FindFloat(std::string_view name) const {
        for (const FloatProperty& property : floats) {
            if (property.name == name) return &property;
        }
        return nullptr;
    }
};

}  // namespace Engine
