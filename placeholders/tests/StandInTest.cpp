// The buildings as the primitives stand-in makes them: where their faces end up and which way
// they turn.
#include "Buildings.h"

#include <primitives/PrimitivesFactory.h>
#include <testsupport/FakePrism.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace
{
using Vector = Vyko::three_dimensional_coordinate<float>;
constexpr float Tolerance = 1e-5f;
constexpr float Unit = 1.0f / 16.0f;

class StandIn : public testing::Test
{
protected:
    // The building's vertices as the renderer receives them.
    const ::Test::FakeMesh& Published(const Placeholders::Mesh& building, const std::string& name)
    {
        m_primitives->PublishRenderable(building, name);
        return m_prism->Renderable(name, Vulkan::RenderedContentKind::Triangles)->Mesh();
    }

    ::Test::Registered<Vulkan::SPrism, ::Test::FakePrism> m_prism;
    ::Test::Registered<Primitives::SPrimitivesFactory> m_primitives =
        ::Test::Registered<Primitives::SPrimitivesFactory>::Adopt(Primitives::ManufacturePrimitivesFactory());
};

struct BuildingCase
{
    const char* name;
    std::function<Placeholders::Mesh(const Common::Rgb&)> build;
};

const BuildingCase Buildings[] = {
    {"input_warehouse", &Placeholders::BuildInputWarehouse},
    {"output_warehouse", &Placeholders::BuildOutputWarehouse},
    {"processor", &Placeholders::BuildProcessor},
};

Vector At(const Vulkan::Vertex& vertex)
{
    return {vertex.position.m_x, vertex.position.m_y, vertex.position.m_z};
}

TEST_F(StandIn, EveryBuildingFillsTheTilesInnerFourteenSixteenths)
{
    for (const auto& building : Buildings)
    {
        SCOPED_TRACE(building.name);
        const auto& mesh = Published(building.build({172, 50, 50}), building.name);
        ASSERT_FALSE(mesh.m_vertices.empty());
        Vector low{1.0f, 1.0f, 1.0f};
        Vector high{0.0f, 0.0f, 0.0f};
        for (const auto& vertex : mesh.m_vertices)
        {
            const auto at = At(vertex);
            low = {std::min(low.m_x, at.m_x), std::min(low.m_y, at.m_y), std::min(low.m_z, at.m_z)};
            high = {std::max(high.m_x, at.m_x), std::max(high.m_y, at.m_y), std::max(high.m_z, at.m_z)};
        }
        EXPECT_NEAR(low.m_x, Unit, Tolerance);
        EXPECT_NEAR(low.m_z, Unit, Tolerance);
        EXPECT_NEAR(high.m_x, 15.0f * Unit, Tolerance);
        EXPECT_NEAR(high.m_z, 15.0f * Unit, Tolerance);
        EXPECT_NEAR(low.m_y, 0.0f, Tolerance);
    }
}

// A culled renderer shows a face only from the side it turns to: the outer walls must turn
// outwards, and a building without floors has no face that turns down.
TEST_F(StandIn, EveryBuildingTurnsItsFacesOutwards)
{
    for (const auto& building : Buildings)
    {
        SCOPED_TRACE(building.name);
        const auto& mesh = Published(building.build({172, 50, 50}), building.name);
        int outerWallTriangles = 0;
        for (const auto& triangle : mesh.m_triangles)
        {
            const auto& first = mesh.m_vertices.at(triangle.m_first);
            const auto& second = mesh.m_vertices.at(triangle.m_second);
            const auto& third = mesh.m_vertices.at(triangle.m_third);
            const auto a = At(first);
            const auto b = At(second);
            const auto c = At(third);
            const Vector u{b.m_x - a.m_x, b.m_y - a.m_y, b.m_z - a.m_z};
            const Vector v{c.m_x - a.m_x, c.m_y - a.m_y, c.m_z - a.m_z};
            const Vector face{u.m_y * v.m_z - u.m_z * v.m_y, u.m_z * v.m_x - u.m_x * v.m_z, u.m_x * v.m_y - u.m_y * v.m_x};
            EXPECT_GE(face.m_y, -Tolerance * Tolerance) << "a face turned down";

            // The plane every corner shares, if it is one of the four outer walls.
            auto onPlane = [&](float Vector::*axis, float value) {
                return std::abs(a.*axis - value) < Tolerance && std::abs(b.*axis - value) < Tolerance &&
                       std::abs(c.*axis - value) < Tolerance;
            };
            const struct
            {
                float Vector::*axis;
                float value;
                float outwards;
            } walls[] = {{&Vector::m_x, Unit, -1.0f}, {&Vector::m_x, 15.0f * Unit, 1.0f},
                         {&Vector::m_z, Unit, -1.0f}, {&Vector::m_z, 15.0f * Unit, 1.0f}};
            for (const auto& wall : walls)
            {
                if (onPlane(wall.axis, wall.value))
                {
                    ++outerWallTriangles;
                    EXPECT_GT(face.*wall.axis * wall.outwards, 0.0f);
                    EXPECT_NEAR(first.normal.m_x * (wall.axis == &Vector::m_x ? wall.outwards : 0.0f) +
                                    first.normal.m_z * (wall.axis == &Vector::m_z ? wall.outwards : 0.0f),
                                1.0f, Tolerance)
                        << "the lit side is the shown side";
                }
            }
        }
        EXPECT_GE(outerWallTriangles, 8) << "two triangles on each outer wall at least";
    }
}

TEST_F(StandIn, ChimneysStandUprightOnTheWallsUnderTheirCaps)
{
    const auto& mesh = Published(Placeholders::BuildProcessor({175, 52, 52}), "processor");
    // On the ridge line, 14 * 0.33 from the left wall, at depths 4.5, 8 and 11.5; radius 2.
    const float axisX = (1.0f + 14.0f * 0.33f) * Unit;
    const float radius = 2.0f * Unit;
    for (const float axisZ : {4.5f * Unit, 8.0f * Unit, 11.5f * Unit})
    {
        SCOPED_TRACE(axisZ / Unit);
        int shaftFoot = 0;
        int shaftTop = 0;
        int cap = 0;
        for (const auto& vertex : mesh.m_vertices)
        {
            const auto at = At(vertex);
            const float distance = std::hypot(at.m_x - axisX, at.m_z - axisZ);
            // Neighbouring chimneys overlap this one's footprint, but not its centre and rim.
            const bool onRim = std::abs(distance - radius) < Tolerance;
            const bool onShaft = onRim && std::abs(vertex.normal.m_y) < Tolerance;
            const bool onCap = (onRim || distance < Tolerance) && std::abs(vertex.normal.m_y - 1.0f) < Tolerance;
            // The shaft stands on the walls' top, its sides upright; the cap closes its top.
            shaftFoot += onShaft && std::abs(at.m_y - 10.0f * Unit) < Tolerance;
            shaftTop += onShaft && std::abs(at.m_y - 30.0f * Unit) < Tolerance;
            cap += onCap && std::abs(at.m_y - 30.0f * Unit) < Tolerance;
        }
        EXPECT_EQ(shaftFoot, 9);
        EXPECT_EQ(shaftTop, 9);
        // Nine segments: a centre vertex per segment and the rim.
        EXPECT_EQ(cap, 18);
    }
}
} // namespace
