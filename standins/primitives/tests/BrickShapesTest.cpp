// The shapes bricks are built from, and the steps that turn, merge and shade them, as the
// renderer receives them.
#include "PublishedMesh.h"

#include <flourish/SrgbTransfer.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <tuple>
#include <vector>

namespace
{
using namespace PrimitivesTest;
// Absolute slack for unit-length dot products and for coordinates after quarter turns.
constexpr float Tolerance = 1e-5f;
// The float nearest pi / 2. It is not exact, so turned corners land within Tolerance of the cell's
// corners rather than on them.
constexpr float QuarterTurn = 1.5707964f;

// One brick shape: its name for the test, how to build it from the factory, and the signed volume
// it must enclose in the unit cell.
struct ShapeCase
{
    const char* name;
    std::function<Mesh(Primitives::SPrimitivesFactory&)> make;
    double volume;
};

// Lets googletest print a case by its name instead of its bytes.
void PrintTo(const ShapeCase& shape, std::ostream* out)
{
    *out << shape.name;
}

// A regular polygon of n corners on a circle of radius 0.5.
double PolygonArea(int corners)
{
    // n / 2 · r² · sin(2π / n) with r² = 0.25. For 8 corners this is about 0.7071; for 12 corners
    // it is exactly 0.75, since sin(π / 6) = 0.5.
    return corners * 0.25 * std::sin(6.283185307179586 / corners) / 2.0;
}

// Each volume is the cross-section times height 1. The 12-segment upright cylinder is
// PolygonArea(12) = 0.75, and each cone is a third of its cylinder.
const ShapeCase ShapeCases[] = {
    {"Cube", [](auto& factory) { return factory.CreateCube(); }, 1.0},
    {"Wedge", [](auto& factory) { return factory.CreateWedge(); }, 0.5},
    {"Cylinder", [](auto& factory) { return factory.CreateBrickCylinder(0, 12); }, 0.75},
    {"CylinderOfRings", [](auto& factory) { return factory.CreateBrickCylinder(3, 8); }, PolygonArea(8)},
    {"Cone", [](auto& factory) { return factory.CreateBrickCone(0, 12, 1.0f); }, 0.25},
    {"ConeOfRings", [](auto& factory) { return factory.CreateBrickCone(2, 8, 1.0f); }, PolygonArea(8) / 3.0},
    {"SquareTip", [](auto& factory) { return factory.CreateSquareTip(); }, 1.0 / 3.0},
    {"TriangleTip", [](auto& factory) { return factory.CreateTriangleTip(); }, 1.0 / 6.0},
    {"Corner", [](auto& factory) { return factory.CreateCorner(); }, 1.0 / 3.0},
};

// The volume a closed mesh encloses, positive when its triangles wind counter-clockwise seen
// from outside; a missing or inward face changes it.
double SignedVolume(const ::Test::FakeMesh& mesh)
{
    double volume = 0.0;
    for (const auto& triangle : mesh.m_triangles)
    {
        const auto a = Position(mesh.m_vertices.at(triangle.m_first));
        const auto b = Position(mesh.m_vertices.at(triangle.m_second));
        const auto c = Position(mesh.m_vertices.at(triangle.m_third));
        // a · (b × c) / 6 is the signed volume of the tetrahedron from the origin to the triangle.
        // Over a closed surface the pieces outside the solid cancel, so where the origin lies does
        // not matter.
        volume += Dot(a, Cross(b, c)) / 6.0;
    }
    return volume;
}

using Corner = std::tuple<float, float, float>;

// Rounds to 1e-4 so that faces holding their own copies of a corner can be matched by position.
// Adding 0.0f turns a rounded -0 into +0.
Corner CornerOf(const Vector& position)
{
    // Rounded, so that corners reached by different sums compare equal.
    const auto round = [](float value) { return std::round(value * 1e4f) / 1e4f + 0.0f; };
    return {round(position.m_x), round(position.m_y), round(position.m_z)};
}

// The distinct rounded positions of a mesh; a corner repeated for several faces counts once.
std::set<Corner> Corners(const ::Test::FakeMesh& mesh)
{
    std::set<Corner> corners;
    for (const auto& vertex : mesh.m_vertices)
    {
        corners.insert(CornerOf(Position(vertex)));
    }
    return corners;
}

class BrickShape : public PrimitivesFactory, public ::testing::WithParamInterface<ShapeCase>
{
};

// Checks five things: bounds exactly 0 to 1 on each axis, white vertices, the expected volume with
// outward winding, no open edge, and flat shading.
TEST_P(BrickShape, FillsTheUnitCellWithAClosedOutwardSurface)
{
    const auto& mesh = Published(GetParam().make(*m_factory));
    ASSERT_FALSE(mesh.m_triangles.empty());

    // Start beyond any coordinate, so the first vertex sets both bounds.
    Vector lowest{1e9f, 1e9f, 1e9f};
    Vector highest{-1e9f, -1e9f, -1e9f};
    for (const auto& vertex : mesh.m_vertices)
    {
        const auto position = Position(vertex);
        lowest = {std::min(lowest.m_x, position.m_x), std::min(lowest.m_y, position.m_y), std::min(lowest.m_z, position.m_z)};
        highest = {std::max(highest.m_x, position.m_x), std::max(highest.m_y, position.m_y), std::max(highest.m_z, position.m_z)};
        // Uncoloured vertices are white, 1.0 in each channel, so the three channels add to 3.
        EXPECT_EQ(vertex.color.m_x + vertex.color.m_y + vertex.color.m_z, 3.0f) << "not white";
    }
    for (const float low : {lowest.m_x, lowest.m_y, lowest.m_z})
    {
        EXPECT_NEAR(low, 0.0f, 1e-6f);
    }
    for (const float high : {highest.m_x, highest.m_y, highest.m_z})
    {
        EXPECT_NEAR(high, 1.0f, 1e-6f);
    }
    // A match needs every face present and wound outwards; an inward face subtracts its
    // tetrahedron instead of adding it.
    EXPECT_NEAR(SignedVolume(mesh), GetParam().volume, 1e-5);

    // Closed: every edge is crossed once in each direction, by the faces on its two sides.
    std::map<std::pair<Corner, Corner>, int> edges;
    for (const auto& triangle : mesh.m_triangles)
    {
        const Corner corners[] = {CornerOf(Position(mesh.m_vertices.at(triangle.m_first))),
                                  CornerOf(Position(mesh.m_vertices.at(triangle.m_second))),
                                  CornerOf(Position(mesh.m_vertices.at(triangle.m_third)))};
        for (int index = 0; index < 3; ++index)
        {
            const auto& from = corners[index];
            const auto& to = corners[(index + 1) % 3];
            // Keys are ordered pairs. Walking A to B adds 1 to (A, B) and takes 1 from (B, A), and
            // a neighbour walking B to A undoes both. An edge used by one face, or twice in the
            // same direction, leaves a non-zero balance.
            ++edges[{from, to}];
            --edges[{to, from}];
        }
    }
    for (const auto& [edge, balance] : edges)
    {
        ASSERT_EQ(balance, 0) << "an open or doubled edge";
    }

    // Flat faces: each corner carries its triangle's own outward normal.
    for (const auto& triangle : mesh.m_triangles)
    {
        const auto& a = mesh.m_vertices.at(triangle.m_first);
        auto face = Cross(Minus(Position(mesh.m_vertices.at(triangle.m_second)), Position(a)),
                          Minus(Position(mesh.m_vertices.at(triangle.m_third)), Position(a)));
        const float length = std::sqrt(Dot(face, face));
        // A zero cross product means three collinear corners, whose normal cannot be normalised.
        ASSERT_GT(length, 0.0f) << "degenerate triangle";
        face = {face.m_x / length, face.m_y / length, face.m_z / length};
        for (const auto index : {triangle.m_first, triangle.m_second, triangle.m_third})
        {
            const auto normal = Normal(mesh.m_vertices.at(index));
            // A dot of 1 between unit vectors means the vertex normal equals the face normal. So
            // corners shared between faces must be separate vertices.
            EXPECT_NEAR(Dot(normal, face), 1.0f, Tolerance) << "a normal that is not its face's";
        }
    }
}

// Moves the cell centre to the origin, turns a quarter turn about one axis, and moves back. A
// shape within the cell stays within it, and a rotation keeps the winding and so the volume.
TEST_P(BrickShape, QuarterTurnsAboutTheCellCentreKeepItInTheCell)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        auto shape = GetParam().make(*m_factory);
        shape->Translate({-0.5f, -0.5f, -0.5f});
        // Each step is applied before the next is queued, so the three steps act one at a time
        // here.
        shape->ApplyTransform();
        // Picks RotateX, RotateY or RotateZ by member-function pointer and calls it on the mesh.
        std::invoke(axis == 0 ? &Primitives::IMesh::RotateX : axis == 1 ? &Primitives::IMesh::RotateY : &Primitives::IMesh::RotateZ,
                    *shape, QuarterTurn);
        shape->ApplyTransform();
        shape->Translate({0.5f, 0.5f, 0.5f});
        shape->ApplyTransform();

        const auto& mesh = Published(shape);
        for (const auto& vertex : mesh.m_vertices)
        {
            for (const float coordinate : {vertex.position.m_x, vertex.position.m_y, vertex.position.m_z})
            {
                EXPECT_GE(coordinate, -Tolerance) << "axis " << axis;
                EXPECT_LE(coordinate, 1.0f + Tolerance) << "axis " << axis;
            }
        }
        EXPECT_NEAR(SignedVolume(mesh), GetParam().volume, 1e-5) << "axis " << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, BrickShape, ::testing::ValuesIn(ShapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A rotation to call, and the rounded corners the triangle tip must have once it is turned.
struct TurnCase
{
    void (Primitives::IMesh::*rotate)(float);
    std::set<Corner> corners;
};

// Queued steps leave published positions unchanged until ApplyTransform, then act in the order
// given.
TEST_F(PrimitivesFactory, RotationsTurnRightHandedOnceApplied)
{
    // The triangle tip's corners are (0, 0, 0), (1, 0, 0), (1, 0, 1) and (1, 1, 1); a quarter turn
    // about the cell's centre moves them here.
    const TurnCase cases[] = {
        {&Primitives::IMesh::RotateX, {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 1}}},
        {&Primitives::IMesh::RotateY, {{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}}},
        {&Primitives::IMesh::RotateZ, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}}},
    };
    // Worked for RotateX: corner (1, 1, 1) is (0.5, 0.5, 0.5) from the centre. A right-handed
    // quarter turn sends (y, z) to (-z, y), giving (0.5, -0.5, 0.5), which is corner (1, 0, 1).
    const std::set<Corner> unturned{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 1, 1}};
    for (const auto& entry : cases)
    {
        auto tip = m_factory->CreateTriangleTip();
        tip->Translate({-0.5f, -0.5f, -0.5f});
        (tip.get()->*entry.rotate)(QuarterTurn);
        tip->Translate({0.5f, 0.5f, 0.5f});
        EXPECT_EQ(Corners(Published(tip, "Pending")), unturned);

        tip->ApplyTransform();
        EXPECT_EQ(Corners(Published(tip, "Turned")), entry.corners);
    }
}

// A mesh to optimise and its expected vertex and triangle counts afterwards.
struct OptimizeCase
{
    const char* what;
    std::function<Mesh(Primitives::SPrimitivesFactory&)> make;
    std::size_t vertices;
    std::size_t triangles;
};

// Flatten merges a second cube, moved by shift and coloured secondColor, into the first.
Mesh TwoCubes(Primitives::SPrimitivesFactory& factory, const Vector& shift, const Common::Rgb& secondColor)
{
    auto root = factory.CreateCube();
    auto second = factory.CreateCube();
    second->SetColor(secondColor, -1);
    second->Translate(shift);
    second->ApplyTransform();
    root->Append(second);
    root->Flatten();
    return root;
}

// Optimize merges vertices within the tolerance only when normal and colour also match. It keeps
// triangles that repeat one another, so two coincident cubes keep 24 triangles on 24 vertices.
TEST_F(PrimitivesFactory, OptimizeMergesOnlyCloseVerticesOfEqualNormalAndColour)
{
    const Common::Rgb white{255, 255, 255};
    const OptimizeCase cases[] = {
        {"a cube", [](auto& factory) { return factory.CreateCube(); }, 24, 12},
        {"a cube over itself", [&](auto& factory) { return TwoCubes(factory, {}, white); }, 24, 24},
        {"a cube just off itself", [&](auto& factory) { return TwoCubes(factory, {0.5e-5f, 0, 0}, white); }, 24, 24},
        {"a cube further off itself", [&](auto& factory) { return TwoCubes(factory, {2e-5f, 0, 0}, white); }, 48, 24},
        {"a cube over itself in red", [](auto& factory) { return TwoCubes(factory, {}, {255, 0, 0}); }, 48, 24},
        // Squashed flat, the side faces collapse; top and bottom keep their opposite normals.
        {"a flattened cube",
         [](auto& factory) {
             auto cube = factory.CreateCube();
             // At 1e-6 high, each side face's four vertices merge to two and its triangles lose
             // their area. Top and bottom keep 8 vertices and 4 triangles, and the sides add 8
             // merged vertices: 16 vertices, 4 triangles.
             cube->Scale({1.0f, 1e-6f, 1.0f});
             cube->ApplyTransform();
             return cube;
         },
         16, 4},
    };
    for (const auto& entry : cases)
    {
        auto mesh = entry.make(*m_factory);
        mesh->Optimize(0.00001f);
        const auto& published = Published(mesh);
        EXPECT_EQ(published.m_vertices.size(), entry.vertices) << entry.what;
        EXPECT_EQ(published.m_triangles.size(), entry.triangles) << entry.what;
        for (const auto& triangle : published.m_triangles)
        {
            // Indices must point into the shortened vertex list.
            ASSERT_LT(std::max({triangle.m_first, triangle.m_second, triangle.m_third}), published.m_vertices.size());
        }
    }
}

// A base colour, three axis ends, and the sRGB colours expected at chosen corners. An end whose
// last field is 0 counts as absent, as the last case shows.
struct GradientCase
{
    const char* what;
    Common::Rgb base;
    Primitives::GradientEnd x;
    Primitives::GradientEnd y;
    Primitives::GradientEnd z;
    // Colours expected at corners of the shaded shape.
    std::vector<std::pair<Corner, Common::Rgb>> colours;
};

// Each present end shades from the base at 0 to the end at 1 along its axis; offsets from several
// ends add and then clamp. In the clamped case, corner (1, 1, 0) gets red 200 + 55 + 55 = 310,
// kept at 255, and green 50 - 50 - 50 = -50, kept at 0.
TEST_F(PrimitivesFactory, GradientsShadeFromTheBaseTowardsEachPresentEnd)
{
    const GradientCase cases[] = {
        {"x alone", {100, 100, 100}, {200, 100, 100, 1}, {}, {},
         {{{0, 0, 0}, {100, 100, 100}}, {{0, 1, 1}, {100, 100, 100}}, {{1, 0, 0}, {200, 100, 100}}, {{1, 1, 1}, {200, 100, 100}}}},
        {"y and z add up", {100, 100, 100}, {}, {200, 100, 100, 1}, {100, 0, 100, 1},
         {{{0, 0, 0}, {100, 100, 100}}, {{0, 1, 0}, {200, 100, 100}}, {{1, 0, 1}, {100, 0, 100}}, {{0, 1, 1}, {200, 0, 100}}}},
        {"sums are clamped", {200, 50, 0}, {255, 0, 0, 1}, {255, 0, 0, 1}, {},
         {{{0, 0, 0}, {200, 50, 0}}, {{1, 1, 0}, {255, 0, 0}}}},
        // Not even the base colour is applied: the new cube stays white.
        {"no end is present", {10, 20, 30}, {}, {}, {250, 250, 250, 0}, {{{0, 0, 0}, {255, 255, 255}}, {{1, 1, 1}, {255, 255, 255}}}},
    };
    for (const auto& entry : cases)
    {
        auto cube = m_factory->CreateCube();
        m_factory->ApplyGradient(cube, entry.base, entry.x, entry.y, entry.z);
        const auto& mesh = Published(cube);
        for (const auto& [corner, colour] : entry.colours)
        {
            // Published colours are linear, so the expected sRGB bytes go through the same
            // transfer first.
            const auto expected = Sfx::SrgbToLinear(colour);
            for (const auto& vertex : mesh.m_vertices)
            {
                if (CornerOf(Position(vertex)) == corner)
                {
                    EXPECT_FLOAT_EQ(vertex.color.m_x, expected.m_x) << entry.what;
                    EXPECT_FLOAT_EQ(vertex.color.m_y, expected.m_y) << entry.what;
                    EXPECT_FLOAT_EQ(vertex.color.m_z, expected.m_z) << entry.what;
                }
            }
        }
    }
}

TEST_F(PrimitivesFactory, GradientsRoundHalfwayShadesAndLeaveFlatExtentsAtTheBase)
{
    // The square tip's apex sits halfway along x.
    auto tip = m_factory->CreateSquareTip();
    // Worked: at x = 0.5 the shade is half of (1, 255, 100), which is (0.5, 127.5, 50); halves
    // round up, giving (1, 128, 50).
    m_factory->ApplyGradient(tip, {0, 0, 0}, {1, 255, 100, 1}, {}, {});
    // A cube squashed flat on x has no extent to shade along.
    auto flat = m_factory->CreateCube();
    // With zero width along the gradient's axis, the colour must still come out as the base.
    flat->Scale({0.0f, 1.0f, 1.0f});
    flat->ApplyTransform();
    m_factory->ApplyGradient(flat, {40, 50, 60}, {255, 255, 255, 1}, {}, {});

    const auto apex = Sfx::SrgbToLinear(Common::Rgb{1, 128, 50});
    for (const auto& vertex : Published(tip, "Tip").m_vertices)
    {
        // The vertices at y = 1 are the apex's.
        if (vertex.position.m_y == 1.0f)
        {
            EXPECT_FLOAT_EQ(vertex.color.m_x, apex.m_x);
            EXPECT_FLOAT_EQ(vertex.color.m_y, apex.m_y);
            EXPECT_FLOAT_EQ(vertex.color.m_z, apex.m_z);
        }
    }
    const auto base = Sfx::SrgbToLinear(Common::Rgb{40, 50, 60});
    for (const auto& vertex : Published(flat, "Flat").m_vertices)
    {
        EXPECT_FLOAT_EQ(vertex.color.m_x, base.m_x);
        EXPECT_FLOAT_EQ(vertex.color.m_z, base.m_z);
    }
}
} // namespace
