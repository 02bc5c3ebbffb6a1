#pragma once
// The renderer service: the Vulkan stack, one content-rendering context per kind, the studio and
// the built-in render tests; on screen also the window, its surface, the swap chain and the frame
// pacer. The headless engine is the same object without the on-screen parts: no window, and an
// on-screen frame that does nothing. Made once per process by its factory; main thread only.
#include "checks/UnitTestsImpl.h"
#include "contexts/ContentRenderingContext.h"
#include "device/DebugAndValidationUtility.h"
#include "device/LogicalDevice.h"
#include "device/OwnedInstance.h"
#include "device/PhysicalDevices.h"
#include "device/WindowTarget.h"
#include "frames/SwapChainImageSource.h"
#include "frames/SwapChainPacer.h"
#include "pipeline/RenderPass.h"

#include <portal/Window.h>
#include <prism/Prism.h>

#include <boost/intrusive_ptr.hpp>

namespace Vulkan
{
class PrismImpl final : public SPrism
{
public:
    enum class Screen
    {
        // The window from the registry's window factory, drawn at every on-screen frame.
        Window,
        // Offline frames only; the studio's camera starts with aspect 1.
        None,
    };

    // Throws the failing step's error; what was made so far is released.
    explicit PrismImpl(Screen screen);
    ~PrismImpl() override;
    PrismImpl(const PrismImpl&) = delete;
    PrismImpl& operator=(const PrismImpl&) = delete;

    void RunOnscreenFrame() override;
    boost::intrusive_ptr<Tools::IPixelArray> RunOfflineFrame(Vyko::two_dimensional_coordinate<unsigned short> size,
                                                             const RenderedContentKinds& kinds) override;
    Window::IWindow* GetWindow() override { return m_window.get(); }
    IStudio* GetStudio() override { return m_studio.get(); }
    IRenderable* GetOrCreateRenderable(const std::string& name, RenderedContentKind kind) override;
    IRenderable* FindRenderable(const std::string& name, RenderedContentKind kind) override;
    void RemoveRenderable(const std::string& name, RenderedContentKind kind) override;
    IUnitTests* GetUnitTests() override;

    const ContentRenderingContexts& GetContexts() const { return m_contexts; }
    const boost::intrusive_ptr<LogicalDevice>& GetDevice() const { return m_device; }
    // Null on the headless engine, and inside a rebuild.
    const SwapChainImageSource* GetImageSource() const { return m_imageSource.get(); }
    const SwapChainPacer* GetPacer() const { return m_pacer.get(); }

private:
    void CreateSwapChain();
    // Everything filed under the old frame keys goes with the source.
    void ReleaseSwapChain();
    // A new swap chain for the window's size, and the current camera takes its aspect ratio.
    void RebuildSwapChain();
    ContentRenderingContext* FindContext(RenderedContentKind kind) const;

    // Declared in bring-up order, so a bring-up that throws releases in reverse.
    boost::intrusive_ptr<Window::IWindow> m_window;
    OwnedInstance m_instance;
    boost::intrusive_ptr<DebugAndValidationUtility> m_debug;
    boost::intrusive_ptr<WindowTarget> m_target;
    boost::intrusive_ptr<PhysicalDevices> m_gpus;
    boost::intrusive_ptr<LogicalDevice> m_device;
    boost::intrusive_ptr<RenderPass> m_renderPass;
    ContentRenderingContexts m_contexts;
    boost::intrusive_ptr<SwapChainImageSource> m_imageSource;
    boost::intrusive_ptr<SwapChainPacer> m_pacer;
    boost::intrusive_ptr<IStudio> m_studio;
    boost::intrusive_ptr<UnitTestsImpl> m_unitTests;
};
} // namespace Vulkan
