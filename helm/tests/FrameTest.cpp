/*
 * Tests Core::RunFrame against journal fakes registered for each service a frame asks, and
 * compares the journal with HelmTest::OneFrame. The cases cover a full frame, a quit from the
 * input tick and a caught termination signal in a child process. They also cover the frame-rate
 * report, given once a second of frame time has passed, after which the frame counters restart.
 */
#include "host/Frame.h"
#include "host/Termination.h"
#include "JournalServices.h"

#include <testsupport/ChildProcess.h>
#include <testsupport/Registered.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;

using HelmTest::Journal;
using HelmTest::OneFrame;

// Each fake is registered for the fixture's lifetime, so RunFrame finds every singleton it asks
// for.
class Frame : public testing::Test
{
protected:
    Frame()
    {
        // The journal and the quit counter are static in the fakes and would otherwise carry over
        // from an earlier test.
        Journal().clear();
        HelmTest::JournalUserInput::pollsBeforeQuit = -1;
    }

    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> time;
    ::Test::Registered<Core::SUserInput, HelmTest::JournalUserInput> userInput;
    ::Test::Registered<Ui::SWindowManager, HelmTest::JournalWindowManager> windowManager;
    ::Test::Registered<Ui::SCursor, HelmTest::JournalCursor> cursor;
    ::Test::Registered<Ui::SUiFactory, HelmTest::JournalUiFactory> uiFactory;
    ::Test::Registered<Common::SFrameUtility, HelmTest::JournalFrameUtility> frameUtility;
    ::Test::Registered<Window::SInputCollector, HelmTest::JournalInputCollector> inputCollector;
    ::Test::Registered<Editor::SSculptor, HelmTest::JournalSculptor> sculptor;
    ::Test::Registered<Vulkan::SPrism, HelmTest::JournalPrism> prism;
    Core::FrameState state;
};

TEST_F(Frame, OneFrameAsksEveryServiceInTurn)
{
    EXPECT_TRUE(Core::RunFrame(state));

    EXPECT_EQ(Journal(), OneFrame());
    EXPECT_EQ(state.frames, 1u);
    EXPECT_EQ(state.measuredMicroseconds, 1'000u);
}

TEST_F(Frame, QuitFromTheInputTickEndsTheFrameThere)
{
    HelmTest::JournalUserInput::pollsBeforeQuit = 0;

    // With pollsBeforeQuit at 0 the first input tick quits, so no later service runs and both
    // counters stay at zero.
    EXPECT_FALSE(Core::RunFrame(state));

    EXPECT_THAT(Journal(), ElementsAre("user input"));
    EXPECT_EQ(state.frames, 0u);
    EXPECT_EQ(state.measuredMicroseconds, 0u);
}

// A request once caught stays for the whole process: the check takes a child process, so that the
// other frames of this one (a repeated or shuffled test run) run without it.
// The frame asks no service, but tells the editor at once that the run ends without an answer,
// while a modal window the frame may run under is still shown.
TEST_F(Frame, ATerminationSignalEndsTheNextFrameBeforeAnyServiceAndTellsTheEditor)
{
    // InChildProcess judges the lambda's result in a separate process, so the caught signal and
    // its flag end with that process.
    EXPECT_TRUE(::Test::InChildProcess([this] {
        Core::CatchTerminationRequests();
        const bool ranBefore = Core::RunFrame(state);
        // Cleared so that the check sees only the second frame's calls.
        Journal().clear();
        return ranBefore && raise(SIGTERM) == 0 && !Core::RunFrame(state) &&
               Journal() == std::vector<std::string>{"end editor without answer"};
    }));
}

struct FrameRate
{
    const char* label;
    std::uint64_t frameMicroseconds;
    int framesToReport;
    const char* report;
};

// Lets gtest name a failing parameter by its label.
void PrintTo(const FrameRate& rate, std::ostream* stream)
{
    *stream << rate.label;
}

class FrameRateReport : public Frame, public testing::WithParamInterface<FrameRate>
{
};

TEST_P(FrameRateReport, RateIsReportedOnceASecondOfFrameTimeHasPassedAndThenClosedWindowsGo)
{
    HelmTest::JournalPrism::frameMicroseconds = GetParam().frameMicroseconds;
    // Frames 1 to framesToReport-1 must report nothing; the frame after them reports.
    for (int frame = 1; frame < GetParam().framesToReport; ++frame)
    {
        Journal().clear();
        ASSERT_TRUE(Core::RunFrame(state));
        ASSERT_EQ(Journal(), OneFrame()) << "frame " << frame;
    }
    Journal().clear();

    EXPECT_TRUE(Core::RunFrame(state));

    auto reportingFrame = OneFrame();
    reportingFrame.push_back(std::string("debug panel line 0: ") + GetParam().report);
    reportingFrame.push_back("release closed windows");
    EXPECT_EQ(Journal(), reportingFrame);
    // The report resets both counters.
    EXPECT_EQ(state.frames, 0u);
    EXPECT_EQ(state.measuredMicroseconds, 0u);
}

// The expected texts fit frames times a million over the measured microseconds, cut to a whole
// number. For example, 60 frames of 16,667 µs make 1,000,020 µs, which gives 59.99 and is shown as
// 59. One frame of 2,500,000 µs gives 0.4 and is shown as 0.
INSTANTIATE_TEST_SUITE_P(Frames, FrameRateReport,
                         testing::Values(FrameRate{"OneMillisecond", 1'000, 1'000, "Frame rate: 1000 fps"},
                                         FrameRate{"SixtyPerSecond", 16'667, 60, "Frame rate: 59 fps"},
                                         FrameRate{"TwoAndAHalfSeconds", 2'500'000, 1, "Frame rate: 0 fps"}),
                         [](const testing::TestParamInfo<FrameRate>& info) { return info.param.label; });
} // namespace
