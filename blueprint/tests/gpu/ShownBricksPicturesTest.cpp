// A model's bricks as the real renderer draws them in each look. The pictures go to
// build/screenshots/blueprint/ for people to look at.
#include <blueprint/Blueprint.h>
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <flourish/EffectKind.h>
#include <primitives/PrimitivesFactory.h>

#include <testsupport/HeadlessRenderer.h>
#include <testsupport/WorldPictures.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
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
    // The aspect ratio passed here comes from the picture size, 480 / 200 = 2.4, so the camera's
    // view matches every picture that Picture takes.
    ShownBrickPictures()
    {
        ::Test::AimCamera(m_stage.Renderer(), {4.0f, 0.5f, 0.5f}, 0.0f, 0.4f, 9.0f, static_cast<float>(Width) / Height);
    }

    // Creates a brick of the kind, colours it and places it at cell (x, 0, 0) of the shared model.
    // The pointer is returned so the test can pick the brick's view, hide it or turn it after
    // placing.
    Brick Place(Model::BrickKind kind, unsigned short x, const Common::Rgb& color)
    {
        Brick brick = m_blueprint->NewBrick(kind);
        brick->SetColor(color);
        m_model->PlaceBrick({x, 0, 0}, brick);
        return brick;
    }

    // Draws both plain and paletted triangles into a Width x Height picture saved under
    // "blueprint" with the given name. The result can be null, which is why each test asserts on
    // it before reading pixels.
    boost::intrusive_ptr<Tools::IPixelArray> Picture(const std::string& name)
    {
        return m_stage.Picture(Width, Height, {RenderedContentKind::Triangles, RenderedContentKind::TrianglesPaletted}, "blueprint",
                               name);
    }

    // Projects the unit cell at the minimum corner of the brick's box. For a brick larger than one
    // cell, that is only its first cell.
    PixelBox CellPixels(const Model::IBrick& brick)
    {
        const auto& corner = brick.GetBox().m_min;
        return ::Test::CellPixels(m_stage.Renderer(),
                                  {static_cast<float>(corner.m_x), static_cast<float>(corner.m_y), static_cast<float>(corner.m_z)},
                                  Width, Height);
    }

    // Keeps the low corner and moves the high corner to the middle. For example, low {100, 40} and
    // high {160, 100} become low {100, 40} and high {130, 70}.
    static PixelBox TopLeft(PixelBox box)
    {
        box.high = {(box.low.m_x + box.high.m_x) / 2, (box.low.m_y + box.high.m_y) / 2};
        return box;
    }

    // Moves low x and high y to their middles, so {100, 40} to {160, 100} becomes {130, 40} to
    // {160, 70]. Changing low x first is harmless because the y midpoint reads only y values.
    static PixelBox TopRight(PixelBox box)
    {
        box.low.m_x = (box.low.m_x + box.high.m_x) / 2;
        box.high.m_y = (box.low.m_y + box.high.m_y) / 2;
        return box;
    }

    // Counts the pixels of the box that ShowsLit matches against the colour, rather than comparing
    // them exactly.
    static int Showing(const Tools::IPixelArray& pixels, const PixelBox& box, const Tools::Color& color)
    {
        return ::Test::CountPixels(pixels, box, [&](const Tools::Color& pixel) { return ::Test::ShowsLit(pixel, color); });
    }

    // Counts over the first cell of the brick, through CellPixels.
    int Showing(const Tools::IPixelArray& pixels, const Model::IBrick& brick, const Tools::Color& color)
    {
        return Showing(pixels, CellPixels(brick), color);
    }

    ::Test::HeadlessRenderer m_stage;
    ::Test::Registered<Primitives::SPrimitivesFactory> m_primitives =
        ::Test::Registered<Primitives::SPrimitivesFactory>::Adopt(Primitives::ManufacturePrimitivesFactory());
    ::Test::Registered<Model::SBlueprint> m_blueprint =
        ::Test::Registered<Model::SBlueprint>::Adopt(Model::ManufactureBlueprint());
    // Every test starts from a fresh 8 x 2 x 2 model, so the four bricks at x = 0, 2, 4 and 6 fit
    // along one row, each with a free cell after it.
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
    // After being shown, the brick is hidden again, so its cell must end up holding only the clear
    // colour.
    hidden->Hide(false);
    const auto palette = m_stage.AssetTools().GetDefaultPalette();
    // The paletted look is checked against the palette colour of the brick's entry, not against
    // the Rgb value it was given.
    const Tools::Color nearest = palette->GetColor(paletted->GetPaletteEntry());

    const auto pixels = Picture("BrickLooks");

    ASSERT_TRUE(pixels);
    // Each look must cover at least 400 pixels of its cell with the expected colour.
    EXPECT_GE(Showing(*pixels, *plain, {230, 40, 40, 255}), 400);
    EXPECT_GE(Showing(*pixels, *paletted, nearest), 400);
    EXPECT_GE(Showing(*pixels, *shadow, ShadowColor), 400);
    // The shadow brick was coloured blue, yet only ShadowColor may appear in its cell.
    EXPECT_EQ(Showing(*pixels, *shadow, {40, 80, 230, 255}), 0) << "a shadow does not show the brick's colour";
    const PixelBox cell = CellPixels(*hidden);
    // Any pixel that differs from the clear colour counts, so even a faint trace of the hidden
    // brick fails the test.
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
    // Before the turn, the two top quarters must match within a fifth of the left count; with 500
    // pixels on the left, the right may hold 400 to 600.
    EXPECT_NEAR(Showing(*before, TopRight(cell), ShadowColor), leftBefore, leftBefore / 5);

    // A quarter turn about y, after which the ramp rises towards the viewer's right.
    ramp->Rotate({0, 1, 0});
    // Taken after the turn but before the brick is shown again, so the cell must be empty rather
    // than drawn in its old shape.
    const auto dropped = Picture("ShadowRampTurned");
    ramp->Show(BrickView::Shadow);
    const auto after = Picture("ShadowRampShownAgain");

    ASSERT_TRUE(dropped && after);
    EXPECT_EQ(Showing(*dropped, *ramp, ShadowColor), 0) << "the stale shape is not drawn";
    EXPECT_GE(Showing(*after, *ramp, ShadowColor), 400);
    // Once shown again, the top right quarter must hold more than three times the shadow pixels of
    // the top left quarter.
    EXPECT_GT(Showing(*after, TopRight(cell), ShadowColor), 3 * Showing(*after, TopLeft(cell), ShadowColor));
    ::Test::HeadlessRenderer::SavePicture(*::Test::ContactSheet(m_stage.AssetTools(), {before, dropped, after}), "blueprint",
                                          "ShadowRampTurn");
}
// The brick of the gradient pictures, 4 x 1 x 4 cells, and where it is looked at.
enum class Face
{
    // From above.
    Top,
    // From its z = 0 side.
    Front,
};

struct GradientCase
{
    // Also the picture's name.
    const char* what;
    // Steps of the ramp per axis across the brick; a negative step moves towards the ramp's lower
    // places.
    Model::IBrick::Gradient gradient;
    Face face;
    // Points of that face and the place of the brick's ramp each shows, counted from the
    // brick's own.
    std::vector<std::pair<::Test::WorldPoint, int>> shades;
};

TEST_F(ShownBrickPictures, AGradientShowsTheShadesOfTheBricksRampAsBandsAlongItsAxesWhenUnlit)
{
    // The pictures are square, matching the aspect ratio of 1.0 passed to AimCamera below.
    constexpr int Side = 240;
    const auto palette = m_stage.AssetTools().GetDefaultPalette();
    // The middle of the first ramp, with room for three places either way.
    const Tools::PaletteEntry own{0, 5, static_cast<unsigned char>(palette->GetRamp(0).size()), 0};
    // The checks below need room on both sides of the brick's place, so a ramp shorter than nine
    // shades stops the test.
    ASSERT_GE(own.m_length, 9);
    const Tools::Color color = palette->GetColor(own);
    // Gives the place of a pixel in the ramp relative to own. It is empty when the pixel is no
    // shade of the ramp, as the check at the end relies on.
    const auto placeOf = [&](const Tools::Color& pixel) { return ::Test::RampPlaceOf(*palette, own, pixel); };
    // Middles of quarters and thirds of the brick's four cells.
    const auto quarter = [](int k) { return static_cast<float>(k) + 0.5f; };
    // The middle of third k of a four-cell side: third(0) is about 0.67, third(1) is 2.0 and
    // third(2) is about 3.33.
    const auto third = [](int k) { return 4.0f * (static_cast<float>(k) + 0.5f) / 3.0f; };
    const GradientCase cases[] = {
        {"x-3", {-3, 0, 0}, Face::Top,
         {{{quarter(0), 1.0f, 2.0f}, 0}, {{quarter(1), 1.0f, 2.0f}, -1}, {{quarter(2), 1.0f, 2.0f}, -2}, {{quarter(3), 1.0f, 2.0f}, -3}}},
        {"z+2", {0, 0, 2}, Face::Top, {{{2.0f, 1.0f, third(0)}, 0}, {{2.0f, 1.0f, third(1)}, 1}, {{2.0f, 1.0f, third(2)}, 2}}},
        {"y-3", {0, -3, 0}, Face::Front,
         {{{2.0f, quarter(0) / 4.0f, 0.0f}, 0}, {{2.0f, quarter(1) / 4.0f, 0.0f}, -1}, {{2.0f, quarter(2) / 4.0f, 0.0f}, -2},
          {{2.0f, quarter(3) / 4.0f, 0.0f}, -3}}},
        {"x-2_z+2", {-2, 0, 2}, Face::Top,
         {{{0.5f, 1.0f, 0.5f}, 0}, {{3.5f, 1.0f, 0.5f}, -2}, {{0.5f, 1.0f, 3.5f}, 2}, {{3.5f, 1.0f, 3.5f}, 0}}},
        // The top face lies at the dark end of y: its bands along x go on where the ramp ends.
        {"x-3_y-3_beyond_the_ramp", {-3, -3, 0}, Face::Top,
         {{{quarter(0), 1.0f, 2.0f}, -3}, {{quarter(1), 1.0f, 2.0f}, -4}, {{quarter(2), 1.0f, 2.0f}, -5}, {{quarter(3), 1.0f, 2.0f}, -5}}},
        {"none", {0, 0, 0}, Face::Top, {{{0.5f, 1.0f, 0.5f}, 0}, {{3.5f, 1.0f, 0.5f}, 0}, {{0.5f, 1.0f, 3.5f}, 0}, {{3.5f, 1.0f, 3.5f}, 0}}},
    };
    // One 4 x 1 x 4 model serves every case. Each case places its brick at the origin and removes
    // it at the end, so the next case starts from an empty model.
    const auto model = m_blueprint->NewModel("Gradients", {4, 1, 4});
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.what);
        Brick brick = m_blueprint->NewBrick(Model::BrickKind::Cube);
        brick->SetSize({4, 1, 4});
        brick->SetColor({color.m_x, color.m_y, color.m_z});
        brick->SetGradient(entry.gradient);
        // Drawn unlit, so each pixel keeps the exact shade the gradient picks, and RampPlaceOf can
        // find that shade in the ramp.
        brick->SetEffect(Sfx::EffectKind::NoLight, 1);
        model->PlaceBrick({0, 0, 0}, brick);
        brick->Show(BrickView::Paletted);
        const bool top = entry.face == Face::Top;
        ::Test::AimCamera(m_stage.Renderer(), {2.0f, 0.5f, 2.0f}, 0.0f, top ? 1.2f : 0.15f, 6.0f, 1.0f);

        // Only paletted triangles are drawn, because only their shades can be mapped back to
        // places in the ramp.
        const auto pixels = m_stage.Picture(Side, Side, {RenderedContentKind::TrianglesPaletted}, "blueprint",
                                            std::string("Gradient_") + entry.what);

        ASSERT_TRUE(pixels);
        for (const auto& [point, offset] : entry.shades)
        {
            const auto at = ::Test::PixelOf(m_stage.Renderer(), point, Side, Side);
            // A point projected outside the picture would read a pixel that does not exist, so the
            // case stops there.
            ASSERT_TRUE(at.m_x >= 0 && at.m_y >= 0 && at.m_x < Side && at.m_y < Side) << "the point is in the picture";
            const Tools::Color pixel = pixels->GetPixel(static_cast<unsigned short>(at.m_x), static_cast<unsigned short>(at.m_y));
            EXPECT_EQ(placeOf(pixel), offset) << "at " << point.m_x << ", " << point.m_y << ", " << point.m_z;
        }
        // Every pixel of the brick is a shade of its ramp between its own and the ends, within the ramp.
        const auto& steps = entry.gradient;
        // The darkest place the gradient can reach is the sum of its negative steps, clamped to
        // the start of the ramp. For x-3_y-3 the sum is -6, which is clamped to -own.m_position;
        // that is why its last band reads -5.
        const int lowest = std::max(std::min(steps.m_x, 0) + std::min(steps.m_y, 0) + std::min(steps.m_z, 0), -own.m_position);
        // The brightest place is the sum of the positive steps, clamped to the ramp's last entry.
        const int highest =
            std::min(std::max(steps.m_x, 0) + std::max(steps.m_y, 0) + std::max(steps.m_z, 0), own.m_length - 1 - own.m_position);
        std::set<int> seen;
        const PixelBox box = ::Test::BoxPixels(m_stage.Renderer(), {0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 4.0f}, Side, Side);
        // Counts the pixels of the brick's box that are neither clear nor a ramp shade within
        // lowest … highest; there must be none.
        EXPECT_EQ(::Test::CountPixels(*pixels, box,
                                      [&](const Tools::Color& pixel) {
                                          const auto place = placeOf(pixel);
                                          if (place)
                                          {
                                              seen.insert(*place);
                                          }
                                          return pixel != Empty && !(place && *place >= lowest && *place <= highest);
                                      }),
                  0);
        // Every place in the range must appear at least once. For x-2_z+2 the range is -2 … 2, so
        // five distinct shades; for none it is the single place 0.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(highest - lowest + 1));
        model->RemoveBrick({0, 0, 0});
    }
}
} // namespace
