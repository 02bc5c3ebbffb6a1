/*
 * Checks that FakeRenderable's mesh builder answers IsEmpty as the renderer's mesh does. It counts
 * as filled only once both vertices and triangles are non-empty, and it stays filled through Draw.
 * Asking for the builder with true reopens the mesh and empties it. After Draw, builder calls are
 * counted as ignored until the mesh is reopened.
 */
#include <testsupport/FakeRenderable.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Test::FakeRenderable;

// One default-made element of each kind: only the counts matter for emptiness, not the content.
const std::vector<Vulkan::Vertex> OneVertex(1);
const std::vector<Vulkan::IndexTriangle> OneTriangle(1);

// Widget code decides on IsEmpty whether a mesh still needs filling, so the fake answers as the
// renderer's mesh does.
struct EmptinessCase
{
    const char* name;
    std::function<void(FakeRenderable&)> steps;
    bool empty;
};

class FakeMeshEmptiness : public ::testing::TestWithParam<EmptinessCase>
{
};

TEST_P(FakeMeshEmptiness, FollowsTheRenderersMesh)
{
    FakeRenderable renderable("Panel", Vulkan::RenderedContentKind::OverlayTriangles);
    GetParam().steps(renderable);
    // The builder is fetched with false, because asking with true would itself empty a drawn mesh,
    // as DrawnThenReopened shows.
    EXPECT_EQ(renderable.GetMeshBuilder(false)->IsEmpty(), GetParam().empty);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FakeMeshEmptiness,
    ::testing::Values(
        EmptinessCase{"New", [](FakeRenderable&) {}, true},
        EmptinessCase{"VerticesOnly", [](FakeRenderable& r) { r.GetMeshBuilder(false)->SetVertices(OneVertex); }, true},
        EmptinessCase{"Filled",
                      [](FakeRenderable& r) {
                          r.GetMeshBuilder(false)->SetVertices(OneVertex);
                          r.GetMeshBuilder(false)->SetTriangles(OneTriangle);
                      },
                      false},
        EmptinessCase{"FilledWithEmptyLists",
                      [](FakeRenderable& r) {
                          // Setting lists that hold nothing still leaves the mesh empty.
                          r.GetMeshBuilder(false)->SetVertices({});
                          r.GetMeshBuilder(false)->SetTriangles({});
                      },
                      true},
        EmptinessCase{"Drawn",
                      [](FakeRenderable& r) {
                          r.GetMeshBuilder(false)->SetVertices(OneVertex);
                          r.GetMeshBuilder(false)->SetTriangles(OneTriangle);
                          r.Draw();
                      },
                      false},
        EmptinessCase{"DrawnWithoutIndices",
                      [](FakeRenderable& r) {
                          r.GetMeshBuilder(false)->SetVertices(OneVertex);
                          // Vertices without triangles stay empty even when drawn.
                          r.Draw();
                      },
                      true},
        EmptinessCase{"DrawnThenReopened",
                      [](FakeRenderable& r) {
                          r.GetMeshBuilder(false)->SetVertices(OneVertex);
                          r.GetMeshBuilder(false)->SetTriangles(OneTriangle);
                          r.Draw();
                          // Only the reopening call follows Draw, with nothing set afterwards, so
                          // reopening alone empties the builder.
                          r.GetMeshBuilder(true);
                      },
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FakeMesh, ADrawnMeshIgnoresChangesUntilReopened)
{
    FakeRenderable renderable("Panel", Vulkan::RenderedContentKind::OverlayTriangles);
    renderable.GetMeshBuilder(false)->SetVertices(OneVertex);
    renderable.GetMeshBuilder(false)->SetTriangles(OneTriangle);
    renderable.Draw();

    // After Draw this call is ignored: the ignored count rises to 1 and the mesh keeps its single
    // vertex.
    renderable.GetMeshBuilder(false)->SetVertices({});
    EXPECT_EQ(renderable.Ignoring().m_ignoredCalls, 1);
    EXPECT_EQ(renderable.Mesh().m_vertices.size(), 1u);

    // Reopened, the same change applies and clears the vertices.
    renderable.GetMeshBuilder(true)->SetVertices({});
    EXPECT_TRUE(renderable.Mesh().m_vertices.empty());
    // The mesh returned by GetMesh still reports content after the builder's vertices are cleared.
    EXPECT_TRUE(renderable.GetMesh()->HasContent());
}
} // namespace
