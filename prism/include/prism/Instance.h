#pragma once
// One placement of a renderable: its transformer, its visibility. Handed out reference counted;
// the renderer keeps its own reference, and releasing the last outside one takes the instance out
// of the view. Main thread only.
#include <common/Export.h>
#include <prism/Transformer.h>
#include <toolbelt/Intrudable.h>

namespace Vulkan
{
class VYKO_API IInstance : public Vyko::Intrudable
{
public:
    virtual const StandardTransformer& GetTransformer() const = 0;
    // The changeable form: the renderer takes the placement as changed.
    virtual StandardTransformer& GetTransformer() = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    // Instances start visible.
    virtual bool IsVisible() const = 0;
};
} // namespace Vulkan
