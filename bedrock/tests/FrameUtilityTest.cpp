/*
 * Tests the frame utility. Each Tick advances the frame number and publishes values written to the
 * message totem since the last tick. It also calls reactors every tick or once per period of the
 * fake clock, and runs due scheduled tasks in queue order. Several tests cover re-entrancy:
 * callbacks and tasks that create, release, clear or cancel, or that Tick again from inside. Time
 * moves only when a test advances the fake clock, so several schedules can share one microsecond.
 */
#include <bedrock/FrameUtility.h>
#include <bedrock/MessageTotem.h>
#include <common/ApplicationErrorException.h>
#include <toolbelt/Singleton.h>

#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>

#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Reactor = boost::intrusive_ptr<Common::IFrameReactor>;

class FrameUtilityTest : public ::testing::Test
{
protected:
    // The factory refuses a second call, so each test has this one frame utility.
    FrameUtilityTest() : m_frames(Common::ManufactureFrameUtility()) {}

    // The totem exists as long as the frame utility does; destroying the utility unregisters it.
    Common::SMessageTotem& Totem() { return *Vyko::Singleton<Common::SMessageTotem>::Instance(); }

    // Gives every reactor a callback that notes its name and the frame number.
    Reactor MakeReactor(const std::string& name, std::uint64_t period = 0)
    {
        // A period of 0 calls the reactor at every tick; otherwise it is called at most once per
        // period, in microseconds.
        auto reactor = m_frames->CreateReactor(period);
        reactor->SetCallback([this, name](std::uint64_t frame) { m_calls.push_back(name + "@" + std::to_string(frame)); });
        return reactor;
    }

    Common::FrameTaskFunction Note(const std::string& name)
    {
        // Schedule's second argument is handed to the task, so a note reads name:argument.
        return [this, name](std::uint64_t argument) { m_calls.push_back(name + ":" + std::to_string(argument)); };
    }

    // Takes the calls so far and leaves the list empty for the next check.
    std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
    // Declared after the clock, so the fake time provider is registered before the utility is made
    // and outlives it.
    std::unique_ptr<Common::SFrameUtility> m_frames;
    std::vector<std::string> m_calls;
};

TEST_F(FrameUtilityTest, TheFirstTickIsFrameOneAndEveryTickAddsOne)
{
    const auto reactor = MakeReactor("r");
    EXPECT_EQ(Totem().FrameNumber.Read(), 0u);
    m_frames->Tick();
    EXPECT_EQ(Totem().FrameNumber.Read(), 1u);
    m_frames->Tick();
    m_frames->Tick();
    EXPECT_EQ(Totem().FrameNumber.Read(), 3u);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"r@1", "r@2", "r@3"}));
}

TEST_F(FrameUtilityTest, AWrittenValueIsPublishedAtTheNextTickLastWriteWinning)
{
    auto& totem = Totem();
    totem.LightAttached.Write(true);
    totem.RecallPosition.Write({1, 2, 3});
    totem.RecallPosition.Write({4, 5, 6});
    // Writes are buffered: Read still gives the default until Tick publishes them.
    EXPECT_FALSE(totem.LightAttached.Read());
    EXPECT_EQ(totem.RecallPosition.Read(), (Vyko::three_dimensional_coordinate<float>{0, 0, 0}));
    m_frames->Tick();
    EXPECT_TRUE(totem.LightAttached.Read());
    EXPECT_EQ(totem.RecallPosition.Read(), (Vyko::three_dimensional_coordinate<float>{4, 5, 6}));
    // Nothing written since: the published value stays.
    m_frames->Tick();
    EXPECT_TRUE(totem.LightAttached.Read());
}

TEST_F(FrameUtilityTest, ThePreviousDrawableSizeIsTheOnePublishedATickBefore)
{
    using Size = Vyko::two_dimensional_coordinate<unsigned short>;
    auto& totem = Totem();
    totem.DrawableSize.Write({800, 600});
    m_frames->Tick();
    EXPECT_EQ(totem.DrawableSize.Read(), (Size{800, 600}));
    // After the first tick the previous size is still the default 0 by 0.
    EXPECT_EQ(totem.PreviousDrawableSize.Read(), (Size{0, 0}));
    totem.DrawableSize.Write({1024, 768});
    m_frames->Tick();
    EXPECT_EQ(totem.DrawableSize.Read(), (Size{1024, 768}));
    EXPECT_EQ(totem.PreviousDrawableSize.Read(), (Size{800, 600}));
    m_frames->Tick();
    EXPECT_EQ(totem.PreviousDrawableSize.Read(), (Size{1024, 768}));
}

TEST_F(FrameUtilityTest, AReactorIsCalledEveryTickOrOncePerPeriod)
{
    const auto everyTick = MakeReactor("tick");
    const auto everySecond = MakeReactor("second", 1000000);
    m_frames->Tick();
    m_clock->Advance(999999);
    m_frames->Tick();
    m_clock->Advance(1);
    m_frames->Tick();
    m_frames->Tick();
    m_clock->Advance(2500000);
    m_frames->Tick();
    // Tick 1 at 0 us calls second, and tick 2 at 999999 us is short of the period. Tick 3 at
    // 1000000 calls it, but tick 4 at the same time does not. Tick 5 at 3500000 calls it once,
    // with no catch-up for the missed periods.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"tick@1", "second@1", "tick@2", "tick@3", "second@3", "tick@4",
                                                      "tick@5", "second@5"}));
}

TEST_F(FrameUtilityTest, AReleasedOrClearedReactorIsNotCalled)
{
    auto released = MakeReactor("released");
    const auto cleared = MakeReactor("cleared");
    const auto kept = MakeReactor("kept");
    released.reset();
    cleared->Clear();
    m_frames->Tick();
    // Dropping the handle and calling Clear both stop the calls.
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"kept@1"});
}

TEST_F(FrameUtilityTest, ADueTaskWaitsBehindAnEarlierOneThatIsNotDue)
{
    m_frames->Schedule(Note("A"), 1, 1000000);
    m_frames->Schedule(Note("B"), 2, 0);
    m_frames->Tick();
    // B is due, but it is queued behind A, which waits 1000000 us, so nothing runs.
    EXPECT_TRUE(TakeCalls().empty());
    m_clock->Advance(1000000);
    m_frames->Tick();
    // Once A is due, both run in queue order, and each runs only once.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"A:1", "B:2"}));
    m_frames->Tick();
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(FrameUtilityTest, CancelBlanksOnlyItsOwnTaskEvenWithinOneMicrosecond)
{
    const auto first = m_frames->Schedule(Note("first"), 1, 0);
    const auto second = m_frames->Schedule(Note("second"), 2, 0);
    const auto third = m_frames->Schedule(Note("third"), 3, 0);
    // Handles are non-zero and distinct even though the fake clock did not move between the calls.
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    m_frames->Cancel(first);
    m_frames->Cancel(12345);
    // Unknown handles and 0 are ignored.
    m_frames->Cancel(0);
    m_frames->Tick();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"second:2", "third:3"}));
    // A handle of a task that has run names nothing any more.
    m_frames->Cancel(third);
    m_frames->Schedule(Note("later"), 4, 0);
    m_frames->Tick();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"later:4"});
}

TEST_F(FrameUtilityTest, CallbacksMayCreateAndReleaseReactorsDuringTheWalk)
{
    std::vector<Reactor> reactors(4);
    Reactor created;
    reactors[0] = MakeReactor("first");
    reactors[0]->SetCallback([&](std::uint64_t frame) {
        m_calls.push_back("first@" + std::to_string(frame));
        // Releases the one after it and itself, and makes a new one.
        reactors[1].reset();
        created = MakeReactor("created");
        reactors[0].reset();
    });
    reactors[1] = MakeReactor("second");
    reactors[2] = MakeReactor("third");
    m_frames->Tick();
    // first releases second before its turn, so second is skipped; created is not called in the
    // tick it was made.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"first@1", "third@1"}));
    m_frames->Tick();
    // A new reactor is called after the ones made before it.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"third@2", "created@2"}));
}

TEST_F(FrameUtilityTest, ACallbackMayReplaceItsOwnCallback)
{
    const auto reactor = MakeReactor("unused");
    int calls = 0;
    reactor->SetCallback([&, big = std::string(64, 'x')](std::uint64_t) {
        ++calls;
        reactor->Clear();
        // Still alive after the Clear above: the running function is not the stored one.
        EXPECT_EQ(big.size(), 64u);
    });
    m_frames->Tick();
    m_frames->Tick();
    // Clear inside the callback stops every later call.
    EXPECT_EQ(calls, 1);
}

// A modal window's loop runs whole frames from inside an input callback, so a reactor can be
// called again while its own call is still running.
TEST_F(FrameUtilityTest, ACallbackMayTickAgainAndThenReplaceItsOwnCallback)
{
    const auto reactor = MakeReactor("unused");
    int depth = 0;
    std::vector<std::uint64_t> frames;
    reactor->SetCallback([&, big = std::string(64, 'x')](std::uint64_t frame) {
        frames.push_back(frame);
        if (++depth == 1)
        {
            m_frames->Tick();
            reactor->SetCallback([&](std::uint64_t later) { frames.push_back(later + 100); });
            EXPECT_EQ(big.size(), 64u);
        }
    });
    m_frames->Tick();
    m_frames->Tick();
    // Tick 1 records 1 and ticks again. The inner tick 2 calls the same callback at depth 2, which
    // records 2. The outer call then replaces the callback, so tick 3 records 103.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2, 103}));
}

TEST_F(FrameUtilityTest, ATaskScheduledByATaskRunsAtALaterTick)
{
    std::function<void(std::uint64_t)> again = [&](std::uint64_t round) {
        m_calls.push_back("round " + std::to_string(round));
        m_frames->Schedule(again, round + 1, 0);
    };
    m_frames->Schedule(again, 1, 0);
    m_frames->Tick();
    m_frames->Tick();
    // The task scheduled during tick 1 waits for tick 2, so each tick runs one round.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"round 1", "round 2"}));
}

// A modal window runs its own loop, and with it the frame function, from inside a task.
TEST_F(FrameUtilityTest, ATaskMayTickAgainAndEveryTaskStillRunsOnce)
{
    m_frames->Schedule(
        [&](std::uint64_t) {
            m_calls.push_back("modal");
            m_frames->Tick();
        },
        0, 0);
    m_frames->Schedule(Note("behind"), 1, 0);
    m_frames->Tick();
    // The inner and outer ticks together run each queued task once.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"modal", "behind:1"}));

    m_frames->Schedule(Note("later"), 2, 0);
    m_frames->Tick();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"later:2"}));
}

TEST_F(FrameUtilityTest, ATaskMayCancelItselfAndOthers)
{
    std::uint64_t own = 0;
    std::uint64_t other = 0;
    own = m_frames->Schedule(
        [&](std::uint64_t) {
            m_calls.push_back("canceller");
            m_frames->Cancel(own);
            m_frames->Cancel(other);
        },
        0, 0);
    other = m_frames->Schedule(Note("other"), 0, 0);
    m_frames->Schedule(Note("last"), 7, 0);
    m_frames->Tick();
    // Cancelling the running task has no further effect, and cancelling the queued one keeps it
    // from running.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"canceller", "last:7"}));
}

TEST_F(FrameUtilityTest, AnEmptyFunctionMakesTickThrow)
{
    const auto reactor = m_frames->CreateReactor(0);
    reactor->SetCallback(nullptr);
    EXPECT_THROW(m_frames->Tick(), std::bad_function_call);
    reactor->Clear();
    m_frames->Schedule(nullptr, 0, 0);
    // An empty task throws out of Tick in the same way.
    EXPECT_THROW(m_frames->Tick(), std::bad_function_call);
    // The failed task has left the queue.
    EXPECT_NO_THROW(m_frames->Tick());
}

TEST_F(FrameUtilityTest, QueuedTasksAreDroppedUnrunAndTheTotemUnregisteredOnDestruction)
{
    m_frames->Schedule(Note("never"), 0, 0);
    m_frames.reset();
    EXPECT_TRUE(m_calls.empty());
    EXPECT_FALSE(Vyko::Singleton<Common::SMessageTotem>::HasInstance());
}

TEST_F(FrameUtilityTest, TheFactoryRefusesASecondCall)
{
    ::Test::ExpectApplicationError([] { const std::unique_ptr<Common::SFrameUtility> made(Common::ManufactureFrameUtility()); },
                                   "Multiple instaces of frame utility!");
    // The refused call leaves the first utility's totem registered.
    EXPECT_TRUE(Vyko::Singleton<Common::SMessageTotem>::HasInstance());
}
} // namespace
