#include "InputCollectorImpl.h"
#include "WindowFactoryImpl.h"

#include <common/FactoryChecks.h>

#include <SDL2/SDL.h>

#include <memory>

namespace Window
{
SWindowFactory* ManufactureWindowFactory()
{
    static int calls = 0;
    Common::RefuseSecondCall(calls, "Multiple instances of SWindowFactory");
    auto factory = std::make_unique<WindowFactoryImpl>();
    // SDL also raises SDL_QUIT when the last window closes; the input collector already reports
    // the window's own close event, and SDL_QUIT stays for SIGINT and SIGTERM alone.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        throw Common::ApplicationErrorException(std::string("Failed to initialize SDL: ") + SDL_GetError() + ".");
    }
    // After SDL's start, whose own handlers would otherwise replace ours.
    factory->CatchFailures();
    return factory.release();
}

SInputCollector* ManufactureInputCollector()
{
    static int calls = 0;
    Common::RefuseSecondCall(calls, "Multiple instances of SInputCollector");
    // The window factory is what starts SDL's video, and with it the event queue.
    Common::RequireService<SWindowFactory>("SDL not initialized!");
    return new InputCollectorImpl();
}
} // namespace Window
