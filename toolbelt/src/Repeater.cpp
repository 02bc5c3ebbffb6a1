/*
 * Turns a key state, polled repeatedly, into repeat events. A press fires at once. A held key
 * fires first after firstDelay and then every repeatInterval. A release rearms the first delay.
 */
#include <toolbelt/Repeater.h>

#include <chrono>

namespace Vyko
{
Repeater::Repeater(std::uint64_t firstDelay, std::uint64_t repeatInterval)
    : m_firstDelay(firstDelay), m_repeatInterval(repeatInterval)
{
}

bool Repeater::operator()(RepeatState state)
{
    switch (state)
    {
    case RepeatState::Idle:
        return false;
    case RepeatState::Released:
        m_armed = true;
        m_currentWait = 0;
        return false;
    case RepeatState::Held:
    {
        const auto now = ThisMoment();
        if (m_armed)
        {
            // Delays are in milliseconds, scaled to the microseconds that ThisMoment returns; the
            // first held poll after arming only starts the clock.
            m_currentWait = m_firstDelay * 1000;
            m_armed = false;
            m_lastMoment = now;
            return false;
        }
        if (static_cast<std::uint64_t>(now - m_lastMoment) < m_currentWait)
        {
            return false;
        }
        m_currentWait = m_repeatInterval * 1000;
        m_lastMoment = now;
        return true;
    }
    case RepeatState::Pressed:
    default:
        return true;
    }
}

std::int64_t Repeater::ThisMoment()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 1000;
}
} // namespace Vyko
