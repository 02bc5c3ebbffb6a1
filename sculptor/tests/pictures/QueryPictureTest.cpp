// What the brick query finds under the pointer, drawn as the editor marks it: the hovered brick,
// the placement cell and the last cursor cell as box highlights over a small model, seen from three
// sides, without a display. The pointer moves by SDL motion, as a user's mouse moves it.
#include "LineColors.h"
#include "base/EditorSettings.h"
#include "document/Document.h"
#include "highlights/BoxDisplayingEditLimits.h"
#include "highlights/BoxHighlight.h"
#include "query/BrickQuery.h"

#include <blueprint/Blueprint.h>
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <common/ConfigKeys.h>
#include <testsupport/HeadlessStage.h>
#include <testsupport/Printers.h>
#include <testsupport/WorldPictures.h>
#include <toolbelt/SharedPath.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace
{
using ::Test::PixelBox;
using Cell = Model::IModel::Cell;
using CellBox = Common::AlignedBox<int>;

constexpr unsigned short Width = 480;
constexpr unsigned short Height = 360;
const Common::Rgb BrickColor{120, 90, 200};
// The last cursor cell mostly coincides with the placement cell: drawn a little wider, in a colour
// of its own, so both show.
const Common::Rgb LastCursorColor{192, 192, 0};
using Margin = Editor::BoxHighlight::Margin;
const Margin LastCursorMargin{0.12f, 0.12f, 0.12f};

struct Angle
{
    const char* picture;
    float yaw;
    float pitch;
    // The brick whose top the pointer is put on.
    Cell target;
};

float Float(int value)
{
    return static_cast<float>(value);
}

void PrintTo(const Angle& angle, std::ostream* stream)
{
    *stream << angle.picture;
}

class QueryPicture : public ::Test::HeadlessStage, public testing::WithParamInterface<Angle>
{
protected:
    QueryPicture() : HeadlessStage("sculptor", Width, Height)
    {
        // Two columns two bricks high and two single bricks in a 6 × 4 × 5 model.
        for (const Cell cell : {Cell{1, 0, 1}, Cell{1, 1, 1}, Cell{4, 0, 3}, Cell{4, 1, 3}, Cell{2, 0, 3}, Cell{4, 0, 0}})
        {
            auto brick = m_blueprint->NewBrick(Model::BrickKind::Cube);
            brick->SetColor(BrickColor);
            m_model->PlaceBrick(cell, brick);
            brick->Show(Model::BrickView::Plain);
        }
    }

    // The pixels of the cell grown by the margin, and two more on each side for the width of the
    // highlight's lines.
    PixelBox Around(const CellBox& cell, const Margin& margin)
    {
        const auto& [low, high] = cell;
        PixelBox box = ::Test::BoxPixels(
            Renderer(), {Float(low.m_x) - margin.m_x, Float(low.m_y) - margin.m_y, Float(low.m_z) - margin.m_z},
            {Float(high.m_x) + 1.0f + margin.m_x, Float(high.m_y) + 1.0f + margin.m_y, Float(high.m_z) + 1.0f + margin.m_z},
            Width, Height);
        box.low = {box.low.m_x - 2, box.low.m_y - 2};
        box.high = {box.high.m_x + 2, box.high.m_y + 2};
        return box;
    }

    // The colour shows around the cell and nowhere else.
    void ExpectSurrounds(const Tools::IPixelArray& picture, const CellBox& cell, const Editor::BoxHighlight& highlight,
                         const Margin& margin, const Common::Rgb& color, const char* what)
    {
        ASSERT_EQ(highlight.GetBox(), std::optional<CellBox>(cell)) << what;
        const int around = SculptorTest::LinePixels(picture, Around(cell, margin), color);
        EXPECT_GE(around, 60) << what;
        EXPECT_EQ(SculptorTest::LinePixels(picture, {{0, 0}, {Width, Height}}, color), around)
            << what << " shows elsewhere too";
    }

    ::Test::Registered<Model::SBlueprint> m_blueprint =
        ::Test::Registered<Model::SBlueprint>::Adopt(Model::ManufactureBlueprint());
    boost::intrusive_ptr<Model::IModel> m_model = m_blueprint->NewModel("Query", {6, 4, 5});
};

TEST_P(QueryPicture, MarksTheHoveredBrickThePlacementCellAndTheLastCursorCell)
{
    const Angle& angle = GetParam();
    const boost::intrusive_ptr<Editor::Document> document{
        new Editor::Document(m_model, Vyko::SharedPath::NewWrapped(std::filesystem::path("content/models/Query.lum_brk")))};
    const boost::intrusive_ptr<Editor::BoxDisplayingEditLimits> limits{new Editor::BoxDisplayingEditLimits(m_model->GetBox())};
    ::Test::AimCamera(Renderer(), {3.0f, 1.0f, 2.5f}, angle.yaw, angle.pitch, 8.0f, static_cast<float>(Width) / Height);
    // The limits' display stays hidden: its arrows share the placement cell's colour.
    limits->SetMode(2);
    limits->Refresh();
    const boost::intrusive_ptr<Editor::BrickQuery> query{new Editor::BrickQuery(document.get(), limits.get())};

    // On the middle of the target's top face.
    const auto& target = angle.target;
    const auto pointer =
        ::Test::PixelOf(Renderer(), {Float(target.m_x) + 0.5f, Float(target.m_y) + 1.0f, Float(target.m_z) + 0.5f}, Width, Height);
    MovePointer(pointer.m_x, pointer.m_y);
    ASSERT_EQ(Cursor().GetPosition().m_x, pointer.m_x);
    ASSERT_EQ(Cursor().GetPosition().m_y, pointer.m_y);
    // A query refreshes at the first frame after it is made.
    Frames().Tick();

    const CellBox targetCell{{target.m_x, target.m_y, target.m_z}, {target.m_x, target.m_y, target.m_z}};
    const CellBox above{{target.m_x, target.m_y + 1, target.m_z}, {target.m_x, target.m_y + 1, target.m_z}};
    ASSERT_NE(query->GetHoveredBrick(), nullptr);

    const Common::Rgb hoverColor = Common::Config::ReadKey(Editor::Settings::BrickHoverHighlightColor);
    const Margin hoverMargin = Common::Config::ReadKey(Editor::Settings::BrickHoverHighlightMargin);
    const Common::Rgb placementColor = Common::Config::ReadKey(Editor::Settings::PositionHighlightColor);
    const Margin placementMargin = Common::Config::ReadKey(Editor::Settings::PositionHighlightMargin);
    using Highlight = boost::intrusive_ptr<Editor::BoxHighlight>;
    const Highlight hovered{new Editor::BoxHighlight(hoverMargin, hoverColor, "HoveredBrick")};
    const Highlight placement{new Editor::BoxHighlight(placementMargin, placementColor, "TopPlacement")};
    const Highlight lastCursor{new Editor::BoxHighlight(LastCursorMargin, LastCursorColor, "CursorCell")};
    hovered->SetBox(query->GetHoveredBrick()->GetBox());
    placement->SetBox(query->GetPlacementCell());
    lastCursor->SetBox(query->GetLastCursorCell());

    const auto& picture = Draw(angle.picture);

    ExpectSurrounds(picture, targetCell, *hovered, hoverMargin, hoverColor, "hovered brick");
    ExpectSurrounds(picture, above, *placement, placementMargin, placementColor, "placement cell");
    ExpectSurrounds(picture, above, *lastCursor, LastCursorMargin, LastCursorColor, "last cursor cell");
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Angles, QueryPicture,
                         testing::Values(Angle{"query_angle_1", 0.5f, 0.45f, {1, 1, 1}},
                                         Angle{"query_angle_2", -0.9f, 0.8f, {4, 1, 3}},
                                         Angle{"query_angle_3", 2.6f, 0.35f, {2, 0, 3}}),
                         [](const testing::TestParamInfo<Angle>& info) { return std::string(info.param.picture); });
} // namespace
