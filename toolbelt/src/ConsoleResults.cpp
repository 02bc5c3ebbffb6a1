/*
 * Prints test outcomes to standard output, one line per result giving a verdict, the quoted
 * expectation and whether it passed. PrintResult compares the expected and obtained strings
 * exactly. On a mismatch it adds a second line with both values, optionally preceded by a
 * tab-indented initial value.
 */
#include <toolbelt/ConsoleResults.h>

#include <iostream>

namespace Vyko
{
namespace
{
void ExpectationLine(const char* verdict, const std::string& expectation, const char* outcome)
{
    std::cout << verdict << ": " << "Expectation: " << '"' << expectation << '"' << ' ' << outcome << '\n';
}

void ExpectedAndGot(const std::string& expected, const std::string& got)
{
    std::cout << "Expected: " << expected << ' ' << "got: " << got << '\n';
}
} // namespace

void Success(const std::string& expectation)
{
    ExpectationLine("SUCCESS", expectation, "passed.");
}

void Failed(const std::string& expectation)
{
    ExpectationLine("ERROR", expectation, "failed.");
}

void Info(const std::string& text)
{
    std::cout << "INFO" << ": " << text << '\n';
}

void PrintResult(const std::string& expected, const std::string& got, const std::string& expectation)
{
    // The comparison is exact and case-sensitive; on a match only the SUCCESS line is printed.
    if (expected == got)
    {
        Success(expectation);
        return;
    }
    Failed(expectation);
    ExpectedAndGot(expected, got);
}

void PrintResult(const std::string& initial, const std::string& expected, const std::string& got,
                 const std::string& expectation)
{
    if (expected == got)
    {
        Success(expectation);
        return;
    }
    Failed(expectation);
    // No line feed is written here, so the initial value and the Expected/got report share one
    // line.
    std::cout << '\t' << "Initial value: " << initial << ". ";
    ExpectedAndGot(expected, got);
}
} // namespace Vyko
