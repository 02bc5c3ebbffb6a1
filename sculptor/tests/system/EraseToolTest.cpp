// The erase tool in the running program on the fake clock: a sweep held across bricks, paced by
// the erase delay and undone as one step, presses that start nothing, and the delay's bounds.
#include "InputProbe.h"
#include "ToolStage.h"
#include "tools/EraseBrickMutator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace
{
using Editor::EraseBrickMutator;
using std::chrono::milliseconds;

// Each frame, and each dispatch of input, is 100 ms of the fake clock.
class EraseTool : public SculptorTest::ToolStage
{
protected:
    EraseTool() : ToolStage("Window/Input/PollRate = 10\n") {}

    boost::intrusive_ptr<EraseBrickMutator> MakeTool() { return new EraseBrickMutator(&TheModel(), &Toolset()); }
    int BrickCount() { return static_cast<int>(TheModel().Bricks().size()); }

    int EraseLinesAround(const Cell& cell)
    {
        const auto picture = Picture("erase_stroke");
        return picture == nullptr ? 0 : LineAround(*picture, CellBox(cell), {255, 0, 0});
    }

    // The fake clock's time at each frame that left fewer bricks than the one before.
    class EraseTimes
    {
    public:
        explicit EraseTimes(EraseTool& stage)
            : m_reactor(Vyko::Singleton<Common::SFrameUtility>::Instance()->CreateReactor(0))
        {
            m_count = stage.BrickCount();
            m_reactor->SetCallback([this, &stage](std::uint64_t) {
                const int count = stage.BrickCount();
                for (int erased = count; erased < m_count; ++erased)
                {
                    m_times.push_back(stage.FakeClock()->Now());
                }
                m_count = count;
            });
        }

        const std::vector<std::uint64_t>& Times() const { return m_times; }

    private:
        boost::intrusive_ptr<Common::IFrameReactor> m_reactor;
        int m_count;
        std::vector<std::uint64_t> m_times;
    };
};

TEST_F(EraseTool, ASweepErasesOneBrickPerDelayAndOneUndoBringsThemAllBack)
{
    Open({8, 8, 8});
    // Well past the delay since the clock's start, as in any real run.
    FakeClock()->Advance(5'000'000);
    {
        std::vector<Model::IBrick*> row;
        for (unsigned short x = 1; x <= 5; ++x)
        {
            row.push_back(Place({x, 0, 3}));
        }
        const auto tool = MakeTool();
        EXPECT_EQ(tool->EraseDelay(), 333'000u);
        const EraseTimes erased(*this);

        MoveTo(Top({1, 0, 3}));
        Settle();
        EXPECT_GT(EraseLinesAround({1, 0, 3}), 20);
        Press();
        for (unsigned short x = 2; x <= 5; ++x)
        {
            MoveTo(Top({x, 0, 3}));
            RunScript();
            RunFor(milliseconds(600));
            // The highlight stays on the brick just erased, though the cursor is over an empty cell.
            EXPECT_GT(EraseLinesAround({x, 0, 3}), 20) << "erase " << x;
        }
        Release();
        Settle();
        EXPECT_EQ(BrickCount(), 0);
        ASSERT_EQ(erased.Times().size(), 5u);
        for (std::size_t i = 1; i < erased.Times().size(); ++i)
        {
            EXPECT_GE(erased.Times()[i] - erased.Times()[i - 1], 333'000u) << "erase " << i;
        }

        Toolset().Executor().Undo();
        EXPECT_FALSE(Toolset().Executor().CanUndo());
        for (unsigned short x = 1; x <= 5; ++x)
        {
            EXPECT_EQ(TheModel().BrickAt({x, 0, 3}), row[x - 1]);
        }
    }
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(EraseTool, APressThatStartsNothingLetsTheCameraHaveItAndAQuickReleaseErasesOneBrick)
{
    Open({8, 8, 8});
    FakeClock()->Advance(5'000'000);
    {
        Place({2, 0, 3});
        Model::IBrick* lower = Place({5, 0, 3});
        Model::IBrick* upper = Place({5, 1, 3});
        SculptorTest::InputProbe camera(Window::Button::Left);
        auto tool = MakeTool();

        // On empty floor: no stroke, and moving onto a brick with the button down erases nothing.
        MoveTo(Floor(2, 6));
        Settle();
        Press();
        MoveTo(Top({2, 0, 3}));
        RunScript();
        RunFor(milliseconds(1'000));
        Release();
        Settle();
        EXPECT_EQ(BrickCount(), 3);
        EXPECT_EQ(camera.Presses(), 1);
        EXPECT_FALSE(Toolset().Executor().CanUndo());
        AimAtModel();

        // Left Ctrl is another binding: the erase tool has none.
        MoveTo(Top({2, 0, 3}));
        Hold(SDLK_LCTRL);
        Press();
        Release();
        LetGo(SDLK_LCTRL);
        Settle();
        EXPECT_EQ(BrickCount(), 3);
        EXPECT_EQ(camera.Presses(), 2);

        // Released at once over a stack: the top brick goes, and the last step waits for the delay
        // the brick below has not had.
        MoveTo(Top({5, 1, 3}));
        Settle();
        Press();
        Release();
        Settle();
        RunFor(milliseconds(1'000));
        EXPECT_EQ(TheModel().BrickAt({5, 1, 3}), nullptr);
        EXPECT_EQ(TheModel().BrickAt({5, 0, 3}), lower);
        Toolset().Executor().Undo();
        EXPECT_EQ(TheModel().BrickAt({5, 1, 3}), upper);

        // A tool let go of reacts to nothing.
        tool.reset();
        MoveTo(Top({5, 1, 3}));
        Settle();
        Press();
        RunScript();
        RunFor(milliseconds(1'000));
        Release();
        Settle();
        EXPECT_EQ(BrickCount(), 3);
        EXPECT_EQ(camera.Presses(), 3);
    }
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(EraseTool, TheDelayIsHeldBetweenTenMillisecondsAndTenSeconds)
{
    Open({4, 4, 4});
    const struct
    {
        int setting;
        std::uint64_t delay;
    } cases[] = {{5, 10'000}, {10, 10'000}, {333, 333'000}, {10'000, 10'000'000}, {20'000, 10'000'000}, {-1, 10'000'000}};
    for (const auto& c : cases)
    {
        Config().SetInt("Editor/EraseBrickDelayMs", c.setting);
        EXPECT_EQ(MakeTool()->EraseDelay(), c.delay) << c.setting;
    }
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
