/*
 * Forwards visibility and release to the pool's tether; the m_visible guard makes repeated Hide or
 * Show calls report only once.
 */
#include "instances/InstanceImpl.h"

namespace Vulkan
{
void InstanceImpl::Hide()
{
    if (m_visible)
    {
        m_visible = false;
        Tether().Hidden(GetIndex(), this);
    }
}

void InstanceImpl::Show()
{
    if (!m_visible)
    {
        m_visible = true;
        Tether().Shown(GetIndex(), this);
    }
}

void InstanceImpl::OnRelease(unsigned count)
{
    if (count == 1)
    {
        Tether().Released(GetIndex(), this);
    }
}
} // namespace Vulkan
