// The place tool in the running program: clicks on the floor, on bricks and off the model, with
// and without left Ctrl, for every brick kind, and what the camera input gets to see.
#include "InputProbe.h"
#include "ToolStage.h"
#include "base/EditorSettings.h"
#include "tools/AddBrickMutator.h"

#include <testsupport/ExpectApplicationError.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{
using Editor::AddBrickMutator;
using Kind = Model::BrickKind;

constexpr std::array<Kind, 7> Kinds{Kind::Cube,   Kind::Wedge,       Kind::Cylinder, Kind::Cone,
                                    Kind::SquareTip, Kind::TriangleTip, Kind::Corner};
// Shades of the stage's palette, one per kind; neighbours differ in hue.
constexpr std::array<Common::Rgb, 7> Colors{Common::Rgb{200, 0, 0}, {0, 0, 120}, {0, 160, 0}, {160, 0, 0},
                                            {0, 0, 80},             {0, 120, 0}, {120, 0, 0}};
const Common::Rgb TopColor{255, 127, 0};
const Common::Rgb ReplaceColor{255, 64, 0};

class PlaceTool : public SculptorTest::ToolStage
{
protected:
    boost::intrusive_ptr<AddBrickMutator> MakeTool(Kind kind)
    {
        return new AddBrickMutator(kind, &TheModel(), &Toolset());
    }

    // The model's bricks with their cells, kinds and colours, in no particular order.
    int BrickCount() { return static_cast<int>(TheModel().Bricks().size()); }

    void ChooseColor(const Common::Rgb& color)
    {
        Toolset().GetToolsWindow()->SelectColor({color.m_r, color.m_g, color.m_b, 255});
    }
};

TEST_F(PlaceTool, EveryKindIsPlacedOnTheFloorOnTopOfAColumnAndInPlaceOfABrickWithLeftCtrl)
{
    Open({8, 8, 8});
    {
        SculptorTest::InputProbe camera(Window::Button::Left);
        for (std::size_t k = 0; k < Kinds.size(); ++k)
        {
            SCOPED_TRACE(Model::BrickKindNames[k]);
            const auto x = static_cast<unsigned short>(k);
            ChooseColor(Colors[k]);
            const auto tool = MakeTool(Kinds[k]);
            const auto isNew = [&](const Cell& cell) {
                const Model::IBrick* brick = TheModel().BrickAt(cell);
                return brick != nullptr && brick->GetKind() == Kinds[k] && brick->GetColor() == Colors[k] &&
                       brick->GetPosition() == cell;
            };

            // On the floor, the button held for many dispatches: one brick.
            const int before = BrickCount();
            MoveTo(Floor(x, 1));
            Settle();
            EXPECT_EQ(tool->Target(), CellBox({x, 0, 1}));
            Press();
            RunScript();
            RunFrames(20);
            Release();
            Settle();
            EXPECT_TRUE(isNew({x, 0, 1}));
            EXPECT_EQ(BrickCount(), before + 1);

            // On its side: on top of the column, the hovered brick left alone.
            const Model::IBrick* bottom = TheModel().BrickAt({x, 0, 1});
            MoveTo(Front({x, 0, 1}));
            Settle();
            ASSERT_EQ(Toolset().GetBrickQuery()->GetHoveredBrick(), bottom);
            Click(Front({x, 0, 1}));
            Settle();
            EXPECT_EQ(TheModel().BrickAt({x, 0, 1}), bottom);
            EXPECT_TRUE(isNew({x, 1, 1}));

            // Left Ctrl on another brick takes its place; one undo brings the old one back.
            const Model::IBrick* old = Place({x, 0, 4}, {255, 255, 255});
            Settle();
            Hold(SDLK_LCTRL);
            MoveTo(Top({x, 0, 4}));
            Settle();
            EXPECT_EQ(tool->Target(), CellBox({x, 0, 4}));
            Click(Top({x, 0, 4}));
            Settle();
            EXPECT_TRUE(isNew({x, 0, 4}));
            Toolset().Executor().Undo();
            EXPECT_EQ(TheModel().BrickAt({x, 0, 4}), old);
            Toolset().Executor().Redo();
            EXPECT_TRUE(isNew({x, 0, 4}));

            // Left Ctrl over the bare floor places as a plain click.
            Click(Floor(x, 6));
            Settle();
            EXPECT_TRUE(isNew({x, 0, 6}));

            // Left Ctrl with left Shift, and right Ctrl: no binding fires, the camera gets the press.
            const int bricks = BrickCount();
            const int seen = camera.Presses();
            Hold(SDLK_LSHIFT);
            Click(Floor(x, 7));
            LetGo(SDLK_LSHIFT);
            LetGo(SDLK_LCTRL);
            Hold(SDLK_RCTRL);
            Click(Floor(x, 7));
            LetGo(SDLK_RCTRL);
            Settle();
            EXPECT_EQ(BrickCount(), bricks);
            EXPECT_EQ(camera.Presses(), seen + 2);
        }

        // Off the model there is no target, and the click goes on to the camera.
        {
            const auto tool = MakeTool(Kind::Cube);
            const int bricks = BrickCount();
            const int seen = camera.Presses();
            MoveTo(5, 5);
            Settle();
            const auto target = tool->Target();
            EXPECT_TRUE(!target || !TheModel().GetBox().Contains(*target));
            const auto picture = Picture("place_off_model");
            ASSERT_NE(picture, nullptr);
            const auto size = picture->GetSize();
            EXPECT_EQ(SculptorTest::LinePixels(*picture, {{0, 0}, {size.m_x, size.m_y}}, TopColor), 0);
            Click(5, 5);
            Settle();
            EXPECT_EQ(BrickCount(), bricks);
            EXPECT_EQ(camera.Presses(), seen + 1);
        }

        // The picture of every kind, with no highlight in front of it.
        MoveTo(5, 5);
        Settle();
        const auto picture = Picture("every_kind");
        ASSERT_NE(picture, nullptr);
        const auto size = picture->GetSize();
        for (std::size_t k = 0; k < Kinds.size(); ++k)
        {
            SCOPED_TRACE(Model::BrickKindNames[k]);
            const auto x = static_cast<float>(k);
            for (const float z : {1.0f, 4.0f, 6.0f})
            {
                const auto cell = ::Test::CellPixels(Renderer(), {x, 0.0f, z}, size.m_x, size.m_y);
                const Tools::Color color{Colors[k].m_r, Colors[k].m_g, Colors[k].m_b, 255};
                EXPECT_GE(::Test::CountPixels(*picture, cell, [&](const Tools::Color& pixel) { return ::Test::ShowsLit(pixel, color); }),
                          40)
                    << "cell " << x << ", 0, " << z;
            }
        }
    }
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(PlaceTool, TheHighlightShowsTheTargetOfTheKeysHeldAndAToolMadeUnderLeftCtrlFollowsTheKey)
{
    Open({8, 8, 8});
    {
        Model::IBrick* brick = Place({3, 0, 3});
        // The highlights in the picture after the scripted steps.
        const auto highlightPixels = [&](const Box& box, const Common::Rgb& color) {
            Settle();
            const auto picture = Picture("place_highlight");
            if (picture == nullptr)
            {
                ADD_FAILURE() << "No picture of the highlight.";
                return -1;
            }
            return LineAround(*picture, box, color);
        };
        {
            const auto tool = MakeTool(Kind::Cube);
            MoveTo(Front({3, 0, 3}));
            EXPECT_GT(highlightPixels(CellBox({3, 1, 3}), TopColor), 20);
            EXPECT_EQ(highlightPixels(CellBox({3, 0, 3}), ReplaceColor), 0);

            // Left Ctrl shows the replace highlight on the brick instead, while it is down.
            Hold(SDLK_LCTRL);
            EXPECT_GT(highlightPixels(CellBox({3, 0, 3}), ReplaceColor), 20);
            EXPECT_EQ(highlightPixels(CellBox({3, 1, 3}), TopColor), 0);
            LetGo(SDLK_LCTRL);
            EXPECT_GT(highlightPixels(CellBox({3, 1, 3}), TopColor), 20);
        }

        // Made while left Ctrl is down (the user switches kinds with the key still held), the tool
        // replaces with the key down and places on top once it is up.
        Hold(SDLK_LCTRL);
        RunScript();
        {
            const auto tool = MakeTool(Kind::Wedge);
            Click(Front({3, 0, 3}));
            Settle();
            ASSERT_NE(TheModel().BrickAt({3, 0, 3}), nullptr);
            EXPECT_NE(TheModel().BrickAt({3, 0, 3}), brick);
            EXPECT_EQ(TheModel().BrickAt({3, 0, 3})->GetKind(), Kind::Wedge);
            EXPECT_EQ(TheModel().BrickAt({3, 1, 3}), nullptr);

            LetGo(SDLK_LCTRL);
            Click(Front({3, 0, 3}));
            Settle();
            ASSERT_NE(TheModel().BrickAt({3, 1, 3}), nullptr);
            EXPECT_EQ(TheModel().BrickAt({3, 1, 3})->GetKind(), Kind::Wedge);
        }

        // A released tool reacts to nothing: the click goes on to the camera.
        SculptorTest::InputProbe camera(Window::Button::Left);
        const int bricks = BrickCount();
        Click(Floor(6, 6));
        Settle();
        EXPECT_EQ(BrickCount(), bricks);
        EXPECT_EQ(camera.Presses(), 1);

        // The highlight settings are read colour before margin, the top placement's before the replace's.
        Config().Set("Editor/PositionHighlightColor", "{1,2}");
        Config().Set("Editor/PositionHighlightMargin", "{1,2}");
        ::Test::ExpectApplicationError([&] { MakeTool(Kind::Cube); },
                                       "Failed to read configuration key: Editor/PositionHighlightColor.");
        Config().Set("Editor/PositionHighlightColor", "{1,2,3}");
        Config().Set("Editor/ReplaceHighlightColor", "{1,2}");
        ::Test::ExpectApplicationError([&] { MakeTool(Kind::Cube); },
                                       "Failed to read configuration key: Editor/PositionHighlightMargin.");
    }
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
