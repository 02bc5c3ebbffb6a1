// The edit limits' display, the selection and a box highlight as the real renderer draws them
// around a model, without a display.
#include "LineColors.h"
#include "base/EditorSettings.h"
#include "highlights/BoxDisplayingEditLimits.h"
#include "highlights/BoxHighlight.h"
#include "highlights/Selection.h"

#include <blueprint/Blueprint.h>
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <common/ConfigKeys.h>
#include <testsupport/HeadlessStage.h>
#include <testsupport/WorldPictures.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{
using ::Test::PixelBox;
using Cell = Model::IModel::Cell;

// The stage's picture size; the same numbers give the camera's aspect ratio and the whole-picture
// box in Showing, so they must change together.
constexpr unsigned short Width = 480;
constexpr unsigned short Height = 360;
// No channel of this colour lies within six of any colour the test counts, so the raw brick colour
// never passes as a line.
const Common::Rgb BrickColor{120, 90, 200};

class LimitsAndHighlights : public ::Test::HeadlessStage
{
protected:
    LimitsAndHighlights() : HeadlessStage("sculptor", Width, Height) {}

    // Each cube is placed first and then shown in the plain view; the returned pointer lets the
    // test find the brick's box later.
    Model::IBrick* Place(Cell cell)
    {
        auto brick = m_blueprint->NewBrick(Model::BrickKind::Cube);
        brick->SetColor(BrickColor);
        m_model->PlaceBrick(cell, brick);
        brick->Show(Model::BrickView::Plain);
        return brick.get();
    }

    // The pixels of the cell, and a few around it where a highlight's lines may fall.
    PixelBox Around(const Model::IBrick& brick)
    {
        // The box's minimum corner names the cell, and CellPixels projects that cell through the
        // current camera.
        const auto& corner = brick.GetBox().m_min;
        PixelBox box = ::Test::CellPixels(
            Renderer(), {static_cast<float>(corner.m_x), static_cast<float>(corner.m_y), static_cast<float>(corner.m_z)}, Width,
            Height);
        // Widening by three on each side catches wire lines drawn just outside the cell: a cell at
        // (100, 80)–(130, 110) becomes (97, 77)–(133, 113).
        box.low = {box.low.m_x - 3, box.low.m_y - 3};
        box.high = {box.high.m_x + 3, box.high.m_y + 3};
        return box;
    }

    static int Showing(const Tools::IPixelArray& picture, const PixelBox& box, const Common::Rgb& color)
    {
        return SculptorTest::LinePixels(picture, box, color);
    }

    static int Showing(const Tools::IPixelArray& picture, const Common::Rgb& color)
    {
        // LinePixels clips the box to the picture, so this counts every pixel.
        return Showing(picture, {{0, 0}, {Width, Height}}, color);
    }

    // Pixels of the colour within two of where the world point is drawn.
    int ShowingAt(const Tools::IPixelArray& picture, const ::Test::WorldPoint& point, const Common::Rgb& color)
    {
        const auto pixel = ::Test::PixelOf(Renderer(), point, Width, Height);
        // For a point drawn at (240, 180) the box runs from (238, 178) to (243, 183).
        return Showing(picture, {{pixel.m_x - 2, pixel.m_y - 2}, {pixel.m_x + 3, pixel.m_y + 3}}, color);
    }

    ::Test::Registered<Model::SBlueprint> m_blueprint = ::Test::Registered<Model::SBlueprint>::Adopt(Model::ManufactureBlueprint());
    // A 10 × 4 × 6 model, so the camera below aims at its centre, (5, 2, 3).
    boost::intrusive_ptr<Model::IModel> m_model = m_blueprint->NewModel("Limits", {10, 4, 6});
};

TEST_F(LimitsAndHighlights, ShowTheBoxGridsRimsSelectionAndHighlightInTheirColours)
{
    ::Test::AimCamera(Renderer(), {5.0f, 2.0f, 3.0f}, 0.5f, 0.45f, 17.0f, static_cast<float>(Width) / Height);
    Model::IBrick* first = Place({2, 1, 1});
    Model::IBrick* second = Place({3, 1, 1});
    Model::IBrick* hovered = Place({6, 1, 3});
    // This brick is never checked; it adds a second height inside the limits.
    Place({4, 2, 2});
    const boost::intrusive_ptr<Editor::BoxDisplayingEditLimits> limits{new Editor::BoxDisplayingEditLimits(m_model->GetBox())};
    // The floor at 1 and the ceiling at 3 are checked below as rims at y = 1 and y = 3, with
    // neither at y = 2.
    limits->SetFloor(1);
    limits->SetCeiling(3);
    // Refresh comes after both limits are set, so the drawing shows the new floor and ceiling.
    limits->Refresh();
    const boost::intrusive_ptr<Editor::Selection> selection{new Editor::Selection([this] { return m_model.get(); })};
    // The mode is set before the two Adds, and both bricks are then expected to show the selection
    // colour.
    selection->SetMultipleSelectionMode(1);
    selection->Add(first);
    selection->Add(second);
    selection->ShowHighlights();
    const boost::intrusive_ptr<Editor::BoxHighlight> hover{
        new Editor::BoxHighlight(Common::Config::ReadKey(Editor::Settings::BrickHoverHighlightMargin),
                                 Common::Config::ReadKey(Editor::Settings::BrickHoverHighlightColor), "HoveredBrick")};
    // The hover box is set from the third brick alone; the check at the end expects no selection
    // colour around that brick.
    hover->SetBox(hovered->GetBox());

    const auto& picture = Draw("limits_and_highlights");

    for (const Common::Rgb& edge : {Common::Rgb{190, 32, 32}, Common::Rgb{32, 190, 32}, Common::Rgb{32, 32, 190}})
    {
        // Each of the three extent-box edge colours must cover at least 300 pixels.
        EXPECT_GE(Showing(picture, edge), 300) << "extent box edge " << +edge.m_r << "," << +edge.m_g << "," << +edge.m_b;
    }
    EXPECT_GE(Showing(picture, {150, 150, 150}), 1000) << "grid";
    const Common::Rgb floorRim{103, 135, 102};
    const Common::Rgb ceilingRim{0, 255, 0};
    EXPECT_GE(Showing(picture, floorRim), 300);
    EXPECT_GE(Showing(picture, ceilingRim), 300);
    // Each rim lies at its own row, on the model's front face, clear of the arrows.
    EXPECT_GT(ShowingAt(picture, {8.0f, 1.0f, 0.0f}, floorRim), 0);
    EXPECT_GT(ShowingAt(picture, {8.0f, 3.0f, 0.0f}, ceilingRim), 0);
    // The sum must be zero: at y = 2 neither rim colour may show within two pixels of the point.
    EXPECT_EQ(ShowingAt(picture, {8.0f, 2.0f, 0.0f}, floorRim) + ShowingAt(picture, {8.0f, 2.0f, 0.0f}, ceilingRim), 0);
    const Common::Rgb selected{255, 255, 255};
    const Common::Rgb hoverColor{0, 255, 127};
    EXPECT_GE(Showing(picture, Around(*first), selected), 150);
    EXPECT_GE(Showing(picture, Around(*second), selected), 150);
    EXPECT_GE(Showing(picture, Around(*hovered), hoverColor), 100);
    EXPECT_EQ(Showing(picture, Around(*hovered), selected), 0) << "the hovered brick is not selected";
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
