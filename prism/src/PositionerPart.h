#pragma once
// What the root and the aperture of a positioner share. Both are views onto steps of the
// positioner's nine-step transformer: an offset kept in a Translate step, a yaw and a pitch, and
// moves along their own axes. Every write goes through SetOp at a fixed index, so the list never
// changes length.
#include <prism/Matrix4x4.h>
#include <prism/Transformer.h>

#include <cstdint>
#include <limits>

namespace Vulkan
{
using Vector3 = Vyko::three_dimensional_coordinate<float>;

// The positioner's steps, outermost first: C = M(0) M(1) ... M(8) takes the eye's frame to the
// world.
namespace PositionerStep
{
inline constexpr std::uint64_t PreScale = 0;
inline constexpr std::uint64_t Centre = 1;
inline constexpr std::uint64_t RootYaw = 2;
inline constexpr std::uint64_t RootPitch = 3;
inline constexpr std::uint64_t RootRoll = 4;
inline constexpr std::uint64_t Eye = 5;
inline constexpr std::uint64_t ApertureYaw = 6;
inline constexpr std::uint64_t AperturePitch = 7;
inline constexpr std::uint64_t PostScale = 8;
inline constexpr std::uint64_t Count = 9;
} // namespace PositionerStep

// A rotation step carries its angle in its own axis's parameter and 0 in the other two.
inline TransformOp RotationStep(TransformOpKind kind, float angle)
{
    switch (kind)
    {
    case TransformOpKind::RotateX:
        return {kind, angle, 0.0f, 0.0f};
    case TransformOpKind::RotateY:
        return {kind, 0.0f, angle, 0.0f};
    default:
        return {kind, 0.0f, 0.0f, angle};
    }
}

template <class Interface>
class PositionerPart : public Interface
{
public:
    struct Steps
    {
        std::uint64_t offset;
        std::uint64_t yaw;
        std::uint64_t pitch;
        // The run of steps whose product gives the part's own axes: the product starts with the
        // first and walks to the last.
        std::uint64_t axesFirst;
        std::uint64_t axesLast;
    };

    void SetPosition(const Vector3& position) override
    {
        m_transformer->SetOp({TransformOpKind::Translate, position.m_x, position.m_y, position.m_z}, m_steps.offset);
    }
    Vector3 GetPosition() override
    {
        const TransformOp& step = m_transformer->GetOp(m_steps.offset);
        return {step.m_p1, step.m_p2, step.m_p3};
    }
    void Move(const Vector3& delta) override
    {
        const Vector3 position = GetPosition();
        SetPosition({position.m_x + delta.m_x, position.m_y + delta.m_y, position.m_z + delta.m_z});
    }
    void MoveForward(float amount) override { MoveAlongOwnAxes({0.0f, 0.0f, amount}); }
    void MoveRight(float amount) override { MoveAlongOwnAxes({amount, 0.0f, 0.0f}); }
    void MoveUp(float amount) override { MoveAlongOwnAxes({0.0f, amount, 0.0f}); }

    void SetYaw(float radians) override
    {
        m_transformer->SetOp(RotationStep(TransformOpKind::RotateY, radians), m_steps.yaw);
    }
    float GetYaw() override { return m_transformer->GetOp(m_steps.yaw).m_p2; }
    // Accumulates without wrapping.
    void AddYaw(float radians) override { SetYaw(GetYaw() + radians); }
    void SetPitch(float radians) override
    {
        m_transformer->SetOp(RotationStep(TransformOpKind::RotateX, LimitPitch(radians)), m_steps.pitch);
    }
    float GetPitch() override { return m_transformer->GetOp(m_steps.pitch).m_p1; }
    void AddPitch(float radians) override { SetPitch(GetPitch() + radians); }

protected:
    PositionerPart(Transformer& transformer, const Steps& steps, float pitchLimit)
        : m_transformer(&transformer), m_steps(steps), m_pitchLimit(pitchLimit)
    {
    }

    // The product of the steps from first to last, each further step on the left.
    Matrix4x4 ComposeFrom(std::uint64_t first, std::uint64_t last) const
    {
        Matrix4x4 product = m_transformer->GetOp(first).ToMatrix();
        m_transformer->ComposeRange(first, last, product);
        return product;
    }

    Transformer* m_transformer;
    Steps m_steps;

private:
    void MoveAlongOwnAxes(const Vector3& distance)
    {
        const auto moved =
            Apply(ComposeFrom(m_steps.axesFirst, m_steps.axesLast), {distance.m_x, distance.m_y, distance.m_z, 1.0f});
        Move({moved.m_x, moved.m_y, moved.m_z});
    }

    // A NaN passes unchanged; an infinite limit leaves every pitch as it is.
    float LimitPitch(float radians) const
    {
        if (radians < -m_pitchLimit)
        {
            return -m_pitchLimit;
        }
        return radians > m_pitchLimit ? m_pitchLimit : radians;
    }

    float m_pitchLimit;
};

inline constexpr float NoPitchLimit = std::numeric_limits<float>::infinity();
} // namespace Vulkan
