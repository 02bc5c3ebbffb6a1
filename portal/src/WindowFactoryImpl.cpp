/*
 * Builds the window from configuration values, keeps its display connection, and routes
 * window-system failures to the set handler, or else to the message log. X error catching is
 * installed only under SDL's x11 driver, and the destructor releases it before shutting SDL down.
 */
#include "WindowFactoryImpl.h"

#include "WindowImpl.h"
#include "XErrorHandlers.h"

#include <bedrock/MessageLog.h>
#include <common/WindowKeys.h>
#include <toolbelt/Singleton.h>

#include <SDL2/SDL.h>

#include <string_view>
#include <utility>

namespace Window
{
namespace
{
const std::string applicationTitle = "Hewmark. Version: 905";
}

WindowFactoryImpl::~WindowFactoryImpl()
{
    // Released before SDL_Quit, while the display connection it refers to still exists.
    Platform::ReleaseXErrors(m_display);
    SDL_Quit();
}

boost::intrusive_ptr<IWindow> WindowFactoryImpl::CreateWindow()
{
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    const auto size = Common::Config::ReadKey(config, Common::Config::WindowResolution);
    // Any positive full-screen value means full screen; zero or a negative value gives a window.
    const bool fullScreen = Common::Config::ReadKey(config, Common::Config::WindowFullScreen) > 0;
    const boost::intrusive_ptr<IWindow> window = new WindowImpl(applicationTitle, size, fullScreen);
    // Each call replaces the stored display with that of the newest window.
    m_display = window->GetNativeHandle();
    return window;
}

void WindowFactoryImpl::SetFailureHandler(WindowSystemFailureHandler handler)
{
    m_failureHandler = std::move(handler);
}

void WindowFactoryImpl::CatchFailures()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::string_view(driver) == "x11")
    {
        Platform::CatchXErrors([this](const std::string& text, bool connectionLost) { Report({text, connectionLost}); });
    }
}

void WindowFactoryImpl::Report(const WindowSystemFailure& failure) const
{
    // With neither a handler nor a message log instance, the failure goes unreported.
    if (m_failureHandler)
    {
        m_failureHandler(failure);
    }
    else if (Vyko::Singleton<Common::Log::SMessageLog>::HasInstance())
    {
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Error(failure.text);
    }
}
} // namespace Window
