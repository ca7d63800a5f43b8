/*
 * Generates vertices, normals, texture coordinates and triangle indices for stock shapes. Box,
 * Plane and Quad lay out their vertices directly, while Sphere, Capsule, Cylinder and Cone reduce
 * to a (radius, y) outline handed to Lathe. Lathe turns the outline into rings with normals
 * through RingsOf, sweeps each ring around the y axis and joins neighbouring rings with AddGrid.
 * Triangles pass through AddTriangle, which needs their vertices to be in the mesh already, and
 * the bounds are computed last, in Finish. Winding follows from the order in which rows and
 * columns are laid out, so reversing an outline turns the surface inside out.
 */
#include "engine/render/mesh/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Compared with the length of a cross product, which is twice the triangle's area: legs of 1e-6 by
// 1e-6 give 1e-12 and are dropped.
constexpr float DegenerateArea = 1e-10f;

/// Adds the triangle unless it has no area (revolved poles and split corners make such).
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3& pa = mesh.vertices[a].position;
    const Vector3& pb = mesh.vertices[b].position;
    const Vector3& pc = mesh.vertices[c].position;
    // Only the indices are left out; the vertices stay, so index arithmetic based on the full grid
    // remains valid.
    if (glm::length(glm::cross(pb - pa, pc - pa)) < DegenerateArea) return;
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// Triangulates a (rows + 1) x (columns + 1) vertex grid starting at `first`; the face normal
/// follows cross(row step, column step).
void AddGrid(Mesh& mesh, std::uint32_t first, int rows, int columns) {
    // Vertices are stored row by row with one more vertex than there are cells: with 3 columns,
    // at(1, 2) is first + 1 * 4 + 2 = first + 6.
    const auto at = [&](int row, int column) {
        return first + static_cast<std::uint32_t>(row * (columns + 1) + column);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Both triangles share the diagonal from (row, column) to (row + 1, column + 1) and
            // have the same winding. Swapping two corners in one of them would make it face the
            // other way.
            AddTriangle(mesh, at(row, column), at(row + 1, column), at(row + 1, column + 1));
            AddTriangle(mesh, at(row, column), at(row + 1, column + 1), at(row, column + 1));
        }
    }
}

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh) {
    mesh->UpdateBounds();
    return mesh;
}

/// A ring of the revolved profile: its place, its normal in the (radius, y) plane and its
/// texture row.
struct Ring {
    Vector2 point;
    // Unit length, or zero when the point has no usable segment on either side.
    Vector2 normal;
    float v = 0.0f;
};

// Turns the step a quarter turn clockwise, which points outwards for a profile running bottom to
// top: a step of (0, 1) gives (1, 0), away from the axis, and (1, 0) gives (0, -1), down, as on a
// bottom cap. Coincident points give zero, which RingsOf reads as no segment.
Vector2 SegmentNormal(const Vector2& from, const Vector2& to) {
    const Vector2 step = to - from;
    const float length = glm::length(step);
    if (length < 1e-8f) return {0.0f, 0.0f};
    return Vector2(step.y, -step.x) / length;
}

// Yields one ring for a smooth point and two for a hard corner, so the result can be longer than
// the profile. The profile must not be empty, because arc.back() is read; Lathe ensures at least
// two points.
std::vector<Ring> RingsOf(const std::vector<Vector2>& profile) {
    constexpr float SmoothCosine = 0.64f;  // about 50 degrees
    std::vector<float> arc(profile.size(), 0.0f);
    for (size_t i = 1; i < profile.size(); ++i) {
        arc[i] = arc[i - 1] + glm::length(profile[i] - profile[i - 1]);
    }
    // The lower limit avoids dividing zero by zero when the points all coincide.
    const float total = std::max(arc.back(), 1e-6f);
    std::vector<Ring> rings;
    for (size_t i = 0; i < profile.size(); ++i) {
        const Vector2 before = i > 0 ? SegmentNormal(profile[i - 1], profile[i]) : Vector2(0.0f);
        const Vector2 after =
            i + 1 < profile.size() ? SegmentNormal(profile[i], profile[i + 1]) : Vector2(0.0f);
        const float v = arc[i] / total;
        const bool hasBoth = glm::length(before) > 0.0f && glm::length(after) > 0.0f;
        // A cylinder's rim has normals (0, -1) and (1, 0), whose dot product 0 is below the limit,
        // so the point is emitted twice, once for each side. The strip between the two rings has
        // no area and AddTriangle drops it.
        if (hasBoth && glm::dot(before, after) < SmoothCosine) {
            rings.push_back({profile[i], before, v});
            rings.push_back({profile[i], after, v});
            continue;
        }
        // The sum of two unit normals points halfway between them. At a profile end or beside a
        // repeated point one of them is zero, so the other decides alone.
        Vector2 normal = before + after;
        if (glm::length(normal) < 1e-8f) normal = glm::length(before) > 0.0f ? before : after;
        rings.push_back(
            {profile[i], glm::length(normal) > 0.0f ? glm::normalize(normal) : normal, v});
    }
    return rings;
}

// Gives steps + 1 points, both ends included, so steps must be at least 1. From -90 to 0 degrees
// the points run from (0, centreY - radius) to (radius, centreY).
std::vector<Vector2> ArcProfile(float radius, float centreY, float fromDegrees, float toDegrees,
                                int steps) {
    std::vector<Vector2> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Math::Deg2Rad * (fromDegrees + (toDegrees - fromDegrees) *
                                                               static_cast<float>(i) / steps);
        points.emplace_back(std::cos(angle) * radius, centreY + std::sin(angle) * radius);
    }
    // Poles sit exactly on the axis so the revolved shape closes.
    if (std::abs(points.front().x) < 1e-5f) points.front().x = 0.0f;
    if (std::abs(points.back().x) < 1e-5f) points.back().x = 0.0f;
    return points;
}

}  // namespace

// Each face gets four vertices of its own, 24 in total, because vertices shared between faces
// could not carry separate normals.
std::shared_ptr<Mesh> MeshBuilder::Box(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>();
    const Vector3 half = size * 0.5f;
    struct Face {
        Vector3 normal, u, v;
    };
    // cross(u, v) == normal for every face.
    const Face faces[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const Face& face : faces) {
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        const Vector2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const Vector2& corner : corners) {
            // A corner of the cube from -1 to 1, scaled by the half size afterwards. On the +x
            // face, corner (1, -1) gives (1, 1, -1); for size (2, 4, 6) that becomes (1, 2, -3),
            // with uv (1, 0).
            const Vector3 local = face.normal + face.u * corner.x + face.v * corner.y;
            mesh->vertices.push_back({local * half, face.normal, (corner + 1.0f) * 0.5f});
        }
        AddTriangle(*mesh, first, first + 1, first + 2);
        AddTriangle(*mesh, first, first + 2, first + 3);
    }
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments) {
    // The default 24 segments give 12 steps of 15 degrees. With a single step both points would
    // lie on the axis and leave no surface. Below 8 segments the steps reach 60 degrees or more,
    // which RingsOf treats as hard corners.
    const int rings = std::max(2, segments / 2);
    return Lathe(ArcProfile(radius, 0.0f, -90.0f, 90.0f, rings), segments);
}

std::shared_ptr<Mesh> MeshBuilder::Capsule(float radius, float height, int segments) {
    // Half the length of the straight part. Radius 0.5 and height 2 give 0.5, so the caps end at y
    // = -1 and 1; a height under two radii gives 0, and the shape becomes a sphere.
    const float straight = std::max(0.0f, height - 2.0f * radius) * 0.5f;
    const int capSteps = std::max(2, segments / 4);
    std::vector<Vector2> profile = ArcProfile(radius, -straight, -90.0f, 0.0f, capSteps);
    const std::vector<Vector2> top = ArcProfile(radius, straight, 0.0f, 90.0f, capSteps);
    // Both arcs contain the equator point. The strip between the two copies forms the side wall,
    // or vanishes when there is no straight part.
    profile.insert(profile.end(), top.begin(), top.end());
    return Lathe(profile, segments);
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
    const float h = height * 0.5f;
    return Lathe({{0.0f, -h}, {radius, -h}, {radius, h}, {0.0f, h}}, segments);
}

std::shared_ptr<Mesh> MeshBuilder::Cone(float radius, float height, int segments) {
    const float h = height * 0.5f;
    // For radius 0.5 and height 1 the side's step is (-0.5, 1) and its normal about (0.89, 0.45),
    // which leans up towards the tip; the base keeps (0, -1), so the rim splits.
    return Lathe({{0.0f, -h}, {radius, -h}, {0.0f, h}}, segments);
}

std::shared_ptr<Mesh> MeshBuilder::Plane(float width, float depth, int subdivisions) {
    auto mesh = std::make_shared<Mesh>();
    // Cells along each side: 1 gives 4 vertices, 2 gives 9.
    const int steps = std::max(1, subdivisions);
    // Rows run along z and columns along x: cross(z, x) = +y.
    for (int row = 0; row <= steps; ++row) {
        for (int column = 0; column <= steps; ++column) {
            const float s = static_cast<float>(column) / steps;
            const float t = static_cast<float>(row) / steps;
            mesh->vertices.push_back(
                {{(s - 0.5f) * width, 0.0f, (t - 0.5f) * depth}, {0, 1, 0}, {s, t}});
        }
    }
    AddGrid(*mesh, 0, steps, steps);
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::Quad(float width, float height) {
    auto mesh = std::make_shared<Mesh>();
    // Rows run along y and columns along x: cross(y, x) = -z.
    for (int row = 0; row <= 1; ++row) {
        for (int column = 0; column <= 1; ++column) {
            const auto s = static_cast<float>(column);
            const auto t = static_cast<float>(row);
            mesh->vertices.push_back(
                {{(s - 0.5f) * width, (t - 0.5f) * height, 0.0f}, {0, 0, -1}, {s, t}});
        }
    }
    AddGrid(*mesh, 0, 1, 1);
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::Lathe(const std::vector<Vector2>& profile, int segments) {
    auto mesh = std::make_shared<Mesh>();
    // Without a segment there is no surface, so the caller gets an empty mesh with zero bounds,
    // not null.
    if (profile.size() < 2) return Finish(mesh);
    const int around = std::max(3, segments);
    const std::vector<Ring> rings = RingsOf(profile);
    // Rows follow the profile upwards and columns turn about y: cross(up the profile, around)
    // points away from the axis.
    for (const Ring& ring : rings) {
        // Runs one column past the last step, so 24 segments make 25 vertices per ring. The last
        // repeats the first position with u = 1; reusing the first would squeeze the whole texture
        // backwards into the final strip.
        for (int column = 0; column <= around; ++column) {
            const float turn = static_cast<float>(column) / around;
            const float angle = turn * 2.0f * Math::Pi;
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            mesh->vertices.push_back({{ring.point.x * c, ring.point.y, ring.point.x * s},
                                      {ring.normal.x * c, ring.normal.y, ring.normal.x * s},
                                      {turn, ring.v}});
        }
    }
    // The row count comes from the rings, not the profile: a cylinder's 4 points become 6 rings
    // and 5 rows, two of which have no area.
    AddGrid(*mesh, 0, static_cast<int>(rings.size()) - 1, around);
    return Finish(mesh);
}

}  // namespace Engine
