// A model's bricks as the real renderer draws them in each look. The pictures go to
// build/screenshots/blueprint/ for people to look at.
#include <blueprint/Blueprint.h>
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <primitives/PrimitivesFactory.h>

#include <testsupport/HeadlessRenderer.h>
#include <testsupport/WorldPictures.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Brick = boost::intrusive_ptr<Model::IBrick>;
using Model::BrickView;
using Vulkan::RenderedContentKind;
using ::Test::PixelBox;

constexpr int Width = 480;
constexpr int Height = 200;
// The renderer's clear colour, where nothing is drawn.
constexpr Tools::Color Empty{170, 124, 124, 255};
const Tools::Color ShadowColor{152, 120, 153, 255};

class ShownBrickPictures : public testing::Test
{
protected:
    ShownBrickPictures()
    {
        ::Test::AimCamera(m_stage.Renderer(), {4.0f, 0.5f, 0.5f}, 0.0f, 0.4f, 9.0f, static_cast<float>(Width) / Height);
    }

    Brick Place(Model::BrickKind kind, unsigned short x, const Common::Rgb& color)
    {
        Brick brick = m_blueprint->NewBrick(kind);
        brick->SetColor(color);
        m_model->PlaceBrick({x, 0, 0}, brick);
        return brick;
    }

    boost::intrusive_ptr<Tools::IPixelArray> Picture(const std::string& name)
    {
        return m_stage.Picture(Width, Height, {RenderedContentKind::Triangles, RenderedContentKind::TrianglesPaletted}, "blueprint",
                               name);
    }

    PixelBox CellPixels(const Model::IBrick& brick)
    {
        const auto& corner = brick.GetBox().m_min;
        return ::Test::CellPixels(m_stage.Renderer(),
                                  {static_cast<float>(corner.m_x), static_cast<float>(corner.m_y), static_cast<float>(corner.m_z)},
                                  Width, Height);
    }

    static PixelBox TopLeft(PixelBox box)
    {
        box.high = {(box.low.m_x + box.high.m_x) / 2, (box.low.m_y + box.high.m_y) / 2};
        return box;
    }

    static PixelBox TopRight(PixelBox box)
    {
        box.low.m_x = (box.low.m_x + box.high.m_x) / 2;
        box.high.m_y = (box.low.m_y + box.high.m_y) / 2;
        return box;
    }

    static int Showing(const Tools::IPixelArray& pixels, const PixelBox& box, const Tools::Color& color)
    {
        return ::Test::CountPixels(pixels, box, [&](const Tools::Color& pixel) { return ::Test::ShowsLit(pixel, color); });
    }

    int Showing(const Tools::IPixelArray& pixels, const Model::IBrick& brick, const Tools::Color& color)
    {
        return Showing(pixels, CellPixels(brick), color);
    }

    ::Test::HeadlessRenderer m_stage;
    ::Test::Registered<Primitives::SPrimitivesFactory> m_primitives =
        ::Test::Registered<Primitives::SPrimitivesFactory>::Adopt(Primitives::ManufacturePrimitivesFactory());
    ::Test::Registered<Model::SBlueprint> m_blueprint =
        ::Test::Registered<Model::SBlueprint>::Adopt(Model::ManufactureBlueprint());
    boost::intrusive_ptr<Model::IModel> m_model = m_blueprint->NewModel("Looks", {8, 2, 2});
};

TEST_F(ShownBrickPictures, EachLookShowsItsColourAndAHiddenBrickNothing)
{
    const Brick plain = Place(Model::BrickKind::Cube, 0, {230, 40, 40});
    const Brick paletted = Place(Model::BrickKind::Cube, 2, {40, 200, 40});
    const Brick shadow = Place(Model::BrickKind::Cube, 4, {40, 80, 230});
    const Brick hidden = Place(Model::BrickKind::Cube, 6, {240, 130, 20});
    plain->Show(BrickView::Plain);
    paletted->Show(BrickView::Paletted);
    shadow->Show(BrickView::Shadow);
    hidden->Show(BrickView::Plain);
    hidden->Hide(false);
    const auto palette = m_stage.AssetTools().GetDefaultPalette();
    const Tools::Color nearest = palette->GetColor(paletted->GetPaletteEntry());

    const auto pixels = Picture("BrickLooks");

    ASSERT_TRUE(pixels);
    EXPECT_GE(Showing(*pixels, *plain, {230, 40, 40, 255}), 400);
    EXPECT_GE(Showing(*pixels, *paletted, nearest), 400);
    EXPECT_GE(Showing(*pixels, *shadow, ShadowColor), 400);
    EXPECT_EQ(Showing(*pixels, *shadow, {40, 80, 230, 255}), 0) << "a shadow does not show the brick's colour";
    const PixelBox cell = CellPixels(*hidden);
    EXPECT_EQ(::Test::CountPixels(*pixels, cell, [](const Tools::Color& pixel) { return pixel != Empty; }), 0);
}

TEST_F(ShownBrickPictures, AShadowTurnedWhileShownDrawsItsNewOrientationOnceShownAgain)
{
    // Seen from the front and from above, a ramp rising away from the viewer fills the top of its
    // cell evenly; turned a quarter about y it rises towards +x, the viewer's right, and the top
    // left of its cell is empty.
    const Brick ramp = Place(Model::BrickKind::Wedge, 4, {40, 80, 230});
    ramp->Show(BrickView::Shadow);
    const auto before = Picture("ShadowRampBeforeTurn");
    ASSERT_TRUE(before);
    const PixelBox cell = CellPixels(*ramp);
    const int leftBefore = Showing(*before, TopLeft(cell), ShadowColor);
    EXPECT_GE(leftBefore, 100);
    EXPECT_NEAR(Showing(*before, TopRight(cell), ShadowColor), leftBefore, leftBefore / 5);

    ramp->Rotate({0, 1, 0});
    const auto dropped = Picture("ShadowRampTurned");
    ramp->Show(BrickView::Shadow);
    const auto after = Picture("ShadowRampShownAgain");

    ASSERT_TRUE(dropped && after);
    EXPECT_EQ(Showing(*dropped, *ramp, ShadowColor), 0) << "the stale shape is not drawn";
    EXPECT_GE(Showing(*after, *ramp, ShadowColor), 400);
    EXPECT_GT(Showing(*after, TopRight(cell), ShadowColor), 3 * Showing(*after, TopLeft(cell), ShadowColor));
    ::Test::HeadlessRenderer::SavePicture(*::Test::ContactSheet(m_stage.AssetTools(), {before, dropped, after}), "blueprint",
                                          "ShadowRampTurn");
}
} // namespace
