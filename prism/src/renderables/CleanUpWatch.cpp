/*
 * Keeps watched renderables in a vector, and each renderable stores its own slot in it. Entering
 * and leaving therefore take constant time.
 */
#include "renderables/CleanUpWatch.h"

#include "renderables/RenderableImpl.h"

namespace Vulkan
{
void CleanUpWatch::Enter(RenderableImpl& renderable)
{
    // The unwatched mark keeps a renderable from being entered twice.
    if (renderable.m_watchSlot == RenderableImpl::unwatched)
    {
        renderable.m_watchSlot = m_entered.size();
        m_entered.push_back(&renderable);
    }
}

void CleanUpWatch::Leave(RenderableImpl& renderable)
{
    const std::size_t slot = renderable.m_watchSlot;
    if (slot == RenderableImpl::unwatched)
    {
        return;
    }
    // The last one takes the slot, so leaving costs the same however many are watched.
    RenderableImpl* last = m_entered.back();
    // For [A, B, C], leaving A gives [C, B], and C's slot becomes 0.
    m_entered[slot] = last;
    last->m_watchSlot = slot;
    m_entered.pop_back();
    renderable.m_watchSlot = RenderableImpl::unwatched;
}

std::vector<RenderableImpl*> CleanUpWatch::TakeAll()
{
    std::vector<RenderableImpl*> taken;
    taken.swap(m_entered);
    for (RenderableImpl* renderable : taken)
    {
        // Cleared slots let them enter again.
        renderable->m_watchSlot = RenderableImpl::unwatched;
    }
    return taken;
}
} // namespace Vulkan
