// The girder cage as the renderer receives it, and its life between Show, Hide and Rebuild.
#include "GizmosServices.h"

#include <testsupport/Printers.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Point = Vyko::three_dimensional_coordinate<float>;
using Color = Vyko::four_dimensional_coordinate<float>;
using ::testing::ElementsAre;

// Expected colours of lines running along x, y and z, and of every line's far end.
const Color Red{1, 0, 0, 1};
const Color Green{0, 1, 0, 1};
const Color Blue{0, 0, 1, 1};
const Color White{1, 1, 1, 1};

// Drops w, which is checked separately as 1 for every vertex.
Point PositionOf(const Vulkan::Vertex& vertex)
{
    return {vertex.position.m_x, vertex.position.m_y, vertex.position.m_z};
}

// A line as its two ends and the colour it starts in.
struct Segment
{
    Point from;
    Point to;
    Color color;

    // Defaulted equality compares all three members so matchers can compare whole segments;
    // operator<< prints mismatches readably.
    friend bool operator==(const Segment&, const Segment&) = default;
    friend std::ostream& operator<<(std::ostream& stream, const Segment& segment)
    {
        return stream << segment.from << " to " << segment.to << " from " << segment.color;
    }
};

// Fixture whose helpers read back the single line renderable the cage fills, named Girder Mesh.
class GirderCage : public GizmosTest::WithGizmos
{
protected:
    ::Test::FakeRenderable* Girders() const
    {
        return m_prism->Renderable("Girder Mesh", Vulkan::RenderedContentKind::Lines);
    }
    const ::Test::FakeMesh& Mesh() const { return Girders()->Mesh(); }

    // Rebuilds each index line from the mesh, taking the colour of its first vertex, the end that
    // carries the axis colour.
    std::vector<Segment> Segments() const
    {
        std::vector<Segment> segments;
        for (const auto& line : Mesh().m_lines)
        {
            // at() throws on an index beyond the vertices, turning a bad index into a test failure
            // instead of an out-of-range read.
            const auto& from = Mesh().m_vertices.at(line.m_first);
            segments.push_back({PositionOf(from), PositionOf(Mesh().m_vertices.at(line.m_second)), from.color});
        }
        return segments;
    }
};

TEST_F(GirderCage, HandsItsLinesOverFaceByFaceWhenFirstShown)
{
    // Spacing 1, girders 10 long, 2 lines across and 1 layer: three lines per face at -1, 0 and 1,
    // each running from -5 to 5.
    const auto cage = m_gizmos->CreateCage(1.0f, 10.0f, 2, 1);
    // Making the cage touches no renderer; its geometry waits for Show.
    EXPECT_THAT(m_prism->LookUps(), ::testing::IsEmpty());

    cage->Show();

    ASSERT_NE(Girders(), nullptr);
    // Faces 5, 0, 2, 4, 1, 3, each with its lines at -1, 0 and 1 across the one layer at 0.
    EXPECT_THAT(Segments(), ElementsAre(Segment{{0, -1, -5}, {0, -1, 5}, Blue}, Segment{{0, 0, -5}, {0, 0, 5}, Blue},
                                        Segment{{0, 1, -5}, {0, 1, 5}, Blue},
                                        Segment{{-5, -1, 0}, {5, -1, 0}, Red}, Segment{{-5, 0, 0}, {5, 0, 0}, Red},
                                        Segment{{-5, 1, 0}, {5, 1, 0}, Red},
                                        Segment{{0, -5, -1}, {0, 5, -1}, Green}, Segment{{0, -5, 0}, {0, 5, 0}, Green},
                                        Segment{{0, -5, 1}, {0, 5, 1}, Green},
                                        Segment{{-1, 0, -5}, {-1, 0, 5}, Blue}, Segment{{0, 0, -5}, {0, 0, 5}, Blue},
                                        Segment{{1, 0, -5}, {1, 0, 5}, Blue},
                                        Segment{{-5, 0, -1}, {5, 0, -1}, Red}, Segment{{-5, 0, 0}, {5, 0, 0}, Red},
                                        Segment{{-5, 0, 1}, {5, 0, 1}, Red},
                                        Segment{{-1, -5, 0}, {-1, 5, 0}, Green}, Segment{{0, -5, 0}, {0, 5, 0}, Green},
                                        Segment{{1, -5, 0}, {1, 5, 0}, Green}));
    // 1 layer · 6 faces · 3 lines · 2 ends = 36 vertices.
    ASSERT_EQ(Mesh().m_vertices.size(), 36u);
    // Each line joins two consecutive vertices of its own, and its second end is white.
    for (std::uint16_t line = 0; line < Mesh().m_lines.size(); ++line)
    {
        EXPECT_EQ(Mesh().m_lines[line], (Vulkan::IndexLine{std::uint16_t(2 * line), std::uint16_t(2 * line + 1)}));
        EXPECT_EQ(Mesh().m_vertices[2 * line + 1].color, White) << "line " << line;
    }
    for (const auto& vertex : Mesh().m_vertices)
    {
        EXPECT_EQ(vertex.position.m_w, 1.0f);
        EXPECT_EQ(vertex.uv, (Vyko::two_dimensional_coordinate<float>{0, 0}));
        EXPECT_EQ(vertex.normal, (Color{0, 0, 0, 1}));
        EXPECT_EQ(vertex.effects.m_words, GizmosTest::UnlitWords);
    }
    EXPECT_EQ(Mesh().m_lineWidth, 0.5f);
    // One builder request, not reopened, since the mesh had never been drawn.
    EXPECT_THAT(Girders()->BuilderRequests(), ElementsAre(false));
    ASSERT_EQ(Girders()->Instances().size(), 1u);
    EXPECT_EQ(Girders()->Instances()[0]->Name(), "Cage");
    EXPECT_TRUE(Girders()->Instances()[0]->IsVisible());
}

// A layout case: inputs for the cage and the offsets expected of its layers and of the lines
// across them.
struct Spacing
{
    const char* name;
    float spacing;
    std::uint32_t lineCount;
    std::uint32_t layerCount;
    std::vector<float> layerOffsets;
    std::vector<float> lineOffsets;
};

void PrintTo(const Spacing& spacing, std::ostream* stream)
{
    *stream << spacing.name;
}

class CageSpacing : public GirderCage, public ::testing::WithParamInterface<Spacing>
{
};

// Layers sit at i · spacing - half the layer count rounded down (not scaled by the spacing), lines
// at (j - half the line count rounded down) · spacing.
TEST_P(CageSpacing, PlacesLayersAndLinesAroundTheirRoundedDownMiddle)
{
    const Spacing& spacing = GetParam();
    // Girders stay 10 long; only spacing and counts vary.
    const auto cage = m_gizmos->CreateCage(spacing.spacing, 10.0f, spacing.lineCount, spacing.layerCount);
    cage->Show();

    // Each layer starts with face 5, whose lines lie in the plane x = layer offset, spaced along y.
    const std::size_t segmentsPerFace = spacing.lineCount + 1;
    // Six faces, each of lineCount + 1 lines with two vertices, make one layer's share of the
    // vertex list.
    const std::size_t verticesPerLayer = 6 * segmentsPerFace * 2;
    const auto& vertices = Mesh().m_vertices;
    ASSERT_EQ(vertices.size(), spacing.layerCount * verticesPerLayer);
    std::vector<float> layerOffsets;
    for (std::size_t layer = 0; layer < spacing.layerCount; ++layer)
    {
        // The first vertex of each layer starts face 5, so its x is that layer's offset.
        layerOffsets.push_back(vertices[layer * verticesPerLayer].position.m_x);
    }
    std::vector<float> lineOffsets;
    for (std::size_t line = 0; line < segmentsPerFace; ++line)
    {
        // Within layer 0's face 5, the start of line j sits at vertex 2j and its y is that line's
        // offset.
        lineOffsets.push_back(vertices[2 * line].position.m_y);
    }
    EXPECT_EQ(layerOffsets, spacing.layerOffsets);
    EXPECT_EQ(lineOffsets, spacing.lineOffsets);
}

// OddLayersWideApart traced: three layers halve to 1, so offsets are 0·2-1, 1·2-1, 2·2-1 = -1, 1,
// 3; OddLines: three lines halve to 1, so (0..3 - 1) · 0.5 = -0.5, 0, 0.5, 1.
INSTANTIATE_TEST_SUITE_P(Layouts, CageSpacing,
                         ::testing::Values(Spacing{"OddLayersWideApart", 2.0f, 0, 3, {-1, 1, 3}, {0}},
                                           Spacing{"EvenLayers", 1.0f, 0, 2, {-1, 0}, {0}},
                                           Spacing{"OddLines", 0.5f, 3, 1, {0}, {-0.5f, 0, 0.5f, 1}},
                                           Spacing{"EvenLinesWideApart", 2.0f, 2, 1, {0}, {-2, 0, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A count case: requested line and layer counts and the vertex total expected after capping.
struct Counts
{
    const char* name;
    std::uint32_t lineCount;
    std::uint32_t layerCount;
    std::size_t vertices;
};

void PrintTo(const Counts& counts, std::ostream* stream)
{
    *stream << counts.name;
}

class CageCounts : public GirderCage, public ::testing::WithParamInterface<Counts>
{
};

// Counts above 25 count as 25; no lines across still leaves one line per face and layer.
TEST_P(CageCounts, BuildsTwoVerticesPerLine)
{
    const Counts& counts = GetParam();
    const auto cage = m_gizmos->CreateCage(1.0f, 10.0f, counts.lineCount, counts.layerCount);
    cage->Show();

    EXPECT_EQ(Mesh().m_vertices.size(), counts.vertices);
    ASSERT_EQ(Mesh().m_lines.size(), counts.vertices / 2);
    // The last line ends on the last vertex, so indices run contiguously with no 16-bit wrap even
    // at 7800 vertices.
    EXPECT_EQ(Mesh().m_lines.back().m_second, counts.vertices - 1);
}

// Totals are layers · 6 · (lines + 1) · 2 after capping at 25: TooManyLayers 25·6·1·2 = 300,
// TooManyLines 1·6·26·2 = 312, both 25·6·26·2 = 7800.
INSTANTIATE_TEST_SUITE_P(Caps, CageCounts,
                         ::testing::Values(Counts{"Small", 2, 1, 36}, Counts{"NoLinesAcross", 0, 1, 12},
                                           Counts{"TooManyLayers", 0, 100, 300}, Counts{"TooManyLines", 100, 1, 312},
                                           Counts{"TooManyOfBoth", 100, 100, 7800}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GirderCage, WithoutLayersHasNothingToShow)
{
    // Zero layers leave the vertex list empty, so Show returns before asking the prism for a
    // renderable.
    const auto cage = m_gizmos->CreateCage(1.0f, 10.0f, 2, 0);
    cage->Show();

    EXPECT_THAT(m_prism->LookUps(), ::testing::IsEmpty());
    EXPECT_EQ(m_prism->RenderableCount(), 0u);
}

TEST_F(GirderCage, ShownAgainAfterHideKeepsItsInstanceAndHandsOverNothing)
{
    const auto cage = m_gizmos->CreateCage(1.0f, 10.0f, 2, 1);
    cage->Show();
    // Drawn, so any later refill would need a reopened builder; none must happen here.
    Girders()->Draw();
    const ::Test::FakeInstance* instance = Girders()->Instances().at(0).get();

    cage->Hide();
    EXPECT_FALSE(instance->IsVisible());
    // With an existing hidden instance, Show only makes it visible again: no lookup, builder
    // request or vertex fill.
    cage->Show();

    EXPECT_TRUE(instance->IsVisible());
    EXPECT_EQ(Girders()->Instances().size(), 1u);
    EXPECT_EQ(m_prism->LookUps().size(), 1u);
    EXPECT_EQ(Girders()->BuilderRequests().size(), 1u);
    EXPECT_EQ(Mesh().m_vertexFills, 1);
}

TEST_F(GirderCage, ShownTwiceChangesNothing)
{
    const auto cage = m_gizmos->CreateCage(1.0f, 10.0f, 2, 1);
    cage->Show();
    // The instance is visible and the first Show emptied the vertex list, so the second Show does
    // nothing.
    cage->Show();

    EXPECT_EQ(m_prism->LookUps().size(), 1u);
    EXPECT_EQ(Girders()->BuilderRequests().size(), 1u);
    EXPECT_EQ(Mesh().m_vertexFills, 1);
    EXPECT_TRUE(Girders()->Instances().at(0)->IsVisible());
}

TEST_F(GirderCage, RebuiltWhileShownDisappearsUntilShownWithItsNewLattice)
{
    const auto cage = m_gizmos->CreateCage(1.0f, 10.0f, 2, 1);
    cage->Show();
    Girders()->Draw();
    const ::Test::FakeInstance* instance = Girders()->Instances().at(0).get();

    // Spacing 2, girders 4 long, no lines across, 1 layer: one line per face through the origin,
    // running from -2 to 2.
    cage->Rebuild(2.0f, 4.0f, 0, 1);

    // Rebuild hides and drops the old instance but leaves the drawn mesh untouched: still one
    // vertex fill.
    EXPECT_FALSE(instance->IsVisible());
    EXPECT_EQ(Mesh().m_vertexFills, 1);

    cage->Show();

    // The drawn mesh only takes the new lattice through a reopened builder.
    EXPECT_THAT(Girders()->BuilderRequests(), ElementsAre(false, true));
    // No fill was refused by the drawn mesh.
    EXPECT_EQ(Girders()->Ignoring().m_ignoredCalls, 0);
    // Faces 5, 0, 2, 4, 1, 3 run along z, x, y, z, x, y, hence blue, red, green twice.
    EXPECT_THAT(Segments(), ElementsAre(Segment{{0, 0, -2}, {0, 0, 2}, Blue}, Segment{{-2, 0, 0}, {2, 0, 0}, Red},
                                        Segment{{0, -2, 0}, {0, 2, 0}, Green}, Segment{{0, 0, -2}, {0, 0, 2}, Blue},
                                        Segment{{-2, 0, 0}, {2, 0, 0}, Red}, Segment{{0, -2, 0}, {0, 2, 0}, Green}));
    // Show made a new instance, which comes last in the renderable's list.
    EXPECT_TRUE(Girders()->Instances().back()->IsVisible());
}
} // namespace
