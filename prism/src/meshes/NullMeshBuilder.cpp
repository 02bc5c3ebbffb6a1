/*
 * Each setter ignores its arguments and calls one local helper, so the error text is kept in a
 * single place and the builder never changes.
 */
#include "meshes/NullMeshBuilder.h"

#include "Log.h"

namespace Vulkan
{
namespace
{
void Refuse()
{
    Log().Error("Attemptes to modify already baked mesh!");
}
} // namespace

NullMeshBuilder& NullMeshBuilder::Shared()
{
    // A function-local static is built on the first call and is the same object afterwards; the
    // private constructor makes this the only way to get one.
    static NullMeshBuilder builder;
    return builder;
}

void NullMeshBuilder::SetBounds(const Common::AlignedBox<float>&)
{
    Refuse();
}

void NullMeshBuilder::SetPalettedVertices(const std::vector<PalettedVertex>&)
{
    Refuse();
}

void NullMeshBuilder::SetVertices(const std::vector<Vertex>&)
{
    Refuse();
}

void NullMeshBuilder::SetTriangles(const std::vector<IndexTriangle>&)
{
    Refuse();
}

void NullMeshBuilder::SetLines(const std::vector<IndexLine>&, float)
{
    Refuse();
}

void NullMeshBuilder::SetLineWidth(unsigned short)
{
    Refuse();
}
} // namespace Vulkan
