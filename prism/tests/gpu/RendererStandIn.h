#pragma once
// The renderer service as world kinds find it through the registry, until the real service
// exists: its one real part is a studio (cameras, sun and ambient light, read from the
// configuration, which must be registered first); everything else answers empty and is not meant
// to be called. Register it for a test with
//   Test::Registered<Vulkan::SPrism, Test::RendererStandIn> renderer;
#include "StudioImpl.h"

#include <artkit/PixelArray.h>
#include <prism/Prism.h>

#include <boost/intrusive_ptr.hpp>

namespace Test
{
class RendererStandIn final : public Vulkan::SPrism
{
public:
    void RunOnscreenFrame() override {}
    boost::intrusive_ptr<Tools::IPixelArray> RunOfflineFrame(Vyko::two_dimensional_coordinate<unsigned short>,
                                                             const Vulkan::RenderedContentKinds&) override
    {
        return nullptr;
    }
    Window::IWindow* GetWindow() override { return nullptr; }
    Vulkan::IStudio* GetStudio() override { return m_studio.get(); }
    Vulkan::IRenderable* GetOrCreateRenderable(const std::string&, Vulkan::RenderedContentKind) override { return nullptr; }
    Vulkan::IRenderable* FindRenderable(const std::string&, Vulkan::RenderedContentKind) override { return nullptr; }
    void RemoveRenderable(const std::string&, Vulkan::RenderedContentKind) override {}
    Vulkan::IUnitTests* GetUnitTests() override { return nullptr; }

private:
    boost::intrusive_ptr<Vulkan::IStudio> m_studio{new Vulkan::StudioImpl(1.0f)};
};
} // namespace Test
