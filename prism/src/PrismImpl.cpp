/*
 * Brings up the Vulkan stack in order, from window and instance down to one context per kind, the
 * swap chain and the studio, and tears it down in reverse once the GPU is idle. Each on-screen
 * frame compares the window's drawable size with the one committed in the message totem. It then
 * draws, skips or rebuilds the swap chain, and always passes a frame boundary. Offline frames
 * render a chosen subset of the contexts. Renderables are kept by name in the context of their
 * kind, and the Null context takes kinds that have no context of their own.
 */
#include "PrismImpl.h"

#include "StudioImpl.h"
#include "contexts/DeadContentCleanUp.h"
#include "decorators/MakeDecorator.h"
#include "device/SelectedPhysicalDevice.h"
#include "frames/FrameKeys.h"
#include "frames/OfflineFrame.h"
#include "pools/FrameBoundary.h"

#include <bedrock/MessageTotem.h>
#include <portal/WindowFactory.h>
#include <toolbelt/Singleton.h>

namespace Vulkan
{
namespace
{
Common::SMessageTotem& Totem()
{
    return *Vyko::Singleton<Common::SMessageTotem>::Instance();
}

// The on-screen pass ends in the layout the swap chain presents from, in the swap chain's format.
VkAttachmentDescription ScreenColorAttachment()
{
    // Only the format and layouts differ from the offline pass; an UNDEFINED initial layout keeps
    // nothing of the image's earlier contents.
    VkAttachmentDescription color = OfflineColorAttachment();
    color.format = SelectedPhysicalDevice().m_surfaceFormat.format;
    color.initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
    color.finalLayout = VK_IMAGE_LAYOUT_PRESENT_SRC_KHR;
    return color;
}

// The order the contexts are made in, neither numeric nor draw order; the map walks them in draw
// order whatever it was.
constexpr RenderedContentKind creationOrder[] = {
    RenderedContentKind::SkyBox,
    RenderedContentKind::Lines,
    RenderedContentKind::Triangles,
    RenderedContentKind::TrianglesTranslucent,
    RenderedContentKind::TrianglesPaletted,
    RenderedContentKind::Billboard,
    RenderedContentKind::Particle,
    RenderedContentKind::OverlayTriangles,
    RenderedContentKind::OverlayLines,
    RenderedContentKind::OverlayText,
    RenderedContentKind::OverlayTexturedTriangles,
    RenderedContentKind::OverlayCursor,
    RenderedContentKind::Null,
};
} // namespace

PrismImpl::PrismImpl(Screen screen)
{
    if (screen == Screen::Window)
    {
        m_window = Vyko::Singleton<Window::SWindowFactory>::Instance()->CreateWindow();
        // The window comes first because the instance is made with the extensions it asks for.
        m_instance = CreateInstance(m_window->GetVulkanInstanceExtensions());
    }
    else
    {
        m_instance = CreateHeadlessInstance();
    }
    m_debug = new DebugAndValidationUtility(m_instance.Get());
    if (m_window)
    {
        m_target = MakeWindowTarget(m_instance.Get(), *m_window);
    }
    // Headless, device selection gets VK_NULL_HANDLE in place of a surface.
    m_gpus = new PhysicalDevices(m_instance.Get(), m_target ? m_target->GetSurface() : VK_NULL_HANDLE);
    m_gpus->Select();
    m_device = new LogicalDevice(m_instance.Get());
    if (m_window)
    {
        m_renderPass = MakeRenderPass(m_device, ScreenColorAttachment());
    }
    // Every kind listed gets a context, Null included, and GetOrCreateRenderable relies on Null as
    // its fallback.
    for (const RenderedContentKind kind : creationOrder)
    {
        m_contexts[kind] = MakeContentRenderingContext(MakeDecorator(kind, m_device), m_device);
    }
    if (m_window)
    {
        CreateSwapChain();
    }
    m_studio = new StudioImpl(m_window ? m_window->GetAspectRatio() : 1.0f);
    if (m_window)
    {
        // Commits the starting drawable size, so the first on-screen frame compares against it and
        // does not see a resize.
        Totem().DrawableSize.Write(m_window->GetDrawableSize());
    }
}

PrismImpl::~PrismImpl()
{
    // Nothing is released until the graphics queue is idle. The swap chain goes first because its
    // release hands frame keys back through the contexts and render pass, which are released after
    // it.
    vkQueueWaitIdle(m_device->GetGraphicsQueue());
    ReleaseSwapChain();
    m_unitTests.reset();
    m_studio.reset();
    m_renderPass.reset();
    m_contexts.clear();
    m_device.reset();
    m_gpus.reset();
    m_target.reset();
    m_debug.reset();
    m_instance.Reset();
    m_window.reset();
}

void PrismImpl::CreateSwapChain()
{
    vkQueueWaitIdle(m_device->GetGraphicsQueue());
    m_imageSource = new SwapChainImageSource(*m_target, *m_window, m_device);
    m_pacer = MakeSwapChainPacer(m_device, m_renderPass);
}

void PrismImpl::ReleaseSwapChain()
{
    // Headless or already released: the destructor and a rebuild can both call this.
    if (!m_imageSource)
    {
        return;
    }
    // Both queues are idle before the pacer and the frame keys go, so no submitted work still uses
    // them.
    vkQueueWaitIdle(m_device->GetGraphicsQueue());
    vkQueueWaitIdle(m_device->GetTransferQueue());
    m_pacer.reset();
    ReleaseFrameKeys(*m_imageSource, m_contexts, *m_renderPass);
    m_imageSource.reset();
    ReleaseFinished(m_contexts);
}

void PrismImpl::RebuildSwapChain()
{
    ReleaseSwapChain();
    CreateSwapChain();
    // Camera 0 is the studio's current camera, so a selected camera takes the new aspect, not only
    // the default one.
    m_studio->GetCamera(0)->SetAspectRatio(m_window->GetAspectRatio());
}

void PrismImpl::RunOnscreenFrame()
{
    // Drawn or not, thrown out of or not, each call ends one frame.
    struct Boundary
    {
        ~Boundary() { PassFrameBoundary(); }
    } const boundary;
    // Headless there is no image source, so only the frame boundary passes.
    if (!m_imageSource)
    {
        return;
    }
    const auto size = m_window->GetDrawableSize();
    const auto committed = Totem().DrawableSize.Read();
    // Example: committed 800 by 600 and now 1024 by 600 gives true for this frame only; the next
    // frame compares against 1024 by 600.
    const bool changed = size.m_x != committed.m_x || size.m_y != committed.m_y;
    Totem().DrawableSize.Write(size);
    Totem().WindowResized.Write(changed);
    // The zero size was still committed above, so restoring the window reads as a change and
    // rebuilds.
    if (size.m_x == 0 || size.m_y == 0)
    {
        // Nothing is drawn while minimised, but what left the contexts need not wait for that.
        m_pacer->FinishFrame(m_contexts);
        return;
    }
    if (changed)
    {
        RebuildSwapChain();
    }
    else
    {
        // A suboptimal swap chain still gave its image, which this frame drew and the rebuild's
        // release hands back; a time-out gave none and asks for nothing.
        m_pacer->RenderOneFrame(m_imageSource, m_contexts);
        if (m_imageSource->NeedsRebuild())
        {
            RebuildSwapChain();
        }
    }
    CleanUpDeadContent(m_contexts, DrawCleanUpValue);
}

boost::intrusive_ptr<Tools::IPixelArray> PrismImpl::RunOfflineFrame(Vyko::two_dimensional_coordinate<unsigned short> size,
                                                                     const RenderedContentKinds& kinds)
{
    // Kinds with no context are skipped, and a kind listed twice fills one entry.
    ContentRenderingContexts requested;
    for (const RenderedContentKind kind : kinds)
    {
        if (const auto found = m_contexts.find(kind); found != m_contexts.end())
        {
            requested[kind] = found->second;
        }
    }
    return RenderOfflineFrame(m_device, requested, size.m_x, size.m_y);
}

ContentRenderingContext* PrismImpl::FindContext(RenderedContentKind kind) const
{
    const auto found = m_contexts.find(kind);
    return found == m_contexts.end() ? nullptr : found->second.get();
}

IRenderable* PrismImpl::GetOrCreateRenderable(const std::string& name, RenderedContentKind kind)
{
    ContentRenderingContext* context = FindContext(kind);
    if (!context)
    {
        // Unknown kinds fall back to the Null context, which the constructor always makes.
        context = FindContext(RenderedContentKind::Null);
    }
    // A name already in that context is returned as it is, so repeated calls make one renderable.
    if (RenderableImpl* found = context->Find(name))
    {
        return found;
    }
    return context->Add(MakeRenderable(name, m_device));
}

IRenderable* PrismImpl::FindRenderable(const std::string& name, RenderedContentKind kind)
{
    // There is no Null fallback here, so a renderable created under an unknown kind is found only
    // by asking for Null.
    const ContentRenderingContext* context = FindContext(kind);
    return context ? context->Find(name) : nullptr;
}

void PrismImpl::RemoveRenderable(const std::string& name, RenderedContentKind kind)
{
    if (ContentRenderingContext* context = FindContext(kind))
    {
        context->Remove(name);
        // With no frame in flight nothing can read it any more.
        if (!m_pacer || !m_pacer->HasFrameInFlight())
        {
            context->ReleaseFinished();
        }
    }
}

IUnitTests* PrismImpl::GetUnitTests()
{
    if (!m_unitTests)
    {
        m_unitTests = new UnitTestsImpl(m_device);
    }
    return m_unitTests.get();
}
} // namespace Vulkan
