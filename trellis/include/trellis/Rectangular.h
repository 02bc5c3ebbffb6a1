#pragma once
// The rectangle of a widget in window pixels, origin top-left, y growing downward. Every widget
// has one. Main thread only.
#include <common/Export.h>
#include <trellis/Pixels.h>

namespace Ui
{
class VYKO_API IRectangular
{
public:
    virtual ~IRectangular() = default;

    // Primitives rebuild when the size changed; composites keep the size their parts give them.
    virtual void SetSize(const Pixels& size) = 0;
    virtual Pixels GetSize() const = 0;
    // The top-left pixel; a composite places its parts relative to it.
    virtual void SetPosition(const Pixels& position) = 0;
    virtual Pixels GetPosition() const = 0;
    // Each component wraps modulo 2^16; composites move every part.
    virtual void Move(const Pixels& delta) = 0;
    // Primitives only: the next Show rebuilds the mesh while this is set.
    virtual bool NeedsRelayout() const = 0;
    virtual void Relayout() = 0;
    virtual void RelayoutDone() = 0;
};
} // namespace Ui
