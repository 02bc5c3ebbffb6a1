// Frames and framed panels against the recording renderer.
#include "Frame.h"
#include "FramedPanel.h"
#include "UiServices.h"

#include <common/ConfigText.h>
#include <flourish/SrgbTransfer.h>
#include <testsupport/ExpectApplicationError.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using Vulkan::RenderedContentKind;
using ::testing::ElementsAre;

const Common::Rgb Blue{60, 120, 180};
const Common::Rgb Dark{15, 30, 45};
// Renderables are filed under the size followed by the four corner colours; Name builds the same
// text for any uniform colour.
const std::string BlueName = "Rect{100,20}{60,120,180}{60,120,180}{60,120,180}{60,120,180}";

class FrameTest : public UiTest::WithFakeRenderer
{
protected:
    ::Test::FakeRenderable* Lines(const std::string& name) const
    {
        // The recording renderer keeps renderables per name and content kind, so the lines and
        // triangles of one name are looked up separately.
        return m_prism->Renderable(name, RenderedContentKind::OverlayLines);
    }
    ::Test::FakeRenderable* Triangles(const std::string& name) const
    {
        return m_prism->Renderable(name, RenderedContentKind::OverlayTriangles);
    }
    static std::string Name(const Common::Rgb& color)
    {
        const auto text = Vyko::ColorToText(color);
        return "Rect{100,20}" + text + text + text + text;
    }
    // Reads the Z offset from the translate operation of the latest instance placed with the
    // renderable.
    float DepthOf(const ::Test::FakeRenderable& renderable) const
    {
        const auto& transformer = renderable.Instances().back()->GetTransformer();
        return transformer.GetOp(transformer.TranslateIndex()).m_p3;
    }
    boost::intrusive_ptr<Ui::IFramedPanel> MakeFramed(std::uint16_t z = 10)
    {
        return Ui::MakeFramedPanel({"Box", {100, 20}, Blue, Dark, z});
    }
};

TEST_F(FrameTest, IsFourLinesOfWidthOneRoundTheCorners)
{
    const auto frame = Ui::MakeFrame({"Frame", {100, 20}, Ui::Color::Uniform(Blue), 3});
    frame->Show();
    // Drawn with the overlay-lines kind under the uniform-blue name, with the four corners joined
    // in a closed loop.
    const auto* renderable = Lines(BlueName);
    ASSERT_NE(renderable, nullptr);
    const auto& mesh = renderable->Mesh();
    EXPECT_THAT(mesh.m_lines, ElementsAre(Vulkan::IndexLine{0, 1}, Vulkan::IndexLine{1, 2}, Vulkan::IndexLine{2, 3},
                                          Vulkan::IndexLine{3, 0}));
    EXPECT_EQ(mesh.m_lineWidth, 1.0f);
    ASSERT_EQ(mesh.m_vertices.size(), 4u);
    // Corner 2 is the far corner: the 100 × 20 size lands at 200 / 800 and 40 / 600 in the mesh.
    EXPECT_FLOAT_EQ(mesh.m_vertices[2].position.m_x, 200.0f / 800);
    EXPECT_FLOAT_EQ(mesh.m_vertices[2].position.m_y, 40.0f / 600);
    // Vertex colour is the sRGB colour converted to linear, and the vertices carry the no-light
    // effect.
    EXPECT_EQ(mesh.m_vertices[1].color, Sfx::SrgbToLinear(Blue));
    EXPECT_EQ(m_effects->GetEffect(Sfx::EffectKind::NoLight, mesh.m_vertices[3].effects), 1u);
    EXPECT_EQ(frame->GetZDepth(), 2);
}

TEST_F(FrameTest, OnlyAnotherColourAsksForARelayout)
{
    const auto frame = Ui::MakeFrame({"Frame", {100, 20}, Ui::Color::Uniform(Blue), 3});
    frame->Show();
    // Setting the colour the frame already has leaves no relayout pending; raising one corner's
    // blue component from 180 to 181 is enough to ask for one.
    frame->SetColor(Ui::Color::Uniform(Blue));
    EXPECT_FALSE(frame->NeedsRelayout());
    auto corners = Ui::Color::Uniform(Blue);
    corners.m_corners[2].m_b = 181;
    frame->SetColor(corners);
    EXPECT_TRUE(frame->NeedsRelayout());
}

TEST_F(FrameTest, ARecolouredFrameFillsItsMeshAfterItWasDrawn)
{
    const auto frame = Ui::MakeFrame({"Frame", {100, 20}, Ui::Color::Uniform(Blue), 3});
    frame->Show();
    // Draw marks the blue renderable as drawn before the frame switches to the dark one.
    Lines(BlueName)->Draw();
    frame->SetColor(Ui::Color::Uniform(Dark));
    frame->Show();
    Lines(Name(Dark))->Draw();
    // Setting the same size and refreshing fills the already drawn dark mesh a second time; no
    // call on it is ignored, and it keeps its four lines.
    frame->SetSize({100, 20});
    frame->Refresh();
    frame->Show();
    const auto* renderable = Lines(Name(Dark));
    EXPECT_EQ(renderable->Ignoring().m_ignoredCalls, 0);
    EXPECT_EQ(renderable->Mesh().m_vertexFills, 2);
    EXPECT_EQ(renderable->Mesh().m_vertices[0].color, Sfx::SrgbToLinear(Dark));
    EXPECT_EQ(renderable->Mesh().m_lines.size(), 4u);
}

TEST_F(FrameTest, EqualFramesShareOneRenderableBesideTheEqualPanel)
{
    for (const char* name : {"One", "Two"})
    {
        Ui::MakeFrame({name, {100, 20}, Ui::Color::Uniform(Blue), 0})->Show();
    }
    Ui::MakeFramedPanel({"Box", {100, 20}, Blue, Blue, 0})->Show();
    ASSERT_NE(Lines(BlueName), nullptr);
    // Both frames and the framed panel's frame share one lines renderable with three instances;
    // with the panel's triangles that makes two renderables.
    EXPECT_EQ(Lines(BlueName)->Instances().size(), 3u);
    EXPECT_NE(Triangles(BlueName), nullptr);
    EXPECT_EQ(m_prism->RenderableCount(), 2u);
}

TEST_F(FrameTest, AFramedPanelPutsItsFrameOneLevelInFrontOfItsPanel)
{
    const auto box = MakeFramed(10);
    box->Show();
    const auto* frame = Lines(Name(Dark));
    const auto* panel = Triangles(Name(Blue));
    ASSERT_TRUE(frame && panel);
    EXPECT_EQ(frame->Instances().back()->Name(), "Box/frame");
    EXPECT_EQ(panel->Instances().back()->Name(), "Box/panel");
    // Depth grows with z by a fixed step times five: the frame at z 10 and the panel at 11, one
    // level behind it, and both follow SetZ to 20 and 21.
    EXPECT_FLOAT_EQ(DepthOf(*frame), 10 * 1.1920929e-7f * 5);
    EXPECT_FLOAT_EQ(DepthOf(*panel), 11 * 1.1920929e-7f * 5);

    box->SetZ(20);
    box->Show();
    EXPECT_EQ(box->GetZ(), 20);
    EXPECT_FLOAT_EQ(DepthOf(*frame), 20 * 1.1920929e-7f * 5);
    EXPECT_FLOAT_EQ(DepthOf(*panel), 21 * 1.1920929e-7f * 5);
    EXPECT_EQ(box->GetZDepth(), 2);
}

TEST_F(FrameTest, AFramedPanelPlacesAndMovesBothParts)
{
    const auto box = MakeFramed();
    // The children come panel first and frame second, both named after the box.
    const auto children = box->GetChildren();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->GetName(), "Box/panel");
    EXPECT_EQ(children[1]->GetName(), "Box/frame");

    box->SetPosition({30, 40});
    // The x offset 65526 wraps in 16 bits to −10, so 30 becomes 20, and 40 + 5 gives 45; both
    // children follow the box.
    box->Move({65526, 5});
    EXPECT_EQ(box->GetPosition(), (Ui::Pixels{20, 45}));
    EXPECT_EQ(box->GetSize(), (Ui::Pixels{100, 20}));
    for (auto* child : children)
    {
        EXPECT_EQ(dynamic_cast<Ui::IRectangular&>(*child).GetPosition(), (Ui::Pixels{20, 45})) << child->GetName();
    }
}

TEST_F(FrameTest, AClosedFramedPanelShowsNothingAgain)
{
    const auto box = MakeFramed();
    box->Show();
    EXPECT_TRUE(box->IsShown());
    box->Close();
    // Show after Close does nothing: the box and both of its children stay closed and hidden.
    box->Show();
    EXPECT_TRUE(box->IsClosed());
    EXPECT_FALSE(box->IsShown());
    for (auto* child : box->GetChildren())
    {
        EXPECT_TRUE(child->IsClosed()) << child->GetName();
        EXPECT_FALSE(child->IsShown()) << child->GetName();
    }
}

TEST_F(FrameTest, AFramedPanelIsClickable)
{
    const auto box = MakeFramed();
    std::vector<std::uint64_t> heard;
    const auto link = box->CreateLink();
    EXPECT_FALSE(link->IsNull());
    link->SetCallback([&](std::uint64_t id) { heard.push_back(id); });
    // Actuate fires the link with the box's id; GetActuation(true) returns the point once and then
    // nothing, so reading with true clears it.
    box->Actuate({5, 7});
    EXPECT_THAT(heard, ElementsAre(box->GetId()));
    EXPECT_EQ(box->GetActuation(true), (Ui::SignedPixels{5, 7}));
    EXPECT_FALSE(box->GetActuation(true));
}

TEST_F(FrameTest, AContentBackgroundSwapsFillAndOutlineWithBaseInside)
{
    struct Case
    {
        std::uint32_t baseInside;
        Common::Rgb fill;
        Common::Rgb outline;
    };
    // With baseInside 0 the fill is dark and the outline blue; with 1 the two swap.
    for (const Case entry : {Case{0, Dark, Blue}, Case{1, Blue, Dark}})
    {
        const auto background = Ui::MakeContentBackground({"Background", {100, 20}, entry.baseInside});
        background->Show();
        EXPECT_EQ(background->GetZ(), 0);
        EXPECT_NE(Triangles(Name(entry.fill)), nullptr) << entry.baseInside;
        EXPECT_NE(Lines(Name(entry.outline)), nullptr) << entry.baseInside;
    }
}

TEST_F(FrameTest, AContentBackgroundRefusesAnUnreadableColour)
{
    // A colour text with only two components cannot be read, and the error names the key.
    Config().Set("Ui/BackgroundColor", "{1,2}");
    ::Test::ExpectApplicationError([] { Ui::MakeContentBackground({"Background", {100, 20}, 1}); },
                                   "Failed to read configuration key: Ui/BackgroundColor.");
}
} // namespace
