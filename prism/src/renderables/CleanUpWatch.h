#pragma once
// The renderables of one list that its next purge must visit: those that may have dead content to
// clean up or may have died since their last visit. Every other renderable of the list would come
// out of a visit unchanged, so a purge of thousands of live renderables visits none of them.
// Owned by a content-rendering context, one per list; a renderable is watched by at most one and
// leaves it before it goes. Main thread only.
#include <cstddef>
#include <vector>

namespace Vulkan
{
class RenderableImpl;

class CleanUpWatch
{
public:
    CleanUpWatch() = default;
    CleanUpWatch(const CleanUpWatch&) = delete;
    CleanUpWatch& operator=(const CleanUpWatch&) = delete;

    // Once, however often it is called before the next visit.
    void Enter(RenderableImpl& renderable);
    void Leave(RenderableImpl& renderable);
    // The renderables to visit, in no particular order; the watch is empty afterwards.
    std::vector<RenderableImpl*> TakeAll();

private:
    std::vector<RenderableImpl*> m_entered;
};
} // namespace Vulkan
