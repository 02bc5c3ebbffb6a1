#pragma once
// A rectangle showing an area of an atlas texture: icons and cursor images. Made by the UI
// factory; handed out as a counted reference. Main thread only.
#include <artkit/TextureAtlas.h>
#include <prism/RenderedContentKind.h>
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <cstdint>
#include <string>

namespace Ui
{
struct ImageDescription
{
    // Images of one name share one renderable.
    std::string m_name;
    Pixels m_size;
    Tools::UvRect m_area;
    std::uint16_t m_z = 0;
    // OverlayTexturedTriangles for icons, OverlayCursor for cursor images.
    Vulkan::RenderedContentKind m_kind = Vulkan::RenderedContentKind::OverlayTexturedTriangles;
};

class VYKO_API IImage : public virtual IWidget, public virtual IRectangular
{
public:
    // Always rebuilds at the next Show, even for the area it has.
    virtual void SetTextureArea(const Tools::UvRect& area) = 0;
};
} // namespace Ui
