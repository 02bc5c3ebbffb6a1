/*
 * Counts the views that made no file and keeps the reason of the lowest-numbered one for the
 * user's notice.
 */
#include "sprites/SpriteRunReport.h"

#include <common/ContentPaths.h>

#include <utility>

namespace Editor
{
void SpriteRunReport::NotWritten(std::uint16_t view, std::string reason)
{
    // The first report always takes the slot, and a later one only for an earlier view: views 5
    // then 2 keep view 2's reason.
    if (m_notWritten++ == 0 || view < m_firstView)
    {
        m_firstView = view;
        m_firstReason = std::move(reason);
    }
}

std::string SpriteRunReport::Notice() const
{
    return std::to_string(Written()) + " of " + std::to_string(m_views) + " sprites were written to " +
           Common::Paths::SpritesFolder + ".\n" + m_firstReason;
}
} // namespace Editor
