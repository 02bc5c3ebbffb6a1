// Runs on the test run's Xvfb server.
#include "WindowManagerStandIn.h"

#include <portal/WindowFactory.h>

#include <testsupport/ChildProcess.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>
#include <testsupport/WindowFaults.h>

#include <SDL2/SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace
{
using Size = Vyko::two_dimensional_coordinate<unsigned short>;
const std::string title = "Hewmark. Version: 905";

class WindowTest : public testing::Test
{
protected:
    explicit WindowTest(Common::Config::ValueMap values = {}) : m_config(std::move(values)) {}

    Window::IWindow& Make()
    {
        m_window = m_factory->CreateWindow();
        return *m_window;
    }

    // The SDL window behind the interface: the test looks at what the desktop shows.
    static SDL_Window* SdlWindow()
    {
        for (Uint32 id = 1; id < 64; ++id)
        {
            if (SDL_Window* window = SDL_GetWindowFromID(id))
            {
                return window;
            }
        }
        return nullptr;
    }

    static Size SdlSize()
    {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(SdlWindow(), &width, &height);
        return {static_cast<unsigned short>(width), static_cast<unsigned short>(height)};
    }

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> m_config;
    ::Test::Registered<Window::SWindowFactory> m_factory =
        ::Test::Registered<Window::SWindowFactory>::Adopt(Window::ManufactureWindowFactory());
    boost::intrusive_ptr<Window::IWindow> m_window;
};

TEST_F(WindowTest, EmptyConfigurationGivesTheDefaultTitledWindow)
{
    auto& window = Make();

    EXPECT_EQ(window.GetSize(), (Size{1000, 1000}));
    EXPECT_EQ(SdlSize(), (Size{1000, 1000}));
    EXPECT_EQ(SDL_GetWindowTitle(SdlWindow()), title);
    const auto flags = SDL_GetWindowFlags(SdlWindow());
    EXPECT_TRUE(flags & SDL_WINDOW_VULKAN);
    EXPECT_TRUE(flags & SDL_WINDOW_RESIZABLE);
    EXPECT_FALSE(flags & SDL_WINDOW_FULLSCREEN);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(m_config->Values(), (Common::Config::ValueMap{{"Window/FullScreen", "0"}, {"Window/Resolution", "{1000,1000}"}}));
    EXPECT_EQ(m_log->Messages(), std::vector<std::string>{"Creating window: " + title});
}

struct StoredSize
{
    const char* stored;
    Size expected;
};

class WindowSizeTest : public WindowTest, public testing::WithParamInterface<StoredSize>
{
protected:
    WindowSizeTest() : WindowTest({{"Window/Resolution", GetParam().stored}}) {}
};

TEST_P(WindowSizeTest, StoredResolutionIsRaisedToTheMinimum)
{
    EXPECT_EQ(Make().GetSize(), GetParam().expected);
    EXPECT_EQ(SdlSize(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowSizeTest,
                         testing::Values(StoredSize{"{500,800}", {700, 800}}, StoredSize{"{1920,600}", {1920, 700}},
                                         StoredSize{"{1280,720}", {1280, 720}}),
                         [](const testing::TestParamInfo<StoredSize>& info) {
                             return std::to_string(info.param.expected.m_x) + "x" + std::to_string(info.param.expected.m_y);
                         });

TEST_F(WindowTest, UnreadableResolutionMakesNoWindow)
{
    m_config->Set("Window/Resolution", "{abc}");
    ::Test::ExpectApplicationError([this] { Make(); }, "Failed to read configuration key: Window/Resolution.");
    EXPECT_EQ(SdlWindow(), nullptr);
    EXPECT_TRUE(m_log->Messages().empty());
}

TEST_F(WindowTest, FullScreenWhenTheStoredValueIsAboveZero)
{
    for (const auto& [stored, fullScreen] : {std::pair{"2", true}, std::pair{"1", true}, std::pair{"0", false}, std::pair{"-1", false}})
    {
        m_config->Set("Window/FullScreen", stored);
        Make();
        EXPECT_EQ((SDL_GetWindowFlags(SdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP, fullScreen)
            << "stored " << stored;
        m_window.reset();
    }
}

TEST_F(WindowTest, TitleSuffixesReplaceEachOther)
{
    auto& window = Make();
    window.SetTitleSuffix("house");
    EXPECT_EQ(SDL_GetWindowTitle(SdlWindow()), title + " - house");
    window.SetTitleSuffix("barn");
    EXPECT_EQ(SDL_GetWindowTitle(SdlWindow()), title + " - barn");
    window.SetTitleSuffix("");
    EXPECT_EQ(SDL_GetWindowTitle(SdlWindow()), title);
}

TEST_F(WindowTest, DestroyingStoresSizeAndFullScreenAndLogs)
{
    auto& window = Make();
    window.SetResolution({1024, 768});
    window.SetResolution({1024, 768});
    window.SetFullScreen(true);
    window.SetFullScreen(true);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    // Leaving full screen again keeps the stored size the one the user chose for the window.
    window.SetFullScreen(false);
    SDL_PumpEvents();

    m_window.reset();

    EXPECT_EQ(m_config->Values().at("Window/Resolution"), "{1024,768}");
    EXPECT_EQ(m_config->Values().at("Window/FullScreen"), "0");
    EXPECT_EQ(m_log->Messages(), (std::vector<std::string>{
                                     "Creating window: " + title,
                                     "Setting resolutioon of window: " + title + " to 1024x768 total pixels 786432.",
                                     "Setting window " + title + " to full screen.",
                                     "Setting window " + title + " to full screen.",
                                     "Destroying window: " + title + ".",
                                 }));
    EXPECT_TRUE(m_log->Errors().empty());
}

TEST_F(WindowTest, DestroyingInFullScreenStoresOne)
{
    Make().SetFullScreen(true);
    m_window.reset();
    EXPECT_EQ(m_config->Values().at("Window/FullScreen"), "1");
}

TEST_F(WindowTest, UnchangedSettingsLogNothingAndLeaveTheCursorHidden)
{
    auto& window = Make();
    window.SetResolution(window.GetSize());
    window.SetFullScreen(false);
    EXPECT_EQ(m_log->Messages().size(), 1u);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

TEST_F(WindowTest, MinimisedWindowReportsNoSizeAndKeepsTheStoredResolution)
{
    m_config->Set("Window/Resolution", "{1280,720}");
    auto& window = Make();
    ASSERT_TRUE(WindowManagerStandIn::Minimise(SdlWindow()));

    EXPECT_EQ(window.GetSize(), (Size{0, 0}));
    EXPECT_EQ(window.GetDrawableSize(), (Size{0, 0}));
    EXPECT_TRUE(std::isnan(window.GetAspectRatio()));
    m_window.reset();

    EXPECT_EQ(m_config->Values().at("Window/Resolution"), "{1280,720}");
}

TEST_F(WindowTest, DrawableSizeAndAspectRatio)
{
    m_config->Set("Window/Resolution", "{1280,720}");
    auto& window = Make();
    EXPECT_EQ(window.GetDrawableSize(), (Size{1280, 720}));
    EXPECT_FLOAT_EQ(window.GetAspectRatio(), 1.7777778f);
    EXPECT_NE(window.GetNativeHandle(), nullptr);
}

TEST_F(WindowTest, SurfaceForARealVulkanInstance)
{
    auto& window = Make();
    const auto extensions = window.GetVulkanInstanceExtensions();
    ASSERT_GT(extensions.count, 0u);
    bool surfaceExtension = false;
    for (std::uint32_t index = 0; index < extensions.count; ++index)
    {
        surfaceExtension = surfaceExtension || std::strcmp(extensions.names[index], "VK_KHR_surface") == 0;
    }
    EXPECT_TRUE(surfaceExtension);

    VkInstanceCreateInfo createInfo{};
    createInfo.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
    createInfo.enabledExtensionCount = extensions.count;
    createInfo.ppEnabledExtensionNames = extensions.names.get();
    VkInstance instance = VK_NULL_HANDLE;
    ASSERT_EQ(vkCreateInstance(&createInfo, nullptr, &instance), VK_SUCCESS);

    const VkSurfaceKHR surface = window.CreateVulkanSurface(instance);
    EXPECT_NE(surface, VK_NULL_HANDLE);
    EXPECT_TRUE(m_log->Errors().empty());

    vkDestroySurfaceKHR(instance, surface, nullptr);
    vkDestroyInstance(instance, nullptr);
}

TEST_F(WindowTest, SurfaceRefusedByTheInstanceIsLoggedAndNull)
{
    auto& window = Make();
    // An instance without the surface extensions cannot carry a window surface.
    VkInstanceCreateInfo createInfo{};
    createInfo.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
    VkInstance instance = VK_NULL_HANDLE;
    ASSERT_EQ(vkCreateInstance(&createInfo, nullptr, &instance), VK_SUCCESS);

    EXPECT_EQ(window.CreateVulkanSurface(instance), VK_NULL_HANDLE);
    ASSERT_EQ(m_log->Errors().size(), 1u);
    EXPECT_EQ(m_log->Errors()[0].rfind("Failed to create a Vulkan surface for window " + title + "\n->\t", 0), 0u);

    vkDestroyInstance(instance, nullptr);
}
// Xlib's default handler ended the process at the first request that met the window another
// program had destroyed.
TEST_F(WindowTest, WindowDestroyedByAnotherProgramReachesTheFailureHandler)
{
    std::vector<Window::WindowSystemFailure> failures;
    m_factory->SetFailureHandler([&failures](const Window::WindowSystemFailure& failure) { failures.push_back(failure); });
    auto& window = Make();
    ASSERT_TRUE(::Test::DestroyWindowOf(getpid()));

    // A request on the window, and the server's answer to it: a server that every test of the run
    // shares may take long to give it, but not to give it at all.
    SDL_SetWindowTitle(SdlWindow(), "again");
    ::Test::AwaitAnswers(window.GetNativeHandle());

    // The requests that destroy the window fail too; they reach the log once the test's list goes.
    m_factory->SetFailureHandler({});

    ASSERT_FALSE(failures.empty());
    EXPECT_THAT(failures.front().text, testing::StartsWith("Window system error: BadWindow"));
    EXPECT_FALSE(failures.front().connectionLost);
}

// Once SDL had taken the window's unmapping for a minimised window, nothing was drawn into it, and
// unless SDL happened to ask after it again (as when it had the keyboard's focus) the run went on
// with its window gone. The failure is now reported by the time SDL tells the window is hidden.
TEST_F(WindowTest, WindowDestroyedByAnotherProgramIsReportedAsSdlHidesIt)
{
    std::vector<Window::WindowSystemFailure> failures;
    m_factory->SetFailureHandler([&failures](const Window::WindowSystemFailure& failure) { failures.push_back(failure); });
    auto& window = Make();
    // The window settles first, with the pointer and so the keyboard's focus (no window manager
    // runs here) off it, as while the user works in another program: what SDL asks of the window
    // as it is made and as it loses the focus has all been answered.
    SDL_WarpMouseGlobal(1500, 500);
    for (int frame = 0; frame < 40; ++frame)
    {
        SDL_PumpEvents();
        SDL_Delay(5);
    }
    ASSERT_TRUE(failures.empty());
    struct Hiding
    {
        const std::vector<Window::WindowSystemFailure>* failures;
        std::optional<std::size_t> reportedThen;
    } hiding{&failures, std::nullopt};
    // Watches run in the order they were added: this one after the window layer's.
    const SDL_EventFilter watch = [](void* data, SDL_Event* event) {
        auto& seen = *static_cast<Hiding*>(data);
        if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_HIDDEN && !seen.reportedThen)
        {
            seen.reportedThen = seen.failures->size();
        }
        return 0;
    };
    SDL_AddEventWatch(watch, &hiding);
    ASSERT_TRUE(::Test::DestroyWindowOf(getpid()));

    // What the server holds for this connection, the window's unmapping among it, is read in by
    // the time it has answered, however busy it is; SDL then takes it in at once.
    ::Test::AwaitAnswers(window.GetNativeHandle());
    SDL_PumpEvents();
    SDL_DelEventWatch(watch, &hiding);

    m_factory->SetFailureHandler({});
    ASSERT_TRUE(hiding.reportedThen.has_value());
    EXPECT_GT(*hiding.reportedThen, 0u);
    ASSERT_FALSE(failures.empty());
    EXPECT_THAT(failures.front().text, testing::StartsWith("Window system error: BadWindow"));
}

// Xlib's default handler ended the process without a word to the program. Xlib ends the process
// once the handler returns, so the check runs in a child process, which ends in the handler.
TEST(WindowSystemConnection, ALostConnectionReachesTheFailureHandler)
{
    EXPECT_TRUE(::Test::InChildProcess([] {
        ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
        ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> config;
        auto factory = ::Test::Registered<Window::SWindowFactory>::Adopt(Window::ManufactureWindowFactory());
        factory->SetFailureHandler([](const Window::WindowSystemFailure& failure) {
            _exit(failure.connectionLost && failure.text.starts_with("Lost the connection to the window system") ? 0 : 1);
        });
        const auto window = factory->CreateWindow();
        if (!::Test::KillConnectionOf(getpid()))
        {
            return false;
        }
        // A request that waits for the server's answer finds the connection closed at once.
        ::Test::AwaitAnswers(window->GetNativeHandle());
        return false;
    }));
}
} // namespace
