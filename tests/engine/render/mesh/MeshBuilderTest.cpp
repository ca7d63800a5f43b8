/*
 * Checks generated meshes by their geometry rather than against stored vertex lists. A table pairs
 * a build function with the box its mesh must fill, and three parameterised tests run on each row:
 * one for indices and normals, one for bounds, one for winding. The separate tests further down
 * cover what the table has no column for: the direction flat meshes face, hard and soft edges on
 * turned shapes, a profile too short to give a surface, and keys that tell shapes apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/mesh/MeshBuilder.h"
#include "engine/render/mesh/MeshShape.h"

using namespace Engine;

namespace {

struct ShapeCase {
    std::string name;
    // Setting up the table only stores the callable; no mesh is built until a test calls it.
    std::function<std::shared_ptr<Mesh>()> build;
    Vector3 expectedMin;
    Vector3 expectedMax;
    bool closed;  // every face points away from the centre
};

// GoogleTest finds this through argument-dependent lookup and uses it to print the parameter;
// without it the raw bytes of the struct would be shown.
void PrintTo(const ShapeCase& shape, std::ostream* out) {
    *out << shape.name;
}

class StockMeshes : public ::testing::TestWithParam<ShapeCase> {};

// Pairs of radius and height, from the bottom up. The first and last radius are 0, so both ends
// meet the axis. The largest radius, 0.18, and the last height, 0.7, give the bounds expected in
// the Lathe row.
const std::vector<Vector2> PinProfile{{0.0f, 0.0f},  {0.12f, 0.0f}, {0.18f, 0.2f},
                                      {0.08f, 0.5f}, {0.1f, 0.6f},  {0.0f, 0.7f}};

}  // namespace

TEST_P(StockMeshes, IndicesAreValidAndNormalsAreUnitLength) {
    const auto mesh = GetParam().build();
    // Asserted first, since the loops below would pass on a mesh without any triangles.
    ASSERT_GT(mesh->TriangleCount(), 0);
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    for (std::uint32_t index : mesh->indices) ASSERT_LT(index, mesh->vertices.size());
    for (const MeshVertex& vertex : mesh->vertices) {
        EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
    }
}

TEST_P(StockMeshes, BoundsMatchTheRequestedMeasures) {
    const auto mesh = GetParam().build();
    // The 16 and 12 segments of the round shapes both divide by four, so a ring with a corner on
    // the x axis has one on the z axis too and reaches its full radius on both. With 10 segments
    // it would reach only 0.951 of the radius along z.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh->boundsMin[axis], GetParam().expectedMin[axis], 1e-3f) << "axis " << axis;
        EXPECT_NEAR(mesh->boundsMax[axis], GetParam().expectedMax[axis], 1e-3f) << "axis " << axis;
    }
}

// The renderer culls by winding: a triangle wound against its normals would vanish on screen.
TEST_P(StockMeshes, WindingAgreesWithVertexNormalsAndFacesOutwards) {
    const auto mesh = GetParam().build();
    const Vector3 centre = (mesh->boundsMin + mesh->boundsMax) * 0.5f;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        const Vector3 a = mesh->vertices[mesh->indices[i]].position;
        const Vector3 b = mesh->vertices[mesh->indices[i + 1]].position;
        const Vector3 c = mesh->vertices[mesh->indices[i + 2]].position;
        // The order of the corners decides which side this vector points to, and its length is
        // twice the triangle's area, so zero means that corners coincide or lie on one line.
        const Vector3 face = glm::cross(b - a, c - a);
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
        // The sum is not averaged, because only the sign of the dot product counts.
        const Vector3 normals = mesh->vertices[mesh->indices[i]].normal +
                                mesh->vertices[mesh->indices[i + 1]].normal +
                                mesh->vertices[mesh->indices[i + 2]].normal;
        ASSERT_GT(glm::dot(face, normals), 0.0f) << "triangle " << i / 3;
        // On a flat mesh the centre lies in the plane of its triangles, so this product would be 0
        // and the strict comparison would fail.
        if (GetParam().closed) {
            ASSERT_GT(glm::dot(face, (a + b + c) / 3.0f - centre), 0.0f) << "triangle " << i / 3;
        }
    }
}

// Most measures are full sizes around the origin: a box of 2 by 1 by 4 reaches 1, 0.5 and 2 to
// either side. The capsule's height of 3 includes its round ends, so it stops at 1.5. The lathe
// stands on y = 0 instead. The last argument turns each row's name into a test name, so names must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, StockMeshes,
    ::testing::Values(ShapeCase{"Box",
                                [] {
                                    return MeshBuilder::Box({2, 1, 4});
                                },
                                {-1, -0.5f, -2},
                                {1, 0.5f, 2},
                                true},
                      ShapeCase{"Sphere",
                                [] { return MeshBuilder::Sphere(0.5f, 16); },
                                {-0.5f, -0.5f, -0.5f},
                                {0.5f, 0.5f, 0.5f},
                                true},
                      ShapeCase{"Capsule",
                                [] { return MeshBuilder::Capsule(0.5f, 3.0f, 16); },
                                {-0.5f, -1.5f, -0.5f},
                                {0.5f, 1.5f, 0.5f},
                                true},
                      ShapeCase{"Cylinder",
                                [] { return MeshBuilder::Cylinder(1.0f, 2.0f, 12); },
                                {-1, -1, -1},
                                {1, 1, 1},
                                true},
                      ShapeCase{"Cone",
                                [] { return MeshBuilder::Cone(1.0f, 2.0f, 12); },
                                {-1, -1, -1},
                                {1, 1, 1},
                                true},
                      ShapeCase{"Plane",
                                [] { return MeshBuilder::Plane(10.0f, 4.0f, 3); },
                                {-5, 0, -2},
                                {5, 0, 2},
                                false},
                      ShapeCase{"Quad",
                                [] { return MeshBuilder::Quad(2.0f, 1.0f); },
                                {-1, -0.5f, 0},
                                {1, 0.5f, 0},
                                false},
                      ShapeCase{"Lathe",
                                [] { return MeshBuilder::Lathe(PinProfile, 16); },
                                {-0.18f, 0, -0.18f},
                                {0.18f, 0.7f, 0.18f},
                                false}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(FlatMeshes, FaceTheDocumentedDirection) {
    const auto plane = MeshBuilder::Plane(1, 1);
    const auto quad = MeshBuilder::Quad(1, 1);
    for (const MeshVertex& vertex : plane->vertices) EXPECT_EQ(vertex.normal, Vector3(0, 1, 0));
    for (const MeshVertex& vertex : quad->vertices) EXPECT_EQ(vertex.normal, Vector3(0, 0, -1));
}

TEST(LatheMesh, KeepsSharpCornersHardAndSmoothCurvesSoft) {
    // A cylinder's rim is a right angle: the side must keep horizontal normals up to the rim.
    const auto cylinder = MeshBuilder::Cylinder(1.0f, 2.0f, 8);
    bool sideAtRim = false;
    bool capAtRim = false;
    for (const MeshVertex& vertex : cylinder->vertices) {
        // Keeps only vertices at the top height and away from the axis. A vertex in the middle of
        // the cap would otherwise set capAtRim without saying anything about the rim.
        if (std::abs(vertex.position.y - 1.0f) > 1e-5f ||
            glm::length(Vector2(vertex.position.x, vertex.position.z)) < 0.5f)
            continue;
        // Both flags can be set only if the rim holds separate vertices for side and cap. One
        // shared, averaged normal would have a y of about 0.71 and set neither.
        if (std::abs(vertex.normal.y) < 1e-5f) sideAtRim = true;
        if (std::abs(vertex.normal.y - 1.0f) < 1e-5f) capAtRim = true;
    }
    EXPECT_TRUE(sideAtRim);
    EXPECT_TRUE(capAtRim);
    // On a sphere every normal points along its position.
    const auto sphere = MeshBuilder::Sphere(2.0f, 24);
    for (const MeshVertex& vertex : sphere->vertices) {
        if (glm::length(Vector2(vertex.position.x, vertex.position.z)) < 1e-3f) continue;
        // 0.98 is the cosine of about 11.5 degrees, the largest angle allowed between normal and
        // position.
        EXPECT_GT(glm::dot(vertex.normal, glm::normalize(vertex.position)), 0.98f);
    }
}

TEST(LatheMesh, TooShortProfileGivesAnEmptyMesh) {
    // A single point spans no segment; the result is still a mesh object, with no triangles, and
    // not null.
    EXPECT_EQ(MeshBuilder::Lathe({{1.0f, 0.0f}})->TriangleCount(), 0);
}

TEST(MeshShapeKey, DiffersWhenAnyMeasureDiffers) {
    MeshShape a;
    MeshShape b = a;
    EXPECT_EQ(a.Key(), b.Key());
    b.size.y = 2.0f;
    EXPECT_NE(a.Key(), b.Key());
    // Resetting to a before each change makes every comparison depend on one differing member
    // alone.
    b = a;
    b.profile = {{0.1f, 0.0f}};
    EXPECT_NE(a.Key(), b.Key());
    b = a;
    b.kind = MeshKind::Sphere;
    EXPECT_NE(a.Key(), b.Key());
}
