#pragma once
// Rectangles textured with an atlas area, and the image that stands in where no icon is wanted.
#include "PrimitiveWidget.h"
#include "Rectangular.h"

#include <trellis/Image.h>

namespace Ui
{
// What both kinds of image share: one z level, visited as images.
class ImageWidget : public IImage, public PrimitiveWidget, public Rectangular
{
public:
    void Accept(ConstWidgetVisitor& visitor) const override;
    void Accept(WidgetVisitor& visitor) override;
    std::uint8_t GetZDepth() const override;

protected:
    explicit ImageWidget(const ImageDescription& description);
};

// Filed under its own name: images of one name share one renderable, and the last one built
// gives it its geometry.
class Image final : public ImageWidget
{
public:
    explicit Image(const ImageDescription& description);

    void SetTextureArea(const Tools::UvRect& area) override;
    Vulkan::IRenderable* GetRenderable() override;

private:
    Vulkan::RenderedContentKind m_kind;
    Tools::UvRect m_area;
};

// Has a name, size and z like an image and draws nothing: its instance belongs to the one empty
// renderable "Null" of the null kind.
class NullImage final : public ImageWidget
{
public:
    explicit NullImage(const ImageDescription& description);

    void SetTextureArea(const Tools::UvRect& area) override;
    Vulkan::IRenderable* GetRenderable() override;
};

boost::intrusive_ptr<IImage> MakeImage(const ImageDescription& description);
// Ignores the description's area and kind.
boost::intrusive_ptr<IImage> MakeNullImage(const ImageDescription& description);
} // namespace Ui
