/*
 * Declares the final implementation of IRenderableFactory, whose five overrides each build one
 * Vulkan::IRenderable from sizes, colours and a name: a box, an extent box with one colour per
 * axis, a grid, an arrow that can be flipped, and a rectangle. The service test gets a non-null
 * box from it once a prism, effects and a primitives factory are registered.
 */
#pragma once
#include <artkit/RenderableFactory.h>

namespace Tools
{
class RenderableFactoryImpl final : public IRenderableFactory
{
public:
    Vulkan::IRenderable* GetBox(const Vyko::three_dimensional_coordinate<float>& size, const Common::Rgb& color,
                                const std::string& name) override;
    Vulkan::IRenderable* GetExtentBox(const Vyko::three_dimensional_coordinate<float>& size, const Common::Rgb& xColor,
                                      const Common::Rgb& yColor, const Common::Rgb& zColor, const std::string& name) override;
    Vulkan::IRenderable* GetGrid(Vyko::two_dimensional_coordinate<float> size,
                                 Vyko::two_dimensional_coordinate<unsigned short> lineCounts, float inset,
                                 const Common::Rgb& color, const std::string& name) override;
    Vulkan::IRenderable* GetArrow(const std::string& name, const Common::Rgb& color, bool flipped) override;
    Vulkan::IRenderable* GetRectangle(Vyko::two_dimensional_coordinate<float> size, const Common::Rgb& color,
                                      const std::string& name) override;
};
} // namespace Tools
