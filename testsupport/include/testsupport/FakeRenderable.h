#pragma once
// A renderable of the fake renderer (FakePrism.h): it keeps what its mesh builder was given, the
// instances and pools made from it, for the test to inspect. Draw() stands for the renderer's
// draw: it bakes the mesh as the real one does and starts a new frame for the transients pools.
// Header-only, so a test that uses it links prism_headers and nothing of the renderer.
#include <prism/Renderable.h>
#include <prism/RenderedContentKind.h>

#include <flourish/Effects.h>
#include <toolbelt/Singleton.h>

#include <boost/intrusive_ptr.hpp>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Test
{
// The builder a drawn mesh hands out unless reopened: it changes nothing and counts the attempts.
class IgnoringMeshBuilder final : public Vulkan::IMeshBuilder
{
public:
    void SetBounds(const Common::AlignedBox<float>&) override { ++m_ignoredCalls; }
    void SetPalettedVertices(const std::vector<Vulkan::PalettedVertex>&) override { ++m_ignoredCalls; }
    void SetVertices(const std::vector<Vulkan::Vertex>&) override { ++m_ignoredCalls; }
    void SetTriangles(const std::vector<Vulkan::IndexTriangle>&) override { ++m_ignoredCalls; }
    void SetLines(const std::vector<Vulkan::IndexLine>&, float) override { ++m_ignoredCalls; }
    void SetLineWidth(unsigned short) override { ++m_ignoredCalls; }
    // A drawn mesh never looks empty.
    bool IsEmpty() const override { return false; }

    int m_ignoredCalls = 0;
};

// What a mesh was last filled with: a vertex list of either format replaces the other, a line list
// and a triangle list replace each other. Baking follows the real mesh: a draw bakes only while
// both vertices and indices wait, and a baked mesh's builder ignores every change until reopened.
class FakeMesh final : public Vulkan::IMesh, public Vulkan::IMeshBuilder
{
public:
    bool HasContent() const override { return m_baked || Waiting() || m_everBaked; }
    Common::AlignedBox<float> GetBounds() const override { return m_bounds; }
    Vulkan::IMeshBuilder* GetBuilder(bool reopen) override
    {
        if (reopen)
        {
            m_baked = false;
        }
        return m_baked ? static_cast<Vulkan::IMeshBuilder*>(&m_ignoring) : this;
    }

    void SetBounds(const Common::AlignedBox<float>& bounds) override { m_bounds = bounds; }
    void SetPalettedVertices(const std::vector<Vulkan::PalettedVertex>& vertices) override
    {
        m_palettedVertices = vertices;
        m_vertices.clear();
        m_verticesWaiting = !vertices.empty();
        ++m_vertexFills;
    }
    void SetVertices(const std::vector<Vulkan::Vertex>& vertices) override
    {
        m_vertices = vertices;
        m_palettedVertices.clear();
        m_verticesWaiting = !vertices.empty();
        ++m_vertexFills;
    }
    void SetTriangles(const std::vector<Vulkan::IndexTriangle>& triangles) override
    {
        m_triangles = triangles;
        m_lines.clear();
        m_lineWidth = 0.0f;
        m_indicesWaiting = !triangles.empty();
    }
    void SetLines(const std::vector<Vulkan::IndexLine>& lines, float width) override
    {
        m_lines = lines;
        m_triangles.clear();
        m_lineWidth = width;
        m_indicesWaiting = !lines.empty();
    }
    void SetLineWidth(unsigned short width) override { m_lineWidth = width; }
    bool IsEmpty() const override { return !Waiting() && !m_baked; }

    // What the renderer's draw does to the mesh.
    void Draw()
    {
        if (!m_baked && Waiting())
        {
            m_baked = m_everBaked = true;
            m_verticesWaiting = m_indicesWaiting = false;
        }
    }
    bool IsBaked() const { return m_baked; }
    const IgnoringMeshBuilder& Ignoring() const { return m_ignoring; }

    Common::AlignedBox<float> m_bounds;
    std::vector<Vulkan::Vertex> m_vertices;
    std::vector<Vulkan::PalettedVertex> m_palettedVertices;
    std::vector<Vulkan::IndexTriangle> m_triangles;
    std::vector<Vulkan::IndexLine> m_lines;
    float m_lineWidth = 0.0f;
    int m_vertexFills = 0;

private:
    bool Waiting() const { return m_verticesWaiting && m_indicesWaiting; }

    IgnoringMeshBuilder m_ignoring;
    bool m_verticesWaiting = false;
    bool m_indicesWaiting = false;
    bool m_baked = false;
    bool m_everBaked = false;
};

// Effects are recorded by kind; with an effects service registered they are also written into
// the words as the real instance writes them (without one, the words stay as the test sets them).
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
    const std::string& GetName() const override { return m_name; }
    void SetEffect(Sfx::EffectKind kind, unsigned magnitude) override
    {
        m_effects[kind] = magnitude;
        if (Vyko::Singleton<Sfx::SEffects>::HasInstance())
        {
            Vyko::Singleton<Sfx::SEffects>::Instance()->SetEffect(kind, magnitude, m_words);
        }
    }
    void SetEffectFraction(Sfx::EffectKind kind, float fraction) override
    {
        m_fractions[kind] = fraction;
        if (Vyko::Singleton<Sfx::SEffects>::HasInstance())
        {
            Vyko::Singleton<Sfx::SEffects>::Instance()->SetEffectFraction(kind, fraction, m_words);
        }
    }
    Sfx::EffectWords GetEffects() const override { return m_words; }
    void ClearEffects() override
    {
        m_effects.clear();
        m_fractions.clear();
        m_words = {};
    }

    const std::string& Name() const { return m_name; }
    // How often the changeable placement was asked for.
    int TransformerChanges() const { return m_transformerChanges; }

    // The last magnitude and fraction set per kind since the last ClearEffects.
    std::map<Sfx::EffectKind, unsigned> m_effects;
    std::map<Sfx::EffectKind, float> m_fractions;
    Sfx::EffectWords m_words;

private:
    std::string m_name;
    Vulkan::StandardTransformer m_transformer;
    bool m_visible = true;
    int m_transformerChanges = 0;
};

// The instances a pool made, in order; the fakes never destroy or reuse one.
class FakeInstances
{
public:
    const std::vector<boost::intrusive_ptr<FakeInstance>>& Instances() const { return m_instances; }

protected:
    // The first instance made under the name; found by name, so benchmarks can make many.
    FakeInstance* Find(const std::string& name) const
    {
        const auto found = m_byName.find(name);
        return found == m_byName.end() ? nullptr : found->second;
    }
    FakeInstance* Make(const std::string& name)
    {
        m_instances.emplace_back(new FakeInstance(name));
        m_byName.try_emplace(name, m_instances.back().get());
        return m_instances.back().get();
    }
    void Forget()
    {
        m_instances.clear();
        m_byName.clear();
    }

    std::vector<boost::intrusive_ptr<FakeInstance>> m_instances;

private:
    std::unordered_map<std::string, FakeInstance*> m_byName;
};

// A named request gives the instance already made under that name, as the real pool does.
class FakeGeneralPool final : public Vulkan::IGeneralPool, public FakeInstances
{
public:
    boost::intrusive_ptr<Vulkan::IInstance> CreateInstance(const std::string& name) override
    {
        if (name.empty())
        {
            return Make("/G" + std::to_string(++m_unnamed));
        }
        FakeInstance* existing = Find(name);
        return existing != nullptr ? existing : Make(name);
    }
    void Clear() override { Forget(); }
    std::uint64_t GetCount() const override { return m_instances.size(); }
    void ShowAll() override
    {
        for (const auto& instance : m_instances)
        {
            instance->Show();
        }
    }
    void HideAll() override
    {
        for (const auto& instance : m_instances)
        {
            instance->Hide();
        }
    }
    bool IsAllShown() const override
    {
        return !m_instances.empty() &&
               std::all_of(m_instances.begin(), m_instances.end(), [](const auto& instance) { return instance->IsVisible(); });
    }
    void ReleaseInstances() override {}

private:
    unsigned m_unnamed = 0;
};

class FakeStaticPool final : public Vulkan::IStaticPool, public FakeInstances
{
public:
    boost::intrusive_ptr<Vulkan::IInstance> CreateInstance(const std::string& name) override
    {
        return Make(name.empty() ? "/S" + std::to_string(++m_unnamed) : name);
    }
    std::uint64_t GetCount() const override { return m_instances.size(); }
    void Show() override { m_shown = true; }
    void Hide() override { m_shown = false; }
    bool IsShown() const override { return m_shown; }
    void CleanUp() override {}

private:
    unsigned m_unnamed = 0;
    bool m_shown = true;
};

// Hands out its stock in order and grows it by one when it runs out; NewFrame starts again from
// the first. Trim keeps everything.
class FakeTransientsPool final : public Vulkan::ITransientsPool, public FakeInstances
{
public:
    Vulkan::IInstance* NextInstance() override
    {
        if (m_used == m_instances.size())
        {
            Make("/T" + std::to_string(m_used));
        }
        return m_instances[m_used++].get();
    }
    void Clear() override
    {
        Forget();
        m_used = 0;
    }
    std::uint64_t GetCount() const override { return m_instances.size(); }
    void Show() override { m_shown = true; }
    void Hide() override { m_shown = false; }
    bool IsShown() const override { return m_shown; }
    std::uint64_t Trim(std::uint32_t) override { return m_instances.size(); }

    void NewFrame() { m_used = 0; }
    // Handed out since the last frame.
    std::size_t Used() const { return m_used; }

private:
    std::size_t m_used = 0;
    bool m_shown = true;
};

class FakeRenderable final : public Vulkan::IRenderable
{
public:
    FakeRenderable(std::string name, Vulkan::RenderedContentKind kind) : m_name(std::move(name)), m_kind(kind)
    {
        m_generalPools["/Main"] = m_main;
    }

    Vulkan::IMeshBuilder* GetMeshBuilder(bool reopen) override
    {
        m_builderRequests.push_back(reopen);
        return m_mesh.GetBuilder(reopen);
    }
    Vulkan::IMesh* GetMesh() override { return &m_mesh; }
    const std::string& GetName() const override { return m_name; }
    boost::intrusive_ptr<Vulkan::IInstance> CreateInstance(const std::string& name) override
    {
        return m_main->CreateInstance(name);
    }
    bool IsPersistent() const override { return m_persistent; }
    void SetPersistent(bool persistent) override { m_persistent = persistent; }
    boost::intrusive_ptr<Vulkan::IGeneralPool> GetOrCreateGeneralPool(const std::string& name) override
    {
        return GetOrCreate(m_generalPools, name);
    }
    boost::intrusive_ptr<Vulkan::IGeneralPool> FindGeneralPool(const std::string& name) override
    {
        return Find(m_generalPools, name);
    }
    boost::intrusive_ptr<Vulkan::ITransientsPool> GetOrCreateTransientsPool(const std::string& name) override
    {
        return GetOrCreate(m_transientsPools, name);
    }
    boost::intrusive_ptr<Vulkan::ITransientsPool> FindTransientsPool(const std::string& name) override
    {
        return Find(m_transientsPools, name);
    }
    boost::intrusive_ptr<Vulkan::IStaticPool> GetOrCreateStaticPool(const std::string& name) override
    {
        return GetOrCreate(m_staticPools, name);
    }
    boost::intrusive_ptr<Vulkan::IStaticPool> FindStaticPool(const std::string& name) override
    {
        return Find(m_staticPools, name);
    }

    // What a draw by the renderer does: the mesh bakes, the transients pools start a new frame.
    void Draw()
    {
        m_mesh.Draw();
        for (const auto& [name, pool] : m_transientsPools)
        {
            pool->NewFrame();
        }
    }

    const std::string& Name() const { return m_name; }
    Vulkan::RenderedContentKind Kind() const { return m_kind; }
    const FakeMesh& Mesh() const { return m_mesh; }
    const IgnoringMeshBuilder& Ignoring() const { return m_mesh.Ignoring(); }
    // The reopen argument of every GetMeshBuilder call, in order.
    const std::vector<bool>& BuilderRequests() const { return m_builderRequests; }
    // The instances of the general pool "/Main".
    const std::vector<boost::intrusive_ptr<FakeInstance>>& Instances() const { return m_main->Instances(); }
    const std::map<std::string, boost::intrusive_ptr<FakeGeneralPool>>& GeneralPools() const { return m_generalPools; }
    const std::map<std::string, boost::intrusive_ptr<FakeStaticPool>>& StaticPools() const { return m_staticPools; }
    const std::map<std::string, boost::intrusive_ptr<FakeTransientsPool>>& TransientsPools() const
    {
        return m_transientsPools;
    }

private:
    template <class Pool>
    static boost::intrusive_ptr<Pool> GetOrCreate(std::map<std::string, boost::intrusive_ptr<Pool>>& pools,
                                                  const std::string& name)
    {
        auto& pool = pools[name];
        if (!pool)
        {
            pool = new Pool();
        }
        return pool;
    }
    template <class Pool>
    static boost::intrusive_ptr<Pool> Find(const std::map<std::string, boost::intrusive_ptr<Pool>>& pools,
                                           const std::string& name)
    {
        const auto found = pools.find(name);
        return found == pools.end() ? nullptr : found->second;
    }

    std::string m_name;
    Vulkan::RenderedContentKind m_kind;
    FakeMesh m_mesh;
    bool m_persistent = false;
    std::vector<bool> m_builderRequests;
    boost::intrusive_ptr<FakeGeneralPool> m_main{new FakeGeneralPool()};
    std::map<std::string, boost::intrusive_ptr<FakeGeneralPool>> m_generalPools;
    std::map<std::string, boost::intrusive_ptr<FakeStaticPool>> m_staticPools;
    std::map<std::string, boost::intrusive_ptr<FakeTransientsPool>> m_transientsPools;
};
} // namespace Test
