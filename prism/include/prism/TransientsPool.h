#pragma once
// A renderable's stock of anonymous instances valid for one frame: each frame draws those handed
// out since the last one, then starts again from the first. Owned by its renderable; callers hold
// it reference counted, but only while the renderable lives. Main thread only.
#include <common/Export.h>
#include <prism/Instance.h>
#include <toolbelt/Intrudable.h>

#include <cstdint>

namespace Vulkan
{
class VYKO_API ITransientsPool : public Vyko::Intrudable
{
public:
    // The pool keeps the instance; the caller never releases it.
    virtual IInstance* NextInstance() = 0;
    virtual void Clear() = 0;
    // The whole stock, handed out or not.
    virtual std::uint64_t GetCount() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // Keeps the rounded average use per frame, at most limit, but never less than this frame's
    // use; returns the stock left.
    virtual std::uint64_t Trim(std::uint32_t limit) = 0;
};
} // namespace Vulkan
