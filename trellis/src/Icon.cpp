/*
 * Turns an icon id into an image description, looking up its size and key in the tools and its
 * area in the icon atlas.
 */
#include "Icon.h"

#include "Image.h"

#include <artkit/Tools.h>
#include <toolbelt/Singleton.h>

namespace Ui
{
namespace
{
ImageDescription IconDescription(Tools::IconId id, Vulkan::RenderedContentKind kind)
{
    auto& tools = *Vyko::Singleton<Tools::Content::STools>::Instance();
    const Tools::IconInfo info = tools.GetIconInfo(id);
    const auto atlas = tools.GetIconAtlas();
    // A key missing from the atlas falls back to the missing-icon area, but keeps the size and key
    // that were asked for.
    std::optional<Tools::UvRect> area = atlas->Find(info.m_key);
    if (!area)
    {
        area = atlas->Find(tools.GetIconInfo(Tools::IconId::Missing).m_key);
    }
    return {info.m_key, {info.m_width, info.m_height}, area.value(), 0, kind};
}
} // namespace

boost::intrusive_ptr<IImage> MakeIcon(Tools::IconId id)
{
    // Nothing still reads its info and atlas area, but the image it gets draws nothing.
    if (id == Tools::IconId::Nothing)
    {
        return MakeNullImage(IconDescription(id, Vulkan::RenderedContentKind::Null));
    }
    return MakeImage(IconDescription(id, Vulkan::RenderedContentKind::OverlayTexturedTriangles));
}

boost::intrusive_ptr<IImage> MakeCursorIcon(Tools::IconId id)
{
    return MakeImage(IconDescription(id, Vulkan::RenderedContentKind::OverlayCursor));
}
} // namespace Ui
