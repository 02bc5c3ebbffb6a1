// A small world scene through the headless engine's offline frames, as the sprite maker and the
// pictures of other modules use them: boxes of known colours, the coordinate arrows and a grid,
// checked where the camera's projection puts them.
#include <artkit/RenderableFactory.h>
#include <artkit/SrgbToLinear.h>
#include <primitives/PrimitivesFactory.h>
#include <prism/Matrix4x4.h>
#include <testsupport/HeadlessRenderer.h>
#include <testsupport/SolidBox.h>
#include <testsupport/WorldPictures.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Kind = Vulkan::RenderedContentKind;
using Color = Tools::Color;
using World = Vyko::four_dimensional_coordinate<float>;

// The picture size that OnPicture and the pixel loops assume.
constexpr unsigned short width = 160;
constexpr unsigned short height = 120;
constexpr Color clearColor{170, 124, 124, 255};
constexpr Common::Rgb litColor{200, 160, 120};
constexpr Common::Rgb nearColor{240, 240, 240};
constexpr Common::Rgb farColor{120, 40, 160};
constexpr Common::Rgb gridColor{30, 30, 30};

// Compares only red, green and blue, each within the tolerance; alpha is ignored.
bool Near(const Color& actual, const Common::Rgb& expected, int tolerance)
{
    return std::abs(actual.m_x - expected.m_r) <= tolerance && std::abs(actual.m_y - expected.m_g) <= tolerance &&
           std::abs(actual.m_z - expected.m_b) <= tolerance;
}

// Colour text for failure messages.
std::string Text(const Color& color)
{
    return "(" + std::to_string(color.m_x) + ", " + std::to_string(color.m_y) + ", " + std::to_string(color.m_z) + ")";
}

class OfflineScene : public testing::Test
{
protected:
    OfflineScene()
    {
        // The aspect ratio matches the picture, so projected points land on the expected pixels.
        Camera().SetAspectRatio(static_cast<float>(width) / static_cast<float>(height));
        // Closer than the editor's default, so the scene fills the small picture.
        Camera().GetPositioner()->GetAperturePositioner()->SetPosition({0.0f, 0.5f, -70.0f});
        // The inverse view matrix applied to the origin gives the eye's world position.
        const World eye = Vulkan::Apply(Camera().GetPositioner()->GetInverseViewMatrix(), {0.0f, 0.0f, 0.0f, 1.0f});
        // The near box sits on the line from the eye to the far box's centre, so it hides that
        // centre.
        const World farCentre{-2.0f, 0.75f, 1.0f, 1.0f};
        // Placed 0.4 of the way from the far centre towards the eye; for x that is −2 + 0.4·(eye x
        // + 2).
        m_nearCentre = {farCentre.m_x + 0.4f * (eye.m_x - farCentre.m_x), farCentre.m_y + 0.4f * (eye.m_y - farCentre.m_y),
                        farCentre.m_z + 0.4f * (eye.m_z - farCentre.m_z), 1.0f};
        // Effect words with NoLight set, so the far and near boxes show their colours exactly.
        Sfx::EffectWords unlit{};
        m_stage.Effects().SetEffect(Sfx::EffectKind::NoLight, 1, unlit);
        Box("Far", farCentre, 0.75f, farColor, unlit);
        Box("Near", m_nearCentre, 0.25f, nearColor, unlit);
        // Default effects leave this box lit. With half 0.75 and lift −0.75 it spans −1.5 to 0 in
        // y around its centre, so its top face lies at world y 0.75, the height of m_litTop.
        Box("Lit", m_litTop, 0.75f, litColor, {}, -0.75f);

        // Kept in m_arrows for the fixture's lifetime.
        m_arrows = Vyko::Singleton<Tools::Content::STools>::Instance()->CreateCoordinateSystemArrows();
        const auto factory = Vyko::Singleton<Tools::Content::STools>::Instance()->CreateRenderableFactory();
        Place(*factory->GetGrid({4.0f, 4.0f}, {3, 3}, 0.0f, gridColor, "Grid"), {-5.0f, 0.0f, -5.0f});

        // Overlays never reach these frames: this one would cover the bottom right corner.
        auto* overlay = m_stage.Renderer().GetOrCreateRenderable("Corner", Kind::OverlayTriangles);
        ::Test::FillWithBox(*overlay, ::Test::MakeSolidBox({0.5f, 0.5f, 0.1f}, {1.0f, 1.0f, 0.2f}, {1, 1, 1, 1}, unlit));
        // Held like the other instances.
        m_instances.push_back(overlay->CreateInstance(""));
    }

    Vulkan::ICamera& Camera() { return *m_stage.Renderer().GetStudio()->GetCamera(0); }

    // A cube of half side around the centre (whose y is raised by lift, so that a top face can be
    // given), placed through its instance's translation.
    void Box(const std::string& name, const World& centre, float half, const Common::Rgb& color, const Sfx::EffectWords& effects,
             float lift = 0.0f)
    {
        auto* renderable = m_stage.Renderer().GetOrCreateRenderable(name, Kind::Triangles);
        ::Test::FillWithBox(*renderable, ::Test::MakeSolidBox({-half, -half + lift, -half}, {half, half + lift, half},
                                                              Tools::SrgbToLinear(color), effects));
        // Only x, y and z of the centre are used.
        Place(*renderable, {centre.m_x, centre.m_y, centre.m_z});
    }

    void Place(Vulkan::IRenderable& renderable, const Vyko::three_dimensional_coordinate<float>& at)
    {
        auto instance = renderable.CreateInstance("");
        auto& placement = instance->GetTransformer();
        placement.SetOp({Vulkan::TransformOpKind::Translate, at.m_x, at.m_y, at.m_z}, placement.TranslateIndex());
        m_instances.push_back(std::move(instance));
    }

    // The pixel the camera shows a world point on.
    std::pair<int, int> OnPicture(const World& world)
    {
        // Projects the world point through the renderer's camera into this picture's pixels.
        const auto pixel = ::Test::PixelOf(m_stage.Renderer(), {world.m_x, world.m_y, world.m_z}, width, height);
        return {pixel.m_x, pixel.m_y};
    }

    static Color At(const Tools::IPixelArray& pixels, std::pair<int, int> pixel)
    {
        return pixels.GetPixel(static_cast<unsigned short>(pixel.first), static_cast<unsigned short>(pixel.second));
    }

    // Some pixel within the radius passes.
    template <class Test>
    static bool AnyNear(const Tools::IPixelArray& pixels, std::pair<int, int> centre, int radius, Test&& test)
    {
        // The square is clipped to the picture; radius 1 tests up to 3×3 pixels.
        for (int y = std::max(0, centre.second - radius); y <= std::min(height - 1, centre.second + radius); ++y)
        {
            for (int x = std::max(0, centre.first - radius); x <= std::min(width - 1, centre.first + radius); ++x)
            {
                if (test(pixels.GetPixel(static_cast<unsigned short>(x), static_cast<unsigned short>(y))))
                {
                    return true;
                }
            }
        }
        return false;
    }

    ::Test::HeadlessRenderer m_stage;
    // The arrows' shapes.
    ::Test::Registered<Primitives::SPrimitivesFactory> m_primitives =
        ::Test::Registered<Primitives::SPrimitivesFactory>::Adopt(Primitives::ManufacturePrimitivesFactory());
    World m_nearCentre{};
    // The lit box's top face centre.
    const World m_litTop{1.5f, 0.75f, 2.0f, 1.0f};
    boost::intrusive_ptr<Tools::ICoordinateSystemArrows> m_arrows;
    std::vector<boost::intrusive_ptr<Vulkan::IInstance>> m_instances;
};

// Along each arrow, near its tip (length 5), one channel well above the others.
void ExpectArrowColours(const Tools::IPixelArray& pixels,
                        const std::function<std::pair<int, int>(const World&)>& onPicture)
{
    // One point per axis, short of the length-5 tip and just off the axis line.
    const World tips[] = {{4.3f, -0.1f, -0.1f, 1.0f}, {-0.1f, 4.3f, -0.1f, 1.0f}, {-0.1f, -0.1f, 4.3f, 1.0f}};
    for (int axis = 0; axis < 3; ++axis)
    {
        const auto pixel = onPicture(tips[axis]);
        const bool found = [&] {
            for (int dy = -3; dy <= 3; ++dy)
            {
                for (int dx = -3; dx <= 3; ++dx)
                {
                    // Clamped so the 7×7 search window stays inside the picture.
                    const int x = std::clamp(pixel.first + dx, 0, width - 1);
                    const int y = std::clamp(pixel.second + dy, 0, height - 1);
                    const Color c = pixels.GetPixel(static_cast<unsigned short>(x), static_cast<unsigned short>(y));
                    const int channels[3] = {c.m_x, c.m_y, c.m_z};
                    const int mine = channels[axis];
                    // Axis 0 needs red, axis 1 green and axis 2 blue above 40 and more than twice
                    // each other channel; for axis 0, (120, 50, 30) passes.
                    if (mine > 40 && mine > 2 * channels[(axis + 1) % 3] && mine > 2 * channels[(axis + 2) % 3])
                    {
                        return true;
                    }
                }
            }
            return false;
        }();
        EXPECT_TRUE(found) << "arrow " << axis << " near " << pixel.first << ", " << pixel.second;
    }
}

TEST_F(OfflineScene, WorldAndLinesShowEachThingWhereTheCameraPutsItInItsColour)
{
    const auto pixels = m_stage.Picture(width, height, {Kind::Triangles, Kind::Lines}, "prism", "OfflineScene.WorldAndLines");
    ASSERT_TRUE(pixels);

    // Two opposite corners show only the clear colour.
    EXPECT_EQ(pixels->GetPixel(0, 0), clearColor);
    EXPECT_EQ(pixels->GetPixel(width - 1, height - 1), clearColor);
    const Color inFront = At(*pixels, OnPicture(m_nearCentre));
    // The near box is unlit and hides the far box, so its colour must match exactly.
    EXPECT_TRUE(Near(inFront, nearColor, 0)) << Text(inFront);
    const Color top = At(*pixels, OnPicture(m_litTop));
    const auto toSun = m_stage.Renderer().GetStudio()->GetSun()->GetDirection();
    // The top face's normal is +y, so N·L is the sun's y over its length, clamped at 0.
    const float facing = std::max(0.0f, toSun.m_y / std::sqrt(toSun.m_x * toSun.m_x + toSun.m_y * toSun.m_y + toSun.m_z * toSun.m_z));
    const auto linear = Tools::SrgbToLinear(litColor);
    const float light = 0.2f + 0.8f * facing;
    const auto stored = [light](float channel) {
        // The linear channel times the light, converted to sRGB and rounded to a stored byte.
        return static_cast<std::uint8_t>(std::lround(Sfx::LinearToSrgb(channel * light) * 255.0f));
    };
    const Common::Rgb expected{stored(linear.m_x), stored(linear.m_y), stored(linear.m_z)};
    EXPECT_TRUE(Near(top, expected, 2)) << Text(top) << " for " << +expected.m_r << ", " << +expected.m_g << ", " << +expected.m_b;
    // The middle line of each direction, halfway along.
    for (const World& onLine : {World{-3.0f, 0.0f, -3.5f, 1.0f}, World{-3.5f, 0.0f, -3.0f, 1.0f}})
    {
        // A grid line's colour must appear within one pixel of each probe point.
        EXPECT_TRUE(AnyNear(*pixels, OnPicture(onLine), 1, [](const Color& c) { return Near(c, gridColor, 2); }))
            << OnPicture(onLine).first << ", " << OnPicture(onLine).second;
    }
    ExpectArrowColours(*pixels, [this](const World& world) { return OnPicture(world); });
}

TEST_F(OfflineScene, TheSpriteMakersKindsLeaveOutTheGridAndTheOverlays)
{
    // These kinds leave out Lines, so the grid is absent, yet the arrows still show and the
    // overlay stays out.
    const auto pixels =
        m_stage.Picture(width, height, {Kind::SkyBox, Kind::Triangles, Kind::TrianglesPaletted}, "prism", "OfflineScene.SpriteKinds");
    ASSERT_TRUE(pixels);

    // The bottom right corner shows no overlay.
    EXPECT_EQ(pixels->GetPixel(width - 1, height - 1), clearColor);
    EXPECT_TRUE(Near(At(*pixels, OnPicture(m_nearCentre)), nearColor, 0));
    const World onLine{-3.0f, 0.0f, -3.5f, 1.0f};
    EXPECT_FALSE(AnyNear(*pixels, OnPicture(onLine), 1, [](const Color& c) { return Near(c, gridColor, 2); }));
    ExpectArrowColours(*pixels, [this](const World& world) { return OnPicture(world); });

    // For people: the scene from four sides.
    std::vector<boost::intrusive_ptr<Tools::IPixelArray>> views;
    for (int view = 0; view < 4; ++view)
    {
        views.push_back(m_stage.Renderer().RunOfflineFrame({width, height}, {Kind::Triangles, Kind::Lines}));
        // A yaw of about π/2 after each view, so the four views are quarter turns apart.
        Camera().GetPositioner()->GetRootPositioner()->AddYaw(1.5707964f);
    }
    ::Test::HeadlessRenderer::SavePicture(*::Test::ContactSheet(m_stage.AssetTools(), views), "prism", "OfflineScene.Contact");
}
} // namespace
