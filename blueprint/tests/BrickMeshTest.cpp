// Brick meshes: their cache keys, the exact recipe on the recording primitives factory, the
// gradient, the shadow colour setting, the model service's cache and how instances find or
// publish their renderable.
#include "BrickMeshes.h"
#include "ShownBricks.h"

#include <testsupport/ExpectApplicationError.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using BlueprintTest::Brick;
using Model::BrickKind;
using Model::BrickView;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Kind = Vulkan::RenderedContentKind;

class BrickMeshTest : public BlueprintTest::ShownBricks
{
protected:
    // Builds a brick of the kind through the fixture and sets every attribute that enters a mesh
    // key, so that a case can vary them one at a time.
    Brick NewBrick(BrickKind kind, Model::IBrick::Size size, Model::IBrick::Orientation orientation,
                   Model::IBrick::Gradient gradient, Common::Rgb color)
    {
        auto brick = ShownBricks::NewBrick(kind);
        brick->SetSize(size);
        brick->SetOrientation(orientation);
        brick->SetGradient(gradient);
        brick->SetColor(color);
        return brick;
    }

    // Reads the shared mesh for the look back as the recording fake, which gives access to its
    // journal of calls and its colour.
    const ::Test::FakePrimitiveMesh& Mesh(const Brick& brick, BrickView view)
    {
        return ::Test::FakePrimitiveMesh::Of(m_blueprint->SharedBrickMesh(brick, view));
    }
};

struct KeyCase
{
    BrickKind kind;
    Model::IBrick::Size size;
    Model::IBrick::Orientation orientation;
    Model::IBrick::Gradient gradient;
    Common::Rgb color;
    BrickView view;
    const char* key;
};

TEST_F(BrickMeshTest, TheKeyNamesLookKindSizeTurnGradientAndButForTheShadowTheColour)
{
    // The key joins the look's prefix, the kind's name and the size, turn, gradient and colour
    // triples with underscores. The shadow look leaves the colour out, so bricks that differ only
    // in colour share a shadow mesh. Values go in as given, so the gradient's 300 appears
    // unclamped; with an unknown kind and look, only None precedes the numbers.
    const KeyCase cases[] = {
        {BrickKind::Cube, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {10, 20, 30}, BrickView::Plain,
         "Brick_Cube_{1,1,1}_{0,0,0}_{0,0,0}_{10,20,30}"},
        {BrickKind::TriangleTip, {255, 2, 1}, {3, 0, 1}, {-4, 0, 300}, {0, 0, 255}, BrickView::Paletted,
         "Paletted_TriangleTip_{255,2,1}_{3,0,1}_{-4,0,300}_{0,0,255}"},
        {BrickKind::SquareTip, {1, 2, 3}, {1, 1, 1}, {1, 1, 1}, {200, 1, 2}, BrickView::Shadow,
         "Shadow_SquareTip_{1,2,3}_{1,1,1}_{1,1,1}"},
        {static_cast<BrickKind>(9), {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {1, 2, 3}, static_cast<BrickView>(3),
         "None_{1,1,1}_{0,0,0}_{0,0,0}_{1,2,3}"},
        {BrickKind::Corner, {4, 4, 4}, {2, 2, 2}, {0, -1, 0}, {7, 7, 7}, BrickView::Plain,
         "Brick_Corner_{4,4,4}_{2,2,2}_{0,-1,0}_{7,7,7}"},
    };
    for (const auto& entry : cases)
    {
        const auto brick = NewBrick(entry.kind, entry.size, entry.orientation, entry.gradient, entry.color);
        EXPECT_EQ(Model::BrickMeshKey(*brick, entry.view), entry.key);
    }
    const char* names[] = {"Cube", "Wedge", "Cylinder", "Cone", "SquareTip", "TriangleTip", "Corner", "None"};
    for (std::uint32_t kind = 0; kind < 8; ++kind)
    {
        EXPECT_STREQ(Model::BrickKindName(static_cast<BrickKind>(kind)), names[kind]);
    }
}

TEST_F(BrickMeshTest, TheMeshIsMadeColouredTurnedAboutTheCellCentreScaledAndOptimised)
{
    const auto brick = NewBrick(BrickKind::Cylinder, {2, 3, 4}, {1, 2, 3}, {0, 0, 0}, {10, 20, 30});

    Mesh(brick, BrickView::Plain);

    // Each operation is followed by ApplyTransform. The mesh is shifted so the cell centre sits at
    // the origin, then turned a quarter turn per orientation step about x, then y, then z (1, 2
    // and 3 steps give pi/2, pi and 3pi/2), shifted back, and only then scaled by the size. With a
    // zero gradient, no ApplyGradient call follows Optimize.
    EXPECT_THAT(m_primitives->Journal(),
                ElementsAre("#1 = CreateBrickCylinder 0 12", "#1 Flatten", "#1 SetColor (10, 20, 30) -1",
                            "#1 Translate (-0.5, -0.5, -0.5)", "#1 ApplyTransform", "#1 RotateX 1.5707964",
                            "#1 ApplyTransform", "#1 RotateY 3.1415927", "#1 ApplyTransform", "#1 RotateZ 4.712389",
                            "#1 ApplyTransform", "#1 Translate (0.5, 0.5, 0.5)", "#1 ApplyTransform",
                            "#1 Scale (2, 3, 4)", "#1 ApplyTransform", "#1 Optimize 1e-05"));
}

struct MakerCase
{
    BrickKind kind;
    const char* maker;
};

TEST_F(BrickMeshTest, EveryKindHasItsMakerAndAnyOtherValueAnEmptyMesh)
{
    // Kind 9 lies outside the named kinds and gets an empty mesh; the cylinder and cone makers
    // carry their arguments in the journal line.
    const MakerCase cases[] = {
        {BrickKind::Cube, "CreateCube"},
        {BrickKind::Wedge, "CreateWedge"},
        {BrickKind::Cylinder, "CreateBrickCylinder 0 12"},
        {BrickKind::Cone, "CreateBrickCone 0 12 1"},
        {BrickKind::SquareTip, "CreateSquareTip"},
        {BrickKind::TriangleTip, "CreateTriangleTip"},
        {BrickKind::Corner, "CreateCorner"},
        {static_cast<BrickKind>(9), "CreateEmpty"},
    };
    for (const auto& entry : cases)
    {
        const auto brick = NewBrick(entry.kind, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
        EXPECT_EQ(Mesh(brick, BrickView::Shadow).Maker(), entry.maker);
    }
}

TEST_F(BrickMeshTest, TheShadowLookHasTheShadowColourAndNoGradient)
{
    const auto brick = NewBrick(BrickKind::Cube, {1, 1, 1}, {0, 0, 0}, {0, 2, 0}, {20, 0, 0});

    const auto& shadow = Mesh(brick, BrickView::Shadow);

    // The brick's red colour and its y gradient of 2 are both ignored: the shadow takes the
    // configured colour and ends at Optimize with no gradient step. With no value set by this
    // test, {152,120,153} is used and left in the configuration.
    EXPECT_EQ(shadow.Color(), (Common::Rgb{152, 120, 153}));
    EXPECT_EQ(shadow.Calls().back(), "Optimize 1e-05");
    EXPECT_EQ(m_config->Values().at("Model/ShadowBrickColor"), "{152,120,153}");
}

struct GradientCase
{
    const char* name;
    Common::Rgb color;
    Model::IBrick::Gradient steps;
    const char* gradient;
};

TEST_F(BrickMeshTest, GradientStepsReachAlongTheColoursRampAndStopAtItsEnds)
{
    // Reds at 20, 50, … 230 (8 shades); cyans 0 … 255 (256 shades, length byte 0).
    const GradientCase cases[] = {
        {"+1 and +5 from 6 of 8 both reach 7", {200, 0, 0}, {1, 5, 0}, "ApplyGradient (200, 0, 0) x (230, 0, 0) y (230, 0, 0) z -"},
        {"back to the start", {80, 0, 0}, {0, 0, -9}, "ApplyGradient (80, 0, 0) x - y - z (20, 0, 0)"},
        {"300 acts as 254", {0, 0, 0}, {300, 0, 0}, "ApplyGradient (0, 0, 0) x (0, 254, 254) y - z -"},
        {"-300 acts as -254", {0, 255, 255}, {0, -300, 0}, "ApplyGradient (0, 255, 255) x - y (0, 1, 1) z -"},
        {"from the nearest colour", {0, 11, 9}, {0, 0, 5}, "ApplyGradient (0, 11, 9) x - y - z (0, 15, 15)"},
    };
    // Each ApplyGradient line names the base colour and, per axis, the ramp shade the steps reach,
    // or - for no step. Steps clamp to plus or minus 254, and a walk stops at the ramp's ends: 200
    // is shade 6 of 8, so +1 and +5 both give 230. A colour on no ramp, such as (0, 11, 9), walks
    // from the nearest shade, reaching (0, 15, 15). The plain and paletted looks get the same
    // gradient.
    for (const auto& entry : cases)
    {
        const auto brick = NewBrick(BrickKind::Cube, {1, 1, 1}, {0, 0, 0}, entry.steps, entry.color);
        EXPECT_EQ(Mesh(brick, BrickView::Plain).Calls().back(), entry.gradient) << entry.name;
        EXPECT_EQ(Mesh(brick, BrickView::Paletted).Calls().back(), entry.gradient) << entry.name;
    }
}

TEST_F(BrickMeshTest, TheShadowColourIsReadAtEveryShadowBuildAndOnlyLaterMeshesTakeItsChange)
{
    m_config->Set("Model/ShadowBrickColor", "{1,2,3}");
    const auto first = NewBrick(BrickKind::Cube, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    const auto& firstMesh = Mesh(first, BrickView::Shadow);

    // The first mesh was built with {1,2,3} and cached. This text shows that spaces and signs are
    // accepted and that each number keeps its low 8 bits: -1 gives 255, 256 gives 0 and 300 gives
    // 44. The larger brick is needed for a fresh shadow key; asking for the first brick again
    // returns the cached mesh with its old colour.
    m_config->Set("Model/ShadowBrickColor", "{ -1 , 256,+300}");
    const auto larger = NewBrick(BrickKind::Cube, {2, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    const auto& largerMesh = Mesh(larger, BrickView::Shadow);
    const auto& again = Mesh(first, BrickView::Shadow);

    EXPECT_EQ(firstMesh.Color(), (Common::Rgb{1, 2, 3}));
    EXPECT_EQ(largerMesh.Color(), (Common::Rgb{255, 0, 44})) << "the low 8 bits of each number";
    EXPECT_EQ(&again, &firstMesh);
    EXPECT_EQ(again.Color(), (Common::Rgb{1, 2, 3}));
}

TEST_F(BrickMeshTest, AShadowColourOtherThanThreeIntegersFailsTheBuild)
{
    const auto brick = NewBrick(BrickKind::Cube, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    // None of these texts is three integers in braces, so each build fails; the valid value set
    // afterwards still builds a fresh mesh, which shows that a failed build caches nothing.
    for (const char* text : {"{152.5,120,153}", "{1,2}", "{1,2,3,4}", "{1,2,x}", "{1,2,-}", "1,2,3", ""})
    {
        m_config->Set("Model/ShadowBrickColor", text);
        ::Test::ExpectApplicationError([&] { m_blueprint->SharedBrickMesh(brick, BrickView::Shadow); },
                                       "Failed to read configuration key: Model/ShadowBrickColor.");
    }
    m_config->Set("Model/ShadowBrickColor", "{9,9,9}");
    EXPECT_EQ(Mesh(brick, BrickView::Shadow).Color(), (Common::Rgb{9, 9, 9})) << "nothing was cached";
}

TEST_F(BrickMeshTest, EqualBricksShareTheMeshOfALook)
{
    const auto brick = NewBrick(BrickKind::Wedge, {1, 2, 1}, {0, 3, 0}, {1, 0, 0}, {50, 0, 0});
    const auto twin = NewBrick(BrickKind::Wedge, {1, 2, 1}, {0, 3, 0}, {1, 0, 0}, {50, 0, 0});

    // Equal bricks give one key and so one mesh; the paletted look has another key and makes the
    // second of the two meshes.
    const auto mesh = m_blueprint->SharedBrickMesh(brick, BrickView::Plain);

    EXPECT_EQ(m_blueprint->SharedBrickMesh(twin, BrickView::Plain), mesh);
    EXPECT_NE(m_blueprint->SharedBrickMesh(twin, BrickView::Paletted), mesh);
    EXPECT_EQ(m_primitives->Meshes().size(), 2u);
}

TEST_F(BrickMeshTest, BricksOfTwoColoursShareTheShadowRenderableButNotThePlainOne)
{
    const auto red = NewBrick(BrickKind::Cone, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {200, 0, 0});
    const auto blue = NewBrick(BrickKind::Cone, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 200});
    // Showing builds or finds one renderable per key. The shadow key omits the colour, so the red
    // and blue cones add two instances to one shadow renderable, while each plain key gets its
    // own; three meshes are built in all.
    for (const auto look : {BrickView::Plain, BrickView::Shadow})
    {
        red->Show(look);
        blue->Show(look);
    }

    EXPECT_EQ(m_prism->Renderable("Shadow_Cone_{1,1,1}_{0,0,0}_{0,0,0}", Kind::Triangles)->Instances().size(), 2u);
    EXPECT_EQ(m_prism->Renderable("Brick_Cone_{1,1,1}_{0,0,0}_{0,0,0}_{200,0,0}", Kind::Triangles)->Instances().size(), 1u);
    EXPECT_EQ(m_prism->Renderable("Brick_Cone_{1,1,1}_{0,0,0}_{0,0,0}_{0,0,200}", Kind::Triangles)->Instances().size(), 1u);
    EXPECT_EQ(m_primitives->Meshes().size(), 3u);
}

TEST_F(BrickMeshTest, AnInstanceIsNamedByTheUniqueIdsAndPublishesItsRenderableOnlyOnce)
{
    const auto first = NewBrick(BrickKind::Cube, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 200});
    // The clone has the same key and so shares the renderable, but its own position must still
    // reach its instance.
    const auto second = first->Clone();
    second->SetPosition({5, 6, 7});

    first->Show(BrickView::Paletted);
    second->Show(BrickView::Paletted);

    const std::string key = "Paletted_Cube_{1,1,1}_{0,0,0}_{0,0,0}_{0,0,200}";
    std::vector<std::string> publishing;
    for (const auto& line : m_primitives->Journal())
    {
        if (line.starts_with("Publish"))
        {
            publishing.push_back(line);
        }
    }
    EXPECT_THAT(publishing, ElementsAre("PublishPalettedRenderable " + key + " #1"));
    const auto* renderable = m_prism->Renderable(key, Kind::TrianglesPaletted);
    ASSERT_NE(renderable, nullptr);
    ASSERT_EQ(renderable->Instances().size(), 2u);
    // Instances are named by the bricks' unique ids, 1 and 2, and the second one's translate step
    // holds its position (5, 6, 7).
    EXPECT_EQ(renderable->Instances()[0]->Name(), "/$1#");
    EXPECT_EQ(renderable->Instances()[1]->Name(), "/$2#");
    const auto& placement = renderable->Instances()[1]->GetTransformer();
    const auto& step = placement.GetOp(placement.TranslateIndex());
    EXPECT_EQ((std::array{step.m_p1, step.m_p2, step.m_p3}), (std::array{5.0f, 6.0f, 7.0f}));
    // Found first, then published and found again; the second brick only finds it.
    EXPECT_THAT(m_prism->LookUps(), ElementsAreArray(std::vector<::Test::FakePrism::LookUp>{
                                        {false, key, Kind::TrianglesPaletted},
                                        {true, key, Kind::TrianglesPaletted},
                                        {false, key, Kind::TrianglesPaletted},
                                        {false, key, Kind::TrianglesPaletted}}));
}

TEST_F(BrickMeshTest, ARenderableTheRendererHoldsAlreadyIsUsedWithoutBuildingAMesh)
{
    // A renderable already registered under the plain key is taken as it is: the journal stays
    // empty, so no mesh is built, yet the brick counts as shown.
    m_prism->GetOrCreateRenderable("Brick_Corner_{1,1,1}_{0,0,0}_{0,0,0}_{0,0,0}", Kind::Triangles);
    const auto brick = ShownBricks::NewBrick(BrickKind::Corner);

    brick->Show(BrickView::Plain);

    EXPECT_TRUE(m_primitives->Journal().empty());
    EXPECT_TRUE(brick->IsShown());
}
} // namespace
