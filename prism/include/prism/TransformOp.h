#pragma once
// One step of a transformer: a kind and three parameters, and the matrices of the step and of its
// inverse. Plain value, 16 bytes; any thread.
#include <prism/Matrix4x4.h>

#include <cstdint>

namespace Vulkan
{
// Angles are radians. A single-axis rotation keeps its angle in the parameter of its own axis
// (RotateX in p1, RotateY in p2, RotateZ in p3) and 0 in the other two. Other values are accepted
// and act as Identity.
enum class TransformOpKind : std::uint32_t
{
    Scale = 0,
    Translate = 1,
    RotateX = 2,
    RotateY = 3,
    RotateZ = 4,
    RotateZYX = 5,
    RotateXYZ = 6,
    Identity = 7,
};

struct TransformOp
{
    TransformOpKind m_kind = TransformOpKind::Identity;
    float m_p1 = 0.0f;
    float m_p2 = 0.0f;
    float m_p3 = 0.0f;

    Matrix4x4 ToMatrix() const
    {
        switch (m_kind)
        {
        case TransformOpKind::Scale:
            return Diagonal(m_p1, m_p2, m_p3);
        case TransformOpKind::Translate:
            return Translation(m_p1, m_p2, m_p3);
        case TransformOpKind::RotateX:
            return RotationX(m_p1);
        case TransformOpKind::RotateY:
            return RotationY(m_p2);
        case TransformOpKind::RotateZ:
            return RotationZ(m_p3);
        case TransformOpKind::RotateZYX:
            return RotationZYX({m_p1, m_p2, m_p3});
        case TransformOpKind::RotateXYZ:
            return RotationXYZ({m_p1, m_p2, m_p3});
        default:
            return {};
        }
    }

    // The matrix that undoes ToMatrix (for a Scale with a zero parameter, infinities).
    Matrix4x4 ToInverseMatrix() const
    {
        switch (m_kind)
        {
        case TransformOpKind::Scale:
            return Diagonal(1.0f / m_p1, 1.0f / m_p2, 1.0f / m_p3);
        case TransformOpKind::Translate:
            return Translation(-m_p1, -m_p2, -m_p3);
        case TransformOpKind::RotateX:
            return RotationX(-m_p1);
        case TransformOpKind::RotateY:
            return RotationY(-m_p2);
        case TransformOpKind::RotateZ:
            return RotationZ(-m_p3);
        case TransformOpKind::RotateZYX:
            return RotationXYZ({-m_p1, -m_p2, -m_p3});
        case TransformOpKind::RotateXYZ:
            return RotationZYX({-m_p1, -m_p2, -m_p3});
        default:
            return {};
        }
    }

    friend bool operator==(const TransformOp&, const TransformOp&) = default;

private:
    static Matrix4x4 Diagonal(float x, float y, float z)
    {
        Matrix4x4 m;
        m.At(0, 0) = x;
        m.At(1, 1) = y;
        m.At(2, 2) = z;
        return m;
    }

    static Matrix4x4 Translation(float x, float y, float z)
    {
        Matrix4x4 m;
        m.At(0, 3) = x;
        m.At(1, 3) = y;
        m.At(2, 3) = z;
        return m;
    }
};

static_assert(sizeof(TransformOp) == 16, "a step is a 32-bit kind and three floats");
} // namespace Vulkan
