#pragma once
// A renderable of the fake renderer (FakePrism.h): it keeps what its mesh builder was given and
// the instances made from it, for the test to inspect. Header-only, so a test that uses it links
// prism_headers and nothing of the renderer.
#include <prism/Renderable.h>
#include <prism/RenderedContentKind.h>

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Test
{
// What a mesh was last filled with; a line list and a triangle list replace each other.
class FakeMesh final : public Vulkan::IMeshBuilder
{
public:
    void SetVertices(const std::vector<Vulkan::Vertex>& vertices) override
    {
        m_vertices = vertices;
        ++m_vertexFills;
    }
    void SetTriangles(const std::vector<Vulkan::IndexTriangle>& triangles) override
    {
        m_triangles = triangles;
        m_lines.clear();
        m_lineWidth = 0.0f;
    }
    void SetLines(const std::vector<Vulkan::IndexLine>& lines, float width) override
    {
        m_lines = lines;
        m_triangles.clear();
        m_lineWidth = width;
    }

    std::vector<Vulkan::Vertex> m_vertices;
    std::vector<Vulkan::IndexTriangle> m_triangles;
    std::vector<Vulkan::IndexLine> m_lines;
    float m_lineWidth = 0.0f;
    int m_vertexFills = 0;
};

// The builder a drawn mesh hands out unless reopened: it changes nothing and counts the attempts.
class IgnoringMeshBuilder final : public Vulkan::IMeshBuilder
{
public:
    void SetVertices(const std::vector<Vulkan::Vertex>&) override { ++m_ignoredCalls; }
    void SetTriangles(const std::vector<Vulkan::IndexTriangle>&) override { ++m_ignoredCalls; }
    void SetLines(const std::vector<Vulkan::IndexLine>&, float) override { ++m_ignoredCalls; }

    int m_ignoredCalls = 0;
};

class FakeInstance final : public Vulkan::IInstance
{
public:
    explicit FakeInstance(std::string name) : m_name(std::move(name)), m_transformer(m_name + "/Transformer")
    {
        m_transformer.InitStandardOps();
    }

    const Vulkan::StandardTransformer& GetTransformer() const override { return m_transformer; }
    Vulkan::StandardTransformer& GetTransformer() override
    {
        ++m_transformerChanges;
        return m_transformer;
    }
    void Hide() override { m_visible = false; }
    void Show() override { m_visible = true; }
    bool IsVisible() const override { return m_visible; }

    const std::string& Name() const { return m_name; }
    // How often the changeable placement was asked for.
    int TransformerChanges() const { return m_transformerChanges; }

private:
    std::string m_name;
    Vulkan::StandardTransformer m_transformer;
    bool m_visible = true;
    int m_transformerChanges = 0;
};

class FakeRenderable final : public Vulkan::IRenderable
{
public:
    FakeRenderable(std::string name, Vulkan::RenderedContentKind kind) : m_name(std::move(name)), m_kind(kind) {}

    Vulkan::IMeshBuilder* GetMeshBuilder(bool reopen) override
    {
        m_builderRequests.push_back(reopen);
        if (reopen)
        {
            m_drawn = false;
        }
        return m_drawn ? static_cast<Vulkan::IMeshBuilder*>(&m_ignoring) : &m_mesh;
    }

    boost::intrusive_ptr<Vulkan::IInstance> CreateInstance(const std::string& name) override
    {
        m_instances.emplace_back(new FakeInstance(name));
        return m_instances.back();
    }

    // What a draw does to a real mesh: from now on only a reopened builder changes it.
    void Draw() { m_drawn = true; }

    const std::string& Name() const { return m_name; }
    Vulkan::RenderedContentKind Kind() const { return m_kind; }
    const FakeMesh& Mesh() const { return m_mesh; }
    const IgnoringMeshBuilder& Ignoring() const { return m_ignoring; }
    // The reopen argument of every GetMeshBuilder call, in order.
    const std::vector<bool>& BuilderRequests() const { return m_builderRequests; }
    const std::vector<boost::intrusive_ptr<FakeInstance>>& Instances() const { return m_instances; }

private:
    std::string m_name;
    Vulkan::RenderedContentKind m_kind;
    FakeMesh m_mesh;
    IgnoringMeshBuilder m_ignoring;
    bool m_drawn = false;
    std::vector<bool> m_builderRequests;
    std::vector<boost::intrusive_ptr<FakeInstance>> m_instances;
};
} // namespace Test
