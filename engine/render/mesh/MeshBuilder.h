#pragma once
#include <memory>
#include <vector>

#include "engine/render/mesh/Mesh.h"

namespace Engine {

/// Builds the engine's stock shapes, centred on the origin, y up. Round shapes revolve about
/// the y axis; `segments` is the number of steps around it.
class MeshBuilder {
  public:
    /// A box of `size` (full edge lengths) with hard edges.
    static std::shared_ptr<Mesh> Box(const Vector3& size);
    /// A sphere of `radius`; `segments` around, half as many rings.
    static std::shared_ptr<Mesh> Sphere(float radius, int segments = 24);
    /// A capsule along y: `height` is the full length including both caps (at least 2 radius).
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 24);
    /// A closed cylinder along y.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
    /// A closed cone along y, base at -height/2, tip at +height/2.
    static std::shared_ptr<Mesh> Cone(float radius, float height, int segments = 24);
    /// A flat plane on x/z facing +y, `width` along x, `depth` along z.
    static std::shared_ptr<Mesh> Plane(float width, float depth, int subdivisions = 1);
    /// A flat quad on x/y facing -z (towards a camera that looks along +z).
    static std::shared_ptr<Mesh> Quad(float width, float height);
    /// Revolves a profile of (radius, y) points, listed bottom to top, about the y axis.
    /// Corners sharper than about 50 degrees stay hard; profile ends at radius 0 close the shape.
    static std::shared_ptr<Mesh> Lathe(const std::vector<Vector2>& profile, int segments = 24);
};

}  // namespace Engine
