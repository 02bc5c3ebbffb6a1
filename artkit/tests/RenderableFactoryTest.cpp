// The guide shapes as the renderer receives them, built against a recording renderer, the real
// effects codec and the primitives stand-in.
#include "RenderableFactoryImpl.h"

#include <artkit/SrgbToLinear.h>
#include <flourish/Effects.h>
#include <primitives/PrimitivesFactory.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakePrism.h>
#include <testsupport/Registered.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
using Point = Vyko::three_dimensional_coordinate<float>;
using Vulkan::RenderedContentKind;
using ::testing::ElementsAre;

// An sRGB colour; the factory stores it on vertices after converting it to linear values.
const Common::Rgb Red{255, 0, 0};

// Drops the vertex position's w so positions compare as three-dimensional points.
Point PositionOf(const Vulkan::Vertex& vertex)
{
    return {vertex.position.m_x, vertex.position.m_y, vertex.position.m_z};
}

std::vector<Point> Positions(const ::Test::FakeMesh& mesh)
{
    std::vector<Point> positions;
    for (const auto& vertex : mesh.m_vertices)
    {
        positions.push_back(PositionOf(vertex));
    }
    return positions;
}

// Lines as pairs of end points, in order.
std::vector<std::pair<Point, Point>> Segments(const ::Test::FakeMesh& mesh)
{
    std::vector<std::pair<Point, Point>> segments;
    for (const auto& line : mesh.m_lines)
    {
        // at() makes a line index past the vertex list throw instead of reading beyond it.
        segments.emplace_back(PositionOf(mesh.m_vertices.at(line.m_first)), PositionOf(mesh.m_vertices.at(line.m_second)));
    }
    return segments;
}

// The expected index list when every line has its own two vertices: (0,1), (2,3), and so on.
std::vector<Vulkan::IndexLine> Pairs(std::uint16_t count)
{
    std::vector<Vulkan::IndexLine> lines;
    for (std::uint16_t index = 0; index < count; ++index)
    {
        lines.push_back({static_cast<std::uint16_t>(2 * index), static_cast<std::uint16_t>(2 * index + 1)});
    }
    return lines;
}

// Registers a fake prism that records the renderables, the effects codec and the primitives
// factory, each of which a test may release to see the factory fail.
class RenderableFactory : public ::testing::Test
{
protected:
    const ::Test::FakeMesh& LinesMesh(const std::string& name) const
    {
        // Looks the renderable up as a line renderable; a shape filed as triangles is not found
        // here.
        return m_prism->Renderable(name, RenderedContentKind::Lines)->Mesh();
    }

    ::Test::Registered<Vulkan::SPrism, ::Test::FakePrism> m_prism;
    ::Test::Registered<Sfx::SEffects> m_effects = ::Test::Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    ::Test::Registered<Primitives::SPrimitivesFactory> m_primitives =
        ::Test::Registered<Primitives::SPrimitivesFactory>::Adopt(Primitives::ManufacturePrimitivesFactory());
    boost::intrusive_ptr<Tools::IRenderableFactory> m_factory{new Tools::RenderableFactoryImpl()};
};

TEST_F(RenderableFactory, BoxIsAnUnlitWireBoxFromTheOriginToItsSize)
{
    auto* renderable = m_factory->GetBox({1.0f, 2.0f, 3.0f}, Red, "Model/Box");

    auto* filed = m_prism->Renderable("Model/Box", RenderedContentKind::Lines);
    ASSERT_NE(filed, nullptr);
    EXPECT_EQ(renderable, filed);
    const auto& mesh = filed->Mesh();
    // The four corners at z = 0 come first, then the same four at z = 3.
    EXPECT_THAT(Positions(mesh), ElementsAre(Point{0, 0, 0}, Point{1, 0, 0}, Point{1, 2, 0}, Point{0, 2, 0}, Point{0, 0, 3},
                                             Point{1, 0, 3}, Point{1, 2, 3}, Point{0, 2, 3}));
    const std::vector<Vulkan::IndexLine> edges{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {4, 7},
                                               {7, 3}, {1, 5}, {5, 6}, {6, 2}, {7, 6}, {4, 5}};
    EXPECT_EQ(mesh.m_lines, edges);
    EXPECT_EQ(mesh.m_lineWidth, 1.0f);

    Sfx::EffectWords unlit;
    // Encodes the no-light effect through the codec, for comparison with every vertex's effect
    // words.
    m_effects->SetEffect(Sfx::EffectKind::NoLight, 1, unlit);
    for (const auto& vertex : mesh.m_vertices)
    {
        // sRGB 255 and 0 stay 1 and 0 in linear values, so red stays (1,0,0).
        EXPECT_EQ(vertex.color, (Vyko::four_dimensional_coordinate<float>{1.0f, 0.0f, 0.0f, 1.0f}));
        EXPECT_EQ(vertex.position.m_w, 1.0f);
        EXPECT_EQ(vertex.uv, (Vyko::two_dimensional_coordinate<float>{0.0f, 0.0f}));
        EXPECT_EQ(vertex.normal, (Vyko::four_dimensional_coordinate<float>{0.0f, 0.0f, 0.0f, 1.0f}));
        EXPECT_EQ(vertex.effects, unlit);
    }
    EXPECT_THAT(filed->BuilderRequests(), ElementsAre(true, false));
}

TEST_F(RenderableFactory, ALineShapeIsRebuiltUnderTheSameNameAtEveryCall)
{
    auto* first = m_factory->GetBox({1.0f, 2.0f, 3.0f}, Red, "Model/Box");
    // Draws the first box, then calls again with a new size under the same name.
    static_cast<::Test::FakeRenderable*>(first)->Draw();
    auto* second = m_factory->GetBox({2.0f, 2.0f, 2.0f}, Red, "Model/Box");

    EXPECT_EQ(first, second);
    EXPECT_EQ(m_prism->RenderableCount(), 1u);
    // Vertex 6 is the far corner, once (1,2,3), now (2,2,2).
    EXPECT_EQ(Positions(LinesMesh("Model/Box"))[6], (Point{2, 2, 2}));
    // Two fills: the mesh was rebuilt in place rather than a second renderable being created.
    EXPECT_EQ(LinesMesh("Model/Box").m_vertexFills, 2);
}

TEST_F(RenderableFactory, ExtentBoxColoursEveryEdgeByItsAxis)
{
    const Common::Rgb x{190, 32, 32}, y{32, 190, 32}, z{32, 32, 190};
    m_factory->GetExtentBox({1.0f, 2.0f, 3.0f}, x, y, z, "Extent");
    const auto& mesh = LinesMesh("Extent");

    // 12 edges of two vertices each, so no vertex is shared and each edge can take its own axis
    // colour.
    ASSERT_EQ(mesh.m_vertices.size(), 24u);
    EXPECT_EQ(mesh.m_lines, Pairs(12));
    const std::vector<std::pair<Point, Point>> expected{
        {{0, 0, 0}, {1, 0, 0}}, {{1, 2, 0}, {0, 2, 0}}, {{1, 0, 3}, {0, 0, 3}}, {{0, 2, 3}, {1, 2, 3}},
        {{0, 2, 0}, {0, 0, 0}}, {{1, 2, 0}, {1, 0, 0}}, {{0, 2, 3}, {0, 0, 3}}, {{1, 2, 3}, {1, 0, 3}},
        {{0, 0, 3}, {0, 0, 0}}, {{1, 0, 3}, {1, 0, 0}}, {{1, 2, 3}, {1, 2, 0}}, {{0, 2, 3}, {0, 2, 0}},
    };
    EXPECT_EQ(Segments(mesh), expected);
    for (std::size_t line = 0; line < 12; ++line)
    {
        // The first four edges run along x, the next four along y, the last four along z.
        const auto& axisColor = line < 4 ? x : line < 8 ? y : z;
        EXPECT_EQ(mesh.m_vertices[2 * line].color, Tools::SrgbToLinear(axisColor)) << line;
        EXPECT_EQ(mesh.m_vertices[2 * line + 1].color, Tools::SrgbToLinear(axisColor)) << line;
    }
}

TEST_F(RenderableFactory, GridHasInteriorLinesStoppingShortOfTheBorder)
{
    // Four lines split the 10-wide side into five parts, at x = 2, 4, 6 and 8; one line splits the
    // 4-deep side at z = 2; each stops 0.005 short of the border.
    m_factory->GetGrid({10.0f, 4.0f}, {4, 1}, 0.005f, Red, "Grid");
    const auto& mesh = LinesMesh("Grid");

    EXPECT_EQ(mesh.m_lines, Pairs(5));
    const std::vector<std::pair<Point, Point>> expected{
        {{2, 0, 0.005f}, {2, 0, 3.995f}}, {{4, 0, 0.005f}, {4, 0, 3.995f}}, {{6, 0, 0.005f}, {6, 0, 3.995f}},
        {{8, 0, 0.005f}, {8, 0, 3.995f}}, {{0.005f, 0, 2}, {9.995f, 0, 2}},
    };
    EXPECT_EQ(Segments(mesh), expected);
}

TEST_F(RenderableFactory, GridWithoutLinesIsEmpty)
{
    m_factory->GetGrid({10.0f, 4.0f}, {0, 0}, 0.005f, Red, "Grid");
    EXPECT_TRUE(LinesMesh("Grid").m_vertices.empty());
    EXPECT_TRUE(LinesMesh("Grid").m_lines.empty());
}

TEST_F(RenderableFactory, ALineShapeBeyondSixteenBitIndicesIsRefusedAndLogged)
{
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
    // 32,768 lines of two vertices each fill the index range exactly.
    ASSERT_NE(m_factory->GetGrid({10.0f, 4.0f}, {32768, 0}, 0.0f, Red, "Grid"), nullptr);
    // 32,768 lines give vertex indices 0 to 65,535, the whole 16-bit range.
    EXPECT_EQ(LinesMesh("Grid").m_vertices.size(), 65536u);
    EXPECT_EQ(LinesMesh("Grid").m_lines.back(), (Vulkan::IndexLine{65534, 65535}));

    // One more line makes 32,769 lines and 65,538 vertices, so the call returns null and logs the
    // error.
    EXPECT_EQ(m_factory->GetGrid({10.0f, 4.0f}, {32768, 1}, 0.0f, Red, "Grid"), nullptr);
    EXPECT_EQ(LinesMesh("Grid").m_vertices.size(), 65536u) << "the grid built before stays";
    EXPECT_EQ(log->Errors(), std::vector<std::string>{"Line shape 'Grid' has 65538 vertices, more than a renderable can "
                                                      "index; it is not published."});
}

TEST_F(RenderableFactory, RectangleIsAnOutlineInTheXZPlane)
{
    m_factory->GetRectangle({3.0f, 2.0f}, Red, "Limits");
    const auto& mesh = LinesMesh("Limits");

    // Corners at y = 0, going round from the origin to (3,0,2).
    EXPECT_THAT(Positions(mesh), ElementsAre(Point{0, 0, 0}, Point{3, 0, 0}, Point{3, 0, 2}, Point{0, 0, 2}));
    const std::vector<Vulkan::IndexLine> outline{{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    EXPECT_EQ(mesh.m_lines, outline);
}

TEST_F(RenderableFactory, EveryShapeReturnsATrianglesRenderableOfItsNameUntouched)
{
    // A triangle renderable already holds the name; each line shape and the arrow must return it
    // as it is.
    auto* existing = m_prism->GetOrCreateRenderable("Taken", RenderedContentKind::Triangles);
    const auto& calls = std::vector<std::function<Vulkan::IRenderable*()>>{
        [&] { return m_factory->GetBox({1, 1, 1}, Red, "Taken"); },
        [&] { return m_factory->GetExtentBox({1, 1, 1}, Red, Red, Red, "Taken"); },
        [&] { return m_factory->GetGrid({1, 1}, {1, 1}, 0.0f, Red, "Taken"); },
        [&] { return m_factory->GetRectangle({1, 1}, Red, "Taken"); },
        [&] { return m_factory->GetArrow("Taken", Red, false); },
    };
    for (const auto& call : calls)
    {
        EXPECT_EQ(call(), existing);
    }
    EXPECT_EQ(m_prism->RenderableCount(), 1u);
    // None of the calls asked the existing renderable to rebuild.
    EXPECT_TRUE(m_prism->Renderable("Taken", RenderedContentKind::Triangles)->BuilderRequests().empty());
}

TEST_F(RenderableFactory, ALineShapeWithoutTheEffectsCodecBuildsNothing)
{
    // Without the codec the effect words cannot be encoded, so GetBox throws and files no line
    // renderable.
    m_effects.Release();
    EXPECT_THROW(m_factory->GetBox({1, 1, 1}, Red, "Box"), Vyko::MissingInstance);
    EXPECT_EQ(m_prism->Renderable("Box", RenderedContentKind::Lines), nullptr);
}

// The smallest box around every vertex of a mesh.
std::pair<Point, Point> Bounds(const ::Test::FakeMesh& mesh)
{
    // Starts from an inverted box so the first vertex sets both corners.
    Point low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    for (const auto& vertex : mesh.m_vertices)
    {
        low = {std::min(low.m_x, vertex.position.m_x), std::min(low.m_y, vertex.position.m_y), std::min(low.m_z, vertex.position.m_z)};
        high = {std::max(high.m_x, vertex.position.m_x), std::max(high.m_y, vertex.position.m_y),
                std::max(high.m_z, vertex.position.m_z)};
    }
    return {low, high};
}

TEST_F(RenderableFactory, ArrowIsALitSolidFiveLongAlongX)
{
    const Common::Rgb yellow{250, 250, 0};
    auto* arrow = m_factory->GetArrow("SunDirection", yellow, false);

    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow, m_prism->Renderable("SunDirection", RenderedContentKind::Triangles));
    const auto& mesh = m_prism->Renderable("SunDirection", RenderedContentKind::Triangles)->Mesh();
    EXPECT_FALSE(mesh.m_triangles.empty());
    const auto [low, high] = Bounds(mesh);
    EXPECT_NEAR(low.m_x, 0.0f, 1e-5f);
    // The shaft and head together run from x = 0 to x = 5.
    EXPECT_NEAR(high.m_x, 5.0f, 1e-5f);
    // The head is as wide as the primitives' unit radius, moved by the final offset.
    EXPECT_NEAR(high.m_y, 1.0f - 0.09375f, 1e-2f);
    EXPECT_NEAR(low.m_z, -1.0f - 0.1f, 2e-2f);
    for (const auto& vertex : mesh.m_vertices)
    {
        EXPECT_EQ(vertex.color, Tools::SrgbToLinear(yellow));
        // Empty effect words, unlike the no-light words of the line shapes.
        EXPECT_EQ(vertex.effects, Sfx::EffectWords{});
    }
}

TEST_F(RenderableFactory, FlippedArrowPointsAlongMinusX)
{
    m_factory->GetArrow("Back", Red, true);
    const auto [low, high] = Bounds(m_prism->Renderable("Back", RenderedContentKind::Triangles)->Mesh());
    // Flipped, the arrow spans −4 to 1 instead of 0 to 5: still five long, its far end on −x.
    EXPECT_NEAR(low.m_x, -4.0f, 1e-5f);
    EXPECT_NEAR(high.m_x, 1.0f, 1e-5f);
}

TEST_F(RenderableFactory, AnExistingArrowIsReturnedWithoutThePrimitives)
{
    auto* first = m_factory->GetArrow("ArrowX", Red, false);
    m_primitives.Release();
    // The colour and the flip differ, yet the existing arrow is returned without the primitives
    // factory.
    auto* second = m_factory->GetArrow("ArrowX", {0, 0, 255}, true);

    EXPECT_EQ(first, second);
    // A single fill: an arrow, unlike a line shape, is not rebuilt on a later call.
    EXPECT_EQ(m_prism->Renderable("ArrowX", RenderedContentKind::Triangles)->Mesh().m_vertexFills, 1);
    // A new name needs the primitives, so without them the call throws.
    EXPECT_THROW(m_factory->GetArrow("ArrowY", Red, false), Vyko::MissingInstance);
}

TEST(SrgbToLinear, ConvertsEachChannelThroughTheTransferCurve)
{
    const auto grey = Tools::SrgbToLinear({128, 128, 128});
    // 128/255 through the sRGB curve, ((0.502 + 0.055) / 1.055)^2.4, gives about 0.2159.
    EXPECT_NEAR(grey.m_x, 0.2159f, 1e-4f);
    EXPECT_EQ(grey.m_x, grey.m_z);
    EXPECT_EQ(grey.m_w, 1.0f);
    // Dark channels lie on the straight part of the curve.
    EXPECT_FLOAT_EQ(Tools::SrgbToLinear({10, 0, 255}).m_x, 10.0f / 255.0f / 12.92f);
    // 255 maps to exactly 1.
    EXPECT_EQ(Tools::SrgbToLinear({10, 0, 255}).m_z, 1.0f);
}
} // namespace
