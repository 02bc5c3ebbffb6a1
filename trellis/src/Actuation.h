#pragma once
// The last point at which a clickable widget was actuated, until someone reads it.
#include <trellis/Pixels.h>

#include <optional>

namespace Ui
{
class Actuation
{
public:
    void Record(const Pixels& point)
    {
        m_point = point;
        m_unread = true;
    }

    // Empty once read; markRead reads it.
    std::optional<SignedPixels> Read(bool markRead)
    {
        if (!m_unread)
        {
            return std::nullopt;
        }
        m_unread = !markRead;
        return SignedPixels{static_cast<short>(m_point.m_x), static_cast<short>(m_point.m_y)};
    }

private:
    Pixels m_point;
    bool m_unread = false;
};
} // namespace Ui
