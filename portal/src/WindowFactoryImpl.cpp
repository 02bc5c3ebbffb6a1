#include "WindowFactoryImpl.h"

#include "WindowImpl.h"

#include <common/WindowKeys.h>

#include <SDL2/SDL.h>

namespace Window
{
namespace
{
const std::string applicationTitle = "Hewmark. Version: 905";
}

WindowFactoryImpl::~WindowFactoryImpl()
{
    SDL_Quit();
}

boost::intrusive_ptr<IWindow> WindowFactoryImpl::CreateWindow()
{
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    const auto size = Common::Config::ReadKey(config, Common::Config::WindowResolution);
    const bool fullScreen = Common::Config::ReadKey(config, Common::Config::WindowFullScreen) > 0;
    return new WindowImpl(applicationTitle, size, fullScreen);
}
} // namespace Window
