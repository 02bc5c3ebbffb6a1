#pragma once
// A camera's perspective projection, cached: whoever changes far, near, the field of view or the
// aspect through the camera's reference clears m_upToDate so that the projection is rebuilt.
#include <prism/Matrix4x4.h>

namespace Vulkan
{
struct PerspectiveSettings
{
    Matrix4x4 m_projection;
    Matrix4x4 m_inverse;
    bool m_upToDate = false;
    float m_far = 1500.0f;
    float m_near = 1.0f;
    // The full vertical angle.
    float m_fieldOfViewDegrees = 8.5f;
    // Width over height.
    float m_aspect = 1.0f;
};
} // namespace Vulkan
