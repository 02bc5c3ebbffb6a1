#pragma once
// The cases a test program runs, chosen by gtest's own rules (its filter, its disabled cases and,
// from the environment, its shard), so that the runner runs in child processes what gtest would
// have run in one.
#include <optional>
#include <string>
#include <vector>

namespace Test
{
// One of several shards that share out the cases, as GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX
// give it; without them a program is the one shard of one.
struct Shard
{
    int total = 1;
    int index = 0;
};

// The shard the environment gives, or none when gtest would refuse its variables, which it does
// with a message of its own.
std::optional<Shard> ShardOfEnvironment();

// The full names ("Suite.Case") of the cases gtest's flags select that belong to shard, in the
// order gtest lists them.
std::vector<std::string> SelectedCases(const Shard& shard);
} // namespace Test
