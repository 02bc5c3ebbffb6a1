// The edit and solid backgrounds as the renderer receives them, and what they read of the
// configuration.
#include "GizmosServices.h"

#include <artkit/SrgbToLinear.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/Printers.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace
{
using Color = Vyko::four_dimensional_coordinate<float>;
using Vulkan::RenderedContentKind;
using ::testing::ElementsAre;
using ::testing::Pair;

// In the configuration's 0 to 255 sRGB channels; pure 0 and 255 channels convert to exactly 0 and
// 1 in linear, so tests can write the linear colours out.
const Common::Rgb Blue{0, 0, 255};
const Common::Rgb Red{255, 0, 0};

// Fixture whose helpers find each background's quad by renderable name among the sky-box
// renderables of the recording renderer.
class StudioBackground : public GizmosTest::WithGizmos
{
protected:
    ::Test::FakeRenderable* SkyBox(const std::string& name) const
    {
        // Null when no renderable of that name and kind was requested, which the tests assert
        // before dereferencing.
        return m_prism->Renderable(name, RenderedContentKind::SkyBox);
    }

    // The one quad of both kinds, corners in the given colours, handed over without reopening,
    // with one unlit instance of the given name that is visible.
    static void ExpectQuad(const ::Test::FakeRenderable& renderable, const std::array<Color, 4>& colors,
                           const std::string& instanceName)
    {
        const auto& mesh = renderable.Mesh();
        // An ASSERT inside this void helper only leaves the helper, so the calling test's later
        // checks still run after a wrong vertex count.
        ASSERT_EQ(mesh.m_vertices.size(), 4u);
        const float depth = 0.99999988f;
        const std::array<Color, 4> positions{{{-1, -1, depth, 1}, {1, -1, depth, 1}, {1, 1, depth, 1}, {-1, 1, depth, 1}}};
        const std::array<Vyko::two_dimensional_coordinate<float>, 4> uvs{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        for (std::size_t corner = 0; corner < 4; ++corner)
        {
            const auto& vertex = mesh.m_vertices[corner];
            EXPECT_EQ(vertex.position, positions[corner]) << "corner " << corner;
            EXPECT_EQ(vertex.uv, uvs[corner]) << "corner " << corner;
            EXPECT_EQ(vertex.color, colors[corner]) << "corner " << corner;
            EXPECT_EQ(vertex.normal, (Color{0, 0, -1, 1})) << "corner " << corner;
            EXPECT_EQ(vertex.effects.m_words, GizmosTest::UnlitWords) << "corner " << corner;
        }
        // Two triangles sharing the diagonal from corner 0 to corner 2 cover the quad.
        EXPECT_THAT(mesh.m_triangles, ElementsAre(Vulkan::IndexTriangle{0, 1, 2}, Vulkan::IndexTriangle{2, 3, 0}));
        // Two builder requests, neither reopening, as a newly made renderable's mesh has not been
        // drawn.
        EXPECT_THAT(renderable.BuilderRequests(), ElementsAre(false, false));
        ASSERT_EQ(renderable.Instances().size(), 1u);
        const auto& instance = *renderable.Instances()[0];
        EXPECT_EQ(instance.Name(), instanceName);
        EXPECT_TRUE(instance.IsVisible());
        // The instance carries NoLight at 1 and no other effect, besides the unlit words on each
        // vertex.
        EXPECT_THAT(instance.m_effects, ElementsAre(Pair(Sfx::EffectKind::NoLight, 1u)));
        EXPECT_EQ(instance.m_words.m_words, GizmosTest::UnlitWords);
    }
};

// With no keys set, each corner's default is written back under its own key, and the quad gets
// those defaults converted from sRGB to linear.
TEST_F(StudioBackground, EditBackgroundAddsItsDefaultCornerColoursToAnEmptyConfiguration)
{
    const auto background = m_gizmos->CreateEditBackground();

    EXPECT_THAT(m_config->Values(), ElementsAre(Pair("Tools/EditBackgroundColor1", "{100,140,140}"),
                                                Pair("Tools/EditBackgroundColor2", "{100,100,140}"),
                                                Pair("Tools/EditBackgroundColor3", "{140,100,100}"),
                                                Pair("Tools/EditBackgroundColor4", "{100,140,100}")));
    ASSERT_NE(SkyBox("EditBackground"), nullptr);
    ExpectQuad(*SkyBox("EditBackground"),
               {Tools::SrgbToLinear({100, 140, 140}), Tools::SrgbToLinear({100, 100, 140}),
                Tools::SrgbToLinear({140, 100, 100}), Tools::SrgbToLinear({100, 140, 100})},
               "/EditBK");
}

// Each of the four keys feeds its own corner, so swapping two keys would fail here.
TEST_F(StudioBackground, EditBackgroundTakesEachCornerFromItsKey)
{
    m_config->Set("Tools/EditBackgroundColor1", "{255,0,0}");
    m_config->Set("Tools/EditBackgroundColor2", "{0,255,0}");
    m_config->Set("Tools/EditBackgroundColor3", "{0,0,255}");
    m_config->Set("Tools/EditBackgroundColor4", "{255,255,255}");

    const auto background = m_gizmos->CreateEditBackground();

    ASSERT_NE(SkyBox("EditBackground"), nullptr);
    ExpectQuad(*SkyBox("EditBackground"), {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}, Color{1, 1, 1, 1}},
               "/EditBK");
}

// Keys are read in corner order and reading stops at the first unreadable value: key 1 got its
// default, key 2 keeps what was set, keys 3 and 4 are never written.
TEST_F(StudioBackground, UnreadableCornerColourStopsTheEditBackgroundBeforeTheLaterKeys)
{
    // Two channels where three are expected.
    m_config->Set("Tools/EditBackgroundColor2", "{1,2}");

    ::Test::ExpectApplicationError([this] { m_gizmos->CreateEditBackground(); },
                                   "Failed to read configuration key: Tools/EditBackgroundColor2.");

    EXPECT_THAT(m_config->Values(), ElementsAre(Pair("Tools/EditBackgroundColor1", "{100,140,140}"),
                                                Pair("Tools/EditBackgroundColor2", "{1,2}")));
    // The renderable was looked up before the failing read, yet receives no vertices and no
    // instance.
    const auto* renderable = SkyBox("EditBackground");
    ASSERT_NE(renderable, nullptr);
    EXPECT_THAT(renderable->Mesh().m_vertices, ::testing::IsEmpty());
    EXPECT_THAT(renderable->Instances(), ::testing::IsEmpty());
}

// Backgrounds of one colour reuse the renderable named after that colour; two blues and a red make
// two renderables, and none reads the configuration.
TEST_F(StudioBackground, SolidBackgroundsShareOneRenderablePerColour)
{
    const auto first = m_gizmos->CreateSolidBackground(Blue);
    const auto second = m_gizmos->CreateSolidBackground(Blue);
    const auto red = m_gizmos->CreateSolidBackground(Red);

    EXPECT_EQ(m_prism->RenderableCount(), 2u);
    ASSERT_NE(SkyBox("SolidBkd{0,0,255}"), nullptr);
    ASSERT_NE(SkyBox("SolidBkd{255,0,0}"), nullptr);
    const Color linearBlue{0, 0, 1, 1};
    ExpectQuad(*SkyBox("SolidBkd{255,0,0}"), {Color{1, 0, 0, 1}, Color{1, 0, 0, 1}, Color{1, 0, 0, 1}, Color{1, 0, 0, 1}},
               "/SolidBk");
    const auto& blue = *SkyBox("SolidBkd{0,0,255}");
    // Every vertex and every instance on the shared blue renderable, however many, must match.
    for (const auto& vertex : blue.Mesh().m_vertices)
    {
        EXPECT_EQ(vertex.color, linearBlue);
    }
    for (const auto& instance : blue.Instances())
    {
        EXPECT_EQ(instance->Name(), "/SolidBk");
    }
    EXPECT_THAT(m_config->Values(), ::testing::IsEmpty());
}

// A background made again after its renderable was drawn fills that renderable again: the edit
// background with corners that may have changed meanwhile, the solid one of the same colour.
TEST_F(StudioBackground, ABackgroundMadeAfterItsRenderableWasDrawnFillsItThroughAReopenedBuilder)
{
    const auto first = m_gizmos->CreateEditBackground();
    const auto firstBlue = m_gizmos->CreateSolidBackground(Blue);
    // Drawing is what makes a later fill need a reopened builder; Ignoring() counts fills the mesh
    // refused.
    SkyBox("EditBackground")->Draw();
    SkyBox("SolidBkd{0,0,255}")->Draw();
    // Changed after the first edit background, so the refill must pick up the new first corner.
    m_config->Set("Tools/EditBackgroundColor1", "{255,0,0}");

    const auto second = m_gizmos->CreateEditBackground();
    const auto secondBlue = m_gizmos->CreateSolidBackground(Blue);

    for (const char* name : {"EditBackground", "SolidBkd{0,0,255}"})
    {
        SCOPED_TRACE(name);
        const auto& renderable = *SkyBox(name);
        EXPECT_EQ(renderable.Ignoring().m_ignoredCalls, 0);
        // The first making asked twice without reopening; the second asked once reopening, then
        // once not.
        EXPECT_THAT(renderable.BuilderRequests(), ElementsAre(false, false, true, false));
        EXPECT_EQ(renderable.Mesh().m_vertices.size(), 4u);
    }
    // Corner 0 now shows pure red, the new value of the first key.
    EXPECT_EQ(SkyBox("EditBackground")->Mesh().m_vertices[0].color, (Color{1, 0, 0, 1}));
}

// One background kind for the parameterised test: a display name and the factory call that makes
// it.
struct Kind
{
    const char* name;
    std::function<boost::intrusive_ptr<Tools::IBackground>(Tools::SGizmos&)> make;
};

// Lets gtest print a parameter by its name instead of dumping the bytes of a struct holding a
// std::function.
void PrintTo(const Kind& kind, std::ostream* stream)
{
    *stream << kind.name;
}

class BackgroundVisibility : public StudioBackground, public ::testing::WithParamInterface<Kind>
{
};

TEST_P(BackgroundVisibility, StaysAsItIsWhenShownWhileShownOrHiddenWhileHidden)
{
    const auto background = GetParam().make(*m_gizmos);
    // The renderable just made is found by the name of the prism's last lookup, so the test needs
    // no per-kind name.
    const auto& renderable = *m_prism->Renderable(m_prism->LookUps().back().name, RenderedContentKind::SkyBox);
    const ::Test::FakeInstance& instance = *renderable.Instances().at(0);

    // Already visible from creation; Show must leave it visible, not toggle it.
    background->Show();
    EXPECT_TRUE(instance.IsVisible());
    background->Hide();
    // A second Hide on a hidden background must keep it hidden and raise nothing.
    background->Hide();
    EXPECT_FALSE(instance.IsVisible());
    background->Show();
    EXPECT_TRUE(instance.IsVisible());
}

// The last argument names each case after its kind, Edit or Solid, in the test output.
INSTANTIATE_TEST_SUITE_P(Kinds, BackgroundVisibility,
                         ::testing::Values(Kind{"Edit", [](Tools::SGizmos& gizmos) { return gizmos.CreateEditBackground(); }},
                                           Kind{"Solid",
                                                [](Tools::SGizmos& gizmos) { return gizmos.CreateSolidBackground(Blue); }}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
