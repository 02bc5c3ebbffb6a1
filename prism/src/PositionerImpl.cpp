/*
 * Holds a camera's transformer with its nine placement steps; the root and aperture parts edit
 * their own steps in it. The default constructor names the transformer and loads the defaults; the
 * other constructor copies existing steps without rereading configuration. The view matrix is the
 * inverse composition of those steps.
 */
#include "PositionerImpl.h"

#include "StudioKeys.h"

#include <common/ConfigKeys.h>

namespace Vulkan
{
namespace
{
TransformOp ScaleStep(const Vector3& scale)
{
    return {TransformOpKind::Scale, scale.m_x, scale.m_y, scale.m_z};
}

Vector3 Parameters(const TransformOp& step)
{
    return {step.m_p1, step.m_p2, step.m_p3};
}
} // namespace

PositionerImpl::PositionerImpl() : m_transformer("CameraTransformationRecorder")
{
    ResetToDefaults();
}

PositionerImpl::PositionerImpl(const Transformer& steps) : m_transformer(steps)
{
}

void PositionerImpl::ResetToDefaults()
{
    // All parameters are zero except the two unit scales, so Compose skips every other step until
    // the configuration values written below set them.
    const TransformOp defaults[PositionerStep::Count] = {
        ScaleStep({1.0f, 1.0f, 1.0f}), {TransformOpKind::Translate}, {TransformOpKind::RotateY},
        {TransformOpKind::RotateX},    {TransformOpKind::RotateZ},   {TransformOpKind::Translate},
        {TransformOpKind::RotateY},    {TransformOpKind::RotateX},   ScaleStep({1.0f, 1.0f, 1.0f})};
    for (std::uint64_t index = 0; index < PositionerStep::Count; ++index)
    {
        // Writing by index overwrites the nine steps in place; any step after them is kept.
        m_transformer.SetOp(defaults[index], index);
    }

    m_aperture.SetPosition(Common::Config::ReadKey(StudioKeys::ApertureDefaultPosition));
    const auto angles = Common::Config::ReadKey(StudioKeys::RootDefaultAngles);
    // The configured angles are in degrees; the steps take radians.
    m_root.SetPitch(angles.m_x * DegreesToRadians);
    m_root.SetYaw(angles.m_y * DegreesToRadians);
    m_root.SetRoll(angles.m_z * DegreesToRadians);
}

boost::intrusive_ptr<IPositioner> PositionerImpl::Clone()
{
    // The copy keeps the name and the steps but not a parent.
    return new PositionerImpl(m_transformer);
}

IRootPositioner* PositionerImpl::GetRootPositioner()
{
    return &m_root;
}

IAperturePositioner* PositionerImpl::GetAperturePositioner()
{
    return &m_aperture;
}

// The steps are kept outermost first, so their inverse composition undoes the camera's placement.
Matrix4x4 PositionerImpl::GetViewMatrix()
{
    return m_transformer.ComposeInverse();
}

// The inverse of a rotation and translation without a general inverse: the rotation transposed,
// and the translation turned back by it. Any scale makes the result wrong.
Matrix4x4 PositionerImpl::GetInverseViewMatrix()
{
    const Matrix4x4 view = GetViewMatrix();
    Matrix4x4 inverse = view;
    Transpose(inverse);
    for (std::size_t row = 0; row < 3; ++row)
    {
        float sum = 0.0f;
        for (std::size_t k = 0; k < 4; ++k)
        {
            // With a bottom row of (0, 0, 0, 1), the k = 3 term is zero, so the sum is the dot
            // product of rotation column row with the translation. Example: no rotation and a
            // translation of (0, 0, −5) give an inverse translation of (0, 0, 5).
            sum += view.At(k, row) * view.At(k, 3);
        }
        inverse.At(row, 3) = -sum;
    }
    // The transpose moved the translation into the bottom row, so that row is reset to (0, 0, 0,
    // 1).
    inverse.At(3, 0) = inverse.At(3, 1) = inverse.At(3, 2) = 0.0f;
    inverse.At(3, 3) = 1.0f;
    return inverse;
}

void PositionerImpl::SetScale(const Vector3& scale)
{
    // A scale of (0, 0, 0) is skipped when composing, so it leaves the placement unscaled.
    m_transformer.SetOp(ScaleStep(scale), PositionerStep::PreScale);
}

Vector3 PositionerImpl::GetScale()
{
    return Parameters(m_transformer.GetOp(PositionerStep::PreScale));
}

void PositionerImpl::SetPostScale(const Vector3& scale)
{
    m_transformer.SetOp(ScaleStep(scale), PositionerStep::PostScale);
}

Vector3 PositionerImpl::GetPostScale()
{
    return Parameters(m_transformer.GetOp(PositionerStep::PostScale));
}

const Transformer& PositionerImpl::GetTransformer() const
{
    return m_transformer;
}

Transformer& PositionerImpl::GetTransformer()
{
    return m_transformer;
}
} // namespace Vulkan
