#pragma once
// The cached projections of a camera's settings, as header code so that callers outside the
// renderer compute the same matrices. Each rebuilds the matrix and its inverse while the record's
// m_upToDate is clear and returns the record's matrix. Plain functions; the caller owns the record.
#include <prism/Matrix4x4.h>
#include <prism/OrthographicSettings.h>
#include <prism/PerspectiveSettings.h>

#include <cmath>

namespace Vulkan
{
// Depth 0 at the near plane and 1 at the far one, y flipped. The record is up to date afterwards.
inline const Matrix4x4& PerspectiveProjection(PerspectiveSettings& settings)
{
    if (!settings.m_upToDate)
    {
        const float t = std::tan(settings.m_fieldOfViewDegrees * 0.5f * DegreesToRadians);
        const float n = settings.m_near;
        const float f = settings.m_far;
        settings.m_projection = {{n / (t * settings.m_aspect), 0.0f, 0.0f, 0.0f, //
                                  0.0f, -n / t, 0.0f, 0.0f,                     //
                                  0.0f, 0.0f, f / (f - n), -f * n / (f - n),    //
                                  0.0f, 0.0f, 1.0f, 0.0f}};
        settings.m_inverse = Inverse(settings.m_projection);
        settings.m_upToDate = true;
    }
    return settings.m_projection;
}

// View x in [-width, width] and y in [-height, height] across the view (y flipped), z in
// [0, depth] to depth 0 to 1. The flag is left as it is: a camera rebuilds this one at every
// request.
inline const Matrix4x4& OrthographicProjection(OrthographicSettings& settings)
{
    if (!settings.m_upToDate)
    {
        settings.m_projection = {{1.0f / settings.m_width, 0.0f, 0.0f, 0.0f,   //
                                  0.0f, -1.0f / settings.m_height, 0.0f, 0.0f, //
                                  0.0f, 0.0f, 1.0f / settings.m_depth, 0.0f,   //
                                  0.0f, 0.0f, 0.0f, 1.0f}};
        settings.m_inverse = Inverse(settings.m_projection);
    }
    return settings.m_projection;
}
} // namespace Vulkan
