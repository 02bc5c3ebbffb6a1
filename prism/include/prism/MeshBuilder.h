#pragma once
// Fills the mesh of a renderable. The builder lives inside the mesh and is never released by the
// caller. A mesh that has been drawn (baked) hands out a builder that ignores every call until it
// is reopened. Main thread only.
#include <common/Export.h>
#include <prism/Indices.h>
#include <prism/Vertex.h>

#include <vector>

namespace Vulkan
{
class VYKO_API IMeshBuilder
{
public:
    virtual ~IMeshBuilder() = default;

    virtual void SetVertices(const std::vector<Vertex>& vertices) = 0;
    // A triangle list; resets the line width to 0.
    virtual void SetTriangles(const std::vector<IndexTriangle>& triangles) = 0;
    // A line list drawn with the given width.
    virtual void SetLines(const std::vector<IndexLine>& lines, float width) = 0;
};
} // namespace Vulkan
