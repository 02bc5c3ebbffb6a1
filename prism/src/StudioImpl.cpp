/*
 * Keeps a default camera and further cameras by id, with m_current pointing at the selected one;
 * id 0 always means the current camera.
 */
#include "StudioImpl.h"

#include "StudioKeys.h"

namespace Vulkan
{
StudioImpl::StudioImpl(float aspectRatio)
    : m_default(new CameraImpl()), m_sun(new SunImpl()),
      m_ambient(Common::Config::ReadKey(StudioKeys::AmbientDefaultColor))
{
    m_default->SetAspectRatio(aspectRatio);
    m_current = m_default.get();
}

ICamera* StudioImpl::GetCamera(std::uint64_t id)
{
    if (id == 0)
    {
        return m_current;
    }
    // An unknown id inserts a new camera, so a lookup also creates.
    auto& camera = m_cameras[id];
    if (!camera)
    {
        camera = new CameraImpl();
    }
    return camera.get();
}

void StudioImpl::RemoveCamera(std::uint64_t id)
{
    // Id 0 drops every stored camera and goes back to the default, which is never removed.
    if (id == 0)
    {
        m_current = m_default.get();
        m_cameras.clear();
        return;
    }
    const auto found = m_cameras.find(id);
    if (found == m_cameras.end())
    {
        return;
    }
    // The default is reselected before the erase, so m_current never points at a released camera.
    if (found->second.get() == m_current)
    {
        m_current = m_default.get();
    }
    m_cameras.erase(found);
}

void StudioImpl::SelectCamera(std::uint64_t id)
{
    if (id == 0)
    {
        m_current = m_default.get();
    }
    else if (const auto found = m_cameras.find(id); found != m_cameras.end())
    {
        m_current = found->second.get();
    }
}

ISun* StudioImpl::GetSun()
{
    return m_sun.get();
}

Common::Rgb StudioImpl::GetAmbientColor()
{
    return m_ambient;
}

void StudioImpl::SetAmbientColor(const Common::Rgb& color)
{
    m_ambient = color;
}

Vyko::four_dimensional_coordinate<float> StudioImpl::GetAmbientLight()
{
    // Example: a channel of 51 gives 0.2.
    return {m_ambient.m_r / 255.0f, m_ambient.m_g / 255.0f, m_ambient.m_b / 255.0f, 1.0f};
}
} // namespace Vulkan
