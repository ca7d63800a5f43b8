#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/resources/FieldCodec.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

/// How a surface looks: its colour, an optional texture (multiplied by the colour), lit by the
/// sun and ambient light or flat, opaque or blended.
struct Material {
    Color color = Color::White();
    bool lit = true;
    bool transparent = false;
    /// Texture pixels, set in code; nullptr draws the plain colour.
    std::shared_ptr<const ImageData> texture;
    /// Repeats of the texture across the mesh's texture coordinates.
    Vector2 textureTiling{1.0f};

    static void DescribeFields(auto& fields) {
        fields.Field("color", &Material::color);
        fields.Field("lit", &Material::lit);
        fields.Field("transparent", &Material::transparent);
        fields.Field("textureTiling", &Material::textureTiling);
    }
};

}  // namespace Engine
