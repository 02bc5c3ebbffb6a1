#pragma once
// What a pool tells the renderable that owns it. The renderable detaches itself when it goes, so
// a pool held outside outlives it safely. Main thread only.

namespace Vulkan
{
class IPoolOwner
{
public:
    // The pool may hold content a clean-up would drop (a spare instance), or may have lost its
    // last instance.
    virtual void MayHaveDeadContent() = 0;

protected:
    ~IPoolOwner() = default;
};
} // namespace Vulkan
