/*
 * Checks how a Mesh on a headless device turns vertex and index lists into GPU content. The lists
 * are staged, baked into one buffer, refused when an index passes the vertex count, and closed to
 * edits until reopened. Frame keys decide when an old baked buffer may be released. Each test gets
 * a fresh mesh named "Shape" and judges it by the allocation count in device memory, by the bytes
 * read back from the baked buffer and by the renderer's error list. The tests call SetVertices or
 * SetPalettedVertices, then SetTriangles or SetLines, then Bake; refilling a baked mesh first
 * needs GetBuilder(true).
 */
#include "HeadlessDevice.h"
#include "meshes/Mesh.h"
#include "meshes/NullMeshBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace Vulkan
{
namespace
{
// Two distinct frame keys for BufferForFrame; a buffer is released only once every key that drew
// it has moved to the newer one.
constexpr std::uint64_t keyA = 11;
constexpr std::uint64_t keyB = 12;

// Vertex i gets position (i, 2i, 0.5, 1), so vertex 2 is (2, 4, 0.5, 1). Every vertex's bytes
// differ, and a copy at a wrong offset fails the byte comparison.
std::vector<Vertex> Vertices(int count)
{
    std::vector<Vertex> vertices(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        vertices[static_cast<std::size_t>(i)].position = {static_cast<float>(i), 2.0f * static_cast<float>(i), 0.5f, 1.0f};
        vertices[static_cast<std::size_t>(i)].effects.m_words[0] = 1;
    }
    return vertices;
}

// One triangle over vertices 0, 1 and 2, valid for any list of at least three vertices.
const std::vector<IndexTriangle> triangle{{0, 1, 2}};

class Meshes : public ::Test::HeadlessDevice
{
protected:
    // Live allocations in device memory: one staging allocation per set list before Bake, and only
    // the baked buffer after it.
    std::uint64_t Allocations() const { return m_device->GetAllocator().GetMemory().GetStatistics().m_allocations; }

    // The default of three vertices is the least the shared triangle needs.
    void Fill(int vertexCount = 3)
    {
        m_mesh->SetVertices(Vertices(vertexCount));
        m_mesh->SetTriangles(triangle);
    }

    // A baked buffer is no transfer source, so it is read through its memory: lavapipe's device
    // memory is host visible (mapping throws where it is not).
    std::vector<std::uint8_t> ReadBack(const MemoryBuffer& buffer)
    {
        // The mapping points at the start of the buffer's allocation, and the copy takes exactly
        // GetSize bytes from there.
        const auto* first = static_cast<const std::uint8_t*>(m_device->GetAllocator().GetMemory().Map(buffer.GetAllocation()));
        return {first, first + buffer.GetSize()};
    }

    boost::intrusive_ptr<Mesh> m_mesh = new Mesh(m_device, "Shape");
};

// Vertices alone leave the mesh empty; it gains content only once triangles are also set, and
// baking keeps that content.
TEST_F(Meshes, ItIsEmptyUntilBothVerticesAndIndicesWaitOrItIsBaked)
{
    EXPECT_TRUE(m_mesh->IsEmpty());
    EXPECT_FALSE(m_mesh->HasContent());
    m_mesh->SetVertices(Vertices(3));
    EXPECT_TRUE(m_mesh->IsEmpty());
    EXPECT_FALSE(m_mesh->HasContent());
    m_mesh->SetTriangles(triangle);
    EXPECT_FALSE(m_mesh->IsEmpty());
    EXPECT_TRUE(m_mesh->HasContent());

    m_mesh->Bake();

    EXPECT_TRUE(m_mesh->IsBaked());
    EXPECT_FALSE(m_mesh->IsEmpty());
    EXPECT_TRUE(m_mesh->HasContent());
    // Even the builder handed out without reopening reports that it is not empty.
    EXPECT_FALSE(m_mesh->GetBuilder(false)->IsEmpty());
}

TEST_F(Meshes, TheBakeCopiesVerticesThenIndicesIntoOneBufferAndReleasesTheStaging)
{
    const auto vertices = Vertices(3);
    m_mesh->SetVertices(vertices);
    m_mesh->SetTriangles(triangle);
    // Two allocations: one staging buffer for the vertices and one for the indices.
    EXPECT_EQ(Allocations(), 2u);

    m_mesh->Bake();

    // Bake freed both staging allocations, leaving only the single baked buffer.
    EXPECT_EQ(Allocations(), 1u);
    ASSERT_EQ(m_mesh->GetBakedBuffers().size(), 1u);
    const MemoryBuffer& baked = *m_mesh->GetBakedBuffers().front();
    EXPECT_EQ(m_mesh->GetVertexBytes(), 3 * sizeof(Vertex));
    // The baked layout is the vertex bytes followed by the index bytes, which start at offset 3 *
    // sizeof(Vertex), the value GetVertexBytes reports.
    std::vector<std::uint8_t> expected(3 * sizeof(Vertex) + sizeof(IndexTriangle));
    std::memcpy(expected.data(), vertices.data(), 3 * sizeof(Vertex));
    std::memcpy(expected.data() + 3 * sizeof(Vertex), triangle.data(), sizeof(IndexTriangle));
    EXPECT_EQ(ReadBack(baked), expected);
}

TEST_F(Meshes, PalettedVerticesAreStagedAsTheirOwnBytes)
{
    std::vector<PalettedVertex> vertices(4);
    // Only the last vertex differs from the default-built ones, so copying Vertex-sized records
    // instead of PalettedVertex records would not match.
    vertices[3].palette = {2.0f, 7.0f, 9.0f, 0.0f};
    m_mesh->SetPalettedVertices(vertices);
    m_mesh->SetTriangles(triangle);
    m_mesh->Bake();

    EXPECT_EQ(m_mesh->GetVertexBytes(), 4 * sizeof(PalettedVertex));
    const auto bytes = ReadBack(*m_mesh->GetBakedBuffers().front());
    EXPECT_EQ(std::memcmp(bytes.data(), vertices.data(), 4 * sizeof(PalettedVertex)), 0);
}

TEST_F(Meshes, IndicesPastTheVerticesAreRefusedAtTheBakeWithAnErrorNamingTheMesh)
{
    struct Case
    {
        const char* what;
        std::function<void(Mesh&)> fill;
        bool baked;
    };
    // With three vertices, index 3 is one past the end in the first two cases; the third case's
    // highest index, 2, is still valid.
    const Case cases[] = {
        {"a triangle past three vertices", [](Mesh& mesh) { mesh.SetTriangles({{0, 1, 3}}); }, false},
        {"a line past three vertices", [](Mesh& mesh) { mesh.SetLines({{3, 0}}, 1.0f); }, false},
        {"the last vertex", [](Mesh& mesh) { mesh.SetTriangles({{2, 1, 0}}); }, true},
    };
    for (const Case& c : cases)
    {
        boost::intrusive_ptr<Mesh> mesh = new Mesh(m_device, "Crane");
        mesh->SetVertices(Vertices(3));
        c.fill(*mesh);

        // A refused Bake reports through the renderer's error list and leaves the mesh unbaked
        // rather than throwing.
        mesh->Bake();

        EXPECT_EQ(mesh->IsBaked(), c.baked) << c.what;
        if (!c.baked)
        {
            EXPECT_EQ(RendererErrors().back(), "Mesh Crane is not drawn: index 3 points past its 3 vertices.") << c.what;
            EXPECT_TRUE(mesh->IsEmpty()) << c.what << ": it waits to be filled again";
            EXPECT_EQ(mesh->BufferForFrame(keyA), nullptr) << c.what;
        }
    }
    // Only the two refused cases logged an error; the valid one added none.
    EXPECT_EQ(RendererErrors().size(), 2u);
}

TEST_F(Meshes, HalfFilledMeshesNeverBake)
{
    for (const bool withVertices : {true, false})
    {
        boost::intrusive_ptr<Mesh> mesh = new Mesh(m_device, "Shape");
        // One pass sets only vertices and the other only triangles.
        withVertices ? mesh->SetVertices(Vertices(3)) : mesh->SetTriangles(triangle);

        mesh->Bake();

        EXPECT_FALSE(mesh->IsBaked());
        EXPECT_TRUE(mesh->GetBakedBuffers().empty());
        EXPECT_EQ(mesh->BufferForFrame(keyA), nullptr);
        EXPECT_FALSE(mesh->HasContent());
    }
    // Empty lists are accepted but allocate no staging memory.
    m_mesh->SetVertices({});
    m_mesh->SetTriangles({});
    EXPECT_EQ(Allocations(), 0u) << "empty lists stage nothing";
}

TEST_F(Meshes, LinesSetTheirWidthAndTrianglesResetIt)
{
    m_mesh->SetLines({{0, 1}, {1, 2}, {2, 0}}, 1.0f);
    // Three lines of two indices give 6, the same count as two triangles below, so only IsLineList
    // tells the kinds apart.
    EXPECT_EQ(m_mesh->GetIndexCount(), 6u);
    EXPECT_TRUE(m_mesh->IsLineList());
    EXPECT_EQ(m_mesh->GetLineWidth(), 1.0f);
    m_mesh->SetLineWidth(3);
    EXPECT_EQ(m_mesh->GetLineWidth(), 3.0f);

    m_mesh->SetTriangles({{0, 1, 2}, {2, 1, 0}});

    EXPECT_EQ(m_mesh->GetIndexCount(), 6u);
    EXPECT_FALSE(m_mesh->IsLineList());
    // Setting triangles resets the line width to 0.
    EXPECT_EQ(m_mesh->GetLineWidth(), 0.0f);
}

TEST_F(Meshes, ABakedMeshHandsOutABuilderThatLogsAndChangesNothingUntilReopened)
{
    Fill();
    m_mesh->Bake();
    // A snapshot of memory statistics, to show afterwards that the null builder's calls allocated
    // and freed nothing.
    const auto before = m_device->GetAllocator().GetMemory().GetStatistics();

    IMeshBuilder* builder = m_mesh->GetBuilder(false);
    builder->SetVertices(Vertices(5));
    builder->SetLines({{0, 1}}, 2.0f);

    EXPECT_EQ(builder, &NullMeshBuilder::Shared());
    // Each of the two calls to the null builder logged the same error once.
    EXPECT_EQ(m_log->Errors(), (std::vector<std::string>(2, "Attemptes to modify already baked mesh!")));
    EXPECT_EQ(m_mesh->GetVertexBytes(), 3 * sizeof(Vertex));
    EXPECT_EQ(m_mesh->GetIndexCount(), 3u);
    EXPECT_EQ(m_device->GetAllocator().GetMemory().GetStatistics(), before);

    // Reopening hands back the mesh itself as its builder and clears the baked flag.
    EXPECT_EQ(m_mesh->GetBuilder(true), static_cast<IMeshBuilder*>(m_mesh.get()));
    EXPECT_FALSE(m_mesh->IsBaked());
    EXPECT_EQ(m_mesh->GetBakedBuffers().size(), 1u) << "reopening only clears the flag";
}

TEST_F(Meshes, AReopenedMeshThatIsNotFilledAgainDrawsNothing)
{
    Fill();
    m_mesh->Bake();
    ASSERT_NE(m_mesh->BufferForFrame(keyA), nullptr);

    m_mesh->GetBuilder(true);
    // Baking a reopened mesh without new lists gives no buffer to draw, although HasContent stays
    // true.
    m_mesh->Bake();

    EXPECT_EQ(m_mesh->BufferForFrame(keyA), nullptr);
    EXPECT_TRUE(m_mesh->HasContent());
}

TEST_F(Meshes, ARefilledMeshKeepsItsOldBufferUntilEveryFrameKeyHasDrawnTheNewOne)
{
    Fill();
    m_mesh->Bake();
    // Both keys draw the first baked buffer, so it carries both their marks.
    MemoryBuffer* old = m_mesh->GetBakedBuffers().front().get();
    EXPECT_EQ(m_mesh->BufferForFrame(keyA), old);
    EXPECT_EQ(m_mesh->BufferForFrame(keyB), old);

    m_mesh->GetBuilder(true);
    Fill(4);
    m_mesh->Bake();
    MemoryBuffer* refilled = m_mesh->GetBakedBuffers().front().get();
    ASSERT_NE(refilled, old);

    // Key A switches at once, but the old buffer moves to the back of the list and keeps only key
    // B's mark.
    EXPECT_EQ(m_mesh->BufferForFrame(keyA), refilled);
    ASSERT_EQ(m_mesh->GetBakedBuffers().size(), 2u) << "key B may still draw the old buffer";
    EXPECT_EQ(m_mesh->GetBakedBuffers().back()->FrameMarks(), std::set<std::uint64_t>{keyB});
    EXPECT_EQ(m_mesh->BufferForFrame(keyA), refilled);
    EXPECT_EQ(m_mesh->GetBakedBuffers().size(), 2u);

    // Once key B has drawn the new buffer, the old one is released and its memory freed, and the
    // new buffer carries both marks.
    EXPECT_EQ(m_mesh->BufferForFrame(keyB), refilled);
    EXPECT_EQ(m_mesh->GetBakedBuffers().size(), 1u);
    EXPECT_EQ(Allocations(), 1u);
    EXPECT_EQ(refilled->FrameMarks(), (std::set<std::uint64_t>{keyA, keyB}));
}
} // namespace
} // namespace Vulkan
