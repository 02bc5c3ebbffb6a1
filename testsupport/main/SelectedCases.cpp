#include "SelectedCases.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Test
{
namespace
{
// gtest's pattern rule: "*" any run of characters, "?" any one character.
bool Matches(std::string_view pattern, std::string_view name)
{
    if (pattern.empty())
    {
        return name.empty();
    }
    if (pattern.front() == '*')
    {
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
        {
            if (Matches(pattern.substr(1), name.substr(skip)))
            {
                return true;
            }
        }
        return false;
    }
    return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
           Matches(pattern.substr(1), name.substr(1));
}

bool MatchesAny(std::string_view patterns, std::string_view name)
{
    while (true)
    {
        const auto end = patterns.find(':');
        if (Matches(patterns.substr(0, end), name))
        {
            return true;
        }
        if (end == std::string_view::npos)
        {
            return false;
        }
        patterns.remove_prefix(end + 1);
    }
}

// The filter's rule: positive patterns, then optionally "-" and negative ones.
bool Selected(const std::string& filter, const std::string& name)
{
    const auto dash = filter.find('-');
    const std::string positive = dash == std::string::npos ? filter : filter.substr(0, dash);
    const std::string negative = dash == std::string::npos ? std::string() : filter.substr(dash + 1);
    return MatchesAny(positive.empty() ? "*" : positive, name) && (negative.empty() || !MatchesAny(negative, name));
}
} // namespace

std::vector<std::string> SelectedCases()
{
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool withDisabled = GTEST_FLAG_GET(also_run_disabled_tests);
    std::vector<std::string> names;
    const auto& unit = *testing::UnitTest::GetInstance();
    for (int suiteIndex = 0; suiteIndex < unit.total_test_suite_count(); ++suiteIndex)
    {
        const auto& suite = *unit.GetTestSuite(suiteIndex);
        for (int testIndex = 0; testIndex < suite.total_test_count(); ++testIndex)
        {
            const std::string test = suite.GetTestInfo(testIndex)->name();
            const std::string name = std::string(suite.name()) + "." + test;
            const bool disabled = name.rfind("DISABLED_", 0) == 0 || test.rfind("DISABLED_", 0) == 0;
            if ((withDisabled || !disabled) && Selected(filter, name))
            {
                names.push_back(name);
            }
        }
    }
    return names;
}
} // namespace Test
