#include "Image.h"

#include "OverlayMesh.h"

#include <prism/Prism.h>
#include <toolbelt/Singleton.h>
#include <trellis/WidgetVisitor.h>

namespace Ui
{
namespace
{
// The vertex colour of images; the textured kinds draw the texel as it is, so it shows nowhere.
const Color ImageCorners = Color::Uniform({250, 0, 0});
} // namespace

ImageWidget::ImageWidget(const ImageDescription& description)
    : PrimitiveWidget(description.m_name, description.m_z), Rectangular(description.m_size)
{
}

void ImageWidget::Accept(ConstWidgetVisitor& visitor) const
{
    visitor.Visit(static_cast<const IImage&>(*this));
}

void ImageWidget::Accept(WidgetVisitor& visitor)
{
    visitor.Visit(static_cast<IImage&>(*this));
}

std::uint8_t ImageWidget::GetZDepth() const
{
    return 1;
}

Image::Image(const ImageDescription& description)
    : ImageWidget(description), m_kind(description.m_kind), m_area(description.m_area)
{
}

void Image::SetTextureArea(const Tools::UvRect& area)
{
    m_area = area;
    Relayout();
}

Vulkan::IRenderable* Image::GetRenderable()
{
    // Icons are drawn at their own size: texel for pixel, sharp.
    return RectangleRenderable(*this, GetName(), m_kind, ImageCorners, m_area, CornerMesh::Texels);
}

NullImage::NullImage(const ImageDescription& description) : ImageWidget(description) {}

void NullImage::SetTextureArea(const Tools::UvRect&) {}

Vulkan::IRenderable* NullImage::GetRenderable()
{
    return Vyko::Singleton<Vulkan::SPrism>::Instance()->GetOrCreateRenderable("Null", Vulkan::RenderedContentKind::Null);
}

boost::intrusive_ptr<IImage> MakeImage(const ImageDescription& description)
{
    return new Image(description);
}

boost::intrusive_ptr<IImage> MakeNullImage(const ImageDescription& description)
{
    return new NullImage(description);
}
} // namespace Ui
