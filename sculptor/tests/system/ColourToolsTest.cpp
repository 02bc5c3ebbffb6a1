// The colour tools in the running program, over a palette of red in five shades, blue in three
// and green in four, which the tools window offers and which is made the default palette, so
// shading and gradients step along it. The current colour starts as the middle red (120, 0, 0).
#include "DefaultPaletteRamps.h"
#include "InputProbe.h"
#include "ToolStage.h"
#include "ToolsWindowTesting.h"
#include "tools/ChangeBrickGradientMutator.h"
#include "tools/ChangeBrickShadeMutator.h"
#include "tools/SampleColorMutator.h"
#include "tools/SetBrickColorMutator.h"

#include <testsupport/PictureChecks.h>
#include <trellis/Button.h>
#include <trellis/Rectangular.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
using Rgb = Common::Rgb;

constexpr Rgb Purple{120, 90, 200};

constexpr Rgb Red(unsigned char shade)
{
    return {static_cast<unsigned char>(40 * (shade + 1)), 0, 0};
}

class ColourTools : public SculptorTest::ToolStage
{
protected:
    ColourTools() : ToolStage("Editor/Position/Tools = {520,20}\n") {}

    void Open()
    {
        ToolStage::Open({8, 8, 8});
        SculptorTest::UseAsDefaultPalette(EditorTest::FiveShades());
    }

    // Bricks along x on the floor of row z = 3, placed straight into the model.
    std::vector<Model::IBrick*> Row(const std::vector<Rgb>& colors)
    {
        std::vector<Model::IBrick*> bricks;
        for (std::size_t i = 0; i < colors.size(); ++i)
        {
            bricks.push_back(Place({static_cast<unsigned short>(1 + i), 0, 3}, colors[i]));
        }
        Settle();
        return bricks;
    }

    static std::vector<Rgb> ColorsOf(const std::vector<Model::IBrick*>& bricks)
    {
        std::vector<Rgb> colors;
        for (const Model::IBrick* brick : bricks)
        {
            colors.push_back(brick->GetColor());
        }
        return colors;
    }

    // With the button held from the top of the first brick across the others, long enough on each
    // for the tools' pace, and let go on the last.
    void Stroke(const std::vector<Model::IBrick*>& bricks, Uint8 button = SDL_BUTTON_LEFT)
    {
        MoveTo(Top(bricks.front()->GetPosition()));
        Settle();
        Press(button);
        Pause();
        for (std::size_t i = 1; i < bricks.size(); ++i)
        {
            MoveTo(Top(bricks[i]->GetPosition()));
            Pause();
        }
        Release(button);
        Settle();
    }

    // Enough holds on a brick for a stroke that has just changed one to reach it.
    void Pause()
    {
        RunScript();
        RunFrames(8);
    }

    void ClickOn(Model::IBrick* brick, Uint8 button = SDL_BUTTON_LEFT)
    {
        MoveTo(Top(brick->GetPosition()));
        Settle();
        Press(button);
        Release(button);
        Settle();
    }

    int UndoSteps()
    {
        int steps = 0;
        while (Toolset().Executor().CanUndo())
        {
            Toolset().Executor().Undo();
            ++steps;
        }
        return steps;
    }
};

TEST_F(ColourTools, PaintGivesEachBrickOfAStrokeTheCurrentColourOnceAndUndoesItInOneStep)
{
    Open();
    {
        const auto row = Row({Purple, Purple, Purple, Purple, Purple});
        SculptorTest::InputProbe camera(Window::Button::Left);
        boost::intrusive_ptr<Editor::IMutator> tool = new Editor::SetBrickColorMutator(&TheModel(), &Toolset());

        // Across the five and back. Halfway the current colour turns blue, which the bricks the
        // stroke has handled no longer take.
        auto there = row;
        there.insert(there.end(), {row[3], row[2]});
        MoveTo(Top(row[0]->GetPosition()));
        Settle();
        Press();
        Pause();
        for (std::size_t i = 1; i < there.size(); ++i)
        {
            if (i == 5)
            {
                Then([this] { Toolset().GetToolsWindow()->SelectColor({0, 0, 80, 255}); });
            }
            MoveTo(Top(there[i]->GetPosition()));
            Pause();
        }
        Release();
        Settle();
        EXPECT_THAT(ColorsOf(row), testing::Each(Red(2)));
        EXPECT_EQ(camera.Presses() + camera.Releases(), 0);
        Toolset().Executor().Undo();
        EXPECT_THAT(ColorsOf(row), testing::Each(Purple));
        EXPECT_FALSE(Toolset().Executor().CanUndo());

        // A quick sweep, a brick a frame: after each brick it paints, three holds pass unused. The
        // count of blue bricks is taken before the tool sees each hold.
        const Rgb blue{0, 0, 80};
        SculptorTest::InputProbe early(Window::Button::Left, 150);
        std::vector<long> blueBeforeHold;
        early.OnHold([&] { blueBeforeHold.push_back(std::ranges::count(ColorsOf(row), blue)); });
        MoveTo(Top(row[0]->GetPosition()));
        Settle();
        Press();
        for (const Model::IBrick* brick : row)
        {
            MoveTo(Top(brick->GetPosition()));
        }
        RunScript();
        RunFrames(10);
        Release();
        Settle();
        ASSERT_FALSE(blueBeforeHold.empty());
        EXPECT_EQ(blueBeforeHold.front(), 1) << "the press paints the first brick at once";
        std::vector<std::size_t> changingHolds;
        for (std::size_t hold = 0; hold + 1 < blueBeforeHold.size(); ++hold)
        {
            if (blueBeforeHold[hold + 1] != blueBeforeHold[hold])
            {
                EXPECT_EQ(blueBeforeHold[hold + 1], blueBeforeHold[hold] + 1) << "hold " << hold;
                changingHolds.push_back(hold);
            }
        }
        ASSERT_FALSE(changingHolds.empty());
        EXPECT_GE(changingHolds.front(), 3u);
        for (std::size_t i = 1; i < changingHolds.size(); ++i)
        {
            EXPECT_GE(changingHolds[i] - changingHolds[i - 1], 4u) << "holds " << changingHolds[i - 1] << " and " << changingHolds[i];
        }
        early.OnHold(nullptr);

        // Over bricks that already have the current colour a stroke leaves no undo step.
        Toolset().Executor().Clear();
        for (Model::IBrick* brick : row)
        {
            brick->SetColor(blue);
        }
        Stroke(row);
        EXPECT_FALSE(Toolset().Executor().CanUndo());

        // A press beside the model starts nothing, and what the held button then passes stays.
        row[0]->SetColor(Purple);
        camera.Reset();
        MoveTo(Floor(6, 6));
        Settle();
        Press();
        Pause();
        MoveTo(Top(row[0]->GetPosition()));
        Pause();
        Release();
        Settle();
        EXPECT_EQ(camera.Presses(), 1);
        EXPECT_EQ(camera.Releases(), 1);
        EXPECT_GT(camera.Holds(), 0);
        EXPECT_EQ(row[0]->GetColor(), Purple);
        EXPECT_FALSE(Toolset().Executor().CanUndo());

        // A tool let go of hears nothing more.
        tool.reset();
        ClickOn(row[0]);
        EXPECT_EQ(camera.Presses(), 2);
        EXPECT_EQ(row[0]->GetColor(), Purple);
    }
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(ColourTools, SampleMakesTheClickedBricksColourCurrentAndIsNoUndoStep)
{
    Open();
    {
        Editor::ToolsWindow& tools = *Toolset().GetToolsWindow();
        Windows().Show(&tools, 0);
        tools.GetWidget()->Show();
        const auto row = Row({Purple, Purple, {0, 0, 80}});
        SculptorTest::InputProbe camera(Window::Button::Left);
        boost::intrusive_ptr<Editor::IMutator> tool = new Editor::SampleColorMutator(&TheModel(), &Toolset());

        ClickOn(row[2]);
        EXPECT_EQ(tools.GetCurrentColor(), (Tools::Color{0, 0, 80, 255}));
        EXPECT_FALSE(EditorTest::Content<Ui::IButton>(*tools.GetWidget(), "PaletteButton{0,0,80}").IsReleased());
        EXPECT_EQ(camera.Presses(), 0);
        EXPECT_FALSE(Toolset().Executor().CanUndo());
        const auto picture = Picture("sample_color");
        ASSERT_TRUE(picture);
        const auto& panel = EditorTest::Content<Ui::IRectangular>(*tools.GetWidget(), "Color");
        const auto middle = panel.GetPosition().m_x + panel.GetSize().m_x / 2;
        const auto centre = panel.GetPosition().m_y + panel.GetSize().m_y / 2;
        EXPECT_TRUE(::Test::NearColor(picture->GetPixel(static_cast<unsigned short>(middle), static_cast<unsigned short>(centre)),
                                      {0, 0, 80, 255}, 2));

        // Beside the model the click goes on to the camera and the colour stays.
        MoveTo(Floor(6, 6));
        Settle();
        Press();
        Release();
        Settle();
        EXPECT_EQ(camera.Presses(), 1);
        EXPECT_EQ(tools.GetCurrentColor(), (Tools::Color{0, 0, 80, 255}));

        tool.reset();
        ClickOn(row[0]);
        EXPECT_EQ(camera.Presses(), 2);
        EXPECT_EQ(tools.GetCurrentColor(), (Tools::Color{0, 0, 80, 255}));
        Windows().Close(tools.GetWidget()->GetId());
    }
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(ColourTools, ShadeStepsBricksOfTheCurrentRampOnceAStrokeAndStopsAtTheRampsEnds)
{
    Open();
    {
        // The darkest red, the middle, the lightest, a blue and the fourth red.
        const auto row = Row({Red(0), Red(2), Red(4), {0, 0, 80}, Red(3)});
        SculptorTest::InputProbe camera(Window::Button::Right);
        boost::intrusive_ptr<Editor::IMutator> tool = new Editor::ChangeBrickShadeMutator(&TheModel(), &Toolset());

        auto there = row;
        there.push_back(row[1]);
        Stroke(there);
        EXPECT_THAT(ColorsOf(row), testing::ElementsAre(Red(0), Red(1), Red(3), Rgb{0, 0, 80}, Red(2)));
        Toolset().Executor().Undo();
        EXPECT_THAT(ColorsOf(row), testing::ElementsAre(Red(0), Red(2), Red(4), Rgb{0, 0, 80}, Red(3)));
        EXPECT_FALSE(Toolset().Executor().CanUndo());

        Stroke(there, SDL_BUTTON_RIGHT);
        EXPECT_THAT(ColorsOf(row), testing::ElementsAre(Red(1), Red(3), Red(4), Rgb{0, 0, 80}, Red(4)));
        EXPECT_EQ(camera.Presses() + camera.Releases(), 0);
        EXPECT_EQ(UndoSteps(), 1);

        // The right button during a left stroke: its press starts nothing and goes on to the
        // camera, its hold ends the stroke, which is filed at once; the bricks passed after stay.
        MoveTo(Top(row[1]->GetPosition()));
        Settle();
        Press(SDL_BUTTON_LEFT);
        Pause();
        Press(SDL_BUTTON_RIGHT);
        Pause();
        EXPECT_EQ(camera.Presses(), 1);
        EXPECT_TRUE(Toolset().Executor().CanUndo());
        MoveTo(Top(row[4]->GetPosition()));
        Pause();
        Release(SDL_BUTTON_RIGHT);
        Release(SDL_BUTTON_LEFT);
        Settle();
        EXPECT_THAT(ColorsOf(row), testing::ElementsAre(Red(0), Red(1), Red(4), Rgb{0, 0, 80}, Red(3)));
        EXPECT_EQ(UndoSteps(), 1);

        tool.reset();
        camera.Reset();
        ClickOn(row[1], SDL_BUTTON_RIGHT);
        EXPECT_EQ(camera.Presses(), 1);
        EXPECT_EQ(row[1]->GetColor(), Red(2));
    }
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(ColourTools, GradientClicksStepOneComponentWithinTheRampEachChangeAsAnUndoStep)
{
    Open();
    {
        // The middle red stands at position 2 of its five shades, the darkest at 0.
        const auto row = Row({Red(2), Red(0)});
        row[0]->SetGradient({0, 3, -1});
        SculptorTest::InputProbe camera(Window::Button::Left);
        auto* tool = new Editor::ChangeBrickGradientMutator(&TheModel(), &Toolset(), Editor::GradientKind::X);
        boost::intrusive_ptr<Editor::IMutator> holder = tool;
        std::vector<int> seen;
        const auto noteX = [&] { seen.push_back(row[0]->GetGradient().m_x); };

        // Past the ramp's lightest shade the clicks are taken and change nothing: no undo step,
        // the model as it was.
        std::uint64_t revision = 0;
        for (int click = 0; click < 4; ++click)
        {
            ClickOn(row[0], SDL_BUTTON_RIGHT);
            noteX();
            if (click == 1)
            {
                revision = TheModel().GetRevision();
            }
        }
        EXPECT_EQ(TheModel().GetRevision(), revision);
        for (int undo = 0; undo < 2; ++undo)
        {
            Toolset().Executor().Undo();
            noteX();
        }
        EXPECT_FALSE(Toolset().Executor().CanUndo());
        for (int click = 0; click < 3; ++click)
        {
            ClickOn(row[0]);
            noteX();
        }
        EXPECT_THAT(seen, testing::ElementsAre(1, 2, 2, 2, 1, 0, -1, -2, -2));
        EXPECT_EQ(camera.Presses(), 0);

        // Delete puts back the tool's component alone; on a component already 0 it changes nothing.
        Key(SDLK_DELETE);
        Settle();
        EXPECT_EQ(row[0]->GetGradient(), (Model::IBrick::Gradient{0, 3, -1}));
        EXPECT_EQ(UndoSteps(), 3);
        ASSERT_EQ(row[0]->GetGradient(), (Model::IBrick::Gradient{0, 3, -1}));
        revision = TheModel().GetRevision();
        Key(SDLK_DELETE);
        Settle();
        EXPECT_EQ(camera.Presses(), 0);
        EXPECT_FALSE(Toolset().Executor().CanUndo());
        EXPECT_EQ(TheModel().GetRevision(), revision);

        // Steps as large as the palette's widest ramp are refused.
        EXPECT_FALSE(tool->StepGradient(254));
        EXPECT_FALSE(tool->StepGradient(-254));
        EXPECT_EQ(row[0]->GetGradient(), (Model::IBrick::Gradient{0, 3, -1}));

        // Darker than the ramp's darkest shade there is nothing: the click is taken, nothing changes.
        ClickOn(row[1]);
        EXPECT_EQ(camera.Presses(), 0);
        EXPECT_EQ(row[1]->GetGradient(), (Model::IBrick::Gradient{0, 0, 0}));
        EXPECT_FALSE(Toolset().Executor().CanUndo());

        // The other axes' tools change their own components.
        holder = new Editor::ChangeBrickGradientMutator(&TheModel(), &Toolset(), Editor::GradientKind::Z);
        ClickOn(row[0], SDL_BUTTON_RIGHT);
        EXPECT_EQ(row[0]->GetGradient(), (Model::IBrick::Gradient{0, 3, 0}));

        holder.reset();
        ClickOn(row[0], SDL_BUTTON_RIGHT);
        Key(SDLK_DELETE);
        Settle();
        EXPECT_EQ(row[0]->GetGradient(), (Model::IBrick::Gradient{0, 3, 0}));
    }
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
