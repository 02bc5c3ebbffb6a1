#pragma once
// A primitive drawn in one colour per corner: the panel fills its rectangle, the frame outlines
// it. The renderable is named after the current size and colours whenever the mesh is built, so
// equal rectangles share one and a recoloured one never repaints the renderable that others of
// its old look still show.
#include "OverlayMesh.h"
#include "PrimitiveWidget.h"
#include "Rectangular.h"

#include <trellis/Color.h>

#include <cstdint>
#include <string>

namespace Ui
{
class CornerColoured : public PrimitiveWidget, public Rectangular
{
public:
    Vulkan::IRenderable* GetRenderable() override;

protected:
    CornerColoured(std::string name, const Pixels& size, const Color& color, std::uint16_t z,
                   Vulkan::RenderedContentKind kind, CornerMesh mesh);

    Color m_color;

private:
    Vulkan::RenderedContentKind m_kind;
    CornerMesh m_mesh;
};
} // namespace Ui
