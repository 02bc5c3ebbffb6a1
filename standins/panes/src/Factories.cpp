/*
 * Checks that the UI factory and the window manager are registered, then returns a new window
 * factory, which the caller owns.
 */
#include "UiWindowFactoryImpl.h"

#include <common/FactoryChecks.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

namespace UiWindows
{
SUiWindowFactory* ManufactureUiWindowFactory()
{
    Common::RequireService<Ui::SUiFactory>("UI windows require UI Factory");
    Common::RequireService<Ui::SWindowManager>("UI windows require Window Manager");
    return new UiWindowFactoryImpl();
}
} // namespace UiWindows
