/*
 * Defines each drawn kind's settings row and binds each decorator class to its row. Untextured
 * kinds add nothing beyond the row. Textured kinds also load an image through the asset tools,
 * turn it into a one-level texture, and pass it with a filter code to TexturedDecorator. Every
 * shader decorator that TexturedDecorator makes later receives that same texture and filter. The
 * factories build the texture before constructing the decorator, so a missing image throws before
 * any decorator exists.
 */
#include "decorators/KindDecorators.h"

#include "shading/ProjectionWorldTexture.h"

#include <artkit/GlyphAtlas.h>
#include <artkit/TextureAtlas.h>
#include <artkit/Tools.h>
#include <common/ApplicationErrorException.h>
#include <toolbelt/Singleton.h>

namespace Vulkan
{
namespace
{
using Kind = RenderedContentKind;

// These follow the topology codes of IContextDecorator: 1 is a line list and 3 a triangle list.
constexpr std::uint32_t lineList = 1;
constexpr std::uint32_t triangleList = 3;

// Depth for solid geometry: a fragment passes only when nearer than the stored depth, and then
// stores its own. Anything drawn later behind it is rejected.
constexpr DepthSettings tested{VK_TRUE, VK_TRUE, VK_COMPARE_OP_LESS};
// Text and the cursor never hide one another.
constexpr DepthSettings testedNotWritten{VK_TRUE, VK_FALSE, VK_COMPARE_OP_LESS};
// The sky box lies behind everything and leaves the depth buffer as it was cleared.
constexpr DepthSettings untested{VK_FALSE, VK_FALSE, VK_COMPARE_OP_ALWAYS};

// Only nearestFilter changes sampling in TexturedDecorator; linearFilter is simply a value other
// than 1.
constexpr std::uint32_t linearFilter = 0;
constexpr std::uint32_t nearestFilter = 1;

// kind, topology, depth, blending, uniforms, vertices
constexpr KindSettings skyBox{Kind::SkyBox, triangleList, untested, Blending::Opaque, UniformSource::Screen, VertexFormat::Plain};
// The baseline row: opaque, depth tested and written, world uniforms, plain vertices. Most other
// rows differ from it in one or two columns.
constexpr KindSettings triangles{Kind::Triangles, triangleList, tested, Blending::Opaque, UniformSource::World, VertexFormat::Plain};
// Differs from triangles only in blending; depth is still tested and written.
constexpr KindSettings translucent{Kind::TrianglesTranslucent, triangleList, tested, Blending::Blended, UniformSource::World,
                                   VertexFormat::Plain};
// The only row with the Paletted vertex format. Its texture filter is set in the constructor
// below, not here.
constexpr KindSettings paletted{Kind::TrianglesPaletted, triangleList, tested, Blending::Opaque, UniformSource::World,
                                VertexFormat::Paletted};
// Same as triangles except that it uses a line-list topology.
constexpr KindSettings lines{Kind::Lines, lineList, tested, Blending::Opaque, UniformSource::World, VertexFormat::Plain};
// Billboard and particle rows match triangles in every column but the kind.
constexpr KindSettings billboard{Kind::Billboard, triangleList, tested, Blending::Opaque, UniformSource::World, VertexFormat::Plain};
constexpr KindSettings particle{Kind::Particle, triangleList, tested, Blending::Opaque, UniformSource::World, VertexFormat::Plain};
// Screen uniforms place this geometry in device coordinates, but depth is still tested and written
// as for world triangles.
constexpr KindSettings overlayTriangles{Kind::OverlayTriangles, triangleList, tested, Blending::Opaque, UniformSource::Screen,
                                        VertexFormat::Plain};
constexpr KindSettings overlayLines{Kind::OverlayLines, lineList, tested, Blending::Opaque, UniformSource::Screen, VertexFormat::Plain};
// Blended like cursor and text, but unlike them it writes depth.
constexpr KindSettings overlayTextured{Kind::OverlayTexturedTriangles, triangleList, tested, Blending::Blended, UniformSource::Screen,
                                       VertexFormat::Plain};
// Cursor and text share their depth settings, so neither writes depth.
constexpr KindSettings overlayCursor{Kind::OverlayCursor, triangleList, testedNotWritten, Blending::Blended, UniformSource::Screen,
                                     VertexFormat::Plain};
constexpr KindSettings overlayText{Kind::OverlayText, triangleList, testedNotWritten, Blending::Blended, UniformSource::Screen,
                                   VertexFormat::Plain};

// Each call fetches the process-wide instance again. Only the factory functions below use it, and
// only while building a decorator.
Tools::Content::STools& AssetTools()
{
    return *Vyko::Singleton<Tools::Content::STools>::Instance();
}

constexpr const char* atlasMissing = "Failed to load icons atlas!";

// Turns a null pixel array into an exception that carries the caller's message, so MakeTexture
// only ever receives pixels. The final argument asks for one level.
boost::intrusive_ptr<Texture> SingleLevelTexture(const boost::intrusive_ptr<LogicalDevice>& device,
                                                 boost::intrusive_ptr<Tools::IPixelArray> pixels, const char* missing)
{
    if (!pixels)
    {
        throw Common::ApplicationErrorException(missing);
    }
    return MakeTexture(device, std::move(pixels), 1);
}

boost::intrusive_ptr<Texture> IconAtlasTexture(const boost::intrusive_ptr<LogicalDevice>& device)
{
    // A null atlas and an atlas with no pixel array both reach SingleLevelTexture as null and fail
    // with the same message.
    const auto atlas = AssetTools().GetIconAtlas();
    return SingleLevelTexture(device, atlas ? atlas->GetPixelArray() : nullptr, atlasMissing);
}
} // namespace

// Untextured constructors forward their paths and device unchanged; the row is their only
// contribution.
SkyBoxDecorator::SkyBoxDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader, boost::intrusive_ptr<LogicalDevice> device)
    : BaseDecorator(skyBox, std::move(vertexShader), std::move(fragmentShader), std::move(device))
{
}

TrianglesDecorator::TrianglesDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                       boost::intrusive_ptr<LogicalDevice> device)
    : BaseDecorator(triangles, std::move(vertexShader), std::move(fragmentShader), std::move(device))
{
}

TrianglesTranslucentDecorator::TrianglesTranslucentDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                                             boost::intrusive_ptr<LogicalDevice> device)
    : BaseDecorator(translucent, std::move(vertexShader), std::move(fragmentShader), std::move(device))
{
}

LinesDecorator::LinesDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader, boost::intrusive_ptr<LogicalDevice> device)
    : BaseDecorator(lines, std::move(vertexShader), std::move(fragmentShader), std::move(device))
{
}

BillboardDecorator::BillboardDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                       boost::intrusive_ptr<LogicalDevice> device)
    : BaseDecorator(billboard, std::move(vertexShader), std::move(fragmentShader), std::move(device))
{
}

ParticleDecorator::ParticleDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                     boost::intrusive_ptr<LogicalDevice> device)
    : BaseDecorator(particle, std::move(vertexShader), std::move(fragmentShader), std::move(device))
{
}

OverlayTrianglesDecorator::OverlayTrianglesDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                                     boost::intrusive_ptr<LogicalDevice> device)
    : BaseDecorator(overlayTriangles, std::move(vertexShader), std::move(fragmentShader), std::move(device))
{
}

OverlayLinesDecorator::OverlayLinesDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                             boost::intrusive_ptr<LogicalDevice> device)
    : BaseDecorator(overlayLines, std::move(vertexShader), std::move(fragmentShader), std::move(device))
{
}

// The texture and filter code are stored once, and the MakeShaderDecorator override hands them to
// every frame key's shader decorator.
TexturedDecorator::TexturedDecorator(const KindSettings& settings, Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                     boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<Texture> texture,
                                     std::uint32_t filterCode)
    : BaseDecorator(settings, std::move(vertexShader), std::move(fragmentShader), std::move(device)), m_texture(std::move(texture)),
      m_filterCode(filterCode)
{
}

// Replaces BaseDecorator's untextured default, so GetShaderDecorator produces textured shader
// decorators for these kinds.
boost::intrusive_ptr<IShaderDecorator> TexturedDecorator::MakeShaderDecorator()
{
    return MakeProjectionWorldTexture(Device(), m_texture, m_filterCode);
}

// Nearest filtering returns a single texel per sample, so neighbouring palette entries are never
// blended together.
TrianglesPalettedDecorator::TrianglesPalettedDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                                       boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<Texture> palette)
    : TexturedDecorator(paletted, std::move(vertexShader), std::move(fragmentShader), std::move(device), std::move(palette), nearestFilter)
{
}

// Icons and the cursor use the same atlas image, but each factory call builds its own texture from
// it.
OverlayTexturedTrianglesDecorator::OverlayTexturedTrianglesDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                                                     boost::intrusive_ptr<LogicalDevice> device,
                                                                     boost::intrusive_ptr<Texture> icons)
    : TexturedDecorator(overlayTextured, std::move(vertexShader), std::move(fragmentShader), std::move(device), std::move(icons),
                        linearFilter)
{
}

OverlayCursorDecorator::OverlayCursorDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                               boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<Texture> icons)
    : TexturedDecorator(overlayCursor, std::move(vertexShader), std::move(fragmentShader), std::move(device), std::move(icons),
                        linearFilter)
{
}

OverlayTextDecorator::OverlayTextDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                           boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<Texture> glyphs)
    : TexturedDecorator(overlayText, std::move(vertexShader), std::move(fragmentShader), std::move(device), std::move(glyphs),
                        linearFilter)
{
}

boost::intrusive_ptr<TrianglesPalettedDecorator> MakeTrianglesPalettedDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                                                                const boost::intrusive_ptr<LogicalDevice>& device)
{
    // The texture is built first, so a missing palette throws before the decorator is constructed.
    // The raw new is adopted by the returned intrusive_ptr.
    auto palette = SingleLevelTexture(device, AssetTools().CreatePaletteImage(Vyko::SharedPath()), "Failed to load palette image!");
    return new TrianglesPalettedDecorator(std::move(vertexShader), std::move(fragmentShader), device, std::move(palette));
}

boost::intrusive_ptr<OverlayTexturedTrianglesDecorator>
MakeOverlayTexturedTrianglesDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                      const boost::intrusive_ptr<LogicalDevice>& device)
{
    // IconAtlasTexture runs as an argument, before the constructor, so an atlas failure leaves
    // nothing half-built.
    return new OverlayTexturedTrianglesDecorator(std::move(vertexShader), std::move(fragmentShader), device, IconAtlasTexture(device));
}

boost::intrusive_ptr<OverlayCursorDecorator> MakeOverlayCursorDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                                                        const boost::intrusive_ptr<LogicalDevice>& device)
{
    return new OverlayCursorDecorator(std::move(vertexShader), std::move(fragmentShader), device, IconAtlasTexture(device));
}

boost::intrusive_ptr<OverlayTextDecorator> MakeOverlayTextDecorator(Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                                                                    const boost::intrusive_ptr<LogicalDevice>& device)
{
    // The glyph atlas goes through the same null checks and message as the icon atlas, written
    // inline instead of through IconAtlasTexture.
    const auto atlas = AssetTools().GetGlyphAtlas();
    auto glyphs = SingleLevelTexture(device, atlas ? atlas->GetPixelArray() : nullptr, atlasMissing);
    return new OverlayTextDecorator(std::move(vertexShader), std::move(fragmentShader), device, std::move(glyphs));
}
} // namespace Vulkan
