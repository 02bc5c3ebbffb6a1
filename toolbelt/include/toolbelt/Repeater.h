#pragma once
// Turns a key or button polled once per frame into repeated firings: once at the press, again
// after a first delay, then at a fixed interval while the input stays held. A value owned by its
// user (a cursor, an edit box); one thread polls it. Time is the system's monotonic clock.
#include <common/Export.h>

#include <cstdint>

namespace Vyko
{
// The input's state as the caller sees it in this poll.
enum class RepeatState
{
    Pressed = 0,
    Held = 1,
    Released = 2,
    Idle = 3,
};

class VYKO_API Repeater
{
public:
    // Both in milliseconds.
    Repeater(std::uint64_t firstDelay, std::uint64_t repeatInterval);

    // True when the bound action should fire in this poll. Pressed always fires; the first Held
    // after construction or Released starts the first delay; each later firing is measured from
    // the previous one, so a late poll delays the following firings.
    bool operator()(RepeatState state);

private:
    static std::int64_t ThisMoment();

    std::int64_t m_lastMoment = 0;
    std::uint64_t m_currentWait = 0;
    bool m_armed = true;
    std::uint64_t m_firstDelay;
    std::uint64_t m_repeatInterval;
};
} // namespace Vyko
