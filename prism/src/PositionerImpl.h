#pragma once
// A camera's positioner: the nine-step transformer "CameraTransformationRecorder" and its root
// and aperture views, which live exactly as long as it does.
#include "AperturePositioner.h"
#include "RootPositioner.h"

#include <prism/Positioner.h>

namespace Vulkan
{
class PositionerImpl final : public IPositioner
{
public:
    // Reset to the configured defaults.
    PositionerImpl();

    void ResetToDefaults() override;
    boost::intrusive_ptr<IPositioner> Clone() override;
    IRootPositioner* GetRootPositioner() override;
    IAperturePositioner* GetAperturePositioner() override;
    Matrix4x4 GetViewMatrix() override;
    Matrix4x4 GetInverseViewMatrix() override;
    void SetScale(const Vector3& scale) override;
    Vector3 GetScale() override;
    void SetPostScale(const Vector3& scale) override;
    Vector3 GetPostScale() override;
    const Transformer& GetTransformer() const override;
    Transformer& GetTransformer() override;

private:
    // Views onto a copy of the steps, as they are.
    explicit PositionerImpl(const Transformer& steps);

    Transformer m_transformer;
    RootPositioner m_root{m_transformer};
    AperturePositioner m_aperture{m_transformer};
};
} // namespace Vulkan
