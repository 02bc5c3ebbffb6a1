#pragma once
// A renderer that draws nothing: it files renderables by name and kind as the real one does
// (by draw rank, so a kind above 12 is the sky box), records every look-up and offline frame, and
// hands out a recording studio. Register it for a test with
//   Test::Registered<Vulkan::SPrism, Test::FakePrism> prism;
// Header-only: a test that uses it links prism_headers and artkit_headers (the libraries are not
// needed).
#include <testsupport/FakeRenderable.h>
#include <testsupport/FakeStudio.h>

#include <artkit/PixelArray.h>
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

    struct OfflineFrame
    {
        Vyko::two_dimensional_coordinate<unsigned short> size;
        Vulkan::RenderedContentKinds kinds;
    };

    void RunOnscreenFrame() override { ++m_frames; }
    // Records the request and answers with the preset image (null unless the test sets one).
    boost::intrusive_ptr<Tools::IPixelArray> RunOfflineFrame(Vyko::two_dimensional_coordinate<unsigned short> size,
                                                             const Vulkan::RenderedContentKinds& kinds) override
    {
        m_offlineFrames.push_back({size, kinds});
        return m_offlineImage;
    }
    // Null unless the test sets one.
    Window::IWindow* GetWindow() override { return m_window; }
    Vulkan::IStudio* GetStudio() override { return m_studio.get(); }

    Vulkan::IRenderable* GetOrCreateRenderable(const std::string& name, Vulkan::RenderedContentKind kind) override
    {
        m_lookUps.push_back({true, name, kind});
        auto& renderable = m_renderables[{Vulkan::DrawRank(kind), name}];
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

    void RemoveRenderable(const std::string& name, Vulkan::RenderedContentKind kind) override
    {
        m_removed.emplace_back(name, kind);
        m_renderables.erase({Vulkan::DrawRank(kind), name});
    }

    Vulkan::IUnitTests* GetUnitTests() override { return &m_unitTests; }

    // Null when nothing of that name is filed under that kind.
    FakeRenderable* Renderable(const std::string& name, Vulkan::RenderedContentKind kind) const
    {
        const auto found = m_renderables.find({Vulkan::DrawRank(kind), name});
        return found == m_renderables.end() ? nullptr : found->second.get();
    }
    std::size_t RenderableCount() const { return m_renderables.size(); }
    const std::vector<LookUp>& LookUps() const { return m_lookUps; }
    FakeStudio& Studio() { return *m_studio; }
    int Frames() const { return m_frames; }
    // Every RemoveRenderable call, in order.
    const std::vector<std::pair<std::string, Vulkan::RenderedContentKind>>& Removed() const { return m_removed; }
    const std::vector<OfflineFrame>& OfflineFrames() const { return m_offlineFrames; }
    int UnitTestRuns() const { return m_unitTests.m_runs; }

    boost::intrusive_ptr<Tools::IPixelArray> m_offlineImage;
    Window::IWindow* m_window = nullptr;

private:
    class CountingUnitTests final : public Vulkan::IUnitTests
    {
    public:
        void Run() override { ++m_runs; }
        void Update() override {}

        int m_runs = 0;
    };

    // Keyed by draw rank, as the real renderer files its content.
    std::map<std::pair<std::uint32_t, std::string>, boost::intrusive_ptr<FakeRenderable>> m_renderables;
    std::vector<LookUp> m_lookUps;
    std::vector<std::pair<std::string, Vulkan::RenderedContentKind>> m_removed;
    std::vector<OfflineFrame> m_offlineFrames;
    CountingUnitTests m_unitTests;
    boost::intrusive_ptr<FakeStudio> m_studio{new FakeStudio()};
    int m_frames = 0;
};
} // namespace Test
