#include "service/StudioForSprites.h"

#include "base/GuardedStep.h"

#include <prism/Prism.h>
#include <prism/Studio.h>
#include <prism/Sun.h>
#include <toolbelt/Singleton.h>

#include <functional>
#include <string_view>

namespace Editor
{
namespace
{
Vulkan::ISun& Sun()
{
    return *Vyko::Get<Vulkan::SPrism>().GetStudio()->GetSun();
}
} // namespace

SculptorImpl::StudioForSprites::StudioForSprites(SculptorImpl& editor)
    : m_editor(editor), m_background(editor.m_currentBackground), m_arrowsShown(editor.m_coordinateArrows->IsVisible()),
      m_sunDirectionShown(Sun().IsDirectionShown()), m_sunRotation(Sun().GetRotationY())
{
    m_editor.m_renderingSprites = true;
    m_editor.ShowBackground(SolidBackground);
    m_editor.m_coordinateArrows->Hide();
    if (m_sunDirectionShown)
    {
        Sun().ShowDirection(false);
    }
    for (Vulkan::IInstance* drawable : m_editor.m_editLimits->Drawables())
    {
        if (drawable->IsVisible())
        {
            m_limitsShown.emplace_back(drawable);
            drawable->Hide();
        }
    }
    const auto box = m_editor.m_editLimits->GetBox();
    m_editor.ShowBricksBetween(box.m_min.m_y, box.m_max.m_y + 1);
}

SculptorImpl::StudioForSprites::~StudioForSprites()
{
    // Each step on its own: one that fails (a device allocation) leaves the others to put back
    // what they can, and the editor's refresh and update free to show it again.
    const auto step = [](std::string_view name, const std::function<void()>& action) {
        GuardedStep("Studio after sprites", name, action);
    };
    step("bricks", [this] { m_editor.ShowBricksAgainstLimits(); });
    step("edit limits", [this] {
        for (const auto& drawable : m_limitsShown)
        {
            drawable->Show();
        }
    });
    // Shown, the arrow is aimed along the sun's direction, which the rotation turns.
    step("sun", [this] {
        Sun().SetRotationY(m_sunRotation);
        if (m_sunDirectionShown)
        {
            Sun().ShowDirection(true);
        }
    });
    step("coordinate arrows", [this] {
        if (m_arrowsShown)
        {
            m_editor.m_coordinateArrows->Show();
        }
    });
    step("background", [this] { m_editor.ShowBackground(m_background); });
    m_editor.m_renderingSprites = false;
}
} // namespace Editor
