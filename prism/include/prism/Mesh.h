#pragma once
// The geometry a renderable's instances share. Owned by its renderable; callers keep the raw
// pointer only while the renderable lives. Main thread only.
#include <common/AlignedBox.h>
#include <common/Export.h>
#include <prism/MeshBuilder.h>
#include <toolbelt/Intrudable.h>

namespace Vulkan
{
class VYKO_API IMesh : public Vyko::Intrudable
{
public:
    // True once drawn, or while both vertices and indices wait to be drawn.
    virtual bool HasContent() const = 0;
    virtual Common::AlignedBox<float> GetBounds() const = 0;
    // reopen = true lets a drawn mesh be filled again; with false a drawn mesh hands out a builder
    // that logs and ignores every change.
    virtual IMeshBuilder* GetBuilder(bool reopen) = 0;
};
} // namespace Vulkan
