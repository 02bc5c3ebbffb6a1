#pragma once
// The decorator of each drawn content kind. Each picks its row of settings (KindDecorators.cpp
// holds them side by side); the textured ones also hold their texture, which every frame key's
// shader decorator shares. Made once per kind at the engine's bring-up.
#include "decorators/BaseDecorator.h"
#include "images/Texture.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Vulkan
{
// The untextured kinds.
class SkyBoxDecorator final : public BaseDecorator
{
public:
    SkyBoxDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader, boost::intrusive_ptr<LogicalDevice> device);
};

class TrianglesDecorator final : public BaseDecorator
{
public:
    TrianglesDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader, boost::intrusive_ptr<LogicalDevice> device);
};

class TrianglesTranslucentDecorator final : public BaseDecorator
{
public:
    TrianglesTranslucentDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                  boost::intrusive_ptr<LogicalDevice> device);
};

class LinesDecorator final : public BaseDecorator
{
public:
    LinesDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader, boost::intrusive_ptr<LogicalDevice> device);
};

class BillboardDecorator final : public BaseDecorator
{
public:
    BillboardDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader, boost::intrusive_ptr<LogicalDevice> device);
};

class ParticleDecorator final : public BaseDecorator
{
public:
    ParticleDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader, boost::intrusive_ptr<LogicalDevice> device);
};

class OverlayTrianglesDecorator final : public BaseDecorator
{
public:
    OverlayTrianglesDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                              boost::intrusive_ptr<LogicalDevice> device);
};

class OverlayLinesDecorator final : public BaseDecorator
{
public:
    OverlayLinesDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader, boost::intrusive_ptr<LogicalDevice> device);
};

// The textured kinds: each frame key gets a ProjectionWorldTexture of the one texture.
class TexturedDecorator : public BaseDecorator
{
public:
    const boost::intrusive_ptr<Texture>& GetTexture() const { return m_texture; }

protected:
    // Filter code 1 samples the nearest texel, any other linearly.
    TexturedDecorator(const KindSettings& settings, Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                      boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<Texture> texture, std::uint32_t filterCode);

    boost::intrusive_ptr<IShaderDecorator> MakeShaderDecorator() override;

private:
    boost::intrusive_ptr<Texture> m_texture;
    std::uint32_t m_filterCode;
};

// Of the default palette's image, read texel by texel.
class TrianglesPalettedDecorator final : public TexturedDecorator
{
public:
    TrianglesPalettedDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader, boost::intrusive_ptr<LogicalDevice> device,
                               boost::intrusive_ptr<Texture> palette);
};

// Of the icon atlas.
class OverlayTexturedTrianglesDecorator final : public TexturedDecorator
{
public:
    OverlayTexturedTrianglesDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                      boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<Texture> icons);
};

// Of the icon atlas.
class OverlayCursorDecorator final : public TexturedDecorator
{
public:
    OverlayCursorDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader, boost::intrusive_ptr<LogicalDevice> device,
                           boost::intrusive_ptr<Texture> icons);
};

// Of the glyph atlas.
class OverlayTextDecorator final : public TexturedDecorator
{
public:
    OverlayTextDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader, boost::intrusive_ptr<LogicalDevice> device,
                         boost::intrusive_ptr<Texture> glyphs);
};

// Each makes a one-level texture of its image from the asset tools (Vyko::MissingInstance without
// them). A missing atlas, or one without an image, throws "Failed to load icons atlas!" (the glyph
// atlas too); no palette image throws "Failed to load palette image!".
boost::intrusive_ptr<TrianglesPalettedDecorator> MakeTrianglesPalettedDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                                                                const boost::intrusive_ptr<LogicalDevice>& device);
boost::intrusive_ptr<OverlayTexturedTrianglesDecorator>
MakeOverlayTexturedTrianglesDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                      const boost::intrusive_ptr<LogicalDevice>& device);
boost::intrusive_ptr<OverlayCursorDecorator> MakeOverlayCursorDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                                                        const boost::intrusive_ptr<LogicalDevice>& device);
boost::intrusive_ptr<OverlayTextDecorator> MakeOverlayTextDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                                                    const boost::intrusive_ptr<LogicalDevice>& device);
} // namespace Vulkan
