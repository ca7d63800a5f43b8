#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh/Mesh.h"
#include "engine/resources/FieldCodec.h"

namespace Engine {

/// The stock shapes a renderer can show.
enum class MeshKind { Box, Sphere, Capsule, Cylinder, Cone, Plane, Quad, Lathe };

template <>
struct EnumNames<MeshKind> {
    static constexpr std::pair<MeshKind, const char*> Names[] = {
        {MeshKind::Box, "Box"},         {MeshKind::Sphere, "Sphere"},
        {MeshKind::Capsule, "Capsule"}, {MeshKind::Cylinder, "Cylinder"},
        {MeshKind::Cone, "Cone"},       {MeshKind::Plane, "Plane"},
        {MeshKind::Quad, "Quad"},       {MeshKind::Lathe, "Lathe"}};
};

/// A designer's description of a stock mesh: the kind and its measures. Box uses `size`;
/// plane uses size.x by size.z; quad size.x by size.y; sphere `radius`; capsule, cylinder and
/// cone `radius` and `height`; lathe revolves `profile`, (radius, y) points bottom to top.
struct MeshShape {
    MeshKind kind = MeshKind::Box;
    Vector3 size{1.0f};
    float radius = 0.5f;
    float height = 1.0f;
    int segments = 24;
    std::vector<Vector2> profile;

    static void DescribeFields(auto& fields) {
        fields.Field("kind", &MeshShape::kind);
        fields.Field("size", &MeshShape::size);
        fields.Field("radius", &MeshShape::radius);
        fields.Field("height", &MeshShape::height);
        fields.Field("segments", &MeshShape::segments);
        fields.Field("profile", &MeshShape::profile);
    }

    /// Builds the geometry.
    std::shared_ptr<Mesh> Build() const;
    /// Text that is equal for shapes that build equal meshes (the mesh cache's key).
    std::string Key() const;
};

}  // namespace Engine
