#pragma once
// Finding and reading the parts of composite widgets in tests.
#include "OverlayMesh.h"

#include <artkit/TextureAtlas.h>
#include <testsupport/FakePrism.h>
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace UiTest
{
inline std::vector<std::string> Names(const std::vector<Ui::IWidget*>& widgets)
{
    std::vector<std::string> names;
    for (const Ui::IWidget* widget : widgets)
    {
        names.push_back(widget->GetName());
    }
    return names;
}

// The direct part of that name; a failed check when there is none.
inline Ui::IWidget& PartNamed(const Ui::IWidget& widget, const std::string& name)
{
    const auto children = widget.GetChildren();
    const auto found =
        std::find_if(children.begin(), children.end(), [&](Ui::IWidget* child) { return child->GetName() == name; });
    if (found == children.end())
    {
        ADD_FAILURE() << widget.GetName() << " has no part " << name;
        throw std::out_of_range(name);
    }
    return **found;
}

inline Ui::IRectangular& Rectangle(Ui::IWidget& widget)
{
    return dynamic_cast<Ui::IRectangular&>(widget);
}

inline Ui::Pixels PositionOf(Ui::IWidget& widget)
{
    return Rectangle(widget).GetPosition();
}

inline Ui::Pixels SizeOf(Ui::IWidget& widget)
{
    return Rectangle(widget).GetSize();
}

// Whether the renderer holds the renderables of a framed panel of that size, filled and outlined
// in those colours: what a shown framed panel files.
inline bool HoldsFramedPanel(const ::Test::FakePrism& prism, const Ui::Pixels& size, const Common::Rgb& fill,
                             const Common::Rgb& outline)
{
    return prism.Renderable(Ui::RectangleName(size, Ui::Color::Uniform(fill)),
                            Vulkan::RenderedContentKind::OverlayTriangles) != nullptr &&
           prism.Renderable(Ui::RectangleName(size, Ui::Color::Uniform(outline)),
                            Vulkan::RenderedContentKind::OverlayLines) != nullptr;
}

// The renderable whose instance carries the name: the one place a primitive's look is filed.
inline const ::Test::FakeRenderable* FiledUnder(const ::Test::FakePrism& prism, const std::string& instance,
                                                Vulkan::RenderedContentKind kind)
{
    for (const auto& lookUp : prism.LookUps())
    {
        const auto* renderable = prism.Renderable(lookUp.name, kind);
        if (renderable == nullptr)
        {
            continue;
        }
        for (const auto& made : renderable->Instances())
        {
            if (made->Name() == instance)
            {
                return renderable;
            }
        }
    }
    return nullptr;
}

// Whether the shown image of that instance name draws the atlas area of the icon key.
inline bool ShowsIcon(const ::Test::FakePrism& prism, const Tools::ITextureAtlas& atlas, const std::string& instance,
                      const std::string& iconKey)
{
    const auto* renderable = FiledUnder(prism, instance, Vulkan::RenderedContentKind::OverlayTexturedTriangles);
    const auto area = atlas.Find(iconKey);
    return renderable != nullptr && area &&
           renderable->Mesh().m_vertices.at(0).uv == Vyko::two_dimensional_coordinate<float>{area->m_uMin, area->m_vMin};
}
} // namespace UiTest
