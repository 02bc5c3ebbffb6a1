// The brick shapes as the real renderer draws them, both ways, from the front and from behind.
// The contact sheet goes to build/screenshots/primitives/ for people to look at.
#include <primitives/PrimitivesFactory.h>

#include <testsupport/HeadlessRenderer.h>
#include <testsupport/WorldPictures.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Mesh = boost::intrusive_ptr<Primitives::IMesh>;
using Vulkan::RenderedContentKind;
using ::Test::WorldPoint;

// 640 by 240 is both the size each offline frame is drawn at and the aspect ratio, about 2.67,
// handed to AimCamera.
constexpr int Width = 640;
constexpr int Height = 240;
// Shapes stand two cells apart in a row, the paletted row above the plain one.
constexpr float Spacing = 2.0f;
// Paletted corners stand at y 2.5 and plain ones at y 0; the camera centre below is worked out
// from this height.
constexpr float PalettedRowHeight = 2.5f;
constexpr float Pi = 3.14159265f;

// One row of the table: the label used in renderable and report names, the factory call that
// builds the mesh, and the colour set on it.
struct Shape
{
    const char* name;
    std::function<Mesh(Primitives::SPrimitivesFactory&)> make;
    Common::Rgb color;
};

// Colours far apart in hue, and from the clear colour's.
const Shape Shapes[] = {
    {"Cube", [](auto& factory) { return factory.CreateCube(); }, {230, 40, 40}},
    {"Wedge", [](auto& factory) { return factory.CreateWedge(); }, {40, 200, 40}},
    {"Cylinder", [](auto& factory) { return factory.CreateBrickCylinder(0, 12); }, {40, 80, 230}},
    {"Cone", [](auto& factory) { return factory.CreateBrickCone(0, 12, 1.0f); }, {230, 200, 30}},
    {"SquareTip", [](auto& factory) { return factory.CreateSquareTip(); }, {200, 50, 200}},
    {"TriangleTip", [](auto& factory) { return factory.CreateTriangleTip(); }, {30, 200, 210}},
    {"Corner", [](auto& factory) { return factory.CreateCorner(); }, {240, 130, 20}},
};

class BrickShapePictures : public testing::Test
{
protected:
    // Publishes the shape under the name and kind and places one instance with its cell at the corner.
    void Place(const Mesh& mesh, const std::string& name, RenderedContentKind kind, const WorldPoint& corner)
    {
        if (kind == RenderedContentKind::TrianglesPaletted)
        {
            m_factory->PublishPalettedRenderable(mesh, name);
        }
        else
        {
            m_factory->PublishRenderable(mesh, name);
        }
        // Looks the renderable up by exactly the name and kind it was just published under.
        auto instance = m_stage.Renderer().FindRenderable(name, kind)->CreateInstance("");
        auto& placement = instance->GetTransformer();
        placement.SetOp({Vulkan::TransformOpKind::Translate, corner.m_x, corner.m_y, corner.m_z}, placement.TranslateIndex());
        // Kept so that each instance is held past Place and is still there when the frames are
        // drawn.
        m_instances.push_back(instance);
    }

    ::Test::HeadlessRenderer m_stage;
    std::unique_ptr<Primitives::SPrimitivesFactory> m_factory{Primitives::ManufacturePrimitivesFactory()};
    std::vector<boost::intrusive_ptr<Vulkan::IInstance>> m_instances;
};

TEST_F(BrickShapePictures, EveryShapeShowsItsColourFromTheFrontAndFromBehindBothWays)
{
    const auto palette = m_stage.AssetTools().GetDefaultPalette();
    struct Placed
    {
        std::string name;
        WorldPoint corner;
        Tools::Color color;
    };
    std::vector<Placed> placed;
    for (std::size_t index = 0; index < std::size(Shapes); ++index)
    {
        const Shape& shape = Shapes[index];
        // The shape at index i stands at x = 2i, so the seven run from x 0 (Cube) to x 12
        // (Corner).
        const float x = Spacing * static_cast<float>(index);
        const auto mesh = shape.make(*m_factory);
        // The colour goes on the mesh before either publish, so both the plain and the paletted
        // copy carry it.
        mesh->SetColor(shape.color, -1);
        const WorldPoint plainCorner{x, 0.0f, 0.0f};
        const WorldPoint palettedCorner{x, PalettedRowHeight, 0.0f};
        Place(mesh, std::string("Plain ") + shape.name, RenderedContentKind::Triangles, plainCorner);
        // The same mesh is published once per content kind, under a name prefixed by its row, so
        // the two renderables never share a name.
        Place(mesh, std::string("Paletted ") + shape.name, RenderedContentKind::TrianglesPaletted, palettedCorner);
        // The paletted copy is expected in the default palette's nearest entry to the shape
        // colour, not the exact colour; the plain copy in the colour itself, both opaque.
        const Tools::Color nearest = palette->GetColor(palette->FindNearest({shape.color.m_r, shape.color.m_g, shape.color.m_b, 1}));
        placed.push_back({std::string("plain ") + shape.name, plainCorner, {shape.color.m_r, shape.color.m_g, shape.color.m_b, 255}});
        placed.push_back({std::string("paletted ") + shape.name, palettedCorner, {nearest.m_x, nearest.m_y, nearest.m_z, 255}});
    }
    // Worked: x = 2·3 + 0.5 = 6.5 is the middle shape's centre (index 3, at x 6), and y = (2.5 +
    // 1) / 2 = 1.75 lies halfway between 0 and 3.5.
    const WorldPoint centre{Spacing * 3.0f + 0.5f, (PalettedRowHeight + 1.0f) / 2.0f, 0.5f};
    // 2·7 + 2 = 16: the seven shapes' spacing plus 2.
    const float across = Spacing * static_cast<float>(std::size(Shapes)) + 2.0f;

    std::vector<boost::intrusive_ptr<Tools::IPixelArray>> views;
    // Yaw 0 and π look at the same centre from opposite sides, so faces seen from behind are
    // checked too.
    for (const auto& [view, yaw] : {std::pair{"front", 0.0f}, std::pair{"behind", Pi}})
    {
        ::Test::AimCamera(m_stage.Renderer(), centre, yaw, 0.4f, across, static_cast<float>(Width) / Height);
        const auto pixels = m_stage.Renderer().RunOfflineFrame(
            {Width, Height}, {RenderedContentKind::Triangles, RenderedContentKind::TrianglesPaletted});
        // Without a picture there is nothing to count, so the test stops here.
        ASSERT_TRUE(pixels);
        for (const Placed& shape : placed)
        {
            // The pixel region that the shape's cell at its corner covers in this view; the count
            // below looks only there.
            const auto cell = ::Test::CellPixels(m_stage.Renderer(), shape.corner, Width, Height);
            const int shown = ::Test::CountPixels(*pixels, cell, [&](const Tools::Color& pixel) {
                return ::Test::ShowsLit(pixel, shape.color);
            });
            // Each shape, in each row and each view, must show at least 100 pixels that ShowsLit
            // accepts for its expected colour.
            EXPECT_GE(shown, 100) << shape.name << " from " << view;
        }
        // Both views are kept for the contact sheet saved after the loop.
        views.push_back(pixels);
    }
    ::Test::HeadlessRenderer::SavePicture(*::Test::ContactSheet(m_stage.AssetTools(), views), "primitives", "BrickShapes");
}
} // namespace
