#include "WindowSystemFailure.h"

#include "Host.h"

#include <bedrock/MessageLog.h>
#include <common/ApplicationErrorException.h>
#include <portal/WindowFactory.h>
#include <toolbelt/Singleton.h>

#include <optional>
#include <string>

namespace Core
{
namespace
{
std::optional<std::string> failure;
} // namespace

void CatchWindowSystemFailures()
{
    if (!Vyko::Singleton<Window::SWindowFactory>::HasInstance())
    {
        return;
    }
    Vyko::Singleton<Window::SWindowFactory>::Instance()->SetFailureHandler([](const Window::WindowSystemFailure& reported) {
        if (reported.connectionLost)
        {
            EndAtOnce(reported.text);
        }
        // Each one as it comes: the run may end on another error first (the renderer's frame on
        // the lost window), and the window's end brings more (every later request on it).
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Error(reported.text);
        if (!failure)
        {
            failure = reported.text;
        }
    });
}

void RaiseWindowSystemFailure()
{
    if (failure)
    {
        throw Common::ApplicationErrorException(*failure);
    }
}
} // namespace Core
