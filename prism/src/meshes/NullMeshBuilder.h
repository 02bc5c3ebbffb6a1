#pragma once
// The builder a baked mesh hands out: every change is logged as an error and ignored, and it never
// looks empty, so callers that fill empty meshes leave a baked one alone. One shared object for
// the whole process. Main thread only.
#include <prism/MeshBuilder.h>

namespace Vulkan
{
class NullMeshBuilder final : public IMeshBuilder
{
public:
    static NullMeshBuilder& Shared();

    void SetBounds(const Common::AlignedBox<float>& bounds) override;
    void SetPalettedVertices(const std::vector<PalettedVertex>& vertices) override;
    void SetVertices(const std::vector<Vertex>& vertices) override;
    void SetTriangles(const std::vector<IndexTriangle>& triangles) override;
    void SetLines(const std::vector<IndexLine>& lines, float width) override;
    void SetLineWidth(unsigned short width) override;
    bool IsEmpty() const override { return false; }

private:
    NullMeshBuilder() = default;
};
} // namespace Vulkan
