#include "base/GuardedStep.h"

#include <bedrock/MessageLog.h>
#include <toolbelt/Singleton.h>

#include <exception>
#include <string>

namespace Editor
{
namespace
{
void LogFailure(std::string_view sequence, std::string_view step, std::string_view reason) noexcept
{
    try
    {
        // At the very end the log may be gone already; nothing is left to tell then.
        if (Vyko::Singleton<Common::Log::SMessageLog>::HasInstance())
        {
            Vyko::Get<Common::Log::SMessageLog>().Error(std::string(sequence) + ", " + std::string(step) + ": " +
                                                        std::string(reason));
        }
    }
    catch (...)
    {
        // A log that cannot take the line leaves nowhere to tell; the sequence goes on all the same.
    }
}
} // namespace

void GuardedStep(std::string_view sequence, std::string_view step, const std::function<void()>& action) noexcept
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        LogFailure(sequence, step, error.what());
    }
    catch (...)
    {
        LogFailure(sequence, step, "unknown error");
    }
}
} // namespace Editor
