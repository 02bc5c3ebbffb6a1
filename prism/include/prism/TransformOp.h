#pragma once
// One step of a transformer: a kind and three parameters. Plain value, 16 bytes.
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

    friend bool operator==(const TransformOp&, const TransformOp&) = default;
};

static_assert(sizeof(TransformOp) == 16, "a step is a 32-bit kind and three floats");
} // namespace Vulkan
