/*
 * Maps each rendered content kind to a new decorator built on the logical device. Five compiled
 * shader paths under the compiled-shaders folder are made on every call, before the kind is looked
 * at. Each decorator gets the vertex and fragment pair it draws with: the plain vertex and plain
 * fragment shaders for the untextured kinds, the paletted pair for paletted triangles, and the
 * plain vertex with the textured fragment shader for the textured overlay kinds. Null gets a
 * decorator with no shaders.
 */
#include "decorators/MakeDecorator.h"

#include "decorators/KindDecorators.h"
#include "decorators/NullDecorator.h"

#include <common/ApplicationErrorException.h>
#include <common/ContentPaths.h>

namespace Vulkan
{
namespace
{
// Joins the folder and the file name with exactly one slash between them.
Vyko::SharedPath CompiledShader(const std::string& name)
{
    return Vyko::SharedPath::NewWrapped(Common::Paths::CompiledShadersFolder + "/" + name);
}
} // namespace

boost::intrusive_ptr<IContextDecorator> MakeDecorator(RenderedContentKind kind, const boost::intrusive_ptr<LogicalDevice>& device)
{
    namespace Paths = Common::Paths;
    const auto plainFragment = CompiledShader(Paths::PlainFragmentShaderSpirv);
    const auto texturedFragment = CompiledShader(Paths::TexturedFragmentShaderSpirv);
    const auto vertex = CompiledShader(Paths::VertexShaderSpirv);
    const auto palettedVertex = CompiledShader(Paths::PalettedVertexShaderSpirv);
    const auto palettedFragment = CompiledShader(Paths::PalettedFragmentShaderSpirv);

    // Every listed enumerator returns from the switch, so the throw below is reached only for a
    // value outside them, such as one cast from an integer.
    switch (kind)
    {
    case RenderedContentKind::SkyBox:
        return new SkyBoxDecorator(vertex, plainFragment, device);
    case RenderedContentKind::Triangles:
        return new TrianglesDecorator(vertex, plainFragment, device);
    case RenderedContentKind::TrianglesTranslucent:
        return new TrianglesTranslucentDecorator(vertex, plainFragment, device);
    case RenderedContentKind::TrianglesPaletted:
        // Only this kind reads the paletted shader pair. It and the three textured overlay kinds
        // are built through factory functions rather than a plain new.
        return MakeTrianglesPalettedDecorator(palettedVertex, palettedFragment, device);
    case RenderedContentKind::Lines:
        return new LinesDecorator(vertex, plainFragment, device);
    case RenderedContentKind::Billboard:
        return new BillboardDecorator(vertex, plainFragment, device);
    case RenderedContentKind::Particle:
        return new ParticleDecorator(vertex, plainFragment, device);
    case RenderedContentKind::OverlayTriangles:
        return new OverlayTrianglesDecorator(vertex, plainFragment, device);
    case RenderedContentKind::OverlayLines:
        return new OverlayLinesDecorator(vertex, plainFragment, device);
    case RenderedContentKind::OverlayTexturedTriangles:
        return MakeOverlayTexturedTrianglesDecorator(vertex, texturedFragment, device);
    case RenderedContentKind::OverlayCursor:
        return MakeOverlayCursorDecorator(vertex, texturedFragment, device);
    case RenderedContentKind::OverlayText:
        return MakeOverlayTextDecorator(vertex, texturedFragment, device);
    case RenderedContentKind::Null:
        return new NullDecorator();
    }
    throw Common::ApplicationErrorException("Unsupported Shading kind!");
}
} // namespace Vulkan
