#pragma once
// A gizmo of three arrows that shows the directions of the axes: red along x, green along y, blue
// along z. Each object holds its own three instances of the shared arrow renderables and releases
// them with its last reference; the renderables stay with the renderer. Main thread only.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

namespace Tools
{
class VYKO_API ICoordinateSystemArrows : public Vyko::Intrudable
{
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Visible from the start.
    virtual bool IsVisible() const = 0;
};
} // namespace Tools
