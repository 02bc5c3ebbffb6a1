#pragma once
// What the tests of the primitives library share: a registered fake renderer that shows what a
// published mesh became, and the vector arithmetic to check it with.
#include <primitives/PrimitivesFactory.h>

#include <testsupport/FakePrism.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace PrimitivesTest
{
using Vector = Vyko::three_dimensional_coordinate<float>;
using Mesh = boost::intrusive_ptr<Primitives::IMesh>;

inline Vector Minus(const Vector& a, const Vector& b)
{
    return {a.m_x - b.m_x, a.m_y - b.m_y, a.m_z - b.m_z};
}

inline Vector Cross(const Vector& a, const Vector& b)
{
    return {a.m_y * b.m_z - a.m_z * b.m_y, a.m_z * b.m_x - a.m_x * b.m_z, a.m_x * b.m_y - a.m_y * b.m_x};
}

inline float Dot(const Vector& a, const Vector& b)
{
    return a.m_x * b.m_x + a.m_y * b.m_y + a.m_z * b.m_z;
}

template <class Vertex>
Vector Position(const Vertex& vertex)
{
    return {vertex.position.m_x, vertex.position.m_y, vertex.position.m_z};
}

template <class Vertex>
Vector Normal(const Vertex& vertex)
{
    return {vertex.normal.m_x, vertex.normal.m_y, vertex.normal.m_z};
}

class PrimitivesFactory : public ::testing::Test
{
protected:
    // Publishes the mesh and returns what the renderer's mesh builder received.
    const ::Test::FakeMesh& Published(const Mesh& mesh, const std::string& name = "Shape")
    {
        m_factory->PublishRenderable(mesh, name);
        return m_prism->Renderable(name, Vulkan::RenderedContentKind::Triangles)->Mesh();
    }

    ::Test::Registered<Vulkan::SPrism, ::Test::FakePrism> m_prism;
    std::unique_ptr<Primitives::SPrimitivesFactory> m_factory{Primitives::ManufacturePrimitivesFactory()};
};
} // namespace PrimitivesTest
