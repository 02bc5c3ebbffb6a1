/*
 * Adds a texture with a sampler of its own to the uniform-only decorator, and uploads the
 * texture's pixels again when they change.
 */
#include "shading/ProjectionWorldTexture.h"

namespace Vulkan
{
ProjectionWorldTexture::ProjectionWorldTexture(boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<Texture> texture,
                                               std::uint32_t filterCode)
    : ProjectionWorld(std::move(device), true), m_texture(std::move(texture)),
      m_sampler(MakeTextureSampler(Device(), m_texture->GetLayoutState().GetLevelCount(), filterCode))
{
    // Kept as a member because the recorded write holds its address.
    m_image = {m_sampler->Get(), m_texture->GetView(), VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL};
    AddImageWrite(m_image);
    ApplyWrites();
}

void ProjectionWorldTexture::RefreshTexture()
{
    // Equal stamps also cause an upload. With both at 5, a change made in the frame of the upload
    // is still caught.
    if (m_texture->GetPixels()->GetChangeStamp() >= m_texture->GetUploadStamp())
    {
        m_texture->Reupload();
    }
}

boost::intrusive_ptr<ProjectionWorldTexture> MakeProjectionWorldTexture(const boost::intrusive_ptr<LogicalDevice>& device,
                                                                        boost::intrusive_ptr<Texture> texture, std::uint32_t filterCode)
{
    return new ProjectionWorldTexture(device, std::move(texture), filterCode);
}
} // namespace Vulkan
