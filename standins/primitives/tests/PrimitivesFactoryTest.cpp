// What the renderer receives from published meshes: the shape of each solid, the order in which
// steps act, and how parts follow their composite.
#include "PublishedMesh.h"

#include "PaletteImpl.h"

#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakeTools.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using namespace PrimitivesTest;
// Absolute slack for positions, radii and unit normals computed in float.
constexpr float Tolerance = 1e-5f;

// A solid of revolution to check: how to build it, the unit axis it lies along, its extent along
// that axis, and its radius as a function of position along it. The radius is null where only an
// upper bound of 1 holds.
struct SolidCase
{
    const char* name;
    std::function<Mesh(Primitives::SPrimitivesFactory&)> make;
    Vector axis;
    // The extent along the axis.
    float minimum;
    float maximum;
    // The radius of the surface at a place along the axis.
    std::function<float(float)> radius;
};

// Prints a case by its name in googletest output.
void PrintTo(const SolidCase& example, std::ostream* out)
{
    *out << example.name;
}

// The axis of every variant other than 0.
const Vector AlongX{1.0f, 0.0f, 0.0f};
// Variant 0 stands the solids upright.
const Vector Upright{0.0f, 1.0f, 0.0f};

// The cones' radii fall linearly from 1 at the base to 0 at the tip, which is at the origin: for
// LongCone at x = -2 the radius is 2 / 4 = 0.5. Upright forms end at y = 0 and reach down by their
// length.
const SolidCase SolidCases[] = {
    {"Cylinder", [](auto& factory) { return factory.CreateCylinder(3, 9); }, AlongX, 0.0f, 1.0f, [](float) { return 1.0f; }},
    {"Cone", [](auto& factory) { return factory.CreateCone(2, 9, 1.0f); }, AlongX, -1.0f, 0.0f, [](float x) { return -x; }},
    {"LongCone", [](auto& factory) { return factory.CreateCone(1, 5, 4.0f); }, AlongX, -4.0f, 0.0f,
     [](float x) { return -x / 4.0f; }},
    // A disc is flat, so its radius is only bounded; the rim is checked separately.
    {"Disc", [](auto& factory) { return factory.CreateDisc(3, 9); }, AlongX, 0.0f, 0.0f, nullptr},
    {"UprightCylinder", [](auto& factory) { return factory.CreateCylinder(0, 9); }, Upright, -1.0f, 0.0f,
     [](float) { return 1.0f; }},
    {"UprightCone", [](auto& factory) { return factory.CreateCone(0, 9, 15.0f); }, Upright, -15.0f, 0.0f,
     [](float y) { return -y / 15.0f; }},
    {"UprightDisc", [](auto& factory) { return factory.CreateDisc(0, 9); }, Upright, 0.0f, 0.0f, nullptr},
};

// Runs every SolidCase against the fixture's m_factory.
class Solid : public PrimitivesFactory, public ::testing::WithParamInterface<SolidCase>
{
};

// Each vertex must lie within the extent, at the expected distance from the axis, with a unit
// normal. Each triangle's wound normal must lean the same way as the normals at its corners.
TEST_P(Solid, LiesAlongItsAxisWithFacesTurnedLikeTheirNormals)
{
    const auto& solid = GetParam();
    const auto& mesh = Published(solid.make(*m_factory));
    ASSERT_FALSE(mesh.m_triangles.empty());

    for (const auto& vertex : mesh.m_vertices)
    {
        const auto position = Position(vertex);
        // Signed distance along the unit axis, compared with the case's extent.
        const float along = Dot(position, solid.axis);
        EXPECT_GE(along, solid.minimum - Tolerance);
        EXPECT_LE(along, solid.maximum + Tolerance);
        // The part of the position across the axis; its length is the distance from the axis.
        const auto across = Minus(position, {along * solid.axis.m_x, along * solid.axis.m_y, along * solid.axis.m_z});
        const float radius = std::sqrt(Dot(across, across));
        if (solid.radius)
        {
            EXPECT_NEAR(radius, solid.radius(along), Tolerance);
        }
        else
        {
            // A disc's centre and rim vertices lie at different distances, so only the bound is
            // checked.
            EXPECT_LE(radius, 1.0f + Tolerance);
        }
        EXPECT_NEAR(Dot(Normal(vertex), Normal(vertex)), 1.0f, Tolerance);
    }
    for (const auto& triangle : mesh.m_triangles)
    {
        const auto& a = mesh.m_vertices.at(triangle.m_first);
        const auto& b = mesh.m_vertices.at(triangle.m_second);
        const auto& c = mesh.m_vertices.at(triangle.m_third);
        const auto face = Cross(Minus(Position(b), Position(a)), Minus(Position(c), Position(a)));
        // A zero cross product would mean a triangle collapsed onto a centre or a tip.
        ASSERT_GT(Dot(face, face), 0.0f) << "degenerate triangle";
        for (const auto* vertex : {&a, &b, &c})
        {
            // Smooth normals need not equal the face normal, only lean to the same side. A
            // positive dot with (b - a) × (c - a) shows the winding puts the face's front on the
            // normals' side.
            EXPECT_GT(Dot(face, Normal(*vertex)), 0.0f) << "a face turned against its normals";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySolid, Solid, ::testing::ValuesIn(SolidCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both the ring form and the upright form must reach exactly radius 1 from the origin and face one
// way throughout: -x for variant 3, +y for variant 0.
TEST_F(PrimitivesFactory, DiscReachesRadiusOneFacingBackwardsOrUpright)
{
    const struct
    {
        int variant;
        Vector facing;
    } discs[] = {{3, {-1.0f, 0.0f, 0.0f}}, {0, {0.0f, 1.0f, 0.0f}}};
    for (const auto& disc : discs)
    {
        // Labels failures with the variant.
        SCOPED_TRACE(disc.variant);
        const auto& mesh = Published(m_factory->CreateDisc(disc.variant, 9));
        float largest = 0.0f;
        for (const auto& vertex : mesh.m_vertices)
        {
            const auto position = Position(vertex);
            // A disc lies in a plane through the origin, so the greatest distance from the origin
            // is at the rim.
            largest = std::max(largest, std::sqrt(Dot(position, position)));
            EXPECT_NEAR(Dot(Normal(vertex), disc.facing), 1.0f, Tolerance);
        }
        EXPECT_NEAR(largest, 1.0f, Tolerance);
    }
}

// Steps queue on the mesh until ApplyTransform and then act in the order given. The disc at x = 0
// moves to x = 1 and is then scaled by 2, landing at x = 2 rather than 0 · 2 + 1 = 1.
TEST_F(PrimitivesFactory, StepsWaitForApplyTransformAndActInTheOrderGiven)
{
    auto mesh = m_factory->CreateDisc(1, 4);
    mesh->Translate({1.0f, 0.0f, 0.0f});
    mesh->Scale({2.0f, 3.0f, 3.0f});
    // Before applying, the disc still lies at x = 0.
    EXPECT_FLOAT_EQ(Published(mesh, "Before").m_vertices.front().position.m_x, 0.0f);

    mesh->ApplyTransform();
    // Moved to x = 1 first, then scaled away from the origin.
    for (const auto& vertex : Published(mesh, "After").m_vertices)
    {
        EXPECT_FLOAT_EQ(vertex.position.m_x, 2.0f);
        // Radius 1, scaled by 3 across the axis.
        EXPECT_LE(std::hypot(vertex.position.m_y, vertex.position.m_z), 3.0f + Tolerance);
    }
}

// Scaling x by 0 flattens an already flat disc. Its normals must stay at unit length pointing
// along -x, not be scaled away.
TEST_F(PrimitivesFactory, SquashingADiscFlatKeepsItsNormals)
{
    auto mesh = m_factory->CreateDisc(3, 9);
    mesh->Scale({0.0f, 0.33f, 0.33f});
    mesh->ApplyTransform();
    for (const auto& vertex : Published(mesh).m_vertices)
    {
        EXPECT_NEAR(vertex.normal.m_x, -1.0f, Tolerance);
    }
}

// ScaleAll, TranslateAll and RotateAll reach parts through nested composites, and ApplyAll applies
// only the steps they queued. The leaf's own pending +100 is left out, so x ends at 1 rather than
// at -99.
TEST_F(PrimitivesFactory, WholeTreeStepsMoveNestedPartsButNotTheirPendingSteps)
{
    auto root = m_factory->CreateEmpty();
    auto middle = m_factory->CreateEmpty();
    auto leaf = m_factory->CreateDisc(1, 3);
    leaf->Translate({100.0f, 0.0f, 0.0f}); // pending, never applied
    middle->Append(leaf);
    root->Append(middle);

    m_factory->TranslateAll({-1.0f, 0.0f, 0.0f}, root);
    // The float nearest pi: a half turn about y.
    m_factory->RotateAll({0.0f, 3.1415927f, 0.0f}, root);
    // Queued whole-tree steps leave positions untouched until ApplyAll.
    EXPECT_FLOAT_EQ(Published(root, "Pending").m_vertices.front().position.m_x, 0.0f);

    m_factory->ApplyAll(root);
    // Moved to x = -1, then turned half about y: x = 1, and the disc now faces +x.
    for (const auto& vertex : Published(root, "Applied").m_vertices)
    {
        EXPECT_NEAR(vertex.position.m_x, 1.0f, Tolerance);
        EXPECT_NEAR(vertex.normal.m_x, 1.0f, Tolerance);
    }
}

// Whole-tree steps reach a part two levels down and a direct part alike. Colours set on the parts
// survive them.
TEST_F(PrimitivesFactory, WholeTreeScalingAndMovingReachPartsOfNestedCompositesInTheirOwnColours)
{
    const Common::Rgb red{255, 0, 0};
    const Common::Rgb blue{0, 0, 255};
    auto root = m_factory->CreateEmpty();
    auto chimney = m_factory->CreateEmpty();
    // Variant 0 is the upright disc at y = 0 facing +y, with radius 1 in x and z.
    auto cap = m_factory->CreateDisc(0, 4);
    cap->SetColor(red, -1);
    chimney->Append(cap);
    root->Append(chimney);
    auto cube = m_factory->CreateCube();
    cube->SetColor(blue, -1);
    root->Append(cube);

    // The scale is applied before the move is queued, so the move of 1 is not scaled. The cube's x
    // runs 0 to 2 after scaling, then 1 to 3.
    m_factory->ScaleAll({2.0f, 3.0f, 4.0f}, root);
    m_factory->ApplyAll(root);
    m_factory->TranslateAll({1.0f, 0.0f, 0.0f}, root);
    m_factory->ApplyAll(root);
    const auto& mesh = Published(root);

    int capVertices = 0;
    for (const auto& vertex : mesh.m_vertices)
    {
        const auto at = Position(vertex);
        // A red channel of 1 singles out the cap; the blue cube's red channel is 0.
        if (vertex.color.m_x == 1.0f)
        {
            // The unit disc at y = 0 stretched to 2 by 4, then moved to x = 1.
            ++capVertices;
            EXPECT_NEAR(at.m_y, 0.0f, Tolerance);
            // Undoes the move and the stretch, mapping the cap back onto the unit disc.
            const float x = (at.m_x - 1.0f) / 2.0f;
            const float z = at.m_z / 4.0f;
            EXPECT_LE(x * x + z * z, 1.0f + Tolerance);
            EXPECT_NEAR(vertex.normal.m_y, 1.0f, Tolerance);
        }
        else
        {
            EXPECT_FLOAT_EQ(vertex.color.m_z, 1.0f) << "the cube keeps its blue";
            EXPECT_GE(at.m_x, 1.0f - Tolerance);
            EXPECT_LE(at.m_x, 3.0f + Tolerance);
            EXPECT_LE(at.m_y, 3.0f + Tolerance);
            EXPECT_LE(at.m_z, 4.0f + Tolerance);
        }
    }
    // Fails if the loop found no cap vertex at all.
    EXPECT_GT(capVertices, 0);
}

// Flatten copies each part's geometry and colour into the composite. Whole-tree steps on the
// composite still move those copies.
TEST_F(PrimitivesFactory, FlattenedPartsKeepTheirColoursAndFollowLaterSteps)
{
    const Common::Rgb red{255, 0, 0};
    const Common::Rgb blue{0, 0, 128};
    auto root = m_factory->CreateEmpty();
    auto first = m_factory->CreateDisc(1, 3);
    first->SetColor(red, -1);
    auto second = m_factory->CreateCylinder(1, 3);
    second->SetColor(blue, -1);
    second->SetColor(red, 0); // only -1 colours
    root->Append(first);
    root->Append(second);
    root->Flatten();
    second->Translate({50.0f, 0.0f, 0.0f});
    second->ApplyTransform(); // the root holds a copy of the part's geometry now

    m_factory->TranslateAll({0.0f, 0.0f, 2.0f}, root);
    m_factory->ApplyAll(root);
    const auto& mesh = Published(root);

    // Each part has one ring joining two circles of 3 vertices: the disc's centre and rim, and the
    // cylinder's two ends. The disc comes first because it was appended first.
    ASSERT_EQ(mesh.m_vertices.size(), 6u + 6u);
    // The sRGB decoding of 128 / 255, about 0.216.
    const float linearBlue = std::pow((128.0f / 255.0f + 0.055f) / 1.055f, 2.4f);
    for (std::size_t index = 0; index < mesh.m_vertices.size(); ++index)
    {
        const auto& vertex = mesh.m_vertices[index];
        // No vertex shows the part's later +50 on x. Every z moved by 2 from the range -1 to 1.
        EXPECT_LE(vertex.position.m_x, 1.0f);
        EXPECT_NEAR(vertex.position.m_z, 2.0f, 1.0f + Tolerance);
        const bool ofDisc = index < 6;
        EXPECT_FLOAT_EQ(vertex.color.m_x, ofDisc ? 1.0f : 0.0f);
        EXPECT_NEAR(vertex.color.m_z, ofDisc ? 0.0f : linearBlue, Tolerance);
        // Alpha stays 1 for both colours.
        EXPECT_FLOAT_EQ(vertex.color.m_w, 1.0f);
    }
}

// SetColor on a mesh with appended parts colours those parts too, so the cone and the disc both
// come out pure green.
TEST_F(PrimitivesFactory, ColouringACompositeColoursItsParts)
{
    auto root = m_factory->CreateCone(1, 3, 1.0f);
    root->Append(m_factory->CreateDisc(1, 3));
    root->SetColor({0, 255, 0}, -1);
    for (const auto& vertex : Published(root).m_vertices)
    {
        EXPECT_FLOAT_EQ(vertex.color.m_y, 1.0f);
        EXPECT_FLOAT_EQ(vertex.color.m_x, 0.0f);
    }
}

// Publishing again under a used name keeps one renderable, and a pointer taken earlier still
// reaches it. The disc of one ring has 2 × 4 vertices and 4 triangles, one per segment from the
// centre.
TEST_F(PrimitivesFactory, PublishingAgainReplacesTheRenderablesGeometry)
{
    Published(m_factory->CreateCylinder(3, 9), "Arrow");
    auto* renderable = m_prism->Renderable("Arrow", Vulkan::RenderedContentKind::Triangles);
    renderable->Draw();
    const auto& mesh = Published(m_factory->CreateDisc(1, 4), "Arrow");

    EXPECT_EQ(m_prism->RenderableCount(), 1u);
    EXPECT_EQ(mesh.m_vertices.size(), 2u * 4u);
    EXPECT_EQ(mesh.m_triangles.size(), 4u);
    EXPECT_EQ(renderable->Ignoring().m_ignoredCalls, 0);
}

// Three ramps of known colours, standing in for the default palette.
boost::intrusive_ptr<Tools::IPalette> SmallPalette()
{
    // Ramp 0 holds three greys, ramp 1 two reds and ramp 2 one blue; the nearest-colour lookups
    // below resolve against these.
    boost::intrusive_ptr<Tools::IPalette> palette(new Tools::PaletteImpl());
    palette->SetRamp({0, {{10, 10, 10, 255}, {128, 128, 128, 255}, {250, 250, 250, 255}}});
    palette->SetRamp({1, {{120, 0, 0, 255}, {240, 20, 20, 255}}});
    palette->SetRamp({2, {{0, 0, 200, 255}}});
    return palette;
}

// Each paletted vertex names the nearest colour's ramp, its place in the ramp and the ramp's
// length. For example, (250, 10, 10) is nearest (240, 20, 20), place 1 of the 2 reds in ramp 1,
// giving {1, 1, 2, 0}.
TEST_F(PrimitivesFactory, APalettedMeshNamesTheNearestDefaultPaletteColourOfEachVertex)
{
    ::Test::Registered<Tools::Content::STools, ::Test::FakeTools> tools(SmallPalette());
    struct Part
    {
        Mesh mesh;
        Common::Rgb color;
        Vyko::four_dimensional_coordinate<float> palette; // ramp, position, ramp length, 0
    };
    const Part parts[] = {
        {m_factory->CreateCube(), {250, 10, 10}, {1, 1, 2, 0}},
        {m_factory->CreateWedge(), {0, 0, 180}, {2, 0, 1, 0}},
        {m_factory->CreateSquareTip(), {130, 125, 120}, {0, 1, 3, 0}},
    };
    auto root = m_factory->CreateEmpty();
    std::vector<Vyko::four_dimensional_coordinate<float>> expected;
    for (const auto& part : parts)
    {
        part.mesh->SetColor(part.color, -1);
        root->Append(part.mesh);
        // One expected entry per vertex of the part, in append order, which is the order in which
        // the composite publishes them.
        expected.insert(expected.end(), Published(part.mesh, "Part").m_vertices.size(), part.palette);
    }

    const auto& plain = Published(root, "Plain");
    m_factory->PublishPalettedRenderable(root, "Paletted");
    // The paletted publish creates only a TrianglesPaletted renderable under the name, with no
    // plain Triangles one.
    ASSERT_EQ(m_prism->Renderable("Paletted", Vulkan::RenderedContentKind::Triangles), nullptr);
    const auto* renderable = m_prism->Renderable("Paletted", Vulkan::RenderedContentKind::TrianglesPaletted);
    ASSERT_NE(renderable, nullptr);
    const auto& paletted = renderable->Mesh();

    // Paletted vertices replace plain ones entirely; triangles and positions match the plain
    // publish one for one.
    EXPECT_TRUE(paletted.m_vertices.empty());
    ASSERT_EQ(paletted.m_palettedVertices.size(), expected.size());
    EXPECT_EQ(paletted.m_triangles, plain.m_triangles);
    for (std::size_t index = 0; index < expected.size(); ++index)
    {
        const auto& vertex = paletted.m_palettedVertices[index];
        EXPECT_EQ(vertex.palette, expected[index]) << "vertex " << index;
        EXPECT_EQ(vertex.position, plain.m_vertices[index].position) << "vertex " << index;
    }
}

// Six greys of one ramp, a red ramp beside it.
boost::intrusive_ptr<Tools::IPalette> GreyRamp()
{
    boost::intrusive_ptr<Tools::IPalette> palette(new Tools::PaletteImpl());
    palette->SetRamp({0, {{20, 20, 20, 255}, {60, 60, 60, 255}, {100, 100, 100, 255}, {140, 140, 140, 255}, {180, 180, 180, 255},
                          {220, 220, 220, 255}}});
    palette->SetRamp({1, {{120, 0, 0, 255}, {240, 20, 20, 255}}});
    return palette;
}

// The grey of place p in GreyRamp is 20 + 40 p, so GreyEnd(5) is 220; the last field 1 marks the
// end present.
Primitives::GradientEnd GreyEnd(int place)
{
    const auto level = static_cast<unsigned char>(20 + 40 * place);
    return {level, level, level, 1};
}

// The whole place the paletted shader makes of a vertex's shade.
int Rounded(float shade)
{
    return static_cast<int>(std::floor(shade + 0.5f));
}

// Three gradient ends, and the expected change of place per unit along x, y and z once the cube is
// scaled back to 0..1.
struct RampGradientCase
{
    const char* what;
    std::array<Primitives::GradientEnd, 3> ends;
    // Places from the base's at a corner of the unit cube, per unit along x, y and z.
    std::array<int, 3> steps;
};

// Every vertex keeps ramp 0, the base's place 3 and ramp length 6; only the last field carries the
// shade, counted in places from the base. Worked for y and z: corner (0, 1, 4) gets +2 from y
// ending at place 5 and -2 from z ending at place 1, so 0.
TEST_F(PrimitivesFactory, APalettedGradientKeepsTheBasesPlaceAndShadesToTheEndsPlacesInItsRamp)
{
    ::Test::Registered<Tools::Content::STools, ::Test::FakeTools> tools(GreyRamp());
    // The base is the grey of place 3, {140, 140, 140}, a little off.
    const Common::Rgb base{138, 141, 139};
    const RampGradientCase cases[] = {
        {"x alone", {{GreyEnd(0), {}, {}}}, {-3, 0, 0}},
        {"y and z add up", {{{}, GreyEnd(5), GreyEnd(1)}}, {0, 2, -2}},
        {"beyond the ramp the sum is the shader's to clamp", {{GreyEnd(5), GreyEnd(5), {}}}, {2, 2, 0}},
        {"an end at the base's place", {{{}, {}, GreyEnd(3)}}, {0, 0, 0}},
    };
    for (const auto& entry : cases)
    {
        auto cube = m_factory->CreateCube();
        // Stretched on x and z, so the gradient must follow the mesh's own extent; the expected
        // value divides positions by 4 again.
        cube->Scale({4.0f, 1.0f, 4.0f});
        cube->ApplyTransform();
        m_factory->ApplyGradient(cube, base, entry.ends[0], entry.ends[1], entry.ends[2]);
        m_factory->PublishPalettedRenderable(cube, "Cube");
        const auto& vertices = m_prism->Renderable("Cube", Vulkan::RenderedContentKind::TrianglesPaletted)->Mesh().m_palettedVertices;

        ASSERT_FALSE(vertices.empty()) << entry.what;
        for (const auto& vertex : vertices)
        {
            const auto& place = vertex.palette;
            EXPECT_EQ((std::array{place.m_x, place.m_y, place.m_z}), (std::array{0.0f, 3.0f, 6.0f})) << entry.what;
            // Corners lie at 0 or 4 on x and z and at 0 or 1 on y, so each cast gives 0 or 1.
            const int expected = entry.steps[0] * static_cast<int>(vertex.position.m_x / 4.0f) +
                                 entry.steps[1] * static_cast<int>(vertex.position.m_y) +
                                 entry.steps[2] * static_cast<int>(vertex.position.m_z / 4.0f);
            // Worked for the case beyond the ramp: at x = 4, y = 1 the shade rounds to 2 + 2 = 4.
            // That is place 7 in a ramp of 6, left unclamped here.
            EXPECT_EQ(Rounded(place.m_w), expected) << entry.what << " at " << vertex.position.m_x << ", " << vertex.position.m_y
                                                     << ", " << vertex.position.m_z;
        }
    }
}

// Base 180 is place 4 and the z end is place 1, so the shade crosses four places. Equal quarter
// bands need the shade to run from just under +0.5 at z = 0 to no less than -3.5 at z = 1. Running
// from 0 to -3 would give places 4 and 1 only half bands.
TEST_F(PrimitivesFactory, APalettedGradientGivesEveryPlaceItPassesABandOfTheSameWidth)
{
    ::Test::Registered<Tools::Content::STools, ::Test::FakeTools> tools(GreyRamp());
    auto cube = m_factory->CreateCube();
    m_factory->ApplyGradient(cube, {180, 180, 180}, {}, {}, GreyEnd(1));
    m_factory->PublishPalettedRenderable(cube, "Cube");
    const auto& vertices = m_prism->Renderable("Cube", Vulkan::RenderedContentKind::TrianglesPaletted)->Mesh().m_palettedVertices;
    // The gradient runs along z only, so every vertex on one z face carries the same shade.
    const auto front = std::ranges::find_if(vertices, [](const auto& vertex) { return vertex.position.m_z == 0.0f; });
    const auto back = std::ranges::find_if(vertices, [](const auto& vertex) { return vertex.position.m_z == 1.0f; });
    ASSERT_TRUE(front != vertices.end() && back != vertices.end());

    // Four places from 4 down to 1, each over a quarter of the cube: the shade the rasteriser
    // interpolates at the middle of each quarter, and just inside its ends.
    const auto placeAt = [&](float z) { return 4 + Rounded(front->palette.m_w + z * (back->palette.m_w - front->palette.m_w)); };
    for (int band = 0; band < 4; ++band)
    {
        const float start = static_cast<float>(band) / 4.0f;
        for (const float z : {start + 0.01f, start + 0.125f, start + 0.24f})
        {
            EXPECT_EQ(placeAt(z), 4 - band) << "at z " << z;
        }
    }
    // The faces themselves fall in the first and last bands.
    EXPECT_EQ(placeAt(0.0f), 4);
    EXPECT_EQ(placeAt(1.0f), 1);
}

// Geometry that no gradient shaded, merged with geometry that one did, before and after it.
TEST_F(PrimitivesFactory, PartsMergedWithAShadedPartKeepTheirOwnPlacesAndItsShades)
{
    ::Test::Registered<Tools::Content::STools, ::Test::FakeTools> tools(GreyRamp());
    // (235, 25, 25) resolves to place 1 of the 2 reds in ramp 1, with no shade.
    const Vyko::four_dimensional_coordinate<float> red{1.0f, 1.0f, 2.0f, 0.0f};
    auto root = m_factory->CreateCube();
    root->SetColor({235, 25, 25}, -1);
    auto shaded = m_factory->CreateCube();
    shaded->Translate({2.0f, 0.0f, 0.0f});
    shaded->ApplyTransform();
    m_factory->ApplyGradient(shaded, {140, 140, 140}, GreyEnd(0), {}, {});
    auto after = m_factory->CreateCube();
    after->Translate({4.0f, 0.0f, 0.0f});
    after->ApplyTransform();
    after->SetColor({235, 25, 25}, -1);
    root->Append(shaded);
    root->Append(after);
    root->Flatten();
    root->Optimize(0.00001f);
    m_factory->PublishPalettedRenderable(root, "Merged");

    const auto& vertices = m_prism->Renderable("Merged", Vulkan::RenderedContentKind::TrianglesPaletted)->Mesh().m_palettedVertices;
    // The three cubes lie 1 apart and share no positions, so Optimize merges nothing across them.
    ASSERT_EQ(vertices.size(), 3u * 24u);
    for (const auto& vertex : vertices)
    {
        // The cubes at x 0..1 and 4..5 carry no gradient and keep the plain red entry, though
        // merged with a shaded part.
        if (vertex.position.m_x < 1.5f || vertex.position.m_x > 3.5f)
        {
            EXPECT_EQ(vertex.palette, red) << "at x " << vertex.position.m_x;
        }
        else
        {
            // The shaded cube's own extent, x = 2 to 3, runs from place 3 to place 0: shade 0 at x
            // = 2 and -3 at x = 3.
            EXPECT_EQ(Rounded(vertex.palette.m_w), vertex.position.m_x == 2.0f ? 0 : -3);
            EXPECT_EQ(vertex.palette.m_y, 3.0f);
        }
    }
}

// SetColor after ApplyGradient replaces the shaded look: every vertex gets the red's plain entry
// with no shade.
TEST_F(PrimitivesFactory, AColourSetAfterAGradientTakesItOffThePalettedLook)
{
    ::Test::Registered<Tools::Content::STools, ::Test::FakeTools> tools(GreyRamp());
    auto cube = m_factory->CreateCube();
    m_factory->ApplyGradient(cube, {140, 140, 140}, GreyEnd(0), {}, {});
    cube->SetColor({235, 25, 25}, -1);
    m_factory->PublishPalettedRenderable(cube, "Cube");

    for (const auto& vertex : m_prism->Renderable("Cube", Vulkan::RenderedContentKind::TrianglesPaletted)->Mesh().m_palettedVertices)
    {
        EXPECT_EQ(vertex.palette, (Vyko::four_dimensional_coordinate<float>{1.0f, 1.0f, 2.0f, 0.0f}));
    }
}

// A composite of parts cylinders with segments segments each, and whether it should be published.
struct SizeCase
{
    int parts;
    int segments; // a cylinder of one ring has two rings of vertices
    bool published;
};

TEST_F(PrimitivesFactory, AMeshTooLargeToIndexIsRefusedWithAnErrorInEitherFormat)
{
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
    ::Test::Registered<Tools::Content::STools, ::Test::FakeTools> tools(SmallPalette());
    // 32 × 1024 × 2 = 65536 = 2^16 vertices are published; 33 × 1000 × 2 = 66000 are refused.
    const SizeCase cases[] = {{32, 1024, true}, {33, 1000, false}};
    for (const auto& entry : cases)
    {
        auto root = m_factory->CreateEmpty();
        for (int part = 0; part < entry.parts; ++part)
        {
            root->Append(m_factory->CreateCylinder(1, entry.segments));
        }
        // The vertex count goes into the names, which is why the expected errors name Plain66000
        // and Paletted66000.
        const auto count = std::to_string(entry.parts * entry.segments * 2);
        m_factory->PublishRenderable(root, "Plain" + count);
        m_factory->PublishPalettedRenderable(root, "Paletted" + count);

        EXPECT_EQ(m_prism->Renderable("Plain" + count, Vulkan::RenderedContentKind::Triangles) != nullptr, entry.published);
        EXPECT_EQ(m_prism->Renderable("Paletted" + count, Vulkan::RenderedContentKind::TrianglesPaletted) != nullptr,
                  entry.published);
    }
    // Only the refused composite logs, once per format, in publishing order.
    EXPECT_THAT(log->Errors(),
                ::testing::ElementsAre("Mesh 'Plain66000' has 66000 vertices, more than a renderable can index; it is not published.",
                                       "Mesh 'Paletted66000' has 66000 vertices, more than a renderable can index; it is not "
                                       "published."));
}
} // namespace
