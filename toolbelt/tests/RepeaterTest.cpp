/*
 * Tests Repeater, which turns a stream of key states into fire or don't-fire answers. A press
 * always fires and idle never does. A held key fires once after the first delay and then at every
 * interval, until a release re-arms the first delay.
 */
#include <toolbelt/Repeater.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using Vyko::RepeatState;

TEST(Repeater, PressedAlwaysFiresAndIdleNever)
{
    Vyko::Repeater repeater(350, 50);

    EXPECT_TRUE(repeater(RepeatState::Pressed));
    EXPECT_TRUE(repeater(RepeatState::Pressed));
    EXPECT_FALSE(repeater(RepeatState::Idle));
    EXPECT_TRUE(repeater(static_cast<RepeatState>(7))) << "an unknown state counts as a press";
}

// Real time with wide margins: each "at once" poll has a whole delay or interval of slack.
TEST(Repeater, HeldWaitsTheFirstDelayThenRepeatsAtTheIntervalUntilReleased)
{
    using namespace std::chrono_literals;
    // Times are in milliseconds, as the sleeps show: a 400 first delay and a 200 interval.
    Vyko::Repeater repeater(400, 200);

    EXPECT_TRUE(repeater(RepeatState::Pressed));
    EXPECT_FALSE(repeater(RepeatState::Held)) << "the first Held starts the delay";
    EXPECT_FALSE(repeater(RepeatState::Held));

    // 450 ms passes the 400 first delay, and the next poll comes well before a further 200.
    std::this_thread::sleep_for(450ms);
    EXPECT_TRUE(repeater(RepeatState::Held)) << "after the first delay";
    EXPECT_FALSE(repeater(RepeatState::Held)) << "the interval starts at the firing";

    std::this_thread::sleep_for(250ms);
    EXPECT_TRUE(repeater(RepeatState::Held)) << "after the interval";
    std::this_thread::sleep_for(250ms);
    EXPECT_TRUE(repeater(RepeatState::Held)) << "and again, without a release";

    EXPECT_FALSE(repeater(RepeatState::Released));
    // After Released, a Held starts the 400 first delay again, so 250 ms later it still does not
    // fire even though a 200 interval would have passed.
    EXPECT_FALSE(repeater(RepeatState::Held)) << "re-armed: the delay starts again";
    std::this_thread::sleep_for(250ms);
    EXPECT_FALSE(repeater(RepeatState::Held)) << "the interval no longer applies";
}
