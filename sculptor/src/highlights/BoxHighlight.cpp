#include "highlights/BoxHighlight.h"

#include <artkit/RenderableFactory.h>
#include <artkit/Tools.h>
#include <bedrock/RuntimeUniqueId.h>
#include <common/ConfigText.h>
#include <prism/Prism.h>
#include <prism/Renderable.h>
#include <toolbelt/Singleton.h>

#include <unordered_map>
#include <utility>

namespace Editor
{
namespace
{
// Computed wide, so no box of int cells overflows.
Vyko::three_dimensional_coordinate<std::int64_t> SizeOf(const Common::AlignedBox<int>& box)
{
    return {std::int64_t{box.m_max.m_x} - box.m_min.m_x + 1, std::int64_t{box.m_max.m_y} - box.m_min.m_y + 1,
            std::int64_t{box.m_max.m_z} - box.m_min.m_z + 1};
}
// The name of the shape boxes of one name and extent share. Writing the extent out costs more
// than the instance itself, and the boxes of a selection mostly share one, so the last name made
// is kept.
const std::string& ShapeName(const std::string& name, const BoxHighlight::Margin& extent)
{
    static std::string lastName;
    static BoxHighlight::Margin lastExtent;
    static std::string lastShapeName;
    if (lastShapeName.empty() || name != lastName || extent != lastExtent)
    {
        lastName = name;
        lastExtent = extent;
        lastShapeName = name + Vyko::CoordinateToText(extent);
    }
    return lastShapeName;
}
} // namespace

BoxHighlight::BoxHighlight(const Margin& margin, const Common::Rgb& color, std::string name)
    : m_name(std::move(name)), m_margin(margin), m_color(color)
{
}

BoxHighlight::~BoxHighlight()
{
    DropDrawable();
}

void BoxHighlight::SetBox(const std::optional<Box>& box)
{
    m_box = box;
    if (!m_box)
    {
        DropDrawable();
        return;
    }
    const auto size = SizeOf(*m_box);
    if (!m_drawable || size != m_drawnSize)
    {
        m_drawnSize = size;
        Rebuild();
    }
    if (m_drawable)
    {
        auto& transformer = m_drawable->GetTransformer();
        transformer.SetOp({Vulkan::TransformOpKind::Translate, static_cast<float>(m_box->m_min.m_x) - m_margin.m_x,
                           static_cast<float>(m_box->m_min.m_y) - m_margin.m_y,
                           static_cast<float>(m_box->m_min.m_z) - m_margin.m_z},
                          transformer.TranslateIndex());
    }
}

void BoxHighlight::Rebuild()
{
    const Margin extent{static_cast<float>(m_drawnSize.m_x) + 2.0f * m_margin.m_x,
                        static_cast<float>(m_drawnSize.m_y) + 2.0f * m_margin.m_y,
                        static_cast<float>(m_drawnSize.m_z) + 2.0f * m_margin.m_z};
    Vulkan::IRenderable* renderable = SharedRenderable(ShapeName(m_name, extent), extent);
    DropDrawable();
    if (renderable == nullptr)
    {
        return;
    }
    m_drawable = renderable->CreateInstance(Vyko::Singleton<Common::Unique::SRuntimeUniqueId>::Instance()->NextIdText());
    if (m_drawable && m_parent != nullptr)
    {
        m_drawable->GetTransformer().SetParent(m_parent);
    }
}

Vulkan::IRenderable* BoxHighlight::SharedRenderable(const std::string& name, const Margin& extent) const
{
    // The name holds the extent but not the colour: boxes of one name and extent share one
    // renderable, in the colour of the last one built. The factory rebuilds and republishes the
    // shape at every call, which a selection of many bricks cannot afford, so a box in the colour
    // the shape already has takes an instance of it; only another colour builds it again.
    static std::unordered_map<std::string, Common::Rgb> builtColors;
    const auto built = builtColors.find(name);
    if (built != builtColors.end() && built->second == m_color && Vyko::Singleton<Vulkan::SPrism>::HasInstance())
    {
        if (auto* existing = Vyko::Singleton<Vulkan::SPrism>::Instance()->FindRenderable(
                name, Vulkan::RenderedContentKind::Lines))
        {
            return existing;
        }
    }
    const auto factory = Vyko::Singleton<Tools::Content::STools>::Instance()->CreateRenderableFactory();
    Vulkan::IRenderable* renderable = factory->GetBox(extent, m_color, name);
    if (renderable == nullptr)
    {
        // The factory has logged why; the highlight stays undrawn rather than failing the editor.
        return nullptr;
    }
    // The factory has just reopened the builder, so it takes the width without reopening.
    renderable->GetMeshBuilder(false)->SetLineWidth(3);
    builtColors.insert_or_assign(name, m_color);
    return renderable;
}

void BoxHighlight::SetParent(const Vulkan::Transformer* parent)
{
    m_parent = parent;
    if (m_drawable)
    {
        m_drawable->GetTransformer().SetParent(parent);
    }
}

void BoxHighlight::DropDrawable()
{
    if (m_drawable && m_parent != nullptr)
    {
        m_drawable->GetTransformer().SetParent(nullptr);
    }
    m_drawable.reset();
}

void BoxHighlight::Show()
{
    if (!m_drawable)
    {
        return;
    }
    if (m_box)
    {
        m_drawable->Show();
    }
    else
    {
        m_drawable->Hide();
    }
}

void BoxHighlight::Hide()
{
    if (m_drawable)
    {
        m_drawable->Hide();
    }
}
} // namespace Editor
