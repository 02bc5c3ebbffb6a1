/*
 * Carries out the camera commands. Each Execute fetches camera 0 of the renderer's studio through
 * CurrentCamera, scales the amount by its own step or direction, and passes the result to that
 * camera's positioner or perspective settings.
 */
#include "ViewCommands.h"

#include <bedrock/MessageTotem.h>
#include <prism/Prism.h>
#include <toolbelt/Singleton.h>

namespace Core
{
Vulkan::ICamera& CurrentCamera()
{
    return *Vyko::Singleton<Vulkan::SPrism>::Instance()->GetStudio()->GetCamera(0);
}

void ApertureMover::Execute(float amount)
{
    CurrentCamera().GetPositioner()->GetAperturePositioner()->MoveForward(amount * m_step);
}

void PerspectiveAdjuster::Execute(float amount)
{
    auto& settings = CurrentCamera().GetPerspectiveSettings();
    // Writes through the member pointer chosen at construction. For example, m_fieldOfViewDegrees
    // with step 0.1 and amount 2 grows by 0.2; m_upToDate is then cleared to flag the changed
    // settings.
    settings.*m_field += amount * m_step;
    settings.m_upToDate = false;
}

void ResetAtRecall::Execute(float)
{
    auto* positioner = CurrentCamera().GetPositioner();
    // The reset comes first, so the recall position set next is the one that stands.
    positioner->ResetToDefaults();
    positioner->GetRootPositioner()->SetPosition(
        Vyko::Singleton<Common::SMessageTotem>::Instance()->RecallPosition.Read());
    auto* sun = Vyko::Singleton<Vulkan::SPrism>::Instance()->GetStudio()->GetSun();
    sun->SetRotationX(0.0f);
    sun->SetRotationY(0.0f);
}

void RootSlider::Execute(float amount)
{
    auto* root = CurrentCamera().GetPositioner()->GetRootPositioner();
    if (m_axis == Axis::Right)
    {
        root->MoveRight(amount * m_step);
    }
    else
    {
        root->MoveUp(amount * m_step);
    }
}

void RootShifter::Execute(float amount)
{
    // There is no step here: the direction carries the scale. For example, amount 3 with {0.02, 0,
    // 0} moves the root 0.06 along x.
    CurrentCamera().GetPositioner()->GetRootPositioner()->Move(
        {amount * m_direction.m_x, amount * m_direction.m_y, amount * m_direction.m_z});
}
} // namespace Core
