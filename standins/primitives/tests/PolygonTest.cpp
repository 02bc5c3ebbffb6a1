// Flat faces from corner lists: which triangles they become and which way they face.
#include "PublishedMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace
{
using namespace PrimitivesTest;
constexpr float Tolerance = 1e-5f;

struct FaceCase
{
    const char* name;
    std::function<Mesh(Primitives::SPrimitivesFactory&)> make;
    std::size_t triangles;
    float area;
    Vector facing;
};

void PrintTo(const FaceCase& example, std::ostream* out)
{
    *out << example.name;
}

const FaceCase FaceCases[] = {
    // Edges (a, b) and (c, d): a wall 5 high and 14 deep in the y-z plane.
    {"Quad", [](auto& factory) { return factory.CreatePolygon({{0, 0, 0}, {0, 0, 14}, {0, 5, 0}, {0, 5, 14}}); }, 2,
     70.0f, {-1, 0, 0}},
    // The same wall with its second and third corners swapped faces the other way.
    {"SwappedQuad", [](auto& factory) { return factory.CreatePolygon({{0, 0, 0}, {0, 5, 0}, {0, 0, 14}, {0, 5, 14}}); },
     2, 70.0f, {1, 0, 0}},
    // A roof rising by 3 over 4 along x, 2 deep.
    {"SlopedQuad", [](auto& factory) { return factory.CreatePolygon({{0, 0, 0}, {0, 0, 2}, {4, 3, 0}, {4, 3, 2}}); }, 2,
     10.0f, {-0.6f, 0.8f, 0}},
    // Anchored on the closing edge (x = 4, from y = 6 down to 0): the fan stays open.
    {"AnchorOnClosingEdge",
     [](auto& factory) {
         return factory.CreateAnchoredPolygon({4, 2, 0}, {{4, 0, 0}, {0, 0, 0}, {0, 2, 0}, {4, 6, 0}}, false);
     },
     3, 16.0f, {0, 0, -1}},
    // A gable: a 4 by 2 wall with its ridge 1 higher at x = 1, anchored inside.
    {"AnchorInside",
     [](auto& factory) {
         return factory.CreateAnchoredPolygon({1, 2, 0}, {{4, 2, 0}, {4, 0, 0}, {0, 0, 0}, {0, 2, 0}, {1, 3, 0}}, true);
     },
     5, 10.0f, {0, 0, -1}},
};

class Face : public PrimitivesFactory, public testing::WithParamInterface<FaceCase>
{
};

TEST_P(Face, CoversItsOutlineOnceFacingOneWay)
{
    const auto& face = GetParam();
    const auto& mesh = Published(face.make(*m_factory));

    ASSERT_EQ(mesh.m_triangles.size(), face.triangles);
    float area = 0.0f;
    for (const auto& triangle : mesh.m_triangles)
    {
        const auto a = Position(mesh.m_vertices.at(triangle.m_first));
        const auto cross = Cross(Minus(Position(mesh.m_vertices.at(triangle.m_second)), a),
                                 Minus(Position(mesh.m_vertices.at(triangle.m_third)), a));
        const float doubleArea = std::sqrt(Dot(cross, cross));
        ASSERT_GT(doubleArea, 0.0f) << "a triangle without area";
        EXPECT_NEAR(Dot(cross, face.facing), doubleArea, Tolerance * doubleArea) << "a triangle facing elsewhere";
        area += doubleArea / 2.0f;
    }
    // Overlapping triangles or a gap would change the sum.
    EXPECT_NEAR(area, face.area, Tolerance * face.area);
    for (const auto& vertex : mesh.m_vertices)
    {
        EXPECT_NEAR(vertex.normal.m_x, face.facing.m_x, Tolerance);
        EXPECT_NEAR(vertex.normal.m_y, face.facing.m_y, Tolerance);
        EXPECT_NEAR(vertex.normal.m_z, face.facing.m_z, Tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFace, Face, testing::ValuesIn(FaceCases),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
