#pragma once
// The shader decorator of the textured kinds: the uniform block as for the untextured ones, and
// the texture at binding 1 for the fragment stage through a sampler of its own. Every frame key
// of a content decorator shares the decorator's texture. Holds the logical device. Main thread
// only.
#include "images/Texture.h"
#include "images/TextureSampler.h"
#include "shading/ProjectionWorld.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Vulkan
{
class ProjectionWorldTexture final : public ProjectionWorld
{
public:
    // Filter code 1 samples the nearest texel, any other linearly. Asking for the texture's view
    // uploads its pixels the first time. Throws what ProjectionWorld and the sampler throw.
    ProjectionWorldTexture(boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<Texture> texture, std::uint32_t filterCode);

    // Uploads the pixels again when they changed in or after the frame of the last upload: a
    // change made after that frame's refresh is still seen at the next one.
    void RefreshTexture() override;

    const boost::intrusive_ptr<Texture>& GetTexture() const { return m_texture; }

private:
    boost::intrusive_ptr<Texture> m_texture;
    boost::intrusive_ptr<TextureSampler> m_sampler;
    VkDescriptorImageInfo m_image{};
};

boost::intrusive_ptr<ProjectionWorldTexture> MakeProjectionWorldTexture(const boost::intrusive_ptr<LogicalDevice>& device,
                                                                        boost::intrusive_ptr<Texture> texture, std::uint32_t filterCode);
} // namespace Vulkan
