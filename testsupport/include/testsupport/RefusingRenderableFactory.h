#pragma once
// A renderable factory that makes nothing, as when the renderer refuses a shape or the primitives
// a mesh: every call returns null. Header-only: a test that uses it links artkit_headers.
#include <artkit/RenderableFactory.h>

#include <string>

namespace Test
{
class RefusingRenderableFactory final : public Tools::IRenderableFactory
{
public:
    using Point = Vyko::three_dimensional_coordinate<float>;

    Vulkan::IRenderable* GetBox(const Point&, const Common::Rgb&, const std::string&) override { return nullptr; }
    Vulkan::IRenderable* GetExtentBox(const Point&, const Common::Rgb&, const Common::Rgb&, const Common::Rgb&,
                                      const std::string&) override
    {
        return nullptr;
    }
    Vulkan::IRenderable* GetGrid(Vyko::two_dimensional_coordinate<float>, Vyko::two_dimensional_coordinate<unsigned short>,
                                 float, const Common::Rgb&, const std::string&) override
    {
        return nullptr;
    }
    Vulkan::IRenderable* GetArrow(const std::string&, const Common::Rgb&, bool) override { return nullptr; }
    Vulkan::IRenderable* GetRectangle(Vyko::two_dimensional_coordinate<float>, const Common::Rgb&, const std::string&) override
    {
        return nullptr;
    }
};
} // namespace Test
