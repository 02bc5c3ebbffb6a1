#pragma once
// Misuse that would otherwise crash a release build (a null command, a walk from a row that does
// not exist) is raised as an application error instead. toolbelt sees no message log: the code
// that catches the error logs it, once.
#include <string>

namespace Vyko::Detail
{
// Throws Common::ApplicationErrorException with the text.
[[noreturn]] void FailCheck(const std::string& text);

inline void Check(bool holds, const char* text)
{
    if (!holds)
    {
        FailCheck(text);
    }
}
} // namespace Vyko::Detail
