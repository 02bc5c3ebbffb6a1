#pragma once
// The studio's one directional light. Owned by the studio. Main thread only.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

namespace Vulkan
{
class VYKO_API ISun : public Vyko::Intrudable
{
public:
    virtual void SetRotationY(float radians) = 0;
    virtual void RotateY(float radians) = 0;
    virtual void SetRotationX(float radians) = 0;
    virtual void RotateX(float radians) = 0;
};
} // namespace Vulkan
