// The renderer service with its window, on the test run's Xvfb server, with the real services the
// program gives it. The frame utility is ticked between frames, as the host does.
#include "CameraImpl.h"
#include "PrismImpl.h"

#include <artkit/Tools.h>
#include <bedrock/ConfigFile.h>
#include <bedrock/FrameUtility.h>
#include <bedrock/MessageTotem.h>
#include <bedrock/RuntimeUniqueId.h>
#include <bedrock/TimeProvider.h>
#include <flourish/Effects.h>
#include <portal/WindowFactory.h>
#include <primitives/PrimitivesFactory.h>

#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>
#include <testsupport/ScreenCapture.h>
#include <testsupport/TempInstallation.h>
#include <testsupport/WorldPictures.h>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>


namespace Vulkan
{
namespace
{
using Size = Vyko::two_dimensional_coordinate<unsigned short>;

// The real window, except that the drawable size it reports can be fixed by the test: a
// minimised window, or one resized underneath while the renderer still sees the old size.
class ReportingWindow final : public Window::IWindow
{
public:
    // Wraps the window the real factory made; every call except GetDrawableSize is passed straight
    // through to it.
    explicit ReportingWindow(boost::intrusive_ptr<Window::IWindow> window) : m_window(std::move(window)) {}

    void SetFullScreen(bool on) override { m_window->SetFullScreen(on); }
    void SetResolution(const Size& size) override { m_window->SetResolution(size); }
    Size GetSize() override { return m_window->GetSize(); }
    // While m_reported holds a value the renderer sees that size instead of the real one, and
    // reset() brings back the real drawable size. The tests set {0, 0} to stand for a minimised
    // window. They freeze the current size before a real resize to stand for a window resized
    // underneath.
    Size GetDrawableSize() override { return m_reported.value_or(m_window->GetDrawableSize()); }
    float GetAspectRatio() override { return m_window->GetAspectRatio(); }
    void* GetNativeHandle() override { return m_window->GetNativeHandle(); }
    void SetTitleSuffix(const std::string& suffix) override { m_window->SetTitleSuffix(suffix); }
    Window::InstanceExtensions GetVulkanInstanceExtensions() override { return m_window->GetVulkanInstanceExtensions(); }
    VkSurfaceKHR CreateVulkanSurface(VkInstance instance) override { return m_window->CreateVulkanSurface(instance); }

    // Public so that tests set and reset it directly through TheWindow().
    std::optional<Size> m_reported;

private:
    boost::intrusive_ptr<Window::IWindow> m_window;
};

// Registered in place of the program's window factory, so the window the renderer asks for is a
// ReportingWindow that the test can reach through m_made.
class ReportingWindowFactory final : public Window::SWindowFactory
{
public:
    boost::intrusive_ptr<Window::IWindow> CreateWindow() override
    {
        // m_made takes no reference of its own. It stays usable only while the renderer keeps the
        // returned window alive.
        auto window = new ReportingWindow(m_factory->CreateWindow());
        m_made = window;
        return window;
    }
    void SetFailureHandler(Window::WindowSystemFailureHandler handler) override
    {
        m_factory->SetFailureHandler(std::move(handler));
    }

    // Null until the renderer creates its window. TheWindow() dereferences it without a check.
    ReportingWindow* m_made = nullptr;

private:
    // The real factory does the actual window work and is owned here.
    std::unique_ptr<Window::SWindowFactory> m_factory{Window::ManufactureWindowFactory()};
};

// Deduces the service type from the pointer, so that fixture members can be written as
// Adopted(ManufactureX()).
template <class Service>
::Test::Registered<Service> Adopted(Service* service)
{
    return ::Test::Registered<Service>::Adopt(service);
}

// Members are built in declaration order: the fake log, the staged installation, then each
// service, with the renderer last. The renderer is therefore destroyed first, while every service
// it uses is still registered.
class OnScreenEngine : public testing::Test
{
protected:
    // A reference dynamic_cast throws std::bad_cast if the registered renderer is not a PrismImpl.
    PrismImpl& Engine() { return dynamic_cast<PrismImpl&>(*m_renderer); }
    ReportingWindow& TheWindow() { return *m_windows->m_made; }
    Common::SMessageTotem& Totem() { return *Vyko::Singleton<Common::SMessageTotem>::Instance(); }
    // The tests compare this value before and after frames to tell whether the swap chain was
    // rebuilt.
    std::uint64_t Generation() { return Engine().GetImageSource()->GetGeneration(); }
    // The tests expect this to be false straight after a rebuild and true once the following frame
    // has run.
    bool Drawn() { return Engine().GetPacer()->GetRecorder().GetCarousel() != nullptr; }
    // Reads camera 0's perspective aspect. The resize test expects 900/700 after the window
    // becomes 900 by 700.
    float Aspect() { return static_cast<CameraImpl&>(*m_renderer->GetStudio()->GetCamera(0)).GetPerspectiveSettings().m_aspect; }
    // Compared as a whole in the repeated-resize test, so any drift in any statistic fails it.
    AllocatorStatistics Memory() { return Engine().GetDevice()->GetAllocator().GetMemory().GetStatistics(); }

    // One pass of the program's loop: the frame, then the tick that publishes what it wrote.
    void Frame()
    {
        // The order matters: the tick publishes the totem values the frame wrote, and the tests
        // read the totem only after Frame().
        m_renderer->RunOnscreenFrame();
        m_frames->Tick();
    }

    // Static so that it can run in a member initialiser. It returns the same installation, which
    // makes m_staged bind to m_installation and forces the content to be copied and entered before
    // any service below is made.
    static ::Test::TempInstallation& Staged(::Test::TempInstallation& installation)
    {
        for (const char* content : {"shaders/compiled", "palettes", "fonts", "ui_icons"})
        {
            installation.CopyInstalledContent(content);
        }
        installation.Enter();
        return installation;
    }

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    ::Test::TempInstallation m_installation;
    ::Test::TempInstallation& m_staged = Staged(m_installation);
    ::Test::Registered<Common::SFrameUtility> m_frames = Adopted(Common::ManufactureFrameUtility());
    ::Test::Registered<Common::Config::SConfigFile> m_config = Adopted(Common::ManufactureConfigFile());
    ::Test::Registered<Common::Unique::SRuntimeUniqueId> m_ids = Adopted(Common::Unique::Manufacture());
    ::Test::Registered<Common::STimeProvider> m_time = Adopted(Common::ManufactureTimeProvider());
    ::Test::Registered<Window::SWindowFactory, ReportingWindowFactory> m_windows;
    ::Test::Registered<Sfx::SEffects> m_effects = Adopted(Sfx::ManufactureEffects());
    ::Test::Registered<Tools::Content::STools> m_tools = Adopted(Tools::ManufactureArtkit());
    ::Test::Registered<Primitives::SPrimitivesFactory> m_primitives = Adopted(Primitives::ManufacturePrimitivesFactory());
    ::Test::Registered<SPrism> m_renderer = Adopted(ManufacturePrism());
};

// Checks that every swap chain image gets its own key, that the generation is set, that the
// drawable size is published, and that teardown logs no errors.
TEST_F(OnScreenEngine, BringsUpThreeImageSetsUnderTheirOwnKeysAndTearsDownLeavingNothing)
{
    const SwapChainImageSource& source = *Engine().GetImageSource();
    const auto keys = source.GetImageIds();
    // The swap chain is asked for three images; the driver may make more (in mailbox mode on X11
    // it makes five), and each gets its own set.
    std::uint32_t images = 0;
    // With a null array, vkGetSwapchainImagesKHR only writes the count of images, which is what
    // the checks below need.
    vkGetSwapchainImagesKHR(Engine().GetDevice()->GetDevice(), source.GetSwapChain(), &images, nullptr);
    EXPECT_GE(images, 3u);
    EXPECT_EQ(source.GetImageCount(), images);
    // The number of distinct keys must equal the number of images, so no two images share a key.
    EXPECT_EQ(std::set<std::uint64_t>(keys.begin(), keys.end()).size(), images);
    EXPECT_GT(source.GetGeneration(), keys.back());
    EXPECT_NE(m_renderer->GetWindow(), nullptr);
    // The drawable size reaches the totem only on a tick, so this tick must come before it is
    // read.
    m_frames->Tick();
    EXPECT_EQ(Totem().DrawableSize.Read(), TheWindow().GetDrawableSize());
    Frame();
    Frame();

    // The renderer is destroyed here, while the fake log is still registered, so errors raised
    // during teardown are caught by the check below.
    m_renderer.Release();

    // The streamed message is only evaluated when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(m_log->Errors().empty()) << m_log->Errors().front();
}

TEST_F(OnScreenEngine, ANewWindowSizeRebuildsWithoutDrawingAndTheNextCallDraws)
{
    m_frames->Tick();
    Frame();
    const std::uint64_t before = Generation();
    const auto oldKeys = Engine().GetImageSource()->GetImageIds();

    // The real window is resized and m_reported is empty, so the renderer sees the new size on the
    // next frame.
    TheWindow().SetResolution({900, 700});
    Frame();

    EXPECT_NE(Generation(), before);
    EXPECT_FALSE(Drawn());
    EXPECT_FLOAT_EQ(Aspect(), 900.0f / 700.0f);
    EXPECT_EQ(Engine().GetImageSource()->GetExtent().width, 900u);
    // Every new image key must be absent from the old keys, so rebuilt images are never mistaken
    // for the old ones.
    for (const std::uint64_t key : Engine().GetImageSource()->GetImageIds())
    {
        EXPECT_EQ(std::count(oldKeys.begin(), oldKeys.end(), key), 0);
    }
    // The resize flag is published for the rebuilding frame and cleared again by the frame that
    // draws.
    EXPECT_TRUE(Totem().WindowResized.Read());
    Frame();
    EXPECT_TRUE(Drawn());
    EXPECT_FALSE(Totem().WindowResized.Read());
}

TEST_F(OnScreenEngine, AMinimisedWindowPublishesItsSizeAndTouchesNothingUntilRestored)
{
    m_frames->Tick();
    Frame();
    const std::uint64_t before = Generation();

    // The renderer now sees a zero drawable size.
    TheWindow().m_reported = Size{0, 0};
    Frame();
    EXPECT_EQ(Totem().DrawableSize.Read(), (Size{0, 0}));
    EXPECT_TRUE(Totem().WindowResized.Read());
    // A second frame at zero size clears the flag and still leaves the swap chain untouched, as
    // the unchanged generation shows.
    Frame();
    EXPECT_EQ(Totem().DrawableSize.Read(), (Size{0, 0}));
    EXPECT_FALSE(Totem().WindowResized.Read());
    EXPECT_EQ(Generation(), before);

    // Back to the real size, which differs from zero. The next frame rebuilds without drawing, and
    // the one after it draws.
    TheWindow().m_reported.reset();
    Frame();
    EXPECT_NE(Generation(), before);
    EXPECT_FALSE(Drawn());
    Frame();
    EXPECT_TRUE(Drawn());
}

TEST_F(OnScreenEngine, AWindowResizedUnderneathIsFoundOutOfDateAndRebuiltInTheSameCall)
{
    m_frames->Tick();
    Frame();
    Frame();
    const std::uint64_t before = Generation();

    // The reported size is frozen at the current value, so only Vulkan, and not a size comparison,
    // can notice the resize.
    TheWindow().m_reported = TheWindow().GetDrawableSize();
    TheWindow().SetResolution({1000, 760});
    // The presentation of the last frame may be the first to notice; the acquisition after it
    // reports the swap chain out of date.
    for (int i = 0; i < 3 && Generation() == before; ++i)
    {
        Frame();
    }

    EXPECT_NE(Generation(), before);
    // The reported size never changed, so this path must not raise the resize flag.
    EXPECT_FALSE(Totem().WindowResized.Read());
    bool warned = false;
    // The out-of-date path is identified by the warning it logs. Only the prefix is matched,
    // because the code after it can vary.
    for (const auto& warning : m_log->Warnings())
    {
        warned = warned || warning.starts_with("Rendering to suboptimal or out of date image in swap chain. Code: ");
    }
    EXPECT_TRUE(warned);
}

// Runs twenty resizes and checks that the allocator statistics end where they were at the same
// window size.
TEST_F(OnScreenEngine, RepeatedResizesLeaveTheLiveCountsFlat)
{
    m_frames->Tick();
    Frame();
    std::optional<AllocatorStatistics> first;
    for (int i = 0; i < 20; ++i)
    {
        // Widths alternate 700, 710, 700 and so on. Each size gets two frames: one that rebuilds
        // and one that draws.
        TheWindow().SetResolution({static_cast<unsigned short>(700 + 10 * (i % 2)), 700});
        Frame();
        Frame();
        // Compared at the same size.
        if (i == 1)
        {
            // At i == 1 the width is 710. The last pass, i == 19, is also odd and so also 710,
            // which makes the two snapshots comparable.
            first = Memory();
        }
    }
    EXPECT_EQ(Memory(), *first);
}
// Where the current camera shows a world point on the window, in pixels.
std::pair<int, int> OnScreen(SPrism& renderer, const Vyko::three_dimensional_coordinate<float>& world, int width, int height)
{
    const auto pixel = ::Test::PixelOf(renderer, world, width, height);
    return {pixel.m_x, pixel.m_y};
}

using Pixel = std::array<std::uint8_t, 3>;

// One channel (or red and green together, for yellow) well above the others.
bool Dominated(const Pixel& pixel, std::size_t channel)
{
    const int r = pixel[0];
    const int g = pixel[1];
    const int b = pixel[2];
    switch (channel)
    {
    case 0:
        return r > 40 && r > 2 * g && r > 2 * b;
    case 1:
        return g > 40 && g > 2 * r && g > 2 * b;
    case 2:
        return b > 40 && b > 2 * r && b > 2 * g;
    default:
        return r > 40 && g > 40 && r > 2 * b && g > 2 * b;
    }
}

// Scans the square of side 2 × radius + 1 around the centre, clipped to the picture, and stops at
// the first matching pixel.
bool DominatedNear(const ::Test::ScreenPicture& picture, std::pair<int, int> centre, std::size_t channel, int radius)
{
    for (int y = std::max(0, centre.second - radius); y <= std::min(picture.height - 1, centre.second + radius); ++y)
    {
        for (int x = std::max(0, centre.first - radius); x <= std::min(picture.width - 1, centre.first + radius); ++x)
        {
            if (Dominated(picture.At(x, y), channel))
            {
                return true;
            }
        }
    }
    return false;
}

TEST_F(OnScreenEngine, TheCoordinateArrowsAndTheSunsArrowReachTheScreenOverTheClearColour)
{
    // The arrows are kept in a local for the whole test, and the sun is told to show its
    // direction.
    const auto arrows = Vyko::Singleton<Tools::Content::STools>::Instance()->CreateCoordinateSystemArrows();
    m_renderer->GetStudio()->GetSun()->ShowDirection(true);
    m_frames->Tick();
    // Several frames run before the capture so that a drawn frame has been presented.
    for (int i = 0; i < 4; ++i)
    {
        Frame();
    }

    // Captures the window belonging to this test process.
    const auto picture = ::Test::CaptureWindowOf(getpid());
    ASSERT_FALSE(picture.Empty());
    picture.Save("prism", "OnScreenEngine.Arrows");
    // The corner pixel must be the clear colour: the same sRGB bytes that PipelineTest reads back
    // from a cleared target.
    EXPECT_EQ(picture.At(1, 1), (Pixel{170, 124, 124}));
    // Along each arrow, well inside its length of 5.
    const Vyko::three_dimensional_coordinate<float> alongArrows[] = {{3.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 0.0f}, {0.0f, 0.0f, 3.0f}};
    // The axis index doubles as the channel: x is red, y is green, z is blue.
    for (std::size_t axis = 0; axis < 3; ++axis)
    {
        const auto pixel = OnScreen(*m_renderer, alongArrows[axis], picture.width, picture.height);
        EXPECT_TRUE(DominatedNear(picture, pixel, axis, 6)) << "axis " << axis << " at " << pixel.first << ", " << pixel.second;
    }
    // A radius of the larger side, taken from the centre, covers the whole picture, so this looks
    // for yellow anywhere on it.
    EXPECT_TRUE(DominatedNear(picture, {picture.width / 2, picture.height / 2}, 3, std::max(picture.width, picture.height)))
        << "no yellow anywhere";
}
} // namespace
} // namespace Vulkan
