#pragma once
// Misuse that would otherwise crash a release build (a null command, a walk from a row that does
// not exist) is logged and raised as an application error instead.
#include <string>

namespace Vyko::Detail
{
// Logs the text as an error when a message log is registered, then throws
// Common::ApplicationErrorException with it.
[[noreturn]] void FailCheck(const std::string& text);

inline void Check(bool holds, const char* text)
{
    if (!holds)
    {
        FailCheck(text);
    }
}
} // namespace Vyko::Detail
