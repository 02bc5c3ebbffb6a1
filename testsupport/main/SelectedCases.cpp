#include "SelectedCases.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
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

// The filter's rule: positive patterns, then optionally "-" and negative ones. Only before a "-"
// does an empty positive part stand for every case; an empty filter selects none.
bool Selected(const std::string& filter, const std::string& name)
{
    const auto dash = filter.find('-');
    if (dash == std::string::npos)
    {
        return MatchesAny(filter, name);
    }
    const std::string positive = filter.substr(0, dash);
    const std::string negative = filter.substr(dash + 1);
    return MatchesAny(positive.empty() ? "*" : positive, name) && (negative.empty() || !MatchesAny(negative, name));
}

bool Disabled(const std::string& suite, const std::string& test)
{
    constexpr std::string_view disabled = "DISABLED_*:*/DISABLED_*";
    return MatchesAny(disabled, suite) || MatchesAny(disabled, test);
}

// A variable as gtest reads a number: fallback when it is unset, none when it is not a whole
// 32-bit number written out to its end.
std::optional<std::int32_t> NumberOfEnvironment(const char* name, std::int32_t fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr)
    {
        return fallback;
    }
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    if (*end != '\0' || errno == ERANGE || number < INT32_MIN || number > INT32_MAX)
    {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(number);
}
} // namespace

std::optional<Shard> ShardOfEnvironment()
{
    const auto total = NumberOfEnvironment("GTEST_TOTAL_SHARDS", -1);
    const auto index = NumberOfEnvironment("GTEST_SHARD_INDEX", -1);
    if (!total || !index)
    {
        return std::nullopt;
    }
    if (*total == -1 && *index == -1)
    {
        return Shard{};
    }
    if (*index < 0 || *index >= *total)
    {
        return std::nullopt;
    }
    return Shard{*total, *index};
}

std::vector<std::string> SelectedCases(const Shard& shard)
{
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool withDisabled = GTEST_FLAG_GET(also_run_disabled_tests);
    // Counted over the cases every shard selects, as gtest counts them.
    int selectedInAnyShard = 0;
    std::vector<std::string> names;
    const auto& unit = *testing::UnitTest::GetInstance();
    for (int suiteIndex = 0; suiteIndex < unit.total_test_suite_count(); ++suiteIndex)
    {
        const auto& suite = *unit.GetTestSuite(suiteIndex);
        for (int testIndex = 0; testIndex < suite.total_test_count(); ++testIndex)
        {
            const std::string test = suite.GetTestInfo(testIndex)->name();
            const std::string name = std::string(suite.name()) + "." + test;
            if ((withDisabled || !Disabled(suite.name(), test)) && Selected(filter, name) &&
                selectedInAnyShard++ % shard.total == shard.index)
            {
                names.push_back(name);
            }
        }
    }
    return names;
}
} // namespace Test
