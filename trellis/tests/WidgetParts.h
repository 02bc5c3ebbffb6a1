#pragma once
// Finding and reading the parts of composite widgets in tests.
#include "OverlayMesh.h"

#include <artkit/TextureAtlas.h>
#include <bedrock/MessageTotem.h>
#include <testsupport/FakePrism.h>
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The atlas area an image's mesh draws texel for pixel: its texture coordinates at the centres of
// its corner pixels. The mesh's size in pixels comes from the drawable size the totem holds.
inline Tools::UvRect DrawnArea(const ::Test::FakeMesh& mesh)
{
    const Ui::Pixels drawable = Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read();
    const auto& first = mesh.m_vertices.at(0);
    const auto& last = mesh.m_vertices.at(2);
    const float width = (last.position.m_x - first.position.m_x) * drawable.m_x / 2.0f;
    const float height = (last.position.m_y - first.position.m_y) * drawable.m_y / 2.0f;
    const float du = (last.uv.m_x - first.uv.m_x) / (2.0f * width);
    const float dv = (last.uv.m_y - first.uv.m_y) / (2.0f * height);
    return {first.uv.m_x + du, first.uv.m_y + dv, last.uv.m_x - du, last.uv.m_y - dv};
}

// Equal within float rounding.
inline ::testing::AssertionResult SameArea(const Tools::UvRect& actual, const Tools::UvRect& expected)
{
    constexpr float Close = 1e-6f;
    if (std::abs(actual.m_uMin - expected.m_uMin) <= Close && std::abs(actual.m_vMin - expected.m_vMin) <= Close &&
        std::abs(actual.m_uMax - expected.m_uMax) <= Close && std::abs(actual.m_vMax - expected.m_vMax) <= Close)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "area {" << actual.m_uMin << ", " << actual.m_vMin << ", " << actual.m_uMax
                                         << ", " << actual.m_vMax << "}, not {" << expected.m_uMin << ", "
                                         << expected.m_vMin << ", " << expected.m_uMax << ", " << expected.m_vMax << "}";
}

// Whether the shown image of that instance name draws the atlas area of the icon key.
inline bool ShowsIcon(const ::Test::FakePrism& prism, const Tools::ITextureAtlas& atlas, const std::string& instance,
                      const std::string& iconKey)
{
    const auto* renderable = FiledUnder(prism, instance, Vulkan::RenderedContentKind::OverlayTexturedTriangles);
    const auto area = atlas.Find(iconKey);
    return renderable != nullptr && area && SameArea(DrawnArea(renderable->Mesh()), *area);
}
} // namespace UiTest
