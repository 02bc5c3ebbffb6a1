#pragma once
// Fills the mesh of a renderable. The builder lives inside the mesh and is never released by the
// caller. A mesh that has been drawn (baked) hands out a builder that logs and ignores every
// change until it is reopened. Main thread only.
#include <common/AlignedBox.h>
#include <common/Export.h>
#include <prism/Indices.h>
#include <prism/PalettedVertex.h>
#include <prism/Vertex.h>

#include <vector>

namespace Vulkan
{
class VYKO_API IMeshBuilder
{
public:
    virtual ~IMeshBuilder() = default;

    virtual void SetBounds(const Common::AlignedBox<float>& bounds) = 0;
    // Vertices replace the vertices of either format; an empty list leaves the mesh without any.
    virtual void SetPalettedVertices(const std::vector<PalettedVertex>& vertices) = 0;
    virtual void SetVertices(const std::vector<Vertex>& vertices) = 0;
    // A triangle list; resets the line width to 0.
    virtual void SetTriangles(const std::vector<IndexTriangle>& triangles) = 0;
    // A line list drawn with the given width.
    virtual void SetLines(const std::vector<IndexLine>& lines, float width) = 0;
    virtual void SetLineWidth(unsigned short width) = 0;
    // Whether the mesh still needs filling: false while both vertices and indices wait to be
    // drawn, otherwise true exactly until the mesh is drawn. A drawn mesh's ignoring builder
    // answers false.
    virtual bool IsEmpty() const = 0;
};
} // namespace Vulkan
