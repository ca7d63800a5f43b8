/*
 * Turns a shape description into geometry by passing the measures its kind needs to MeshBuilder,
 * and into a text key for looking that geometry up.
 */
#include "engine/render/mesh/MeshShape.h"

#include <fmt/format.h>

#include "engine/render/mesh/MeshBuilder.h"

namespace Engine {

std::shared_ptr<Mesh> MeshShape::Build() const {
    switch (kind) {
        case MeshKind::Box:
            return MeshBuilder::Box(size);
        case MeshKind::Sphere:
            return MeshBuilder::Sphere(radius, segments);
        case MeshKind::Capsule:
            return MeshBuilder::Capsule(radius, height, segments);
        case MeshKind::Cylinder:
            return MeshBuilder::Cylinder(radius, height, segments);
        case MeshKind::Cone:
            return MeshBuilder::Cone(radius, height, segments);
        case MeshKind::Plane:
            return MeshBuilder::Plane(size.x, size.z);
        case MeshKind::Quad:
            return MeshBuilder::Quad(size.x, size.y);
        case MeshKind::Lathe:
            return MeshBuilder::Lathe(profile, segments);
    }
    // Reached when kind matches no enumerator, which can happen because the enum reader accepts
    // plain integers.
    return MeshBuilder::Box(size);
}

// fmt writes the shortest digits that read back to the same float, so measures that differ
// slightly still give different keys.
std::string MeshShape::Key() const {
    std::string key = fmt::format("{}|{},{},{}|{}|{}|{}", static_cast<int>(kind), size.x, size.y,
                                  size.z, radius, height, segments);
    for (const Vector2& point : profile) key += fmt::format("|{},{}", point.x, point.y);
    return key;
}

}  // namespace Engine
