#pragma once
// Result lines of the self tests, written to standard output so that a console run shows them as
// they happen. Callers serialise their own output; meant for the main thread.
#include <common/Export.h>

#include <string>

namespace Vyko
{
// SUCCESS: Expectation: "<expectation>" passed.
VYKO_API void Success(const std::string& expectation);
// ERROR: Expectation: "<expectation>" failed.
VYKO_API void Failed(const std::string& expectation);
// INFO: <text>
VYKO_API void Info(const std::string& text);
// Success when expected equals got; otherwise the failed line and what was expected and got.
VYKO_API void PrintResult(const std::string& expected, const std::string& got, const std::string& expectation);
// As above; a failure also shows the value the test started from.
VYKO_API void PrintResult(const std::string& initial, const std::string& expected, const std::string& got,
                          const std::string& expectation);
} // namespace Vyko
