// Panels and the placement every primitive shares, against the recording renderer.
#include "Panel.h"
#include "UiServices.h"

#include <flourish/SrgbTransfer.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using Vulkan::RenderedContentKind;
using ::testing::ElementsAre;

// Blue in sRGB, and the renderable name that a uniform blue 100 by 20 panel gets: Rect, then the
// size, then the four corner colours.
const Common::Rgb Blue{60, 120, 180};
const std::string BlueName = "Rect{100,20}{60,120,180}{60,120,180}{60,120,180}{60,120,180}";

class PanelTest : public UiTest::WithFakeRenderer
{
protected:
    // The renderer hands a widget of one name and look the same instance, so panels meant to
    // stand apart get names of their own.
    static boost::intrusive_ptr<Ui::IPanel> MakePanel(Ui::Color color = Ui::Color::Uniform(Blue),
                                                      std::string name = "Panel")
    {
        // Every panel here is 100 by 20 pixels at z 7.
        return Ui::MakePanel({std::move(name), {100, 20}, color, 7});
    }
    ::Test::FakeRenderable* Renderable(const std::string& name) const
    {
        // Null when no renderable of that name has been filed yet.
        return m_prism->Renderable(name, RenderedContentKind::OverlayTriangles);
    }
    // The instance the panel shows, the last one made from its renderable.
    const ::Test::FakeInstance& Shown(const std::string& name = BlueName) const
    {
        // Dereferences without a check, so the panel must have been shown at least once.
        return *Renderable(name)->Instances().back();
    }
    // The translation carried by the shown instance, which is where Show placed it.
    Vulkan::TransformOp Placement(const std::string& name = BlueName) const
    {
        const auto& transformer = Shown(name).GetTransformer();
        return transformer.GetOp(transformer.TranslateIndex());
    }
};

TEST_F(PanelTest, IsTwoUnlitTrianglesOverFourCornersInLinearColours)
{
    const Common::Rgb corners[4] = {{60, 120, 180}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    // Four different corners, so each vertex's colour can be matched to exactly one corner.
    const auto panel = MakePanel({{corners[0], corners[1], corners[2], corners[3]}});
    panel->Show();

    // The name lists the given corners in the order 0, 1, 3, 2.
    const auto* renderable = m_prism->Renderable("Rect{100,20}{60,120,180}{255,0,0}{0,0,255}{0,255,0}",
                                                 RenderedContentKind::OverlayTriangles);
    ASSERT_NE(renderable, nullptr);
    const auto& mesh = renderable->Mesh();
    // The two triangles share the diagonal between corners 1 and 3.
    EXPECT_THAT(mesh.m_triangles, ElementsAre(Vulkan::IndexTriangle{0, 1, 3}, Vulkan::IndexTriangle{1, 2, 3}));
    ASSERT_EQ(mesh.m_vertices.size(), 4u);
    // The drawable size the fixture starts with. A pixel length maps to twice its share of this
    // size, so 100 pixels give 200 / 800.
    const float W = 800.0f;
    const float H = 600.0f;
    const Vyko::two_dimensional_coordinate<float> positions[4] = {
        {1.0f / (2 * W), 1.0f / (2 * H)}, {200.0f / W, 1.0f / H}, {200.0f / W, 40.0f / H}, {1.0f / W, 40.0f / H}};
    const Vyko::two_dimensional_coordinate<float> uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int corner = 0; corner < 4; ++corner)
    {
        const auto& vertex = mesh.m_vertices[corner];
        EXPECT_FLOAT_EQ(vertex.position.m_x, positions[corner].m_x) << corner;
        EXPECT_FLOAT_EQ(vertex.position.m_y, positions[corner].m_y) << corner;
        EXPECT_EQ(vertex.position.m_z, 0.0f);
        EXPECT_EQ(vertex.position.m_w, 1.0f);
        EXPECT_EQ(vertex.uv, uvs[corner]) << corner;
        // Each vertex carries its corner's colour, converted from sRGB to linear.
        const auto linear = Sfx::SrgbToLinear(corners[corner]);
        EXPECT_EQ(vertex.color, linear) << corner;
        EXPECT_EQ(vertex.normal, (Vyko::four_dimensional_coordinate<float>{0, 0, 1, 1}));
        EXPECT_EQ(m_effects->GetEffect(Sfx::EffectKind::NoLight, vertex.effects), 1u);
        // Built from no effect but NoLight set to 1, so a vertex equal to it carries no other
        // effect.
        Sfx::EffectWords unlit;
        m_effects->SetEffect(Sfx::EffectKind::NoLight, 1, unlit);
        EXPECT_EQ(vertex.effects, unlit);
    }
    // The blue corner in linear light, as the renderer stores it.
    EXPECT_NEAR(mesh.m_vertices[0].color.m_x, 0.0452f, 0.0001f);
    EXPECT_NEAR(mesh.m_vertices[0].color.m_z, 0.4564f, 0.0001f);
}

// Two panels with different names but the same size and colours file one renderable, with one
// instance per panel named after that panel.
TEST_F(PanelTest, EqualPanelsShareTheRenderableNamedAfterSizeAndColours)
{
    const auto first = MakePanel(Ui::Color::Uniform(Blue), "First");
    const auto second = MakePanel(Ui::Color::Uniform(Blue), "Second");
    first->Show();
    second->Show();
    EXPECT_EQ(m_prism->RenderableCount(), 1u);
    ASSERT_NE(Renderable(BlueName), nullptr);
    const auto& instances = Renderable(BlueName)->Instances();
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_EQ(instances[0]->Name(), "First");
    EXPECT_EQ(instances[1]->Name(), "Second");
}

// x and y map pixels to -1..1 as 2 * p / size - 1, and the depth is z times the float epsilon
// 1.1920929e-7 times 5. x 65531 is read as -5, and y 600, the full height, gives 1.
TEST_F(PanelTest, ShowPlacesTheInstanceInNormalisedUnitsAtItsDepth)
{
    struct Case
    {
        Ui::Pixels position;
        std::uint16_t z;
        float x, y, depth;
    };
    const Case cases[] = {
        {{30, 40}, 7, 2.0f * 30 / 800 - 1, 2.0f * 40 / 600 - 1, 7 * 1.1920929e-7f * 5},
        {{65531, 600}, 0, 2.0f * -5 / 800 - 1, 1.0f, 0.0f},
        {{0, 0}, 65535, -1.0f, -1.0f, 65535 * 1.1920929e-7f * 5},
    };
    // One panel is moved and shown again for each case, so each placement replaces the last one.
    const auto panel = MakePanel();
    for (const auto& entry : cases)
    {
        panel->SetPosition(entry.position);
        panel->SetZ(entry.z);
        panel->Show();
        const auto placement = Placement();
        EXPECT_EQ(placement.m_kind, Vulkan::TransformOpKind::Translate);
        EXPECT_FLOAT_EQ(placement.m_p1, entry.x) << entry.position.m_x;
        EXPECT_FLOAT_EQ(placement.m_p2, entry.y) << entry.position.m_y;
        EXPECT_FLOAT_EQ(placement.m_p3, entry.depth) << entry.z;
    }
}

// GetZ reports the new z at once, but the depth of the placement changes only when Show runs
// again.
TEST_F(PanelTest, ANewZMovesNothingUntilTheNextShow)
{
    const auto panel = MakePanel();
    panel->Show();
    panel->SetZ(9);
    EXPECT_EQ(panel->GetZ(), 9);
    EXPECT_FLOAT_EQ(Placement().m_p3, 7 * 1.1920929e-7f * 5);
    panel->Show();
    EXPECT_FLOAT_EQ(Placement().m_p3, 9 * 1.1920929e-7f * 5);
}

// A primitive that stands still is not placed again; but an instance made anew is, also when the
// pool hands back the one made under the same name, reset, where the old one stood.
TEST_F(PanelTest, AnInstanceMadeAnewIsPlacedAndShownWhereTheOldOneStood)
{
    // The panel is shown twice and refreshed before its instance is tampered with, so the panel
    // has already placed that instance.
    const auto panel = MakePanel();
    panel->SetPosition({30, 40});
    panel->Show();
    panel->Show();
    panel->Refresh();
    const auto& reused = Renderable(BlueName)->Instances().back();
    // Hides the instance and resets its operations, as when a pool hands back a reused instance.
    reused->Hide();
    reused->GetTransformer().InitStandardOps();

    // Show must notice the reset, place the instance again at (30, 40) and make it visible.
    panel->Show();
    EXPECT_TRUE(Shown().IsVisible());
    EXPECT_FLOAT_EQ(Placement().m_p1, 2.0f * 30 / 800 - 1);
    EXPECT_FLOAT_EQ(Placement().m_p2, 2.0f * 40 / 600 - 1);
}

TEST_F(PanelTest, HideAndShowToggleTheOneInstance)
{
    // A new panel is not shown until Show is called.
    const auto panel = MakePanel();
    EXPECT_FALSE(panel->IsShown());
    panel->Show();
    EXPECT_TRUE(panel->IsShown());
    // Hide keeps the one instance and only makes it invisible, so the next Show reuses it.
    panel->Hide();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(Shown().IsVisible());
    panel->Show();
    EXPECT_TRUE(Shown().IsVisible());
}

// Closed before its first Show, the panel never files a renderable.
TEST_F(PanelTest, AClosedPrimitiveIsNeverShownAgain)
{
    const auto never = MakePanel(Ui::Color::Uniform(Blue), "Never");
    never->Close();
    never->Show();
    EXPECT_TRUE(never->IsClosed());
    EXPECT_EQ(m_prism->RenderableCount(), 0u);

    const auto shown = MakePanel();
    shown->Show();
    // Closed after being shown, the panel hides its instance and stays closed, whatever happens to
    // that instance.
    shown->Close();
    shown->Show();
    EXPECT_FALSE(Shown().IsVisible());
    Renderable(BlueName)->Instances().back()->Show();
    EXPECT_FALSE(shown->IsShown()) << "closed, even while its instance is visible";
}

// With the resize flag up and a 400 by 300 drawable, Show refills the same mesh, and the 100-pixel
// width becomes 200 / 400. Refresh alone only asks for a relayout, which the next Show carries out
// and clears.
TEST_F(PanelTest, AResizeOrRefreshRebuildsTheMesh)
{
    const auto panel = MakePanel();
    panel->Show();
    const auto& mesh = Renderable(BlueName)->Mesh();

    SetWindowResized(true);
    SetDrawableSize(400, 300);
    panel->Show();
    // This is the second fill; the first came with the first Show.
    EXPECT_EQ(mesh.m_vertexFills, 2);
    EXPECT_FLOAT_EQ(mesh.m_vertices[2].position.m_x, 200.0f / 400);
    EXPECT_TRUE(panel->IsShown());

    SetWindowResized(false);
    panel->Refresh();
    EXPECT_TRUE(panel->NeedsRelayout());
    panel->Show();
    EXPECT_EQ(mesh.m_vertexFills, 3);
    EXPECT_FALSE(panel->NeedsRelayout());
}

// Inside a resize frame, Hide lets go of the instance rather than hiding it, and the panel reports
// not shown at once.
TEST_F(PanelTest, HidingInTheFrameOfAResizeDropsTheInstance)
{
    const auto panel = MakePanel();
    panel->Show();
    SetWindowResized(true);
    panel->Hide();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_TRUE(Shown().IsVisible()) << "dropped, not hidden: the renderer takes a released instance away";
}

TEST_F(PanelTest, APanelHiddenThroughAResizeIsLaidOutAnewWhenShownLater)
{
    // Whether the panel was hidden during the resize frame or after it, a later Show must lay the
    // mesh out for the new 400-pixel width.
    for (const bool hiddenWhileFlagged : {false, true})
    {
        SetDrawableSize(800, 600);
        const auto panel = MakePanel();
        panel->Show();
        SetWindowResized(true);
        if (hiddenWhileFlagged)
        {
            panel->Hide();
        }
        SetDrawableSize(400, 300);
        SetWindowResized(false);
        if (!hiddenWhileFlagged)
        {
            panel->Hide();
        }
        panel->Show();
        EXPECT_FLOAT_EQ(Renderable(BlueName)->Mesh().m_vertices[2].position.m_x, 200.0f / 400) << hiddenWhileFlagged;
    }
}

// Even the colour the panel already has counts as a change, and the next Show refills the mesh.
TEST_F(PanelTest, SetColorAlwaysAsksForARelayout)
{
    const auto panel = MakePanel();
    panel->Show();
    EXPECT_FALSE(panel->NeedsRelayout());
    panel->SetColor(Ui::Color::Uniform(Blue));
    EXPECT_TRUE(panel->NeedsRelayout());
    panel->Show();
    EXPECT_EQ(Renderable(BlueName)->Mesh().m_vertexFills, 2);
}

// A recoloured panel moves to a renderable named after its new colour. The shared blue one is
// neither refilled nor recoloured, and no call to it is ignored.
TEST_F(PanelTest, RecolouringOnePanelLeavesTheOtherLookAlone)
{
    const auto recoloured = MakePanel(Ui::Color::Uniform(Blue), "Recoloured");
    const auto other = MakePanel(Ui::Color::Uniform(Blue), "Other");
    recoloured->Show();
    other->Show();
    auto* shared = Renderable(BlueName);
    // The fill count is taken after a draw, so any later change to it comes from the recolouring.
    shared->Draw();
    const int fills = shared->Mesh().m_vertexFills;

    recoloured->SetColor(Ui::Color::Uniform({200, 10, 10}));
    recoloured->Show();

    EXPECT_EQ(shared->Mesh().m_vertexFills, fills);
    EXPECT_EQ(shared->Mesh().m_vertices[0].color, Sfx::SrgbToLinear(Blue));
    EXPECT_EQ(shared->Ignoring().m_ignoredCalls, 0);
    const auto* red = Renderable("Rect{100,20}{200,10,10}{200,10,10}{200,10,10}{200,10,10}");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Mesh().m_vertices[0].color, Sfx::SrgbToLinear({200, 10, 10}));
    EXPECT_EQ(red->Instances().back()->Name(), "Recoloured");
    EXPECT_TRUE(other->IsShown());
}

// An equal size changes nothing. A new size asks for a relayout and files a renderable named after
// 50 by 20.
TEST_F(PanelTest, ANewSizeAsksForARelayoutUnderTheNewName)
{
    const auto panel = MakePanel();
    panel->Show();
    panel->SetSize({100, 20});
    EXPECT_FALSE(panel->NeedsRelayout());
    panel->SetSize({50, 20});
    EXPECT_TRUE(panel->NeedsRelayout());
    panel->Show();
    ASSERT_NE(Renderable("Rect{50,20}{60,120,180}{60,120,180}{60,120,180}{60,120,180}"), nullptr);
}

// Only the latest actuation is kept, and it is read as signed, so x 65535 becomes -1. Reading with
// false leaves it in place, while reading with true takes it. Each Actuate tells the links the
// panel's id.
TEST_F(PanelTest, ActuationIsReadOnceAndTellsTheLinksTheId)
{
    const auto panel = MakePanel();
    std::vector<std::uint64_t> heard;
    const auto link = panel->CreateLink();
    link->SetCallback([&](std::uint64_t id) { heard.push_back(id); });
    EXPECT_FALSE(link->IsNull());

    panel->Actuate({3, 4});
    panel->Actuate({65535, 8});
    EXPECT_EQ(panel->GetActuation(false), (Ui::SignedPixels{-1, 8}));
    EXPECT_EQ(panel->GetActuation(true), (Ui::SignedPixels{-1, 8}));
    EXPECT_FALSE(panel->GetActuation(true));
    EXPECT_THAT(heard, ElementsAre(panel->GetId(), panel->GetId()));
}

// Once the panel is released, its link reports null and can still be released afterwards.
TEST_F(PanelTest, ALinkMayOutliveItsPanel)
{
    auto panel = MakePanel();
    auto link = panel->CreateLink();
    link->SetCallback([](std::uint64_t) {});
    panel.reset();
    EXPECT_TRUE(link->IsNull());
    link.reset();
}
} // namespace
