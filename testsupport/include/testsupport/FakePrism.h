#pragma once
// A renderer that draws nothing: it files renderables by name and kind, records every look-up,
// and hands out a recording studio. Register it for a test with
//   Test::Registered<Vulkan::SPrism, Test::FakePrism> prism;
// Header-only: a test that uses it links prism_headers (the renderer library is not needed).
#include <testsupport/FakeRenderable.h>
#include <testsupport/FakeStudio.h>

#include <prism/Prism.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Test
{
class FakePrism final : public Vulkan::SPrism
{
public:
    struct LookUp
    {
        bool creating; // GetOrCreateRenderable rather than FindRenderable
        std::string name;
        Vulkan::RenderedContentKind kind;

        friend bool operator==(const LookUp&, const LookUp&) = default;
    };

    void RunOnscreenFrame() override { ++m_frames; }
    Vulkan::IStudio* GetStudio() override { return m_studio.get(); }

    Vulkan::IRenderable* GetOrCreateRenderable(const std::string& name, Vulkan::RenderedContentKind kind) override
    {
        m_lookUps.push_back({true, name, kind});
        auto& renderable = m_renderables[{kind, name}];
        if (!renderable)
        {
            renderable = new FakeRenderable(name, kind);
        }
        return renderable.get();
    }

    Vulkan::IRenderable* FindRenderable(const std::string& name, Vulkan::RenderedContentKind kind) override
    {
        m_lookUps.push_back({false, name, kind});
        return Renderable(name, kind);
    }

    // Null when nothing of that name is filed under that kind.
    FakeRenderable* Renderable(const std::string& name, Vulkan::RenderedContentKind kind) const
    {
        const auto found = m_renderables.find({kind, name});
        return found == m_renderables.end() ? nullptr : found->second.get();
    }
    std::size_t RenderableCount() const { return m_renderables.size(); }
    const std::vector<LookUp>& LookUps() const { return m_lookUps; }
    FakeStudio& Studio() { return *m_studio; }
    int Frames() const { return m_frames; }

private:
    std::map<std::pair<Vulkan::RenderedContentKind, std::string>, boost::intrusive_ptr<FakeRenderable>> m_renderables;
    std::vector<LookUp> m_lookUps;
    boost::intrusive_ptr<FakeStudio> m_studio{new FakeStudio()};
    int m_frames = 0;
};
} // namespace Test
