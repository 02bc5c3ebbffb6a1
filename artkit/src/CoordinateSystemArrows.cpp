/*
 * Builds three arrow instances, one per axis in red, green and blue, from a renderable factory and
 * moves them as a set. Each arrow is aimed along its axis by rotation angles derived from its
 * direction and shifted by Offset on every axis; Show and Hide act on all three, and IsVisible
 * reads the first.
 */
#include "CoordinateSystemArrows.h"

#include "RenderableFactoryImpl.h"

#include <common/ApplicationErrorException.h>
#include <toolbelt/AlignmentAngles.h>

#include <atomic>
#include <string>

namespace Tools
{
namespace
{
struct Arrow
{
    const char* name;
    Common::Rgb color;
    Vyko::three_dimensional_coordinate<float> direction;
};

const Arrow Arrows[3] = {
    {"ArrowX", {255, 0, 0}, {1.0f, 0.0f, 0.0f}},
    {"ArrowY", {0, 255, 0}, {0.0f, 1.0f, 0.0f}},
    {"ArrowZ", {0, 0, 255}, {0.0f, 0.0f, 1.0f}},
};

constexpr float Offset = -0.1f;

// Counts objects across threads so that each object's instances get their own name.
std::atomic<unsigned> objectsMade{0};
} // namespace

CoordinateSystemArrows::CoordinateSystemArrows()
    : CoordinateSystemArrows(*boost::intrusive_ptr<IRenderableFactory>(new RenderableFactoryImpl()))
{
}

CoordinateSystemArrows::CoordinateSystemArrows(IRenderableFactory& factory)
{
    // The first object gets "/I1" and the second "/I2"; all three arrows of one object share the
    // name.
    const std::string instanceName = "/I" + std::to_string(++objectsMade);
    for (const auto& arrow : Arrows)
    {
        auto* renderable = factory.GetArrow(arrow.name, arrow.color, false);
        if (!renderable)
        {
            throw Common::ApplicationErrorException(std::string("Failed to make the coordinate system arrow ") + arrow.name);
        }
        auto instance = renderable->CreateInstance(instanceName);
        m_arrows.push_back(instance);
        auto& placement = instance->GetTransformer();
        const auto angles = Vyko::DeriveAlignmentAngles(arrow.direction);
        placement.SetOp({Vulkan::TransformOpKind::RotateY, 0.0f, angles.m_pitch, 0.0f}, placement.RotateYIndex());
        placement.SetOp({Vulkan::TransformOpKind::RotateZ, 0.0f, 0.0f, angles.m_yaw}, placement.RotateZIndex());
        // The translation already set is read back so the offset adds to it: (0, 0, 0) becomes
        // (-0.1, -0.1, -0.1).
        const auto translation = placement.GetOp(placement.TranslateIndex());
        placement.SetOp({Vulkan::TransformOpKind::Translate, translation.m_p1 + Offset, translation.m_p2 + Offset,
                         translation.m_p3 + Offset},
                        placement.TranslateIndex());
    }
}

void CoordinateSystemArrows::Show()
{
    for (const auto& arrow : m_arrows)
    {
        arrow->Show();
    }
}

void CoordinateSystemArrows::Hide()
{
    for (const auto& arrow : m_arrows)
    {
        arrow->Hide();
    }
}

bool CoordinateSystemArrows::IsVisible() const
{
    // The constructor either adds three arrows or throws, so front() always has an element; Show
    // and Hide switch all three together, so the x arrow stands for the set.
    return m_arrows.front()->IsVisible();
}
} // namespace Tools
